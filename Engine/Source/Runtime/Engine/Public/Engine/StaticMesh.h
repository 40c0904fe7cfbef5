// UStaticMesh: a mesh asset for static mesh components.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "StaticMesh.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UStaticMesh : public UObject
{
	GENERATED_BODY()
public:
	UStaticMesh();

	// The mesh is a box of these half extents around its origin (the basic shape items are made of); it is
	// both what is drawn and what collides.
	UPROPERTY(EditAnywhere)
	FVector BoxExtent = FVector(50.f, 50.f, 50.f);

	// Drawn with this colour until materials for static meshes exist.
	UPROPERTY(EditAnywhere)
	FLinearColor Color = FLinearColor(0.8f, 0.8f, 0.8f, 1.f);
};
