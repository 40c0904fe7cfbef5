// FPhysicsShape: the description of a body's or a query's convex shape, in engine units.
#pragma once

#include "CoreMinimal.h"

enum class EPhysicsShapeType : uint8
{
	Box,
	Sphere,
	Capsule,
	ConvexHull,
};

// Capsules stand along their local Z axis, and HalfHeight is the engine's: from the centre to the tip, so it
// includes the hemisphere (a capsule with HalfHeight == Radius is a sphere).
struct FPhysicsShape
{
	EPhysicsShapeType Type = EPhysicsShapeType::Box;
	FVector HalfExtents = FVector(0.f);
	float Radius = 0.f;
	float HalfHeight = 0.f;
	// Convex hull points in the body's local frame.
	TArray<FVector> Points;

	static FPhysicsShape MakeBox(const FVector& HalfExtents)
	{
		FPhysicsShape Shape;
		Shape.Type = EPhysicsShapeType::Box;
		Shape.HalfExtents = HalfExtents;
		return Shape;
	}

	static FPhysicsShape MakeSphere(float Radius)
	{
		FPhysicsShape Shape;
		Shape.Type = EPhysicsShapeType::Sphere;
		Shape.Radius = Radius;
		return Shape;
	}

	static FPhysicsShape MakeCapsule(float Radius, float HalfHeight)
	{
		FPhysicsShape Shape;
		Shape.Type = EPhysicsShapeType::Capsule;
		Shape.Radius = Radius;
		Shape.HalfHeight = FMath::Max(HalfHeight, Radius);
		return Shape;
	}

	static FPhysicsShape MakeConvexHull(const TArray<FVector>& Points)
	{
		FPhysicsShape Shape;
		Shape.Type = EPhysicsShapeType::ConvexHull;
		Shape.Points = Points;
		return Shape;
	}

	// Whether the scene can build this shape: positive sizes, and at least four hull points.
	bool IsValid() const
	{
		switch (Type)
		{
		case EPhysicsShapeType::Box: return HalfExtents.X > 0.f && HalfExtents.Y > 0.f && HalfExtents.Z > 0.f;
		case EPhysicsShapeType::Sphere: return Radius > 0.f;
		case EPhysicsShapeType::Capsule: return Radius > 0.f && HalfHeight >= Radius;
		case EPhysicsShapeType::ConvexHull: return Points.Num() >= 4;
		}
		return false;
	}
};
