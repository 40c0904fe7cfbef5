// FPhysicsScene: the world, body creation and destruction, body state, filtering and the fixed-step simulation.
#include "PhysicsScene.h"

#include "BulletShapes.h"
#include "CookedTriangleMeshData.h"
#include "PhysicsSceneImpl.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <cmath>

namespace
{
	// Below these (m/s, rad/s) for two seconds a dynamic body sleeps. Bullet's defaults would put a
	// slowly sliding crate to sleep mid-slide.
	constexpr btScalar LinearSleepThreshold = btScalar(0.05);
	constexpr btScalar AngularSleepThreshold = btScalar(0.1);

	btVector3 AbsScale(const FVector& Scale) { return btVector3(FMath::Abs(Scale.X), FMath::Abs(Scale.Y), FMath::Abs(Scale.Z)); }
}

FPhysicsScene::FImpl::FImpl(const FVector& Gravity)
{
	// Acceleration scales like a length: -980 units/s2 becomes -9.8 m/s2.
	World.setGravity(BulletUnits::ToBtPosition(Gravity));
	World.getPairCache()->setOverlapFilterCallback(&PairFilter);
	// Static bodies only move when teleported, and then their bounds are updated on the spot.
	World.setForceUpdateAllAabbs(false);
}

FPhysicsScene::FImpl::~FImpl()
{
	// Bodies leave the world before the world goes: it would otherwise touch them while tearing down.
	for (auto& [Id, Body] : Bodies)
	{
		World.removeRigidBody(Body->Rigid.get());
	}
	Bodies.clear();
}

// Null for a handle that was never given out or whose body is destroyed. Ids count upwards, so a
// stale handle doesn't find a newer body. Callers test the result before touching the body.
FPhysicsBody* FPhysicsScene::FImpl::Find(FPhysicsBodyHandle Handle) const
{
	const auto It = Bodies.find(Handle.Id);
	return It == Bodies.end() ? nullptr : It->second.get();
}

void FPhysicsScene::FImpl::AddToWorld(FPhysicsBody& Body)
{
	// The group and mask are read from the body at this moment, so its collision settings must be
	// final before the call. Creation and refiltering both come through here.
	World.addRigidBody(Body.Rigid.get(), Body.GetFilterGroup(), Body.GetFilterMask());
}

// The common end of every creation path. Shape is only borrowed by the rigid body, so Body must
// already keep it alive, through OwnedShape or Cooked.
FPhysicsBodyHandle FPhysicsScene::FImpl::AddBody(std::unique_ptr<FPhysicsBody> Body, btCollisionShape* Shape, const btTransform& Transform, float MassKg, const FPhysicsBodyParams& Params)
{
	const bool bDynamic = Body->Type == EPhysicsBodyType::Dynamic;
	// Bullet takes zero mass to mean that forces can't move the body, which is what static and
	// kinematic bodies need.
	const btScalar Mass = bDynamic ? btScalar(MassKg) : btScalar(0);
	btVector3 Inertia(0, 0, 0);
	if (bDynamic)
	{
		Shape->calculateLocalInertia(Mass, Inertia);
	}
	// No motion state is given, so the rigid body's own world transform is the one place its
	// position is kept.
	btRigidBody::btRigidBodyConstructionInfo Info(Mass, nullptr, Shape, Inertia);
	Info.m_startWorldTransform = Transform;
	Info.m_friction = Params.Friction;
	Info.m_restitution = Params.Restitution;
	Info.m_linearDamping = Params.LinearDamping;
	Info.m_angularDamping = Params.AngularDamping;
	Info.m_linearSleepingThreshold = LinearSleepThreshold;
	Info.m_angularSleepingThreshold = AngularSleepThreshold;
	Body->Rigid = std::make_unique<btRigidBody>(Info);
	btRigidBody& Rigid = *Body->Rigid;
	// The pointer stays good when Body is moved into the map below, since only the unique_ptr
	// moves and not the object it owns.
	Rigid.setUserPointer(Body.get());
	if (Body->Type == EPhysicsBodyType::Kinematic)
	{
		// A body with zero mass starts out flagged as static, so that flag has to be cleared as
		// the kinematic one is set. Deactivation is turned off so that its motion is picked up on
		// every step.
		Rigid.setCollisionFlags((Rigid.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT);
		Rigid.setActivationState(DISABLE_DEACTIVATION);
	}
	if (bDynamic)
	{
		// Small fast bodies would tunnel through thin geometry in one substep.
		const btScalar Extent = BulletShapes::MinimumExtent(Body->Shape);
		// Continuous collision starts once a substep's motion exceeds half the extent. A sphere of
		// radius 0.1 m gets a 0.05 m threshold, which is 3 m/s at 60 substeps a second. Its swept
		// sphere of 0.04 m stays inside the real surface, so ordinary resting contact isn't caught
		// by the sweep.
		Rigid.setCcdMotionThreshold(Extent * btScalar(0.5));
		Rigid.setCcdSweptSphereRadius(Extent * btScalar(0.4));
	}

	Body->Id = NextId++;
	Body->UserData = Params.UserData;
	Body->Collision = FPhysicsCollisionFilter(Params.Collision.ObjectType, Params.Collision.BlockMask, Params.Collision.OverlapMask);
	// Wraps the type into the valid channels, so PhysicsNumChannels itself becomes 0.
	// SetBodyCollision applies the same rule.
	Body->Collision.ObjectType = uint8(Body->Collision.ObjectType % PhysicsNumChannels);
	Body->bCollisionEnabled = Params.bCollisionEnabled;
	if (Body->bIsTriangleMesh)
	{
		++NumTriangleMeshes;
	}
	// Taken before the move, which leaves Body empty.
	FPhysicsBody& Added = *Body;
	Bodies.emplace(Added.Id, std::move(Body));
	AddToWorld(Added);
	return Added.GetHandle();
}

// Finds neighbours by bounds, not by exact contact, so it may wake a body that is merely close. It
// uses the object's current transform: call it before the object moves or is removed to wake what
// rested on it, and again after a move for what it lands among.
void FPhysicsScene::FImpl::WakeBodiesTouching(const btCollisionObject& Object)
{
	// Bullet keeps a sleeping body asleep when what it rests on moves or goes away.
	struct FWakeCallback : public btBroadphaseAabbCallback
	{
		const btCollisionObject* Self = nullptr;
		bool process(const btBroadphaseProxy* Proxy) override
		{
			btCollisionObject* Other = static_cast<btCollisionObject*>(Proxy->m_clientObject);
			if (Other != Self && !Other->isStaticOrKinematicObject())
			{
				Other->activate(true);
			}
			return true;
		}
	} Callback;
	Callback.Self = &Object;
	btVector3 Min, Max;
	Object.getCollisionShape()->getAabb(Object.getWorldTransform(), Min, Max);
	// Five centimetres on each side, so that bodies resting with a small gap are still found.
	const btVector3 Slop(btScalar(0.05), btScalar(0.05), btScalar(0.05));
	Broadphase.aabbTest(Min - Slop, Max + Slop, Callback);
}

// Combines what the body answers to the trace channel with what the query answers to the body's
// type. Disabled and ignored bodies drop out first, whatever their masks say.
EPhysicsResponse FPhysicsScene::FImpl::QueryResponse(const FPhysicsBody& Body, const FPhysicsQueryParams& Params) const
{
	if (!Body.bCollisionEnabled || Params.IgnoredBodies.Contains(Body.GetHandle()))
	{
		return EPhysicsResponse::Ignore;
	}
	const EPhysicsResponse BodyResponse = Body.Collision.GetResponse(Params.TraceChannel % PhysicsNumChannels);
	// The query's masks are put in a filter of their own, so both directions are judged by the
	// same GetResponse.
	const FPhysicsCollisionFilter Querier(0, Params.BlockMask, Params.OverlapMask);
	const EPhysicsResponse QuerierResponse = Querier.GetResponse(Body.Collision.ObjectType);
	// The lower enum value wins, so the order of the EPhysicsResponse values is part of the
	// filtering rule.
	return uint8(BodyResponse) < uint8(QuerierResponse) ? BodyResponse : QuerierResponse;
}

// ---- FPhysicsScene ------------------------------------------------------------------------------------

FPhysicsScene::FPhysicsScene(const FVector& Gravity)
	: Impl(MakeUnique<FImpl>(Gravity))
{
}

// Defined here because FImpl must be complete to be destroyed.
FPhysicsScene::~FPhysicsScene() = default;

// Banks the frame's time, runs as many whole substeps as it covers and keeps the rest for later.
// With a 1/60 s substep, a 0.025 s frame runs one and banks about 0.0083 s; a second such frame
// then runs two. Returns the number run.
int32 FPhysicsScene::Step(float DeltaSeconds)
{
	// The negated test turns away NaN as well as zero and negative times, so none of them reaches
	// the bank.
	if (!(DeltaSeconds > 0.f))
	{
		return 0;
	}
	Impl->BankedTime += double(DeltaSeconds);
	// A frame of exactly two substeps must not come out as one because 1/60 is not exact in binary.
	const double StepsWanted = std::floor(Impl->BankedTime / double(FixedTimeStep) + 1e-3);
	int32 NumSteps = int32(FMath::Min(StepsWanted, double(MaxSubSteps)));
	// After a long hitch the whole backlog is dropped, fraction included. The simulation then runs
	// late once instead of spending the following frames at the substep limit.
	if (StepsWanted > double(MaxSubSteps))
	{
		Impl->BankedTime = 0.0;
	}
	else
	{
		// The tolerance above can leave the bank below zero by up to a thousandth of a substep,
		// which later frames pay back.
		Impl->BankedTime -= double(NumSteps) * double(FixedTimeStep);
	}
	// Kinematic targets are left in place here, so a frame too short for a substep doesn't lose
	// them.
	if (NumSteps <= 0)
	{
		return 0;
	}

	// Kinematic bodies walk to their targets in equal parts, so the solver sees the velocity they move at.
	std::vector<std::pair<FPhysicsBody*, btTransform>> Movers;
	// The starting transforms are saved before the first substep because the loop overwrites them.
	// Interpolating from the current position instead would make the parts unequal.
	for (auto& [Id, Body] : Impl->Bodies)
	{
		if (Body->bHasKinematicTarget)
		{
			Movers.emplace_back(Body.get(), Body->Rigid->getWorldTransform());
		}
	}
	for (int32 SubStep = 1; SubStep <= NumSteps; ++SubStep)
	{
		const btScalar Alpha = btScalar(SubStep) / btScalar(NumSteps);
		for (auto& [Body, From] : Movers)
		{
			// The last substep takes the target itself, free of interpolation rounding. For a 10
			// cm move over two substeps, the body stands at 5 cm and then at exactly 10 cm.
			btTransform Next = Body->KinematicTarget;
			if (SubStep < NumSteps)
			{
				Next.setOrigin(From.getOrigin().lerp(Body->KinematicTarget.getOrigin(), Alpha));
				Next.setRotation(From.getRotation().slerp(Body->KinematicTarget.getRotation(), Alpha));
			}
			Body->Rigid->setWorldTransform(Next);
		}
		// Zero for the maximum substeps makes Bullet advance by exactly the given time in one
		// step, leaving BankedTime as the only time accumulator.
		Impl->World.stepSimulation(FixedTimeStep, 0, FixedTimeStep);
	}
	// Each target is used once. A body that gets no new one stays where it arrived.
	for (auto& [Body, From] : Movers)
	{
		Body->bHasKinematicTarget = false;
	}
	// Bullet refreshes bounds before it integrates, so after a step they lag one substep behind the bodies;
	// queries between steps need them where the bodies are.
	Impl->World.updateAabbs();
	return NumSteps;
}

FVector FPhysicsScene::GetGravity() const { return BulletUnits::ToPosition(Impl->World.getGravity()); }

void FPhysicsScene::SetGravity(const FVector& Gravity)
{
	Impl->World.setGravity(BulletUnits::ToBtPosition(Gravity));
	// Bullet's world hands new gravity only to bodies that are awake. Setting it on each dynamic
	// body and waking it keeps a sleeping crate from staying at rest under the old value.
	for (auto& [Id, Body] : Impl->Bodies)
	{
		if (Body->Type == EPhysicsBodyType::Dynamic)
		{
			Body->Rigid->setGravity(Impl->World.getGravity());
			Body->Rigid->activate(true);
		}
	}
}

// ---- Creation -----------------------------------------------------------------------------------------

FPhysicsBodyHandle FPhysicsScene::CreateStaticBox(const FTransform& Transform, const FVector& HalfExtents, const FPhysicsBodyParams& Params)
{
	return CreateStaticBody(Transform, FPhysicsShape::MakeBox(HalfExtents), Params);
}

// Scale is built into the shape, since Bullet's transforms carry none. Returns an invalid handle
// when no shape can be made, for example when one side of a box is zero.
FPhysicsBodyHandle FPhysicsScene::CreateStaticBody(const FTransform& Transform, const FPhysicsShape& Shape, const FPhysicsBodyParams& Params)
{
	const btVector3 Scale = AbsScale(Transform.GetScale3D());
	std::unique_ptr<btConvexShape> Convex = BulletShapes::MakeConvexShape(Shape, Scale, 0);
	if (!Convex)
	{
		return FPhysicsBodyHandle();
	}
	auto Body = std::make_unique<FPhysicsBody>();
	Body->Type = EPhysicsBodyType::Static;
	Body->Shape = Shape;
	Body->Scale3D = Transform.GetScale3D();
	if (Shape.Type == EPhysicsShapeType::Box)
	{
		// A box's description records its final size: half-extents (50, 50, 10) at scale (2, -1,
		// 1) are stored as (100, 50, 10).
		Body->Shape.HalfExtents = (Shape.HalfExtents * Transform.GetScale3D()).GetAbs();
	}
	// The plain pointer is taken before ownership moves to the body. The shape's address stays the
	// same.
	btCollisionShape* Raw = Convex.get();
	Body->OwnedShape = std::move(Convex);
	return Impl->AddBody(std::move(Body), Raw, BulletUnits::ToBtTransform(Transform), 0.f, Params);
}

FPhysicsBodyHandle FPhysicsScene::CreateStaticTriangleMesh(const FTransform& Transform, const TArray<FVector>& Vertices, const TArray<int32>& Triangles, const FPhysicsBodyParams& Params)
{
	// Cooks on the calling thread. Bad geometry comes back as an invalid pointer, which the next
	// method turns into an invalid handle.
	return CreateStaticTriangleMeshFromCooked(Transform, CookTriangleMesh(Vertices, Triangles), Params);
}

FPhysicsBodyHandle FPhysicsScene::CreateStaticTriangleMeshFromCooked(const FTransform& Transform, const FPhysicsCookedTriangleMeshPtr& Cooked, const FPhysicsBodyParams& Params)
{
	if (!Cooked.IsValid())
	{
		return FPhysicsBodyHandle();
	}
	auto Body = std::make_unique<FPhysicsBody>();
	Body->Type = EPhysicsBodyType::Static;
	Body->bIsTriangleMesh = true;
	// Shares ownership, so the geometry lasts as long as some body uses it, even if the caller
	// drops its own pointer.
	Body->Cooked = Cooked;
	Body->Scale3D = Transform.GetScale3D();
	// The cooked shape is shared as it is; a scaled body wraps it instead of cooking again.
	btCollisionShape* Shape = Cooked->GetData().Shape.get();
	const FVector Scale = Transform.GetScale3D();
	if (!Scale.Equals(FVector(1.f), 1e-6f))
	{
		Body->MeshScale = BulletUnits::ToBtDirection(Scale);
		// The wrapper refers to the shared shape without owning it; the Cooked pointer set above
		// keeps that shape alive. The scale's signs are kept, so a negative axis mirrors the mesh.
		Body->OwnedShape = std::make_unique<btScaledBvhTriangleMeshShape>(Cooked->GetData().Shape.get(), Body->MeshScale);
		Shape = Body->OwnedShape.get();
	}
	return Impl->AddBody(std::move(Body), Shape, BulletUnits::ToBtTransform(Transform), 0.f, Params);
}

bool FPhysicsScene::SupportsAsyncCooking() const { return Impl->bAsyncCookingEnabled; }

// Changes what SupportsAsyncCooking reports. Requests already pending carry on.
void FPhysicsScene::SetAsyncCookingEnabled(bool bEnabled) { Impl->bAsyncCookingEnabled = bEnabled; }

FPhysicsCookId FPhysicsScene::CookStaticTriangleMeshAsync(const FTransform& Transform, TArray<FVector>&& Vertices, TArray<int32>&& Triangles,
	const FPhysicsBodyParams& Params, FOnCookedBody OnCreated)
{
	// The cooker appears with the first request, so a scene that makes none starts no threads. The
	// methods below therefore treat a missing cooker as having nothing pending.
	if (!Impl->Cooker)
	{
		Impl->Cooker = std::make_unique<FPhysicsAsyncCooker>();
	}
	return Impl->Cooker->Submit(Transform, MoveTemp(Vertices), MoveTemp(Triangles), Params, MoveTemp(OnCreated));
}

bool FPhysicsScene::CancelCook(FPhysicsCookId Cook) { return Impl->Cooker && Impl->Cooker->Cancel(Cook); }

bool FPhysicsScene::IsCookPending(FPhysicsCookId Cook) const { return Impl->Cooker && Impl->Cooker->IsPending(Cook); }

int32 FPhysicsScene::GetNumPendingCooks() const { return Impl->Cooker ? Impl->Cooker->GetNumPending() : 0; }

namespace
{
	// Turns finished requests into bodies in the order they were submitted. After rises with each
	// one, so the search always moves forward. A request made inside a call-back gets a higher id
	// and can be reached in the same pass.
	int32 CompleteCooks(FPhysicsScene& Scene, FPhysicsAsyncCooker& Cooker, int32 MaxFramesPending)
	{
		int32 Completed = 0;
		uint32 After = 0;
		FPhysicsAsyncCooker::FFinished Finished;
		// One at a time: a call-back may cancel or request cooks, and those after it must see that.
		while (Cooker.TakeNextFinished(After, MaxFramesPending, Finished))
		{
			After = Finished.Id.Id;
			// Failed cooking gives an invalid handle here, and the call-back still runs with it,
			// so the requester learns that no body was made.
			const FPhysicsBodyHandle Body = Scene.CreateStaticTriangleMeshFromCooked(Finished.Transform, Finished.Cooked, Finished.Params);
			// Let go before the call-back. If that destroys the body, a reference held here could
			// be the last one, and the tree would then be freed on this thread.
			Finished.Cooked.Reset();
			// Moved to a local so that whatever the call-back holds is released at the end of this
			// iteration, not kept until Finished is filled again.
			FPhysicsScene::FOnCookedBody OnCreated = MoveTemp(Finished.OnCreated);
			Finished.OnCreated = nullptr;
			++Completed;
			if (OnCreated)
			{
				OnCreated(FPhysicsCookId{After}, Body);
			}
		}
		return Completed;
	}
}

// Each call ages every pending request by one frame, so it should run once a frame. With a limit
// of 3, a request still unfinished at the third call after its submission is waited for. Zero or
// less waits for all of them.
int32 FPhysicsScene::ProcessCompletedCooks(int32 MaxFramesPending)
{
	if (!Impl->Cooker || Impl->Cooker->GetNumPending() == 0)
	{
		return 0;
	}
	Impl->Cooker->AgePending();
	return CompleteCooks(*this, *Impl->Cooker, FMath::Max(MaxFramesPending, 0));
}

int32 FPhysicsScene::FlushPendingCooks()
{
	// A limit of zero makes every request due at once, so this blocks until none is left. It
	// doesn't age them.
	return Impl->Cooker ? CompleteCooks(*this, *Impl->Cooker, 0) : 0;
}

// Built at unit scale: only the rotation and translation of Transform are used. A mass that is
// zero, negative or NaN, or a shape that can't be built, gives an invalid handle.
FPhysicsBodyHandle FPhysicsScene::CreateDynamicBody(const FTransform& Transform, const FPhysicsShape& Shape, float MassKg, const FPhysicsBodyParams& Params)
{
	if (!(MassKg > 0.f))
	{
		return FPhysicsBodyHandle();
	}
	std::unique_ptr<btConvexShape> Convex = BulletShapes::MakeConvexShape(Shape, btVector3(1, 1, 1), 0);
	if (!Convex)
	{
		return FPhysicsBodyHandle();
	}
	auto Body = std::make_unique<FPhysicsBody>();
	Body->Type = EPhysicsBodyType::Dynamic;
	Body->Shape = Shape;
	btCollisionShape* Raw = Convex.get();
	Body->OwnedShape = std::move(Convex);
	return Impl->AddBody(std::move(Body), Raw, BulletUnits::ToBtTransform(Transform), MassKg, Params);
}

// Also built at unit scale. It has no mass, so contacts don't push it; it moves by
// SetKinematicTarget or SetBodyTransform.
FPhysicsBodyHandle FPhysicsScene::CreateKinematicBody(const FTransform& Transform, const FPhysicsShape& Shape, const FPhysicsBodyParams& Params)
{
	std::unique_ptr<btConvexShape> Convex = BulletShapes::MakeConvexShape(Shape, btVector3(1, 1, 1), 0);
	if (!Convex)
	{
		return FPhysicsBodyHandle();
	}
	auto Body = std::make_unique<FPhysicsBody>();
	Body->Type = EPhysicsBodyType::Kinematic;
	Body->Shape = Shape;
	btCollisionShape* Raw = Convex.get();
	Body->OwnedShape = std::move(Convex);
	return Impl->AddBody(std::move(Body), Raw, BulletUnits::ToBtTransform(Transform), 0.f, Params);
}

// The order matters: neighbours are woken while the body's bounds can still be read, the world
// lets go of it, and only then is it freed. An unknown handle does nothing, so destroying twice is
// harmless.
void FPhysicsScene::DestroyBody(FPhysicsBodyHandle Handle)
{
	FPhysicsBody* Body = Impl->Find(Handle);
	if (!Body)
	{
		return;
	}
	Impl->WakeBodiesTouching(*Body->Rigid);
	Impl->World.removeRigidBody(Body->Rigid.get());
	FPhysicsCookedTriangleMeshPtr Cooked;
	if (Body->bIsTriangleMesh)
	{
		--Impl->NumTriangleMeshes;
		// Taken out of the body first, so that erasing it doesn't free the tree on this thread.
		// Without a cooker, the tree goes when this local does, if no other body shares it.
		Cooked = MoveTemp(Body->Cooked);
	}
	Impl->Bodies.erase(Handle.Id);
	// A streamed chunk's BVH takes milliseconds to free; the workers do it when there are any.
	if (Cooked.IsValid() && Impl->Cooker)
	{
		Impl->Cooker->Release(MoveTemp(Cooked));
	}
}

bool FPhysicsScene::IsValidBody(FPhysicsBodyHandle Handle) const { return Impl->Find(Handle) != nullptr; }

// ---- Body state ---------------------------------------------------------------------------------------

FTransform FPhysicsScene::GetBodyTransform(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Impl->Find(Handle);
	if (!Body)
	{
		return FTransform::Identity;
	}
	FTransform Result = BulletUnits::ToTransform(Body->Rigid->getWorldTransform());
	// Bullet's transform has no scale, so the one recorded at creation is put back.
	Result.SetScale3D(Body->Scale3D);
	return Result;
}

// Places the body at once, without sweeping the path between. Its velocity is kept, and the scale
// in Transform is not applied.
void FPhysicsScene::SetBodyTransform(FPhysicsBodyHandle Handle, const FTransform& Transform)
{
	FPhysicsBody* Body = Impl->Find(Handle);
	if (!Body)
	{
		return;
	}
	btRigidBody& Rigid = *Body->Rigid;
	// Whatever rested on it where it was, and whatever it lands in where it goes.
	Impl->WakeBodiesTouching(Rigid);
	const btTransform Target = BulletUnits::ToBtTransform(Transform);
	Rigid.setWorldTransform(Target);
	// Without this a kinematic body would be given the velocity of the whole jump on the next step.
	Rigid.setInterpolationWorldTransform(Target);
	// A target still waiting would otherwise pull the body away again on the next step.
	Body->bHasKinematicTarget = false;
	if (Body->Type == EPhysicsBodyType::Dynamic)
	{
		Rigid.activate(true);
	}
	// Static bodies don't get their bounds refreshed by the step, so queries would go on finding
	// this one at its old place.
	Impl->World.updateSingleAabb(&Rigid);
	Impl->WakeBodiesTouching(Rigid);
}

// Only records the target; the move happens in the next Step that runs at least one substep.
// Calling again before then replaces it.
void FPhysicsScene::SetKinematicTarget(FPhysicsBodyHandle Handle, const FTransform& Target)
{
	FPhysicsBody* Body = Impl->Find(Handle);
	if (!Body || Body->Type != EPhysicsBodyType::Kinematic)
	{
		return;
	}
	Body->KinematicTarget = BulletUnits::ToBtTransform(Target);
	Body->bHasKinematicTarget = true;
}

FVector FPhysicsScene::GetLinearVelocity(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Impl->Find(Handle);
	return Body ? BulletUnits::ToPosition(Body->Rigid->getLinearVelocity()) : FVector(0.f);
}

void FPhysicsScene::SetLinearVelocity(FPhysicsBodyHandle Handle, const FVector& Velocity)
{
	FPhysicsBody* Body = Impl->Find(Handle);
	// The other types are left alone: static bodies don't move, and kinematic ones follow their
	// targets.
	if (Body && Body->Type == EPhysicsBodyType::Dynamic)
	{
		Body->Rigid->setLinearVelocity(BulletUnits::ToBtPosition(Velocity));
		Body->Rigid->activate(true);
	}
}

FVector FPhysicsScene::GetAngularVelocity(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Impl->Find(Handle);
	// Bullet works in radians per second, and angles have no length, so the metre scale must not
	// be applied: pi rad/s comes back as 180.
	return Body ? FVector::RadiansToDegrees(BulletUnits::ToDirection(Body->Rigid->getAngularVelocity())) : FVector(0.f);
}

void FPhysicsScene::SetAngularVelocity(FPhysicsBodyHandle Handle, const FVector& DegreesPerSecond)
{
	FPhysicsBody* Body = Impl->Find(Handle);
	if (Body && Body->Type == EPhysicsBodyType::Dynamic)
	{
		Body->Rigid->setAngularVelocity(BulletUnits::ToBtDirection(FVector::DegreesToRadians(DegreesPerSecond)));
		Body->Rigid->activate(true);
	}
}

// With bVelChange the vector is added to the velocity whatever the mass; otherwise it is divided
// by the mass. An Impulse of 500 on a 10 kg body adds 500 cm/s in the first case and 50 cm/s in
// the second.
void FPhysicsScene::AddImpulse(FPhysicsBodyHandle Handle, const FVector& Impulse, bool bVelChange)
{
	FPhysicsBody* Body = Impl->Find(Handle);
	if (!Body || Body->Type != EPhysicsBodyType::Dynamic)
	{
		return;
	}
	btRigidBody& Rigid = *Body->Rigid;
	if (bVelChange)
	{
		Rigid.setLinearVelocity(Rigid.getLinearVelocity() + BulletUnits::ToBtPosition(Impulse));
	}
	else
	{
		Rigid.applyCentralImpulse(BulletUnits::ToBtPosition(Impulse));
	}
	// Changing the velocity doesn't wake a sleeping body, which would keep still without this.
	Rigid.activate(true);
}

void FPhysicsScene::WakeUp(FPhysicsBodyHandle Handle)
{
	FPhysicsBody* Body = Impl->Find(Handle);
	if (Body && Body->Type == EPhysicsBodyType::Dynamic)
	{
		Body->Rigid->activate(true);
	}
}

bool FPhysicsScene::IsSleeping(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Impl->Find(Handle);
	// A body that is slowing down but not yet put to sleep still counts as awake.
	return Body && Body->Type == EPhysicsBodyType::Dynamic && Body->Rigid->getActivationState() == ISLAND_SLEEPING;
}

EPhysicsBodyType FPhysicsScene::GetBodyType(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Impl->Find(Handle);
	// An unknown handle also reads as static, so use IsValidBody to tell the two apart.
	return Body ? Body->Type : EPhysicsBodyType::Static;
}

float FPhysicsScene::GetBodyMass(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Impl->Find(Handle);
	// Zero for static and kinematic bodies as well as for unknown handles.
	return Body ? float(Body->Rigid->getMass()) : 0.f;
}

void* FPhysicsScene::GetBodyUserData(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Impl->Find(Handle);
	return Body ? Body->UserData : nullptr;
}

void FPhysicsScene::SetBodyUserData(FPhysicsBodyHandle Handle, void* UserData)
{
	if (FPhysicsBody* Body = Impl->Find(Handle))
	{
		// The scene stores this pointer and hands it back. It doesn't free it when the body is
		// destroyed.
		Body->UserData = UserData;
	}
}

// ---- Filtering ----------------------------------------------------------------------------------------

namespace
{
	// Bullet only re-tests a pair when the bodies' bounds start to overlap, so a body whose filter changes
	// goes out of the world and back in: its pairs are dropped and found again under the new rule.
	void RefilterBody(FPhysicsScene::FImpl& Impl, FPhysicsBody& Body)
	{
		// Bodies resting on this one may lose their support under the new rule, so they are woken
		// while it is still in place.
		Impl.WakeBodiesTouching(*Body.Rigid);
		Impl.World.removeRigidBody(Body.Rigid.get());
		// Reads the group and mask afresh, so callers must change the body's settings before they
		// call RefilterBody.
		Impl.AddToWorld(Body);
		// WakeBodiesTouching leaves out the body it is given, so a dynamic one is woken here to
		// react to its new filter.
		if (Body.Type == EPhysicsBodyType::Dynamic)
		{
			Body.Rigid->activate(true);
		}
	}
}

void FPhysicsScene::SetBodyCollision(FPhysicsBodyHandle Handle, uint8 ObjectType, uint32 BlockMask, uint32 OverlapMask)
{
	FPhysicsBody* Body = Impl->Find(Handle);
	if (!Body)
	{
		return;
	}
	Body->Collision = FPhysicsCollisionFilter(uint8(ObjectType % PhysicsNumChannels), BlockMask, OverlapMask);
	RefilterBody(*Impl, *Body);
}

FPhysicsCollisionFilter FPhysicsScene::GetBodyCollision(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Impl->Find(Handle);
	return Body ? Body->Collision : FPhysicsCollisionFilter();
}

void FPhysicsScene::SetCollisionEnabled(FPhysicsBodyHandle Handle, bool bEnabled)
{
	FPhysicsBody* Body = Impl->Find(Handle);
	// Setting the same value again returns early, which saves dropping the body's contacts and
	// waking its neighbours for nothing.
	if (!Body || Body->bCollisionEnabled == bEnabled)
	{
		return;
	}
	Body->bCollisionEnabled = bEnabled;
	RefilterBody(*Impl, *Body);
}

bool FPhysicsScene::IsCollisionEnabled(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Impl->Find(Handle);
	return Body && Body->bCollisionEnabled;
}

// ---- Counts -------------------------------------------------------------------------------------------

int32 FPhysicsScene::GetNumBodies() const { return int32(Impl->Bodies.size()); }
// Counts bodies, not distinct meshes: two bodies sharing one cooked mesh count as two.
int32 FPhysicsScene::GetNumStaticTriangleMeshes() const { return Impl->NumTriangleMeshes; }
