// Game modes: the classes a match uses, the log-in of the local player and the start of their pawn.
#include "GameFramework/GameMode.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/Info.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "Components/SceneComponent.h"

// Brings a local player into the world in steps. Login spawns a controller and attaches the player
// to it, then PostLogin sets the HUD and calls RestartPlayer, which finds a start, spawns a pawn
// there and possesses it. The class members decide what gets spawned, so a derived mode changes
// the outcome by replacing them. AGameMode adds a match state on top, which moves to InProgress
// after a log-in.
DEFINE_LOG_CATEGORY_STATIC(LogGameMode, Log, All);

APlayerStart::APlayerStart()
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

AGameModeBase::AGameModeBase()
	: DefaultPawnClass(ADefaultPawn::StaticClass()), PlayerControllerClass(APlayerController::StaticClass()), HUDClass(AHUD::StaticClass()),
	  GameStateClass(AGameStateBase::StaticClass()), PlayerStateClass(APlayerState::StaticClass()), SpectatorClass(ASpectatorPawn::StaticClass()),
	  GameState(nullptr)
{
}

// Repeats the defaults of the constructor above; a change to one set has to be made in both.
AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer)
	: AActor(ObjectInitializer), DefaultPawnClass(ADefaultPawn::StaticClass()), PlayerControllerClass(APlayerController::StaticClass()),
	  HUDClass(AHUD::StaticClass()), GameStateClass(AGameStateBase::StaticClass()), PlayerStateClass(APlayerState::StaticClass()),
	  SpectatorClass(ASpectatorPawn::StaticClass()), GameState(nullptr)
{
}

void AGameModeBase::InitGame(const FString& MapName, const FString& Options)
{
	(void)MapName;
	(void)Options;
}

void AGameModeBase::InitGameState()
{
	UWorld* World = GetWorld();
	// Without a state class or a world nothing is spawned and GameState keeps its value. The Cast
	// gives null if the spawned actor is no AGameStateBase.
	if (UClass* StateClass = GameStateClass.Get(); StateClass && World)
	{
		FActorSpawnParameters Params;
		Params.Owner = this;
		Params.ObjectFlags = RF_Transient;
		GameState = Cast<AGameStateBase>(World->SpawnActor(StateClass, nullptr, nullptr, Params));
	}
}

APlayerController* AGameModeBase::SpawnPlayerController(const FVector& SpawnLocation, const FRotator& SpawnRotation)
{
	UWorld* World = GetWorld();
	UClass* ControllerClass = PlayerControllerClass.Get();
	if (!World || !ControllerClass)
	{
		UE_LOG(LogGameMode, Error, TEXT("%s names no player controller class"), *GetClass()->GetName());
		return nullptr;
	}
	FActorSpawnParameters Params;
	Params.ObjectFlags = RF_Transient;
	return Cast<APlayerController>(World->SpawnActor(ControllerClass, &SpawnLocation, &SpawnRotation, Params));
}

APlayerController* AGameModeBase::Login(UPlayer* NewPlayer)
{
	// The controller starts at the origin with no rotation; RestartPlayer turns its view later.
	APlayerController* Controller = SpawnPlayerController(FVector::ZeroVector, FRotator::ZeroRotator);
	if (Controller)
	{
		Controller->SetPlayer(NewPlayer);
	}
	return Controller;
}

void AGameModeBase::PostLogin(APlayerController* NewPlayer)
{
	if (!NewPlayer)
	{
		return;
	}
	NewPlayer->ClientSetHUD(HUDClass);
	RestartPlayer(NewPlayer);
}

AActor* AGameModeBase::FindPlayerStart(AController* Player)
{
	(void)Player;
	// Returns the first start the iterator yields, whichever player asks, or null when the world
	// has none.
	for (TActorIterator<APlayerStart> It(GetWorld()); It; ++It)
	{
		return *It;
	}
	return nullptr;
}

UClass* AGameModeBase::GetDefaultPawnClassForController(AController* InController) const
{
	(void)InController;
	return DefaultPawnClass.Get();
}

APawn* AGameModeBase::SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot)
{
	UClass* PawnClass = GetDefaultPawnClassForController(NewPlayer);
	UWorld* World = GetWorld();
	if (!PawnClass || !World)
	{
		return nullptr;
	}
	const FVector Location = StartSpot ? StartSpot->GetActorLocation() : FVector::ZeroVector;
	// Only the yaw is taken, so the pawn stands upright: a start with pitch 30, yaw 90 and roll 10
	// gives (0, 90, 0). Without a start the pawn goes to the origin, facing yaw 0.
	const FRotator Rotation(0.f, StartSpot ? StartSpot->GetActorRotation().Yaw : 0.f, 0.f);
	FActorSpawnParameters Params;
	Params.ObjectFlags = RF_Transient;
	return Cast<APawn>(World->SpawnActor(PawnClass, &Location, &Rotation, Params));
}

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
	// A controller that already has a pawn is left alone, so a repeated call doesn't spawn a
	// second one.
	if (!NewPlayer || NewPlayer->GetPawn())
	{
		return;
	}
	AActor* StartSpot = FindPlayerStart(NewPlayer);
	APawn* Pawn = SpawnDefaultPawnFor(NewPlayer, StartSpot);
	if (!Pawn)
	{
		return;
	}
	NewPlayer->Possess(Pawn);
	// Turns the view the way the pawn faces, since Login spawned the controller with zero
	// rotation.
	NewPlayer->SetControlRotation(FRotator(0.f, Pawn->GetActorRotation().Yaw, 0.f));
}

AGameMode::AGameMode() : MatchState(TEXT("EnteringMap"))
{
	// Runs after the base constructor and replaces the AGameStateBase default set there.
	GameStateClass = AGameState::StaticClass();
}

AGameMode::AGameMode(const FObjectInitializer& ObjectInitializer) : AGameModeBase(ObjectInitializer), MatchState(TEXT("EnteringMap"))
{
	GameStateClass = AGameState::StaticClass();
}

void AGameMode::StartMatch()
{
	MatchState = FName(TEXT("InProgress"));
}

void AGameMode::PostLogin(APlayerController* NewPlayer)
{
	// The base runs first, so the pawn has been spawned and possessed, where that succeeds, before
	// the match counts as started. Each further log-in sets the same state again, which changes
	// nothing.
	AGameModeBase::PostLogin(NewPlayer);
	StartMatch();
}
