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

	// Material slot i draws element (section) i; an empty slot means the mesh's own material, which the
	// stand-in renderer treats as none.
	UPROPERTY(EditAnywhere)
	TArray<UMaterialInterface*> OverrideMaterials;

	// Puts Material in slot ElementIndex, growing the slot list with empty slots as needed; a null material
	// empties the slot. Negative indices are ignored.
	virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material);
	// The material of slot ElementIndex, null for an empty or missing slot.
	virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const;
	// How many elements the mesh has; subclasses that know their sections count those.
	virtual int32 GetNumMaterials() const;
};
