// UMeshComponent: a primitive drawn from mesh sections, each with its material.
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "MeshComponent.generated.h"

class UMaterialInterface;

UCLASS(Abstract)
class ENGINE_API UMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()
public:
	UMeshComponent();

	UPROPERTY(EditAnywhere)
	TArray<UMaterialInterface*> OverrideMaterials;
};
