// Actors, components and a controller that record what the world does with them, for world tests.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "FixtureActors.generated.h"

// Every fixture appends "<name>:<event>" here, so tests can read the order of events.
struct FFixtureJournal
{
	static TArray<FString>& Entries();
	static void Add(const UObject* Who, const TCHAR* What);
};

UCLASS()
class UFixtureTickComponent : public UActorComponent
{
	GENERATED_BODY()
public:
	UFixtureTickComponent();
	void TickComponent(float DeltaTime) override;
};

UCLASS()
class AFixtureTicker : public AActor
{
	GENERATED_BODY()
public:
	AFixtureTicker();
	void OnConstruction(const FTransform& Transform) override;
	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;

	UPROPERTY()
	UFixtureTickComponent* Ticker;

	FTransform ConstructedWith;
	float LastDelta = 0.f;
};

UCLASS()
class AFixtureController : public APlayerController
{
	GENERATED_BODY()
public:
	AFixtureController();
	void Tick(float DeltaSeconds) override;

	void OnJumpPressed() { ++JumpPresses; }
	void OnJumpReleased() { ++JumpReleases; }
	void OnCraft() { ++Crafts; }
	void OnMoveForward(float Value) { MoveForwardValues.Add(Value); }

	int32 JumpPresses = 0;
	int32 JumpReleases = 0;
	int32 Crafts = 0;
	TArray<float> MoveForwardValues;

protected:
	void SetupInputComponent() override;
};
