// The interactable's body, name texts and glow.
#include "Interaction/Interactable.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"
#include "TimerManager.h"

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
	if (!isGlowing)
	{
		return;
	}
	GlowDelegate.BindUFunction(this, FName(TEXT("ToggleGlow")), false);
	// An item outside any world has no clock to switch it off by.
	if (!GetWorld())
	{
		return;
	}
	GetWorldTimerManager().SetTimer(GlowTimerHandle, GlowDelegate, 1.0f, false, -1.0f);
}
