// The player controller's focus check, drop point, hands and crafting.
#include "Interaction/ZarnPlayerController.h"
#include "Interaction/Interactable.h"
#include "Interaction/PickUp.h"
#include "ZarnGameMode.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/InputComponent.h"
#include "Engine/CollisionTypes.h"
#include "Engine/DataTable.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"

namespace
{
	// Each hand carries at most this much.
	constexpr float HandCapacity = 1.0f;
	constexpr float InteractionReach = 200.0f;
	constexpr int32 DropDistance = 150;

	// What a hand holds, added up in the order it was put in; a hand's total is set from it whenever an item
	// leaves. Taking a volume back out of a running total leaves rounding behind (0.2 + 0.1 - 0.1 is not 0.2 in
	// floats), and the hand would then refuse what fits, or take more than fits, for the rest of the game.
	float SumOfVolumes(const TArray<FInventorySlot>& Slots)
	{
		float Sum = 0.f;
		for (const FInventorySlot& Slot : Slots)
		{
			Sum = Sum + Slot.Volume;
		}
		return Sum;
	}

	// The camera of the world's first local player controller; false when that controller or its camera
	// manager is missing, so nothing missing is ever used.
	bool GetFirstLocalView(const UWorld* World, FVector& OutLocation, FVector& OutDirection)
	{
		if (!World)
		{
			return false;
		}
		UGameInstance* GameInstance = World->GetGameInstance();
		APlayerController* Controller = GameInstance ? GameInstance->GetFirstLocalPlayerController(World) : World->GetFirstLocalPlayerController();
		if (!Controller || !Controller->PlayerCameraManager)
		{
			return false;
		}
		OutLocation = Controller->PlayerCameraManager->GetCameraLocation();
		OutDirection = Controller->PlayerCameraManager->GetActorForwardVector();
		return true;
	}
}

AZarnPlayerController::AZarnPlayerController() : APlayerController(FObjectInitializer::Get()), CurrentInteractable(nullptr)
{
	PrimaryActorTick.bCanEverTick = true;
	HandsInventory.SetNum(2);
}

void AZarnPlayerController::SetupInputComponent()
{
	APlayerController::SetupInputComponent();
	InputComponent->BindAction(FName(TEXT("PickDropH1")), IE_Pressed, this, &AZarnPlayerController::OnPickDropH1);
	InputComponent->BindAction(FName(TEXT("PickDropH2")), IE_Pressed, this, &AZarnPlayerController::OnPickDropH2);
	InputComponent->BindAction(FName(TEXT("Craft")), IE_Pressed, this, &AZarnPlayerController::OnCraft);
}

void AZarnPlayerController::Tick(float DeltaSeconds)
{
	AActor::Tick(DeltaSeconds);
	CheckForInteractables();
}

void AZarnPlayerController::CheckForInteractables()
{
	FHitResult Hit;
	FVector Start;
	FVector Direction;
	if (!GetFirstLocalView(GetWorld(), Start, Direction))
	{
		CurrentInteractable = nullptr;
		return;
	}
	const FVector End = Start + Direction * InteractionReach;
	const bool bHit = GetWorld()->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, FCollisionQueryParams(), FCollisionResponseParams());
	AInteractable* Interactable = bHit ? Cast<AInteractable>(Hit.Actor.Get()) : nullptr;
	if (!Interactable)
	{
		CurrentInteractable = nullptr;
		return;
	}
	CurrentInteractable = Interactable;
	if (!Interactable->IsGlowing)
	{
		Interactable->ToggleGlow(true);
	}
}

FVector AZarnPlayerController::GetDropLocation(int32 Distance)
{
	FVector Location;
	FVector Direction;
	if (!GetFirstLocalView(GetWorld(), Location, Direction))
	{
		// No camera to drop in front of: at the pawn, or where the controller is.
		return Pawn ? Pawn->GetActorLocation() : GetActorLocation();
	}
	const float N = float(Distance);
	return FVector(Location.X + Direction.X * N, Location.Y + Direction.Y * N, Location.Z);
}

void AZarnPlayerController::OnPickDropH1()
{
	PickDrop(1);
}

void AZarnPlayerController::OnPickDropH2()
{
	PickDrop(2);
}

void AZarnPlayerController::PickDrop(int32 HandNumber)
{
	// Content and Blueprints may have written the hands: with fewer than two, nothing happens.
	if (HandsInventory.Num() < 2 || HandNumber < 1 || HandNumber > 2)
	{
		return;
	}
	FHendInventory& Hand = HandsInventory[HandNumber - 1];
	if (CurrentInteractable)
	{
		APickUp* Item = Cast<APickUp>(CurrentInteractable);
		if (!Item || Item->Volume + Hand.HandVolume > HandCapacity)
		{
			return;
		}
		FInventorySlot Slot;
		Slot.Class = Item->Class;
		Slot.Thumnmail = Item->Thumnmail;
		Slot.Volume = Item->Volume;
		Hand.Hand.Add(Slot);
		Hand.HandVolume = Item->Volume + Hand.HandVolume;
		CurrentInteractable->K2_DestroyActor();
		// The item is gone: a second action before the next focus check must not take it again.
		CurrentInteractable = nullptr;
		return;
	}
	if (Hand.Hand.Num() == 0)
	{
		return;
	}
	const FVector DropPoint = GetDropLocation(DropDistance);
	const FInventorySlot& Newest = Hand.Hand.Last();
	const FRotator Rotation(0.f, 0.f, 0.f);
	GetWorld()->SpawnActor(Newest.Class.Get(), &DropPoint, &Rotation);
	Hand.Hand.Pop();
	Hand.HandVolume = SumOfVolumes(Hand.Hand);
}

void AZarnPlayerController::OnCraft()
{
	if (HandsInventory.Num() < 2 || HandsInventory[0].Hand.Num() == 0 || HandsInventory[1].Hand.Num() == 0)
	{
		return;
	}
	const FInventorySlot First = HandsInventory[0].Hand.Last();
	const FInventorySlot Second = HandsInventory[1].Hand.Last();
	CraftFromHands(First, Second);
}

namespace
{
	// Removes the first slot of the item's class, so the hand's total loses that slot's own volume.
	void RemoveIngredient(FHendInventory& Hand, const FInventorySlot& Item)
	{
		const int32 Index = Hand.Hand.Find(Item);
		if (Index == INDEX_NONE)
		{
			return;
		}
		Hand.Hand.RemoveAt(Index, 1, /*bAllowShrinking*/ false);
		Hand.HandVolume = SumOfVolumes(Hand.Hand);
	}
}

void AZarnPlayerController::CraftFromHands(const FInventorySlot& First, const FInventorySlot& Second)
{
	if (HandsInventory.Num() < 2)
	{
		return;
	}
	UWorld* World = GetWorld();
	AZarnGameMode* GameMode = World ? Cast<AZarnGameMode>(World->GetAuthGameMode()) : nullptr;
	UDataTable* Recipes = GameMode ? GameMode->GetSimpleCraftDB() : nullptr;
	if (!Recipes)
	{
		return;
	}
	TArray<FSimpleCraftData*> Rows;
	Recipes->GetAllRows<FSimpleCraftData>(TEXT(""), Rows);
	const UClass* FirstClass = First.Class.Get();
	const UClass* SecondClass = Second.Class.Get();
	const FSimpleCraftData* Match = nullptr;
	for (const FSimpleCraftData* Row : Rows)
	{
		const UClass* A = Row->ComponentA.Get();
		const UClass* B = Row->ComponentB.Get();
		if ((A == FirstClass && B == SecondClass) || (A == SecondClass && B == FirstClass))
		{
			Match = Row;
			break;
		}
	}
	if (!Match)
	{
		return;
	}
	if (Match->DostroyIngredientA)
	{
		RemoveIngredient(HandsInventory[0], First);
	}
	if (Match->DostroyIngredientB)
	{
		RemoveIngredient(HandsInventory[1], Second);
	}
	const FVector DropPoint = GetDropLocation(DropDistance);
	const FRotator Rotation(0.f, 0.f, 0.f);
	for (int32 i = 0; i < Match->ProductionValue; ++i)
	{
		World->SpawnActor(Match->Product.Get(), &DropPoint, &Rotation);
	}
}
