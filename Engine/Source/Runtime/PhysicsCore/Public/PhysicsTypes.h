// Small value types of the physics scene: body handles, body kinds, collision responses and body parameters.
#pragma once

#include "CoreMinimal.h"

// Refers to a body of one FPhysicsScene. Ids are never reused within a scene, so a handle to a destroyed
// body stays invalid for that scene instead of silently naming a newer body.
struct FPhysicsBodyHandle
{
	uint32 Id = 0;

	bool IsValid() const { return Id != 0; }
	bool operator==(const FPhysicsBodyHandle& Other) const { return Id == Other.Id; }
	bool operator!=(const FPhysicsBodyHandle& Other) const { return Id != Other.Id; }
};

inline uint32 GetTypeHash(const FPhysicsBodyHandle& Handle) { return Handle.Id; }

enum class EPhysicsBodyType : uint8
{
	Static,
	Kinematic,
	Dynamic,
};

// How a body answers one collision channel. Named apart from the engine's ECollisionResponse so that the
// engine module can declare its own reflected enum and map ECR_* onto this one.
enum class EPhysicsResponse : uint8
{
	Ignore,
	Overlap,
	Block,
};

// The number of collision channels (object types and trace channels share one index space).
inline constexpr int32 PhysicsNumChannels = 32;

// A body's collision profile as the scene sees it: its own object type and its response to every channel,
// kept as two bit masks (bit N = channel N). A channel in neither mask is ignored.
struct FPhysicsCollisionFilter
{
	uint8 ObjectType = 0;
	uint32 BlockMask = 0xFFFFFFFFu;
	uint32 OverlapMask = 0u;

	FPhysicsCollisionFilter() = default;
	FPhysicsCollisionFilter(uint8 InObjectType, uint32 InBlockMask, uint32 InOverlapMask = 0u)
		: ObjectType(InObjectType), BlockMask(InBlockMask), OverlapMask(InOverlapMask & ~InBlockMask) {}

	EPhysicsResponse GetResponse(int32 Channel) const
	{
		check(Channel >= 0 && Channel < PhysicsNumChannels);
		const uint32 Bit = 1u << Channel;
		return (BlockMask & Bit) ? EPhysicsResponse::Block : (OverlapMask & Bit) ? EPhysicsResponse::Overlap : EPhysicsResponse::Ignore;
	}

	void SetResponse(int32 Channel, EPhysicsResponse Response)
	{
		check(Channel >= 0 && Channel < PhysicsNumChannels);
		const uint32 Bit = 1u << Channel;
		BlockMask = Response == EPhysicsResponse::Block ? (BlockMask | Bit) : (BlockMask & ~Bit);
		OverlapMask = Response == EPhysicsResponse::Overlap ? (OverlapMask | Bit) : (OverlapMask & ~Bit);
	}

	void SetAllResponses(EPhysicsResponse Response)
	{
		BlockMask = Response == EPhysicsResponse::Block ? 0xFFFFFFFFu : 0u;
		OverlapMask = Response == EPhysicsResponse::Overlap ? 0xFFFFFFFFu : 0u;
	}

	bool Blocks(int32 Channel) const { return GetResponse(Channel) == EPhysicsResponse::Block; }
};

// Everything about a new body besides its pose and shape. Damping applies to dynamic bodies only.
struct FPhysicsBodyParams
{
	// The owner's tag (the engine keeps the component here), handed back in query results.
	void* UserData = nullptr;
	FPhysicsCollisionFilter Collision;
	bool bCollisionEnabled = true;
	float Friction = 0.7f;
	float Restitution = 0.f;
	float LinearDamping = 0.01f;
	float AngularDamping = 0.05f;
};
