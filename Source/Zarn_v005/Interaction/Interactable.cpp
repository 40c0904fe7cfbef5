// The interactable's body, name texts and glow.
#include "Interaction/Interactable.h"
#include "Components/StaticMeshComponent.h"

AInteractable::AInteractable() : AActor()
{
	GlowTimerHandle = FTimerHandle();
	GlowDelegate = FTimerDelegate();
	Name = TEXT("???");
	IsGlowing = false;
	InteractableMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Mesh"));
	InteractableMesh->SetCollisionProfileName(TEXT("BlockAllDynamic"));
	InteractableMesh->SetSimulatePhysics(true);
	RootComponent = InteractableMesh;
}

FString AInteractable::GetNameText() const
{
	return FString::Printf(TEXT("%s"), *Name);
}

void AInteractable::ToggleGlow(bool isGlowing)
{
	InteractableMesh->SetRenderCustomDepth(isGlowing);
	IsGlowing = isGlowing;
}
