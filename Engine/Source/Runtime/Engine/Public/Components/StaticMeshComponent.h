// UStaticMeshComponent: a mesh component that shows a static mesh asset.
#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "StaticMeshComponent.generated.h"

class UStaticMesh;

UCLASS(BlueprintType)
class ENGINE_API UStaticMeshComponent : public UMeshComponent
{
	GENERATED_BODY()
public:
	UStaticMeshComponent();

	UPROPERTY(EditAnywhere)
	UStaticMesh* StaticMesh;

	bool SetStaticMesh(UStaticMesh* NewMesh);
	UStaticMesh* GetStaticMesh() const { return StaticMesh; }
	// The mesh's box, scaled by the component; no mesh, no collision.
	bool GetCollisionShape(struct FCollisionShape& OutShape) const override;
};
