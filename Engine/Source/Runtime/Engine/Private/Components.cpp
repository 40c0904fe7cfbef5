// Actor components: registration with the world, ticking, and scene transforms with attachment.
#include "Components/SceneComponent.h"
#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

// Ties components to an owning actor and a world, and keeps each scene component's world transform
// in step with its relative one. Registration records the world and runs the hooks, and ticking is
// refused until it has happened. The transform setters write relative values, then recompute the
// world transform down the attachment tree; the world-space setters first convert into the
// parent's space. Input bindings are plain lists searched by name.
const FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
const FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false);
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget, false);
const FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform(EDetachmentRule::KeepRelative);
const FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform(EDetachmentRule::KeepWorld);

// ---- UActorComponent

UActorComponent::UActorComponent()
{
	// Ticking is opt-in: ConditionalTickComponent skips a component whose class leaves this false.
	PrimaryComponentTick.bCanEverTick = false;
}

AActor* UActorComponent::GetOwner() const
{
	// The owner is found through the outer chain, so a component created outside an actor has
	// none.
	return GetTypedOuter<AActor>();
}

void UActorComponent::PostInitProperties()
{
	UObject::PostInitProperties();
	if (AActor* Owner = GetOwner())
	{
		Owner->AddOwnedComponent(this);
	}
}

UWorld* UActorComponent::GetWorld() const
{
	// The registered world wins over the owner's, so a component registered with a given world
	// keeps answering with it.
	if (RegisteredWorld)
	{
		return RegisteredWorld;
	}
	AActor* Owner = GetOwner();
	return Owner ? Owner->GetWorld() : nullptr;
}

void UActorComponent::RegisterComponent()
{
	AActor* Owner = GetOwner();
	UWorld* World = Owner ? Owner->GetWorld() : nullptr;
	if (World)
	{
		RegisterComponentWithWorld(World);
	}
}

void UActorComponent::RegisterComponentWithWorld(UWorld* InWorld)
{
	// A second registration does nothing, and class defaults and archetypes are templates that
	// must not enter a world.
	if (bRegistered || !InWorld || IsPendingKill() || HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject))
	{
		return;
	}
	// Set before the hooks run, so GetWorld already answers InWorld inside OnRegister.
	RegisteredWorld = InWorld;
	bRegistered = true;
	InWorld->RegisterComponent(this);
	OnRegister();
	AActor* Owner = GetOwner();
	// A component added to an actor already in play has missed the actor's BeginPlay, so it gets
	// its own here.
	if (Owner && Owner->HasActorBegunPlay() && !bHasBegunPlay)
	{
		BeginPlay();
	}
}

void UActorComponent::UnregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	// Runs while RegisteredWorld is still set, so the hook can reach the world it is leaving.
	OnUnregister();
	if (RegisteredWorld)
	{
		RegisteredWorld->UnregisterComponent(this);
	}
	bRegistered = false;
	RegisteredWorld = nullptr;
}

void UActorComponent::DestroyComponent()
{
	// Play ends first, while the component still has its world and its owner's list entry; the
	// pending kill mark comes last.
	if (bHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
	UnregisterComponent();
	if (AActor* Owner = GetOwner())
	{
		Owner->RemoveOwnedComponent(this);
	}
	MarkPendingKill();
}

void UActorComponent::BeginPlay()
{
	bHasBegunPlay = true;
}

void UActorComponent::EndPlay(EEndPlayReason::Type Reason)
{
	(void)Reason;
	bHasBegunPlay = false;
}

void UActorComponent::TickComponent(float DeltaTime)
{
	(void)DeltaTime;
}

void UActorComponent::ConditionalTickComponent(float DeltaTime)
{
	if (bRegistered && PrimaryComponentTick.bCanEverTick && PrimaryComponentTick.IsTickFunctionEnabled() && !IsPendingKill())
	{
		TickComponent(DeltaTime);
	}
}

// ---- USceneComponent

USceneComponent::USceneComponent()
	: RelativeLocation(FVector::ZeroVector), RelativeRotation(FRotator::ZeroRotator), RelativeScale3D(FVector(1.f, 1.f, 1.f)), AttachParent(nullptr)
{
}

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	// Nothing here depends on a current world transform: the relative values are kept, and
	// OnRegister recomputes the result.
	checkf(!IsRegistered(), TEXT("SetupAttachment is for components that are not registered yet; use AttachToComponent"));
	AttachToComponent(InParent, FAttachmentTransformRules::KeepRelativeTransform, InSocketName);
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& Rules, FName InSocketName)
{
	if (!Parent || Parent == this)
	{
		return false;
	}
	// Walks up from the new parent. If A is the parent of B, attaching A to B meets A and fails;
	// such a loop would make UpdateComponentToWorld recurse without end.
	for (USceneComponent* Up = Parent; Up; Up = Up->AttachParent)
	{
		if (Up == this)
		{
			return false;
		}
	}
	// Taken before the parent changes, since KeepWorld needs the old placement.
	const FTransform OldWorld = ComponentToWorld;
	if (AttachParent)
	{
		AttachParent->AttachChildren.Remove(this);
	}
	AttachParent = Parent;
	AttachSocketName = InSocketName;
	Parent->AttachChildren.Add(this);

	const FTransform ParentToWorld = Parent->GetSocketTransform(InSocketName);
	const FTransform RelativeToParent = OldWorld.GetRelativeTransform(ParentToWorld);
	// KeepRelative matches neither branch and leaves the value alone. With no rotation or scaling,
	// relative and world x 150 and a new parent at 100, KeepWorld stores 50, KeepRelative ends at
	// world 250 and SnapToTarget at 100.
	auto Apply = [](EAttachmentRule Rule, auto& Relative, const auto& KeepWorldValue, const auto& SnapValue) {
		if (Rule == EAttachmentRule::KeepWorld)
		{
			Relative = KeepWorldValue;
		}
		else if (Rule == EAttachmentRule::SnapToTarget)
		{
			Relative = SnapValue;
		}
	};
	Apply(Rules.LocationRule, RelativeLocation, RelativeToParent.GetLocation(), FVector::ZeroVector);
	Apply(Rules.RotationRule, RelativeRotation, RelativeToParent.Rotator(), FRotator::ZeroRotator);
	Apply(Rules.ScaleRule, RelativeScale3D, RelativeToParent.GetScale3D(), FVector(1.f, 1.f, 1.f));
	UpdateComponentToWorld();
	return true;
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& Rules)
{
	if (!AttachParent)
	{
		return;
	}
	AttachParent->AttachChildren.Remove(this);
	AttachParent = nullptr;
	AttachSocketName = NAME_None;
	if (Rules.LocationRule == EDetachmentRule::KeepWorld)
	{
		// ComponentToWorld still holds the attached placement, as it isn't recomputed until below.
		// Without a parent, world and relative values are the same.
		RelativeLocation = ComponentToWorld.GetLocation();
		RelativeRotation = ComponentToWorld.Rotator();
		RelativeScale3D = ComponentToWorld.GetScale3D();
	}
	UpdateComponentToWorld();
}

bool USceneComponent::DoesSocketExist(FName InSocketName) const
{
	(void)InSocketName;
	return false;
}

FTransform USceneComponent::GetSocketTransform(FName InSocketName) const
{
	(void)InSocketName;
	return ComponentToWorld;
}

FVector USceneComponent::GetForwardVector() const
{
	return ComponentToWorld.GetUnitAxis(EAxis::X);
}

FVector USceneComponent::GetRightVector() const
{
	return ComponentToWorld.GetUnitAxis(EAxis::Y);
}

FVector USceneComponent::GetUpVector() const
{
	return ComponentToWorld.GetUnitAxis(EAxis::Z);
}

FTransform USceneComponent::GetRelativeTransform() const
{
	return FTransform(RelativeRotation, RelativeLocation, RelativeScale3D);
}

void USceneComponent::UpdateComponentToWorld()
{
	const FTransform Relative = GetRelativeTransform();
	// The relative transform is on the left because it applies first. Relative x 10 under a parent
	// at x 100 with yaw 90 and scale 2 lands at (100, 20, 0).
	ComponentToWorld = AttachParent ? Relative * AttachParent->GetSocketTransform(AttachSocketName) : Relative;
	OnUpdateTransform();
	// Children read this component's transform through GetSocketTransform, so they must follow its
	// update.
	for (USceneComponent* Child : AttachChildren)
	{
		if (Child)
		{
			Child->UpdateComponentToWorld();
		}
	}
}

void USceneComponent::SetRelativeLocation(const FVector& NewLocation)
{
	RelativeLocation = NewLocation;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeRotation(const FRotator& NewRotation)
{
	RelativeRotation = NewRotation;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeScale3D(const FVector& NewScale)
{
	RelativeScale3D = NewScale;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform)
{
	// All three parts are written before the single update, so no child sees a half-changed
	// transform.
	RelativeLocation = NewTransform.GetLocation();
	RelativeRotation = NewTransform.Rotator();
	RelativeScale3D = NewTransform.GetScale3D();
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
	RelativeLocation = NewLocation;
	RelativeRotation = NewRotation;
	UpdateComponentToWorld();
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	(void)bSweep;
	(void)OutSweepHitResult;
	(void)Teleport;
	// The inverse of the step in UpdateComponentToWorld: world x 130 under an unrotated, unscaled
	// parent at 100 becomes relative 30.
	const FTransform Relative = AttachParent ? NewTransform.GetRelativeTransform(AttachParent->GetSocketTransform(AttachSocketName)) : NewTransform;
	SetRelativeTransform(Relative);
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation)
{
	// Starting from a copy of the current world transform keeps the rotation and scale.
	FTransform World = ComponentToWorld;
	World.SetLocation(NewLocation);
	SetWorldTransform(World);
}

void USceneComponent::SetWorldRotation(const FRotator& NewRotation)
{
	FTransform World = ComponentToWorld;
	World.SetRotation(NewRotation.Quaternion());
	SetWorldTransform(World);
}

void USceneComponent::SetWorldLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation)
{
	FTransform World = ComponentToWorld;
	World.SetLocation(NewLocation);
	World.SetRotation(NewRotation);
	SetWorldTransform(World);
}

void USceneComponent::AddWorldOffset(const FVector& DeltaLocation)
{
	SetWorldLocation(GetComponentLocation() + DeltaLocation);
}

void USceneComponent::AddWorldRotation(const FRotator& DeltaRotation)
{
	// The delta is on the left, so it turns the component about the world's axes rather than its
	// own.
	SetWorldRotation((DeltaRotation.Quaternion() * GetComponentQuat()).Rotator());
}

void USceneComponent::OnRegister()
{
	UActorComponent::OnRegister();
	// Relative values may have been set without an update before registration; this brings the
	// world transform up to date.
	UpdateComponentToWorld();
}

// ---- UInputComponent

UInputComponent::UInputComponent() = default;

FInputAxisBinding& UInputComponent::BindAxis(FName AxisName)
{
	AxisBindings.Add(FInputAxisBinding(AxisName));
	// The reference points into the array, so a later BindAxis can move the storage and leave it
	// dangling. Use it at once.
	return AxisBindings.Last();
}

FInputActionBinding& UInputComponent::AddActionBinding(FInputActionBinding Binding)
{
	ActionBindings.Add(std::move(Binding));
	return ActionBindings.Last();
}

float UInputComponent::GetAxisValue(FName AxisName) const
{
	// The first binding with the name answers; an unbound axis reads as 0.
	for (const FInputAxisBinding& Binding : AxisBindings)
	{
		if (Binding.AxisName == AxisName)
		{
			return Binding.AxisValue;
		}
	}
	return 0.f;
}
