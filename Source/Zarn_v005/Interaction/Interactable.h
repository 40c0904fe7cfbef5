// An item the player can look at: a physics-simulated mesh with a display name that glows on demand.
#pragma once

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"
#include "Interactable.generated.h"

class UStaticMeshComponent;

UCLASS()
class ZARN_V005_API AInteractable : public AActor
{
	GENERATED_BODY()

public:
	AInteractable();

	// The one-shot timer that ends the glow.
	FTimerHandle GlowTimerHandle;
	// What the glow timer calls: this object's ToggleGlow with false.
	FTimerDelegate GlowDelegate;

	UPROPERTY(EditDefaultsOnly)
	FString Name;

	UPROPERTY(VisibleAnywhere)
	UStaticMeshComponent* InteractableMesh;

	// True exactly while the mesh is drawn into custom depth.
	bool IsGlowing;

	UFUNCTION(BlueprintPure)
	FString GetNameText() const;

	// Reflected so the glow timer can bind it by name; not for Blueprints.
	UFUNCTION()
	void ToggleGlow(bool isGlowing);
};
