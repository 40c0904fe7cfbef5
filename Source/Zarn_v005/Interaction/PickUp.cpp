// The pick-up's hint text; its values come from the item's defaults.
#include "Interaction/PickUp.h"

APickUp::APickUp() : AInteractable(), Thumnmail(nullptr), Volume(0.f)
{
	Class = nullptr;
}

FString APickUp::GetPickUpText() const
{
	return FString::Printf(TEXT("Press Q or E to pickup"));
}
