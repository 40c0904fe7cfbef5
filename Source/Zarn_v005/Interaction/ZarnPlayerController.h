// The game's player controller: two hands, the item in view, the drop point, and the interaction input.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"
#include "Templates/SubclassOf.h"
#include "ZarnPlayerController.generated.h"

class AInteractable;
class APickUp;
class UTexture2D;

// One item carried in a hand: what is needed to show it and to spawn it again, never the actor.
USTRUCT(BlueprintType)
struct FInventorySlot
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<APickUp> Class;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UTexture2D* Thumnmail = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Volume = 0.f;

	// Slots are the same item when they name the same class; picture and volume don't count.
	bool operator==(const FInventorySlot& Other) const { return Class.Get() == Other.Class.Get(); }
};

// One hand: its items, the newest last, and the sum of their volumes, added up in the order they were put in.
USTRUCT(BlueprintType)
struct FHendInventory
{
	GENERATED_BODY()

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	TArray<FInventorySlot> Hand;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	float HandVolume = 0.f;
};

UCLASS()
class ZARN_V005_API AZarnPlayerController : public APlayerController
{
	GENERATED_BODY()

public:
	AZarnPlayerController();

	// The interactable the player looks at, from the latest focus check.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	AInteractable* CurrentInteractable;

	// Element 0 is hand 1 ("PickDropH1"), element 1 hand 2 ("PickDropH2").
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	TArray<FHendInventory> HandsInventory;

	void Tick(float DeltaSeconds) override;

	// Finds the interactable within reach along the camera's forward direction and makes it glow.
	void CheckForInteractables();
	// A point at the camera's height, Distance times the horizontal part of the view direction ahead.
	FVector GetDropLocation(int32 Distance);

	void OnPickDropH1();
	void OnPickDropH2();
	// Picks the focused pick-up into hand HandNumber (1 or 2), or drops that hand's newest item.
	void PickDrop(int32 HandNumber);
	void OnCraft();
	void CraftFromHands(const FInventorySlot& First, const FInventorySlot& Second);

protected:
	void SetupInputComponent() override;
};
