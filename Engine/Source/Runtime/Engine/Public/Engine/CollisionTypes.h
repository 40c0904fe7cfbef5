// Collision channels and responses, query shapes and parameters, and the hit record that queries return.
#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

class AActor;
class UPrimitiveComponent;

// Object types and trace channels share one index space, as the physics scene's channel masks do.
enum ECollisionChannel : uint8
{
	ECC_WorldStatic = 0,
	ECC_WorldDynamic = 1,
	ECC_Pawn = 2,
	ECC_Visibility = 3,
	ECC_Camera = 4,
	ECC_PhysicsBody = 5,
	ECC_Vehicle = 6,
	ECC_Destructible = 7,
	ECC_MAX = 32,
};

enum ECollisionResponse : uint8
{
	ECR_Ignore = 0,
	ECR_Overlap = 1,
	ECR_Block = 2,
};

namespace ECollisionEnabled
{
	enum Type : uint8
	{
		NoCollision,
		QueryOnly,
		PhysicsOnly,
		QueryAndPhysics,
	};
}

// A response per channel; a fresh container blocks everything.
struct ENGINE_API FCollisionResponseContainer
{
	uint8 Responses[ECC_MAX];

	explicit FCollisionResponseContainer(ECollisionResponse Default = ECR_Block) { SetAllChannels(Default); }
	void SetAllChannels(ECollisionResponse Response);
	void SetResponse(ECollisionChannel Channel, ECollisionResponse Response) { Responses[Channel] = Response; }
	ECollisionResponse GetResponse(ECollisionChannel Channel) const { return ECollisionResponse(Responses[Channel]); }
	uint32 GetBlockMask() const;
	uint32 GetOverlapMask() const;
};

// The querier's own responses to the object types it meets.
struct ENGINE_API FCollisionResponseParams
{
	FCollisionResponseContainer CollisionResponse;

	FCollisionResponseParams() = default;
	explicit FCollisionResponseParams(ECollisionResponse DefaultResponse) : CollisionResponse(DefaultResponse) {}
	explicit FCollisionResponseParams(const FCollisionResponseContainer& Container) : CollisionResponse(Container) {}
	static const FCollisionResponseParams DefaultResponseParam;
};

struct ENGINE_API FCollisionQueryParams
{
	FName TraceTag;
	bool bTraceComplex = false;
	TArray<TWeakObjectPtr<const AActor>> IgnoredActors;
	TArray<TWeakObjectPtr<const UPrimitiveComponent>> IgnoredComponents;

	FCollisionQueryParams() = default;
	FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false, const AActor* InIgnoreActor = nullptr)
		: TraceTag(InTraceTag), bTraceComplex(bInTraceComplex)
	{
		AddIgnoredActor(InIgnoreActor);
	}
	void AddIgnoredActor(const AActor* Actor)
	{
		if (Actor)
		{
			IgnoredActors.Add(Actor);
		}
	}
	void AddIgnoredComponent(const UPrimitiveComponent* Component)
	{
		if (Component)
		{
			IgnoredComponents.Add(Component);
		}
	}
	static const FCollisionQueryParams DefaultQueryParam;
};

enum class ECollisionShape : uint8
{
	Line,
	Box,
	Sphere,
	Capsule,
};

// The shape of a sweep or an overlap test; a line is a shape of no size.
struct ENGINE_API FCollisionShape
{
	ECollisionShape ShapeType = ECollisionShape::Line;
	FVector HalfExtent = FVector(0.f);
	float Radius = 0.f;
	// From the centre to a tip, hemisphere included.
	float HalfHeight = 0.f;

	static FCollisionShape MakeBox(const FVector& BoxHalfExtent)
	{
		FCollisionShape Shape;
		Shape.ShapeType = ECollisionShape::Box;
		Shape.HalfExtent = BoxHalfExtent;
		return Shape;
	}
	static FCollisionShape MakeSphere(float SphereRadius)
	{
		FCollisionShape Shape;
		Shape.ShapeType = ECollisionShape::Sphere;
		Shape.Radius = SphereRadius;
		return Shape;
	}
	static FCollisionShape MakeCapsule(float CapsuleRadius, float CapsuleHalfHeight)
	{
		FCollisionShape Shape;
		Shape.ShapeType = ECollisionShape::Capsule;
		Shape.Radius = CapsuleRadius;
		Shape.HalfHeight = FMath::Max(CapsuleHalfHeight, CapsuleRadius);
		return Shape;
	}
	bool IsLine() const { return ShapeType == ECollisionShape::Line; }
	bool IsNearlyZero() const;
};

// One query result. For sweeps Location is where the shape's centre stopped; for traces the impact point.
struct ENGINE_API FHitResult
{
	bool bBlockingHit = false;
	bool bStartPenetrating = false;
	float Time = 1.f;
	float Distance = 0.f;
	FVector Location = FVector(0.f);
	FVector ImpactPoint = FVector(0.f);
	FVector Normal = FVector(0.f);
	FVector ImpactNormal = FVector(0.f);
	FVector TraceStart = FVector(0.f);
	FVector TraceEnd = FVector(0.f);
	float PenetrationDepth = 0.f;
	int32 FaceIndex = INDEX_NONE;
	TWeakObjectPtr<AActor> Actor;
	TWeakObjectPtr<UPrimitiveComponent> Component;

	FHitResult() = default;
	explicit FHitResult(float InTime) : Time(InTime) {}
	AActor* GetActor() const { return Actor.Get(); }
	UPrimitiveComponent* GetComponent() const { return Component.Get(); }
	bool IsValidBlockingHit() const { return bBlockingHit && !bStartPenetrating; }
	void Reset(float InTime = 1.f)
	{
		*this = FHitResult(InTime);
	}
};
