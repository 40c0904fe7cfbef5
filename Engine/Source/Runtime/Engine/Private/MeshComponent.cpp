// Material slots of mesh components.
#include "Components/MeshComponent.h"
#include "Materials/MaterialInterface.h"

// Holds material overrides in an array that grows on demand, so the count covers override slots
// only and an unset slot reads as null.
void UMeshComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
	if (ElementIndex < 0)
	{
		return;
	}
	if (OverrideMaterials.Num() <= ElementIndex)
	{
		// Setting slot 3 on an empty array adds 4 zeroed entries.
		OverrideMaterials.AddZeroed(ElementIndex + 1 - OverrideMaterials.Num());
	}
	OverrideMaterials[ElementIndex] = Material;
}

UMaterialInterface* UMeshComponent::GetMaterial(int32 ElementIndex) const
{
	return OverrideMaterials.IsValidIndex(ElementIndex) ? OverrideMaterials[ElementIndex] : nullptr;
}

int32 UMeshComponent::GetNumMaterials() const
{
	return OverrideMaterials.Num();
}
