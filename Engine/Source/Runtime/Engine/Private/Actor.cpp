// Actors: spawning steps, begin-play, tick, destruction, and transforms through the root component.
#include "GameFramework/Actor.h"
#include "TimerManager.h"
#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/SceneComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "UObject/UObjectGlobals.h"

// Gives an actor its place in a level, its component list and its path from spawn to destruction.
// The actor stores no transform: position, rotation and scale are read and written through
// RootComponent, with neutral values or false when there is none. PostSpawnInitialize places and
// registers the components before the construction hooks run. DispatchBeginPlay and RouteEndPlay
// then bracket play through the shared flag bActorHasBegunPlay, which makes a repeated call to
// either harmless. Most passes over the components work on the filtered copy from GetComponents,
// while ticking walks OwnedComponents itself.
AActor::AActor() : InputComponent(nullptr), RootComponent(nullptr), Owner(nullptr)
{
	PrimaryActorTick.bCanEverTick = false;
}

AActor::AActor(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer), InputComponent(nullptr), RootComponent(nullptr), Owner(nullptr)
{
	// Ticking is opt-in: TickActor skips the actor until a derived class sets this to true.
	PrimaryActorTick.bCanEverTick = false;
}

// The world is not cached but found through the enclosing level on each call, so an actor with no
// level among its outers gets null.
UWorld* AActor::GetWorld() const
{
	if (ULevel* Level = GetLevel())
	{
		return Level->OwningWorld;
	}
	return nullptr;
}

ULevel* AActor::GetLevel() const
{
	return GetTypedOuter<ULevel>();
}

UGameInstance* AActor::GetGameInstance() const
{
	UWorld* World = GetWorld();
	return World ? World->GetGameInstance() : nullptr;
}

FTimerManager& AActor::GetWorldTimerManager() const
{
	UWorld* World = GetWorld();
	// The reference returned can't express "no world", so callers must already be in one;
	// GetGameInstance returns null in the same case.
	check(World);
	return World->GetTimerManager();
}

void AActor::OnConstruction(const FTransform& Transform)
{
	(void)Transform;
}

void AActor::BeginPlay()
{
}

void AActor::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	(void)EndPlayReason;
}

void AActor::Tick(float DeltaSeconds)
{
	(void)DeltaSeconds;
}

void AActor::CalcCamera(float DeltaTime, FMinimalViewInfo& OutResult)
{
	for (UActorComponent* Component : OwnedComponents)
	{
		UCameraComponent* Camera = Cast<UCameraComponent>(Component);
		// The first active camera in list order wins. Cast yields null for a null entry, so empty
		// slots need no test of their own.
		if (Camera && Camera->IsActive() && !Camera->IsPendingKill())
		{
			Camera->GetCameraView(DeltaTime, OutResult);
			return;
		}
	}
	GetActorEyesViewPoint(OutResult.Location, OutResult.Rotation);
}

void AActor::GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	OutLocation = GetActorLocation();
	OutRotation = GetActorRotation();
}

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	// A component of another actor is refused and the old root stays. Null is accepted and leaves
	// the actor without a transform.
	if (NewRootComponent && NewRootComponent->GetOwner() != this)
	{
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

void AActor::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	AActor* This = static_cast<AActor*>(InThis);
	// The collector clears references to destroyed components in place without shortening the
	// array, which is why loops over OwnedComponents must expect null entries.
	Collector.AddReferencedObjects(This->OwnedComponents);
	UObject::AddReferencedObjects(InThis, Collector);
}

void AActor::GetComponents(TArray<UActorComponent*>& OutComponents) const
{
	// The result replaces whatever the caller's array held. Being a copy, it stays stable while
	// callbacks add or remove owned components.
	OutComponents.Reset();
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component && !Component->IsPendingKill())
		{
			OutComponents.Add(Component);
		}
	}
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.AddUnique(Component);
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.RemoveSingle(Component);
}

UActorComponent* AActor::FindComponentByClass(UClass* ComponentClass) const
{
	TArray<UActorComponent*> Components;
	GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		if (Component->IsA(ComponentClass))
		{
			return Component;
		}
	}
	return nullptr;
}

void AActor::RegisterAllComponents()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	TArray<UActorComponent*> Components;
	GetComponents(Components);
	// Parents first, so children compute their world transforms from a placed parent.
	if (RootComponent)
	{
		RootComponent->RegisterComponentWithWorld(World);
	}
	for (UActorComponent* Component : Components)
	{
		// A root that is also in the list gets here a second time, so registering must tolerate an
		// already registered component.
		Component->RegisterComponentWithWorld(World);
	}
}

void AActor::UnregisterAllComponents()
{
	TArray<UActorComponent*> Components;
	GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		Component->UnregisterComponent();
	}
}

FTransform AActor::GetActorTransform() const
{
	return RootComponent ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

FVector AActor::GetActorLocation() const
{
	return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
	return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FQuat AActor::GetActorQuat() const
{
	return RootComponent ? RootComponent->GetComponentQuat() : FQuat::Identity;
}

FVector AActor::GetActorScale3D() const
{
	// Without a root the scale is one, not zero, so multiplying by it changes nothing.
	return RootComponent ? RootComponent->GetComponentScale() : FVector(1.f, 1.f, 1.f);
}

FVector AActor::GetActorForwardVector() const
{
	return RootComponent ? RootComponent->GetForwardVector() : FVector::ForwardVector;
}

FVector AActor::GetActorRightVector() const
{
	return RootComponent ? RootComponent->GetRightVector() : FVector::RightVector;
}

FVector AActor::GetActorUpVector() const
{
	return RootComponent ? RootComponent->GetUpVector() : FVector::UpVector;
}

bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	(void)bSweep;
	(void)OutSweepHitResult;
	(void)Teleport;
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldLocation(NewLocation);
	return true;
}

bool AActor::SetActorRotation(const FRotator& NewRotation, ETeleportType Teleport)
{
	(void)Teleport;
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldRotation(NewRotation);
	return true;
}

bool AActor::SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
	ETeleportType Teleport)
{
	(void)bSweep;
	(void)OutSweepHitResult;
	(void)Teleport;
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldLocationAndRotation(NewLocation, NewRotation.Quaternion());
	return true;
}

bool AActor::SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
	return true;
}

void AActor::AddActorWorldOffset(const FVector& DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// The offset is along world axes, whatever the actor's rotation: from (100, 0, 0), an offset
	// of (0, 50, 0) leads to (100, 50, 0).
	SetActorLocation(GetActorLocation() + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void AActor::PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner)
{
	// Set before anything else so that the hooks below can already read the owner. The root is
	// likewise moved before registration, so components register at the spawn position.
	Owner = InOwner;
	if (RootComponent)
	{
		RootComponent->SetWorldTransform(SpawnTransform);
	}
	RegisterAllComponents();
	PostInitializeComponents();
	OnConstruction(SpawnTransform);
}

void AActor::DispatchBeginPlay()
{
	if (bActorHasBegunPlay || bActorIsBeingDestroyed)
	{
		return;
	}
	// Set before the call so that a nested dispatch from BeginPlay returns at once.
	bActorHasBegunPlay = true;
	BeginPlay();
	// Collected after the actor's own BeginPlay, so components it added there are included; the
	// HasBegunPlay test skips those already started.
	TArray<UActorComponent*> Components;
	GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		if (Component->IsRegistered() && !Component->HasBegunPlay())
		{
			Component->BeginPlay();
		}
	}
}

void AActor::TickActor(float DeltaSeconds)
{
	if (PrimaryActorTick.bCanEverTick && PrimaryActorTick.IsTickFunctionEnabled() && !bActorIsBeingDestroyed)
	{
		Tick(DeltaSeconds);
	}
}

// The count and the destruction flag are read again on each pass. If the second of three
// components adds a fourth, that one ticks in the same frame; if a component gets the actor
// flagged as being destroyed, the rest are skipped.
void AActor::TickComponents(float DeltaSeconds)
{
	// By index, without a copy: this runs for every actor every frame, and a tick may add components.
	for (int32 i = 0; i < OwnedComponents.Num() && !bActorIsBeingDestroyed; ++i)
	{
		if (UActorComponent* Component = OwnedComponents[i])
		{
			Component->ConditionalTickComponent(DeltaSeconds);
		}
	}
}

void AActor::RouteEndPlay(EEndPlayReason::Type EndPlayReason)
{
	if (!bActorHasBegunPlay)
	{
		return;
	}
	// Cleared first so that an EndPlay leading back here does not run twice. The actor is told
	// before its components, as in DispatchBeginPlay.
	bActorHasBegunPlay = false;
	EndPlay(EndPlayReason);
	TArray<UActorComponent*> Components;
	GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		if (Component->HasBegunPlay())
		{
			Component->EndPlay(EndPlayReason);
		}
	}
}

bool AActor::Destroy()
{
	// True here means the actor is already gone or going, not that this call destroyed it.
	if (bActorIsBeingDestroyed || IsPendingKill())
	{
		return true;
	}
	UWorld* World = GetWorld();
	if (!World)
	{
		// Outside a world there is nothing to leave: it is simply gone.
		bActorIsBeingDestroyed = true;
		MarkPendingKill();
		return true;
	}
	return World->DestroyActor(this);
}

void AActor::K2_DestroyActor()
{
	Destroy();
}
