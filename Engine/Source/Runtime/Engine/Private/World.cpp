// The world: its level, spawning and destroying actors, begin-play, and the frame's tick order.
#include "Engine/World.h"
#include "TimerManager.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/ActorComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "PhysicsScene.h"

// Runs a world from creation to teardown: it spawns actors into a level, starts their play, ticks
// them and answers collision queries against its physics scene. A frame goes from player
// controllers to other actors, then physics, timers and cameras, so later stages see the results
// of earlier ones. Spawning and destroying can happen inside those callbacks, which is why many
// loops walk a copy of the actor or controller list. Queries turn engine types into physics types
// and back. The game instance keeps the local players and, when there is one, the timer manager
// the world uses.
DEFINE_LOG_CATEGORY_STATIC(LogSpawn, Warning, All);
DEFINE_LOG_CATEGORY_STATIC(LogWorld, Log, All);

ULevel::ULevel() : OwningWorld(nullptr) {}

UWorld::UWorld() : PersistentLevel(nullptr), OwningGameInstance(nullptr), AuthorityGameMode(nullptr) {}

UWorld::~UWorld() = default;

// The instance may be null; the world then has no owner and makes its own timer manager on demand.
// The level and physics scene are set up before the world is returned, so actors can be spawned
// straight away.
UWorld* UWorld::CreateWorld(UGameInstance* InGameInstance, FName WorldName)
{
	UWorld* World = NewObject<UWorld>(GetTransientPackage(), WorldName);
	World->OwningGameInstance = InGameInstance;
	World->PersistentLevel = NewObject<ULevel>(World, TEXT("PersistentLevel"));
	World->PersistentLevel->OwningWorld = World;
	World->PhysicsScene = MakeUnique<FPhysicsScene>();
	if (InGameInstance)
	{
		InGameInstance->World = World;
	}
	return World;
}

void UWorld::DestroyWorld()
{
	// A copy, because DestroyActor removes entries from the level's own array.
	TArray<AActor*> Actors = PersistentLevel ? PersistentLevel->Actors : TArray<AActor*>();
	for (AActor* Actor : Actors)
	{
		if (Actor)
		{
			// All actors are told the world is quitting before the first is destroyed, so an
			// actor's end-play code can still reach the others.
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
	// The instance may already point at another world, and that pointer must be left alone.
	if (OwningGameInstance && OwningGameInstance->World == this)
	{
		OwningGameInstance->World = nullptr;
	}
	if (PersistentLevel)
	{
		// From here on SpawnActor refuses, as it checks both the level and the world's
		// pending-kill state.
		PersistentLevel->MarkPendingKill();
	}
	MarkPendingKill();
}

AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation, const FActorSpawnParameters& SpawnParameters)
{
	// A missing rotation or location becomes zero, so passing null for both spawns at the origin.
	const FTransform Transform(Rotation ? *Rotation : FRotator::ZeroRotator, Location ? *Location : FVector::ZeroVector);
	return SpawnActor(Class, &Transform, SpawnParameters);
}

AActor* UWorld::SpawnActorChecked(UClass* Base, UClass* Class, const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters)
{
	// A null class passes through, so that SpawnActor logs it as unspecified.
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
	// The level is both the outer of the new actor and the list it joins, and the name check below
	// looks in that same level.
	ULevel* Level = SpawnParameters.OverrideLevel ? SpawnParameters.OverrideLevel : PersistentLevel;
	FName Name = SpawnParameters.Name;
	// Names must be unique within the level. A none name skips the check and leaves the naming to
	// object construction.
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
	// Listed before it is initialized, so code run by PostSpawnInitialize can already find the
	// actor through the level.
	Level->Actors.Add(Actor);
	Actor->PostSpawnInitialize(Transform ? *Transform : FTransform::Identity, SpawnParameters.Owner);
	// Before the world has begun play, UWorld::BeginPlay dispatches this instead. A deferred actor
	// is left for its spawner to finish, and one destroyed during its own initialization never
	// begins play here.
	if (bBegunPlay && !SpawnParameters.bDeferConstruction && !Actor->IsActorBeingDestroyed())
	{
		Actor->DispatchBeginPlay();
	}
	return Actor;
}

// Takes an actor out of play in a fixed order: end play, unregister components, drop the world's
// references, then mark everything for collection. Null and already destroyed actors count as
// success.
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
	// Set before any callback, so an EndPlay or Destroyed that destroys the same actor again
	// returns at the check above instead of recursing.
	Actor->MarkBeingDestroyed();
	Actor->RouteEndPlay(EEndPlayReason::Destroyed);
	Actor->Destroyed();
	TArray<UActorComponent*> Components;
	Actor->GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		// Unregistering is what removes a primitive's body from the physics scene, so this must
		// come before the component is marked for kill.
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
	// Clears the pointer so the world doesn't keep naming a dead actor as its game mode.
	if (AuthorityGameMode == Actor)
	{
		AuthorityGameMode = nullptr;
	}
	// A second pass, so that no component is marked while others of the same actor are still
	// unregistering.
	for (UActorComponent* Component : Components)
	{
		Component->MarkPendingKill();
	}
	Actor->MarkPendingKill();
	return true;
}

// A class that isn't a game mode leaves the current one in place, whereas a failed spawn sets
// AuthorityGameMode to null.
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
	// Set before the loop: an actor spawned by another's begin-play isn't in the copy below, so
	// SpawnActor has to start it, and it does so when it sees this flag.
	bBegunPlay = true;
	TArray<AActor*> Actors = PersistentLevel->Actors;
	for (AActor* Actor : Actors)
	{
		// An earlier actor's begin-play may have destroyed this one.
		if (Actor && !Actor->IsPendingKill())
		{
			Actor->DispatchBeginPlay();
		}
	}
	// Play starts on solid ground: whatever begin-play built around the players collides from the first
	// frame, however long its colliders take to cook.
	if (PhysicsScene)
	{
		PhysicsScene->FlushPendingCooks();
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
		// Checked at its turn, since a controller ticked earlier in this loop may have destroyed
		// this one.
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

	// Runs after the actors, so the kinematic targets they set this frame are part of this step.
	TickPhysics(DeltaSeconds);
	// Timer callbacks come after physics and so see simulated components at their new poses.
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
	if (!PhysicsScene)
	{
		return;
	}
	// Colliders cooked since the last frame go in before the step. One pending for MaxFramesToCookCollision
	// frames is waited for here: a chunk streamed in at the edge of the window is then solid long before
	// anyone can walk there, and a collider spawned right by a player is never late by more than that.
	PhysicsScene->ProcessCompletedCooks(MaxFramesToCookCollision);
	// With no step taken the bodies haven't moved, so there is nothing to copy.
	if (PhysicsScene->Step(DeltaSeconds) == 0)
	{
		return;
	}
	// Simulated bodies lead their components: copy where they went.
	for (int32 i = 0; i < RegisteredComponents.Num(); ++i)
	{
		UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(RegisteredComponents[i]);
		// Components that own a body but don't simulate drive it themselves and are skipped.
		if (Primitive && Primitive->IsSimulatingPhysics() && Primitive->HasPhysicsBody() && !Primitive->IsPendingKill())
		{
			Primitive->SyncComponentToBody();
		}
	}
}

float UWorld::GetGravityZ() const
{
	return PhysicsScene ? PhysicsScene->GetGravity().Z : FPhysicsScene::DefaultGravityZ;
}

namespace
{
	// Physics knows bodies, not actors, so an ignored actor is expanded into the bodies its
	// components have at this moment. Components without a body have nothing to ignore.
	void AddIgnoredBodiesOf(const AActor* Actor, FPhysicsQueryParams& Out)
	{
		TArray<UActorComponent*> Components;
		Actor->GetComponents(Components);
		for (UActorComponent* Component : Components)
		{
			if (UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component); Primitive && Primitive->HasPhysicsBody())
			{
				Out.AddIgnoredBody(Primitive->GetBodyHandle());
			}
		}
	}

	FPhysicsShape ToPhysicsShape(const FCollisionShape& Shape)
	{
		switch (Shape.ShapeType)
		{
		case ECollisionShape::Box: return FPhysicsShape::MakeBox(Shape.HalfExtent);
		case ECollisionShape::Sphere: return FPhysicsShape::MakeSphere(Shape.Radius);
		case ECollisionShape::Capsule: return FPhysicsShape::MakeCapsule(Shape.Radius, Shape.HalfHeight);
		case ECollisionShape::Line: break;
		}
		// A line has no volume and yields a default shape. The queries below filter out shapes
		// near zero, lines included, before they convert.
		return FPhysicsShape();
	}

	void ToHitResult(const FPhysicsHit& Hit, FHitResult& Out)
	{
		Out = FHitResult();
		Out.bBlockingHit = true;
		Out.bStartPenetrating = Hit.bStartPenetrating;
		Out.Time = Hit.Time;
		Out.Distance = Hit.Distance;
		Out.Location = Hit.Location;
		Out.ImpactPoint = Hit.ImpactPoint;
		Out.Normal = Hit.Normal;
		Out.ImpactNormal = Hit.ImpactNormal;
		Out.TraceStart = Hit.TraceStart;
		Out.TraceEnd = Hit.TraceEnd;
		Out.PenetrationDepth = Hit.PenetrationDepth;
		Out.FaceIndex = Hit.FaceIndex;
		// Bodies carry their component, and a body never outlives its registration.
		if (UPrimitiveComponent* Component = static_cast<UPrimitiveComponent*>(Hit.UserData))
		{
			Out.Component = Component;
			Out.Actor = Component->GetOwner();
		}
	}

	void MissResult(const FVector& Start, const FVector& End, FHitResult& Out)
	{
		Out = FHitResult();
		Out.TraceStart = Start;
		Out.TraceEnd = End;
		// On a miss the location is the end of the trace, so a caller that moves to Location goes
		// the full distance.
		Out.Location = End;
		Out.ImpactPoint = End;
	}
}

FPhysicsQueryParams UWorld::MakePhysicsQueryParams(ECollisionChannel TraceChannel, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	// The channel says what the query is, while the masks say which object types it blocks on or
	// overlaps.
	FPhysicsQueryParams Out{static_cast<uint8>(TraceChannel)};
	Out.BlockMask = ResponseParam.CollisionResponse.GetBlockMask();
	Out.OverlapMask = ResponseParam.CollisionResponse.GetOverlapMask();
	for (const TWeakObjectPtr<const AActor>& Actor : Params.IgnoredActors)
	{
		// The ignore lists hold weak pointers, and those whose object is gone are skipped.
		if (const AActor* Ignored = Actor.Get())
		{
			AddIgnoredBodiesOf(Ignored, Out);
		}
	}
	for (const TWeakObjectPtr<const UPrimitiveComponent>& Component : Params.IgnoredComponents)
	{
		if (const UPrimitiveComponent* Ignored = Component.Get(); Ignored && Ignored->HasPhysicsBody())
		{
			Out.AddIgnoredBody(Ignored->GetBodyHandle());
		}
	}
	return Out;
}

bool UWorld::LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
	const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	FPhysicsHit Hit;
	if (PhysicsScene && PhysicsScene->LineTraceSingle(Hit, Start, End, MakePhysicsQueryParams(TraceChannel, Params, ResponseParam)))
	{
		ToHitResult(Hit, OutHit);
		return true;
	}
	MissResult(Start, End, OutHit);
	return false;
}

bool UWorld::SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel,
	const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	// A shape without volume can't be swept, so the path is traced as a line and the rotation no
	// longer matters.
	if (CollisionShape.IsNearlyZero())
	{
		return LineTraceSingleByChannel(OutHit, Start, End, TraceChannel, Params, ResponseParam);
	}
	FPhysicsHit Hit;
	if (PhysicsScene && PhysicsScene->SweepSingle(Hit, Start, End, Rot, ToPhysicsShape(CollisionShape), MakePhysicsQueryParams(TraceChannel, Params, ResponseParam)))
	{
		ToHitResult(Hit, OutHit);
		return true;
	}
	MissResult(Start, End, OutHit);
	return false;
}

bool UWorld::OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
	const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	// Without a scene, or with a shape near zero, the answer is false: nothing blocks.
	return PhysicsScene && !CollisionShape.IsNearlyZero()
		&& PhysicsScene->OverlapAny(Pos, Rot, ToPhysicsShape(CollisionShape), MakePhysicsQueryParams(TraceChannel, Params, ResponseParam));
}

bool UWorld::OverlapAnyTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
	const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	if (!PhysicsScene || CollisionShape.IsNearlyZero())
	{
		return false;
	}
	// The list is needed for the call, but just the returned bool is used.
	TArray<FPhysicsOverlap> Overlaps;
	return PhysicsScene->OverlapMulti(Overlaps, Pos, Rot, ToPhysicsShape(CollisionShape), MakePhysicsQueryParams(TraceChannel, Params, ResponseParam));
}

bool UWorld::ComputePenetrationByChannel(FVector& OutAdjustment, const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
	const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	// Zeroed first, so the caller gets no adjustment when the query is skipped.
	OutAdjustment = FVector::ZeroVector;
	return PhysicsScene && !CollisionShape.IsNearlyZero()
		&& PhysicsScene->ComputePenetration(OutAdjustment, Pos, Rot, ToPhysicsShape(CollisionShape), MakePhysicsQueryParams(TraceChannel, Params, ResponseParam));
}

// Prefers the instance's manager, so timers there aren't owned by a single world. A world without
// an instance creates its own on first use; the const_cast allows that from a const getter.
FTimerManager& UWorld::GetTimerManager() const
{
	if (OwningGameInstance)
	{
		return OwningGameInstance->GetTimerManager();
	}
	if (!TimerManager)
	{
		const_cast<UWorld*>(this)->TimerManager = MakeUnique<FTimerManager>();
	}
	return *TimerManager;
}

void UWorld::TickTimers(float DeltaSeconds)
{
	GetTimerManager().Tick(DeltaSeconds);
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
	// The player behind a controller may be of another kind, in which case the cast gives null.
	return Controller ? Cast<ULocalPlayer>(Controller->Player) : nullptr;
}

void UWorld::AddController(APlayerController* Controller)
{
	// AddUnique keeps a controller that is added twice from ticking twice a frame.
	PlayerControllers.AddUnique(Controller);
}

void UWorld::RemoveController(APlayerController* Controller)
{
	// Does nothing if the controller isn't listed, so DestroyActor can call it for any player
	// controller.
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
	// Whatever the caller's array held is dropped, even when there is no level to search.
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
		// A null world accepts a controller from any world; otherwise players whose controller
		// lives elsewhere are passed over.
		if (Player && IsValid(Player->PlayerController) && (!InWorld || Player->PlayerController->GetWorld() == InWorld))
		{
			return Player->PlayerController;
		}
	}
	return nullptr;
}

UPlayer::UPlayer() : PlayerController(nullptr) {}
ULocalPlayer::ULocalPlayer() = default;
