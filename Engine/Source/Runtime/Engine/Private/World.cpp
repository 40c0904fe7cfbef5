// The world: its level, spawning and destroying actors, begin-play, and the frame's tick order.
#include "Engine/World.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/ActorComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogSpawn, Warning, All);
DEFINE_LOG_CATEGORY_STATIC(LogWorld, Log, All);

ULevel::ULevel() : OwningWorld(nullptr) {}

UWorld::UWorld() : PersistentLevel(nullptr), OwningGameInstance(nullptr), AuthorityGameMode(nullptr) {}

UWorld* UWorld::CreateWorld(UGameInstance* InGameInstance, FName WorldName)
{
	UWorld* World = NewObject<UWorld>(GetTransientPackage(), WorldName);
	World->OwningGameInstance = InGameInstance;
	World->PersistentLevel = NewObject<ULevel>(World, TEXT("PersistentLevel"));
	World->PersistentLevel->OwningWorld = World;
	if (InGameInstance)
	{
		InGameInstance->World = World;
	}
	return World;
}

void UWorld::DestroyWorld()
{
	TArray<AActor*> Actors = PersistentLevel ? PersistentLevel->Actors : TArray<AActor*>();
	for (AActor* Actor : Actors)
	{
		if (Actor)
		{
			Actor->RouteEndPlay(EEndPlayReason::Quit);
		}
	}
	for (AActor* Actor : Actors)
	{
		if (Actor)
		{
			DestroyActor(Actor);
		}
	}
	if (OwningGameInstance && OwningGameInstance->World == this)
	{
		OwningGameInstance->World = nullptr;
	}
	if (PersistentLevel)
	{
		PersistentLevel->MarkPendingKill();
	}
	MarkPendingKill();
}

AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation, const FActorSpawnParameters& SpawnParameters)
{
	const FTransform Transform(Rotation ? *Rotation : FRotator::ZeroRotator, Location ? *Location : FVector::ZeroVector);
	return SpawnActor(Class, &Transform, SpawnParameters);
}

AActor* UWorld::SpawnActorChecked(UClass* Base, UClass* Class, const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters)
{
	if (Class && !Class->IsChildOf(Base))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because %s is not a %s"), *Class->GetName(), *Base->GetName());
		return nullptr;
	}
	return SpawnActor(Class, &Location, &Rotation, SpawnParameters);
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters)
{
	if (!Class)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because no class was specified"));
		return nullptr;
	}
	if (!Class->IsChildOf(AActor::StaticClass()))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because %s is not an actor class"), *Class->GetName());
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because class %s is abstract"), *Class->GetName());
		return nullptr;
	}
	if (IsPendingKill() || !PersistentLevel)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because the world is being destroyed"));
		return nullptr;
	}
	ULevel* Level = SpawnParameters.OverrideLevel ? SpawnParameters.OverrideLevel : PersistentLevel;
	FName Name = SpawnParameters.Name;
	if (!Name.IsNone() && StaticFindObjectFast(nullptr, Level, Name))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because an actor named %s already exists"), *Name.ToString());
		return nullptr;
	}
	AActor* Actor = static_cast<AActor*>(StaticConstructObject_Internal(Class, Level, Name, SpawnParameters.ObjectFlags));
	if (!Actor)
	{
		return nullptr;
	}
	Level->Actors.Add(Actor);
	Actor->PostSpawnInitialize(Transform ? *Transform : FTransform::Identity, SpawnParameters.Owner);
	if (bBegunPlay && !SpawnParameters.bDeferConstruction && !Actor->IsActorBeingDestroyed())
	{
		Actor->DispatchBeginPlay();
	}
	return Actor;
}

bool UWorld::DestroyActor(AActor* Actor)
{
	if (!Actor || Actor->IsPendingKill())
	{
		return true;
	}
	if (Actor->IsActorBeingDestroyed())
	{
		return true;
	}
	Actor->MarkBeingDestroyed();
	Actor->RouteEndPlay(EEndPlayReason::Destroyed);
	Actor->Destroyed();
	TArray<UActorComponent*> Components;
	Actor->GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		Component->UnregisterComponent();
	}
	if (PersistentLevel)
	{
		PersistentLevel->Actors.RemoveSingle(Actor);
	}
	if (APlayerController* Controller = Cast<APlayerController>(Actor))
	{
		RemoveController(Controller);
	}
	if (AuthorityGameMode == Actor)
	{
		AuthorityGameMode = nullptr;
	}
	for (UActorComponent* Component : Components)
	{
		Component->MarkPendingKill();
	}
	Actor->MarkPendingKill();
	return true;
}

AGameModeBase* UWorld::SetGameMode(UClass* GameModeClass)
{
	if (!GameModeClass || !GameModeClass->IsChildOf(AGameModeBase::StaticClass()))
	{
		UE_LOG(LogWorld, Error, TEXT("%s is not a game mode class"), GameModeClass ? *GameModeClass->GetPathName() : TEXT("None"));
		return nullptr;
	}
	FActorSpawnParameters Params;
	Params.ObjectFlags = RF_Transient;
	AuthorityGameMode = static_cast<AGameModeBase*>(SpawnActor(GameModeClass, nullptr, nullptr, Params));
	return AuthorityGameMode;
}

void UWorld::BeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	bBegunPlay = true;
	TArray<AActor*> Actors = PersistentLevel->Actors;
	for (AActor* Actor : Actors)
	{
		if (Actor && !Actor->IsPendingKill())
		{
			Actor->DispatchBeginPlay();
		}
	}
}

void UWorld::Tick(float DeltaSeconds)
{
	++FrameNumber;
	DeltaTimeSeconds = DeltaSeconds;
	TimeSeconds += DeltaSeconds;

	// Player controllers first, so this frame's input reaches everything that ticks after them.
	TArray<APlayerController*> Controllers = PlayerControllers;
	for (APlayerController* Controller : Controllers)
	{
		if (IsValid(Controller) && Controller->HasActorBegunPlay())
		{
			Controller->PlayerTick(DeltaSeconds);
			Controller->TickActor(DeltaSeconds);
			Controller->TickComponents(DeltaSeconds);
		}
	}

	// Actors spawned during this pass tick from the next frame on.
	TArray<AActor*> Actors = PersistentLevel->Actors;
	for (AActor* Actor : Actors)
	{
		// Player controllers ticked above.
		if (!IsValid(Actor) || !Actor->HasActorBegunPlay() || Actor->IsA<APlayerController>())
		{
			continue;
		}
		Actor->TickActor(DeltaSeconds);
		Actor->TickComponents(DeltaSeconds);
	}

	TickPhysics(DeltaSeconds);
	TickTimers(DeltaSeconds);

	// Cameras last: they show where everything ended up this frame.
	for (APlayerController* Controller : PlayerControllers)
	{
		if (IsValid(Controller) && IsValid(Controller->PlayerCameraManager))
		{
			Controller->PlayerCameraManager->UpdateCamera(DeltaSeconds);
		}
	}
}

void UWorld::TickPhysics(float DeltaSeconds)
{
	(void)DeltaSeconds;
}

void UWorld::TickTimers(float DeltaSeconds)
{
	(void)DeltaSeconds;
}

APlayerController* UWorld::GetFirstPlayerController() const
{
	for (APlayerController* Controller : PlayerControllers)
	{
		if (IsValid(Controller))
		{
			return Controller;
		}
	}
	return nullptr;
}

APlayerController* UWorld::GetFirstLocalPlayerController() const
{
	for (APlayerController* Controller : PlayerControllers)
	{
		if (IsValid(Controller) && Controller->IsLocalPlayerController())
		{
			return Controller;
		}
	}
	return nullptr;
}

ULocalPlayer* UWorld::GetFirstLocalPlayerFromController() const
{
	APlayerController* Controller = GetFirstLocalPlayerController();
	return Controller ? Cast<ULocalPlayer>(Controller->Player) : nullptr;
}

void UWorld::AddController(APlayerController* Controller)
{
	PlayerControllers.AddUnique(Controller);
}

void UWorld::RemoveController(APlayerController* Controller)
{
	PlayerControllers.RemoveSingle(Controller);
}

void UWorld::RegisterComponent(UActorComponent* Component)
{
	RegisteredComponents.Add(Component);
}

void UWorld::UnregisterComponent(UActorComponent* Component)
{
	RegisteredComponents.RemoveSingle(Component);
}

void UWorld::GetActorsOfClass(UClass* Class, TArray<AActor*>& OutActors) const
{
	OutActors.Reset();
	if (!PersistentLevel)
	{
		return;
	}
	for (AActor* Actor : PersistentLevel->Actors)
	{
		if (IsValid(Actor) && Actor->IsA(Class))
		{
			OutActors.Add(Actor);
		}
	}
}

// ---- Game instance and players

UGameInstance::UGameInstance() : World(nullptr) {}

ULocalPlayer* UGameInstance::CreateLocalPlayer()
{
	ULocalPlayer* Player = NewObject<ULocalPlayer>(this);
	LocalPlayers.Add(Player);
	return Player;
}

APlayerController* UGameInstance::GetFirstLocalPlayerController(const UWorld* InWorld) const
{
	for (ULocalPlayer* Player : LocalPlayers)
	{
		if (Player && IsValid(Player->PlayerController) && (!InWorld || Player->PlayerController->GetWorld() == InWorld))
		{
			return Player->PlayerController;
		}
	}
	return nullptr;
}

UPlayer::UPlayer() : PlayerController(nullptr) {}
ULocalPlayer::ULocalPlayer() = default;
