// What a scene query takes (channel, the querier's own responses, ignored bodies) and what it gives back.
#pragma once

#include "CoreMinimal.h"
#include "PhysicsTypes.h"

// A body counts for a query by the lesser of two responses: the body's response to TraceChannel, and the
// querier's response to the body's object type (BlockMask/OverlapMask below; the default blocks every type,
// so a plain trace is filtered by the channel alone). Blocking queries see only Block; OverlapMulti also
// reports Overlap.
struct FPhysicsQueryParams
{
	uint8 TraceChannel = 0;
	uint32 BlockMask = 0xFFFFFFFFu;
	uint32 OverlapMask = 0u;
	TArray<FPhysicsBodyHandle> IgnoredBodies;

	FPhysicsQueryParams() = default;
	explicit FPhysicsQueryParams(uint8 InTraceChannel, const TArray<FPhysicsBodyHandle>& InIgnoredBodies = {})
		: TraceChannel(InTraceChannel), IgnoredBodies(InIgnoredBodies) {}

	// A query made on behalf of a body with this profile: its object type is the channel, its masks the
	// querier's responses.
	static FPhysicsQueryParams ForProfile(const FPhysicsCollisionFilter& Profile, const TArray<FPhysicsBodyHandle>& InIgnoredBodies = {})
	{
		FPhysicsQueryParams Params(Profile.ObjectType, InIgnoredBodies);
		Params.BlockMask = Profile.BlockMask;
		Params.OverlapMask = Profile.OverlapMask & ~Profile.BlockMask;
		return Params;
	}

	void AddIgnoredBody(FPhysicsBodyHandle Body) { IgnoredBodies.AddUnique(Body); }
};

struct FPhysicsHit
{
	FPhysicsBodyHandle Body;
	void* UserData = nullptr;
	// Traces: the impact point. Sweeps: the shape's centre at the time of the hit.
	FVector Location = FVector(0.f);
	// The point of contact on the hit body's surface.
	FVector ImpactPoint = FVector(0.f);
	// Traces: the surface normal. Sweeps: the normal of the swept shape at the contact (it points back along
	// the line from the contact to the shape), which differs from ImpactNormal on edges and corners.
	FVector Normal = FVector(0.f);
	// The hit surface's normal: the triangle's face normal on meshes, the face most opposed to the motion on
	// boxes.
	FVector ImpactNormal = FVector(0.f);
	// Fraction of Start..End at which the hit happened, and the distance travelled to it.
	float Time = 1.f;
	float Distance = 0.f;
	// Set when the query shape already overlapped the body at Start; then Time is 0, Normal the direction
	// to move out along and PenetrationDepth how far.
	bool bStartPenetrating = false;
	float PenetrationDepth = 0.f;
	// The triangle of a mesh that was hit, or INDEX_NONE.
	int32 FaceIndex = INDEX_NONE;
	FVector TraceStart = FVector(0.f);
	FVector TraceEnd = FVector(0.f);
};

struct FPhysicsOverlap
{
	FPhysicsBodyHandle Body;
	void* UserData = nullptr;
	// Whether the pair's response is Block (else Overlap).
	bool bBlockingHit = false;
};
