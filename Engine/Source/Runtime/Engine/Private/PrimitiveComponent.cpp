// Primitive components' bodies in the world's physics scene, collision profiles, and the simple shape components.
#include "Components/PrimitiveComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/ShapeComponent.h"
#include "Engine/World.h"
#include "GameFramework/BlockingBox.h"
#include "PhysicsScene.h"

// Ties components to rigid bodies in the world's physics scene. Registration builds a body from
// the component's shape, collision profile, mobility and simulate flag, and unregistration
// destroys it. A body may also arrive later from a cook, so a component holds a body, a pending
// cook or neither. Transforms flow from component to body, except for dynamic bodies after a
// physics step, when the pose is copied back under a guard flag. The capsule and box classes
// supply scaled shapes, and the blocking box actor passes its own extent to a static box.
const FCollisionResponseParams FCollisionResponseParams::DefaultResponseParam;
const FCollisionQueryParams FCollisionQueryParams::DefaultQueryParam;

void FCollisionResponseContainer::SetAllChannels(ECollisionResponse Response)
{
	for (uint8& Value : Responses)
	{
		Value = Response;
	}
}

// Packs the channels set to block into one bit each, so the scene can test a pair with integer
// masks. Blocking on channels 0 and 3 alone gives 1 | 8 = 9. Channel numbers must stay below 32
// for the shift to be valid.
uint32 FCollisionResponseContainer::GetBlockMask() const
{
	uint32 Mask = 0;
	for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
	{
		Mask |= Responses[Channel] == ECR_Block ? (1u << Channel) : 0u;
	}
	return Mask;
}

uint32 FCollisionResponseContainer::GetOverlapMask() const
{
	uint32 Mask = 0;
	for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
	{
		Mask |= Responses[Channel] == ECR_Overlap ? (1u << Channel) : 0u;
	}
	return Mask;
}

// Decides whether a shape has any volume worth sweeping. A capsule is judged by its radius alone,
// whatever its half height, and a line always counts as zero. The world's sweeps turn such shapes
// into line traces, and its overlap tests report nothing for them.
bool FCollisionShape::IsNearlyZero() const
{
	switch (ShapeType)
	{
	case ECollisionShape::Box: return HalfExtent.IsNearlyZero();
	case ECollisionShape::Sphere:
	case ECollisionShape::Capsule: return FMath::IsNearlyZero(Radius, KINDA_SMALL_NUMBER);
	case ECollisionShape::Line: return true;
	}
	return true;
}

// Starts from the default profile and changes just what the named one needs. An unknown name
// returns false but still leaves the defaults in Out, the same values BlockAllDynamic gets.
bool FCollisionProfile::Find(FName ProfileName, FCollisionProfile& Out)
{
	Out = FCollisionProfile();
	if (ProfileName.IsNone() || ProfileName == FName(TEXT("BlockAllDynamic")))
	{
		return true;
	}
	if (ProfileName == FName(TEXT("BlockAll")))
	{
		Out.ObjectType = ECC_WorldStatic;
		return true;
	}
	if (ProfileName == FName(TEXT("Pawn")))
	{
		// Traces for what the player looks at go through pawns.
		Out.ObjectType = ECC_Pawn;
		Out.Responses.SetResponse(ECC_Visibility, ECR_Ignore);
		return true;
	}
	if (ProfileName == FName(TEXT("PhysicsActor")))
	{
		Out.ObjectType = ECC_PhysicsBody;
		return true;
	}
	if (ProfileName == FName(TEXT("NoCollision")))
	{
		Out.CollisionEnabled = ECollisionEnabled::NoCollision;
		Out.Responses.SetAllChannels(ECR_Ignore);
		return true;
	}
	return false;
}

// ---- UPrimitiveComponent

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName)
{
	CollisionProfileName = InCollisionProfileName;
	// A live body takes the new filter in place and keeps its pose and velocity. With neither a
	// body nor a cook, storing the name is enough, since CreatePhysicsState looks the profile up
	// again.
	if (FPhysicsScene* Scene = GetPhysicsScene(); Scene && BodyHandle.IsValid())
	{
		const FCollisionProfile Profile = GetCollisionProfile();
		Scene->SetBodyCollision(BodyHandle, Profile.ObjectType, Profile.Responses.GetBlockMask(), Profile.Responses.GetOverlapMask());
		Scene->SetCollisionEnabled(BodyHandle, Profile.CollisionEnabled != ECollisionEnabled::NoCollision);
	}
	else if (HasPendingPhysicsCook())
	{
		// The request carries the old profile.
		RecreatePhysicsState();
	}
}

void UPrimitiveComponent::SetSimulatePhysics(bool bSimulate)
{
	if (bSimulatePhysics == bSimulate)
	{
		return;
	}
	bSimulatePhysics = bSimulate;
	// Whether a body is dynamic is fixed when it is created, so a live one has to be rebuilt.
	// Without a body the flag just waits for the next CreatePhysicsState.
	if (BodyHandle.IsValid())
	{
		RecreatePhysicsState();
	}
}

void UPrimitiveComponent::SetMobility(EComponentMobility::Type NewMobility)
{
	if (Mobility == NewMobility)
	{
		return;
	}
	Mobility = NewMobility;
	if (BodyHandle.IsValid())
	{
		RecreatePhysicsState();
	}
}

FCollisionProfile UPrimitiveComponent::GetCollisionProfile() const
{
	FCollisionProfile Profile;
	// The result is ignored on purpose of the defaults: a name Find doesn't know behaves as
	// BlockAllDynamic.
	FCollisionProfile::Find(CollisionProfileName, Profile);
	return Profile;
}

bool UPrimitiveComponent::GetCollisionShape(FCollisionShape& OutShape) const
{
	OutShape = FCollisionShape();
	return false;
}

FPhysicsBodyHandle UPrimitiveComponent::CreateCustomPhysicsBody(FPhysicsScene& Scene, const FPhysicsBodyParams& Params)
{
	(void)Scene;
	(void)Params;
	return FPhysicsBodyHandle();
}

FPhysicsScene* UPrimitiveComponent::GetPhysicsScene() const
{
	UWorld* World = GetWorld();
	return World ? World->GetPhysicsScene() : nullptr;
}

void UPrimitiveComponent::RecreatePhysicsState()
{
	DestroyPhysicsState();
	// An unregistered component loses its body here and gets none until OnRegister runs.
	if (IsRegistered())
	{
		CreatePhysicsState();
	}
}

void UPrimitiveComponent::CreatePhysicsState()
{
	FPhysicsScene* Scene = GetPhysicsScene();
	// Keeps a component to one body or one cook at a time. Callers that want a new body must go
	// through DestroyPhysicsState first, or this returns without doing anything.
	if (!Scene || BodyHandle.IsValid() || HasPendingPhysicsCook())
	{
		return;
	}
	const FCollisionProfile Profile = GetCollisionProfile();
	FPhysicsBodyParams Params;
	Params.UserData = this;
	Params.Collision = FPhysicsCollisionFilter(Profile.ObjectType, Profile.Responses.GetBlockMask(), Profile.Responses.GetOverlapMask());
	Params.bCollisionEnabled = Profile.CollisionEnabled != ECollisionEnabled::NoCollision;

	FCollisionShape Shape;
	if (!GetCollisionShape(Shape))
	{
		// No simple shape, so a subclass may build the body itself. An invalid handle means there
		// is no body now, which is also the state while a cook is pending.
		BodyHandle = CreateCustomPhysicsBody(*Scene, Params);
		BodyScene = BodyHandle.IsValid() ? Scene : nullptr;
		return;
	}
	FPhysicsShape PhysicsShape;
	switch (Shape.ShapeType)
	{
	case ECollisionShape::Box: PhysicsShape = FPhysicsShape::MakeBox(Shape.HalfExtent); break;
	case ECollisionShape::Sphere: PhysicsShape = FPhysicsShape::MakeSphere(Shape.Radius); break;
	case ECollisionShape::Capsule: PhysicsShape = FPhysicsShape::MakeCapsule(Shape.Radius, Shape.HalfHeight); break;
	case ECollisionShape::Line: return;
	}
	if (!PhysicsShape.IsValid())
	{
		return;
	}
	// The shape already carries the component's scale.
	const FTransform Pose(GetComponentQuat(), GetComponentLocation());
	if (bSimulatePhysics)
	{
		// A kilogram per litre, near enough for the loose items of a game.
		const float Volume = Shape.ShapeType == ECollisionShape::Box ? 8.f * Shape.HalfExtent.X * Shape.HalfExtent.Y * Shape.HalfExtent.Z
			: 4.f / 3.f * PI * Shape.Radius * Shape.Radius * Shape.Radius;
		// Lengths are in centimetres, so dividing by 1000 turns volume into litres. A box with
		// half extents of 10 has 8 * 1000 = 8000 cubic centimetres and weighs 8 kg. The floor of
		// 0.01 kg keeps a tiny or flat shape from getting a mass of zero.
		BodyHandle = Scene->CreateDynamicBody(Pose, PhysicsShape, FMath::Max(Volume / 1000.f, 0.01f), Params);
	}
	else if (Mobility == EComponentMobility::Static)
	{
		BodyHandle = Scene->CreateStaticBody(Pose, PhysicsShape, Params);
	}
	else
	{
		BodyHandle = Scene->CreateKinematicBody(Pose, PhysicsShape, Params);
	}
	BodyScene = BodyHandle.IsValid() ? Scene : nullptr;
}

void UPrimitiveComponent::SetPendingPhysicsCook(FPhysicsScene& Scene, FPhysicsCookId Cook)
{
	// A second cook would overwrite the id of the first, which could then no longer be cancelled
	// or matched on arrival.
	check(!HasPendingPhysicsCook());
	if (Cook.IsValid())
	{
		PendingCookId = Cook.Id;
		PendingCookScene = &Scene;
	}
}

void UPrimitiveComponent::InstallCookedPhysicsBody(FPhysicsCookId Cook, FPhysicsBodyHandle Body)
{
	FPhysicsScene* Scene = PendingCookScene;
	// Results are matched by id, so one from a cancelled or replaced request is not installed over
	// the current state.
	if (!Scene || Cook.Id != PendingCookId)
	{
		return;
	}
	// Read before the pending state is cleared below; it decides whether the body's pose must be
	// corrected.
	const bool bMoved = bMovedWhileCooking;
	PendingCookId = 0;
	PendingCookScene = nullptr;
	bMovedWhileCooking = false;
	if (!Body.IsValid())
	{
		return;
	}
	BodyHandle = Body;
	BodyScene = Scene;
	// The request carries the pose the component had when it was made.
	if (bMoved)
	{
		Scene->SetBodyTransform(Body, FTransform(GetComponentQuat(), GetComponentLocation()));
	}
}

void UPrimitiveComponent::DestroyPhysicsState()
{
	// The cook is cancelled with the scene that took the request, before its id is cleared.
	if (PendingCookScene)
	{
		PendingCookScene->CancelCook(FPhysicsCookId{PendingCookId});
	}
	PendingCookId = 0;
	PendingCookScene = nullptr;
	bMovedWhileCooking = false;
	// The remembered scene is used rather than GetPhysicsScene, so the body is destroyed where it
	// was created even if the component's world can no longer be reached.
	if (BodyScene && BodyHandle.IsValid())
	{
		BodyScene->DestroyBody(BodyHandle);
	}
	BodyHandle = FPhysicsBodyHandle();
	BodyScene = nullptr;
}

void UPrimitiveComponent::OnRegister()
{
	USceneComponent::OnRegister();
	CreatePhysicsState();
}

void UPrimitiveComponent::OnUnregister()
{
	// Runs the steps of OnRegister in reverse, so the body is gone before the base class finishes
	// unregistering.
	DestroyPhysicsState();
	USceneComponent::OnUnregister();
}

void UPrimitiveComponent::OnUpdateTransform()
{
	USceneComponent::OnUpdateTransform();
	// Stays set once the component has moved during a cook, until the cook is installed or
	// cancelled. There is no body to move yet, so InstallCookedPhysicsBody applies the final pose.
	bMovedWhileCooking = bMovedWhileCooking || HasPendingPhysicsCook();
	// During SyncComponentToBody the pose came from the body, and writing it back would teleport
	// the body to where it already is.
	if (bSyncingFromBody || !BodyScene || !BodyHandle.IsValid())
	{
		return;
	}
	const FTransform Pose(GetComponentQuat(), GetComponentLocation());
	// A kinematic body moves there over the next step, pushing what it meets; others jump there.
	if (BodyScene->GetBodyType(BodyHandle) == EPhysicsBodyType::Kinematic)
	{
		BodyScene->SetKinematicTarget(BodyHandle, Pose);
	}
	else
	{
		BodyScene->SetBodyTransform(BodyHandle, Pose);
	}
}

void UPrimitiveComponent::SyncComponentToBody()
{
	// Static and kinematic bodies follow their components, so copying their pose back would undo a
	// move that the next step has yet to carry out.
	if (!BodyScene || !BodyHandle.IsValid() || BodyScene->GetBodyType(BodyHandle) != EPhysicsBodyType::Dynamic)
	{
		return;
	}
	const FTransform Pose = BodyScene->GetBodyTransform(BodyHandle);
	bSyncingFromBody = true;
	SetWorldLocationAndRotation(Pose.GetLocation(), Pose.GetRotation());
	bSyncingFromBody = false;
}

FVector UPrimitiveComponent::GetPhysicsLinearVelocity() const
{
	return BodyScene && BodyHandle.IsValid() ? BodyScene->GetLinearVelocity(BodyHandle) : FVector::ZeroVector;
}

void UPrimitiveComponent::SetPhysicsLinearVelocity(const FVector& NewVelocity)
{
	if (BodyScene && BodyHandle.IsValid())
	{
		BodyScene->SetLinearVelocity(BodyHandle, NewVelocity);
	}
}

void UPrimitiveComponent::AddImpulse(const FVector& Impulse, bool bVelChange)
{
	if (BodyScene && BodyHandle.IsValid())
	{
		BodyScene->AddImpulse(BodyHandle, Impulse, bVelChange);
	}
}

void UPrimitiveComponent::WakeRigidBody()
{
	if (BodyScene && BodyHandle.IsValid())
	{
		BodyScene->WakeUp(BodyHandle);
	}
}

// ---- Shapes

UShapeComponent::UShapeComponent() = default;

UCapsuleComponent::UCapsuleComponent() : CapsuleHalfHeight(88.f), CapsuleRadius(34.f) {}

void UCapsuleComponent::InitCapsuleSize(float InRadius, float InHalfHeight)
{
	CapsuleRadius = FMath::Max(0.f, InRadius);
	// The half height includes the round caps and so can't be less than the radius. A radius of 50
	// with a half height of 30 becomes a sphere of radius 50.
	CapsuleHalfHeight = FMath::Max(CapsuleRadius, InHalfHeight);
}

void UCapsuleComponent::SetCapsuleSize(float InRadius, float InHalfHeight)
{
	InitCapsuleSize(InRadius, InHalfHeight);
	if (HasPhysicsBody())
	{
		RecreatePhysicsState();
	}
}

float UCapsuleComponent::GetScaledCapsuleRadius() const
{
	const FVector Scale = GetComponentScale();
	// The smaller horizontal scale keeps the cross-section round, and Abs lets mirrored components
	// keep a positive size. With a scale of (2, -3, 1), a radius of 34 becomes 68.
	return CapsuleRadius * FMath::Min(FMath::Abs(Scale.X), FMath::Abs(Scale.Y));
}

float UCapsuleComponent::GetScaledCapsuleHalfHeight() const
{
	// Scaling can break the rule that the half height covers the radius, so it is applied again.
	// At a scale of (3, 3, 1), the default capsule has a radius of 102 and a half height of
	// max(88, 102) = 102.
	return FMath::Max(CapsuleHalfHeight * FMath::Abs(GetComponentScale().Z), GetScaledCapsuleRadius());
}

bool UCapsuleComponent::GetCollisionShape(FCollisionShape& OutShape) const
{
	OutShape = FCollisionShape::MakeCapsule(GetScaledCapsuleRadius(), GetScaledCapsuleHalfHeight());
	return true;
}

UBoxComponent::UBoxComponent() : BoxExtent(32.f, 32.f, 32.f) {}

void UBoxComponent::SetBoxExtent(const FVector& InBoxExtent)
{
	BoxExtent = InBoxExtent;
	// Also rebuilds a registered box without a body, since the new extent may give it a valid
	// shape where the old one did not.
	if (HasPhysicsBody() || IsRegistered())
	{
		RecreatePhysicsState();
	}
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
	const FVector Scale = GetComponentScale();
	return FVector(BoxExtent.X * FMath::Abs(Scale.X), BoxExtent.Y * FMath::Abs(Scale.Y), BoxExtent.Z * FMath::Abs(Scale.Z));
}

bool UBoxComponent::GetCollisionShape(FCollisionShape& OutShape) const
{
	OutShape = FCollisionShape::MakeBox(GetScaledBoxExtent());
	return true;
}

// ---- ABlockingBox

ABlockingBox::ABlockingBox() : BoxExtent(50.f, 50.f, 50.f), CollisionComponent(nullptr)
{
	CollisionComponent = CreateDefaultSubobject<UBoxComponent>(TEXT("CollisionComponent"));
	CollisionComponent->SetCollisionProfileName(FName(TEXT("BlockAll")));
	// Set directly, as there is no body to rebuild during construction.
	CollisionComponent->Mobility = EComponentMobility::Static;
	CollisionComponent->SetBoxExtent(BoxExtent);
	RootComponent = CollisionComponent;
}

void ABlockingBox::OnConstruction(const FTransform& Transform)
{
	AActor::OnConstruction(Transform);
	CollisionComponent->SetBoxExtent(BoxExtent);
}

void ABlockingBox::BeginPlay()
{
	AActor::BeginPlay();
	// A level sets the extent after the box was built.
	if (!CollisionComponent->GetUnscaledBoxExtent().Equals(BoxExtent, 0.f))
	{
		// Rebuilding the body costs work, so it is done just when the extents differ at all; the
		// comparison uses a tolerance of zero.
		CollisionComponent->SetBoxExtent(BoxExtent);
	}
}
