// FPhysicsScene: one world's rigid bodies, their simulation and the collision queries against them.
#pragma once

#include "CoreMinimal.h"
#include "PhysicsTypes.h"
#include "PhysicsShape.h"
#include "PhysicsQueryTypes.h"
#include "PhysicsCookedTriangleMesh.h"

// Names one asynchronous cook of a scene; ids are never reused within the scene.
struct FPhysicsCookId
{
	uint32 Id = 0;

	bool IsValid() const { return Id != 0; }
	bool operator==(const FPhysicsCookId& Other) const { return Id == Other.Id; }
	bool operator!=(const FPhysicsCookId& Other) const { return Id != Other.Id; }
};

// Units are the engine's throughout: centimetres, seconds, kilograms, degrees. The scene owns every body it
// creates; destroying the scene frees them all. Calls that take a handle ignore handles that name no body of
// this scene (getters then return zero values). Queries change nothing and may be made at any time between
// steps.
class PHYSICSCORE_API FPhysicsScene
{
public:
	static constexpr float DefaultGravityZ = -980.f;
	// Simulation advances in substeps of this length only, so the same inputs give the same motion
	// whatever the frame rate.
	static constexpr float FixedTimeStep = 1.f / 120.f;
	// Time beyond this many substeps in one Step is dropped (a long hitch slows the simulation down
	// instead of making it spiral).
	static constexpr int32 MaxSubSteps = 8;
	// Sweeps move the shape shrunk by this much (cm) and then back the hit up to where the full shape
	// touches. Bullet reports a hit at time 0 for a shape already within its tolerance of a surface, and on
	// meshes a shape resting a hair into the floor catches on internal and chunk-seam edges; the shrunk
	// shape never comes that close to a floor the full one rests on. So overlaps shallower than the skin
	// count as touching, not as starting to penetrate, and any contact the motion slides along or leaves is
	// not a hit.
	static constexpr float SweepSkin = 0.25f;

	explicit FPhysicsScene(const FVector& Gravity = FVector(0.f, 0.f, DefaultGravityZ));
	~FPhysicsScene();
	FPhysicsScene(const FPhysicsScene&) = delete;
	FPhysicsScene& operator=(const FPhysicsScene&) = delete;

	// ---- Simulation ---------------------------------------------------------------------------------
	// Runs as many fixed substeps as the time banked so far allows (at most MaxSubSteps); kinematic bodies
	// move to their targets over those substeps. Returns the number of substeps run.
	int32 Step(float DeltaSeconds);
	FVector GetGravity() const;
	void SetGravity(const FVector& Gravity);

	// ---- Static bodies ------------------------------------------------------------------------------
	// The transform's scale multiplies the shape (its absolute value, per axis, for boxes and meshes).
	FPhysicsBodyHandle CreateStaticBox(const FTransform& Transform, const FVector& HalfExtents, const FPhysicsBodyParams& Params = {});
	FPhysicsBodyHandle CreateStaticBody(const FTransform& Transform, const FPhysicsShape& Shape, const FPhysicsBodyParams& Params = {});
	// Cooks and adds in one call; see CookTriangleMesh for the layout and for cooking on other threads.
	FPhysicsBodyHandle CreateStaticTriangleMesh(const FTransform& Transform, const TArray<FVector>& Vertices, const TArray<int32>& Triangles, const FPhysicsBodyParams& Params = {});
	FPhysicsBodyHandle CreateStaticTriangleMeshFromCooked(const FTransform& Transform, const FPhysicsCookedTriangleMeshPtr& Cooked, const FPhysicsBodyParams& Params = {});

	// ---- Static triangle meshes cooked on worker threads ----------------------------------------------
	// The scene's own workers (started on the first request, joined when the scene goes) cook the mesh; the
	// body is added on the calling thread, by ProcessCompletedCooks or FlushPendingCooks, which then call
	// OnCreated with it (an invalid handle when the arrays were not a mesh). Nothing of a request is called
	// once it is cancelled or the scene is destroyed. Bodies are added in the order they were requested
	// within one call, but which call adds a body depends on how fast it cooked: use FlushPendingCooks
	// where the result must not depend on timing.
	using FOnCookedBody = TFunction<void(FPhysicsCookId, FPhysicsBodyHandle)>;
	// Whether cooking on workers is allowed (on by default); when it is not, callers cook synchronously.
	bool SupportsAsyncCooking() const;
	void SetAsyncCookingEnabled(bool bEnabled);
	FPhysicsCookId CookStaticTriangleMeshAsync(const FTransform& Transform, TArray<FVector>&& Vertices, TArray<int32>&& Triangles,
		const FPhysicsBodyParams& Params, FOnCookedBody OnCreated);
	// The request's result is dropped (and freed on a worker); false when it names no pending request.
	bool CancelCook(FPhysicsCookId Cook);
	bool IsCookPending(FPhysicsCookId Cook) const;
	int32 GetNumPendingCooks() const;
	// Counts as one frame for every pending request: adds the finished ones, and waits for any pending
	// for MaxFramesPending calls or more (cooking it on this thread if no worker has taken it yet), so a
	// collider is never more than that many frames late. Returns the number of requests completed.
	int32 ProcessCompletedCooks(int32 MaxFramesPending = 3);
	// Waits for every pending request and adds its body.
	int32 FlushPendingCooks();

	// ---- Moving bodies ------------------------------------------------------------------------------
	// Simulated under gravity. Scale in the transform is ignored. Invalid for a non-positive mass.
	FPhysicsBodyHandle CreateDynamicBody(const FTransform& Transform, const FPhysicsShape& Shape, float MassKg, const FPhysicsBodyParams& Params = {});
	// Moved by the game through SetKinematicTarget; pushes dynamic bodies and is never pushed back.
	FPhysicsBodyHandle CreateKinematicBody(const FTransform& Transform, const FPhysicsShape& Shape, const FPhysicsBodyParams& Params = {});
	void DestroyBody(FPhysicsBodyHandle Body);
	bool IsValidBody(FPhysicsBodyHandle Body) const;

	// ---- Body state ---------------------------------------------------------------------------------
	// Where the body is after the last substep (not interpolated), with the scale it was created with.
	FTransform GetBodyTransform(FPhysicsBodyHandle Body) const;
	// Teleports: the body is there at once, with no sweep, and a kinematic body forgets its target.
	void SetBodyTransform(FPhysicsBodyHandle Body, const FTransform& Transform);
	// Where a kinematic body is to be at the end of the next Step that runs a substep.
	void SetKinematicTarget(FPhysicsBodyHandle Body, const FTransform& Target);
	FVector GetLinearVelocity(FPhysicsBodyHandle Body) const;
	void SetLinearVelocity(FPhysicsBodyHandle Body, const FVector& Velocity);
	// Degrees per second about each axis.
	FVector GetAngularVelocity(FPhysicsBodyHandle Body) const;
	void SetAngularVelocity(FPhysicsBodyHandle Body, const FVector& DegreesPerSecond);
	// Impulse in kg*cm/s at the centre of mass; with bVelChange, a change of velocity in cm/s instead.
	void AddImpulse(FPhysicsBodyHandle Body, const FVector& Impulse, bool bVelChange = false);
	void WakeUp(FPhysicsBodyHandle Body);
	bool IsSleeping(FPhysicsBodyHandle Body) const;
	EPhysicsBodyType GetBodyType(FPhysicsBodyHandle Body) const;
	float GetBodyMass(FPhysicsBodyHandle Body) const;
	void* GetBodyUserData(FPhysicsBodyHandle Body) const;
	void SetBodyUserData(FPhysicsBodyHandle Body, void* UserData);

	// ---- Collision filtering ------------------------------------------------------------------------
	// Two bodies collide in the simulation only when each blocks the other's object type.
	void SetBodyCollision(FPhysicsBodyHandle Body, uint8 ObjectType, uint32 BlockMask, uint32 OverlapMask);
	FPhysicsCollisionFilter GetBodyCollision(FPhysicsBodyHandle Body) const;
	// A body with collision disabled touches nothing and no query sees it; a dynamic one still falls.
	void SetCollisionEnabled(FPhysicsBodyHandle Body, bool bEnabled);
	bool IsCollisionEnabled(FPhysicsBodyHandle Body) const;

	// ---- Queries ------------------------------------------------------------------------------------
	// The first blocking hit along Start..End. A start inside a convex body is a hit at Time 0.
	bool LineTraceSingle(FPhysicsHit& OutHit, const FVector& Start, const FVector& End, const FPhysicsQueryParams& Params) const;
	// The first blocking hit of Shape (at Rotation) moved from Start to End; see SweepSkin. Touching and
	// moving into a surface is a hit at Time 0; starting deeper than the skin is bStartPenetrating.
	bool SweepSingle(FPhysicsHit& OutHit, const FVector& Start, const FVector& End, const FQuat& Rotation, const FPhysicsShape& Shape, const FPhysicsQueryParams& Params) const;
	bool SweepCapsuleSingle(FPhysicsHit& OutHit, const FVector& Start, const FVector& End, float Radius, float HalfHeight, const FQuat& Rotation, const FPhysicsQueryParams& Params) const;
	bool SweepSphereSingle(FPhysicsHit& OutHit, const FVector& Start, const FVector& End, float Radius, const FPhysicsQueryParams& Params) const;
	bool SweepBoxSingle(FPhysicsHit& OutHit, const FVector& Start, const FVector& End, const FVector& HalfExtents, const FQuat& Rotation, const FPhysicsQueryParams& Params) const;
	// Whether Shape at Center penetrates any blocking body (touching is not overlapping).
	bool OverlapAny(const FVector& Center, const FQuat& Rotation, const FPhysicsShape& Shape, const FPhysicsQueryParams& Params) const;
	bool OverlapCapsuleAny(const FVector& Center, float Radius, float HalfHeight, const FQuat& Rotation, const FPhysicsQueryParams& Params) const;
	// Every body Shape penetrates whose response is Overlap or Block, once each, in creation order.
	bool OverlapMulti(TArray<FPhysicsOverlap>& OutOverlaps, const FVector& Center, const FQuat& Rotation, const FPhysicsShape& Shape, const FPhysicsQueryParams& Params) const;
	// When Shape at Center penetrates blocking bodies, the translation that moves it clear of all of them.
	bool ComputePenetration(FVector& OutMTD, const FVector& Center, const FQuat& Rotation, const FPhysicsShape& Shape, const FPhysicsQueryParams& Params) const;
	bool ComputeCapsulePenetration(FVector& OutMTD, const FVector& Center, float Radius, float HalfHeight, const FQuat& Rotation, const FPhysicsQueryParams& Params) const;

	// ---- Counts -------------------------------------------------------------------------------------
	int32 GetNumBodies() const;
	int32 GetNumStaticTriangleMeshes() const;

	struct FImpl;

private:
	TUniquePtr<FImpl> Impl;
};
