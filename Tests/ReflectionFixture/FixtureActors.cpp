// Behaviour of the world fixtures: each records its events in the journal.
#include "FixtureActors.h"
#include "Components/InputComponent.h"
#include "Components/SceneComponent.h"

// Appends one entry to a shared list each time the world constructs, starts or ticks a fixture, so
// the list's order is the order of the calls. The list is a function-local static, built on first
// use and kept for the whole program, so entries pile up until a caller empties it through the
// returned reference. The ticking fixtures opt in through bCanEverTick in their constructors.
// Input handlers stay out of the journal and feed the controller's own counters.
TArray<FString>& FFixtureJournal::Entries()
{
	static TArray<FString> List;
	return List;
}

void FFixtureJournal::Add(const UObject* Who, const TCHAR* What)
{
	Entries().Add(FString::Printf(TEXT("%s:%s"), *Who->GetName(), What));
}

UFixtureTickComponent::UFixtureTickComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UFixtureTickComponent::TickComponent(float DeltaTime)
{
	(void)DeltaTime;
	FFixtureJournal::Add(this, TEXT("TickComponent"));
}

AFixtureTicker::AFixtureTicker() : Ticker(nullptr)
{
	PrimaryActorTick.bCanEverTick = true;
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	Ticker = CreateDefaultSubobject<UFixtureTickComponent>(TEXT("Ticker"));
}

void AFixtureTicker::OnConstruction(const FTransform& Transform)
{
	ConstructedWith = Transform;
	FFixtureJournal::Add(this, TEXT("OnConstruction"));
}

void AFixtureTicker::BeginPlay()
{
	AActor::BeginPlay();
	FFixtureJournal::Add(this, TEXT("BeginPlay"));
}

void AFixtureTicker::Tick(float DeltaSeconds)
{
	// Holds just the latest delta, as the next tick overwrites it.
	LastDelta = DeltaSeconds;
	FFixtureJournal::Add(this, TEXT("Tick"));
}

AFixtureController::AFixtureController()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AFixtureController::Tick(float DeltaSeconds)
{
	APlayerController::Tick(DeltaSeconds);
	FFixtureJournal::Add(this, TEXT("Tick"));
}

void AFixtureController::SetupInputComponent()
{
	// The base call comes first because it creates InputComponent, which the bindings below
	// dereference.
	APlayerController::SetupInputComponent();
	InputComponent->BindAction(TEXT("Jump"), IE_Pressed, this, &AFixtureController::OnJumpPressed);
	InputComponent->BindAction(TEXT("Jump"), IE_Released, this, &AFixtureController::OnJumpReleased);
	InputComponent->BindAction(TEXT("Craft"), IE_Pressed, this, &AFixtureController::OnCraft);
	InputComponent->BindAxis(TEXT("MoveForward"), this, &AFixtureController::OnMoveForward);
}
