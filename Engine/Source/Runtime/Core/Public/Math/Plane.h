// FPlane: the plane X*x + Y*y + Z*z = W (the normal in X, Y, Z).
#pragma once

#include "HAL/Platform.h"
#include "Math/Vector.h"
#include "Math/Vector4.h"

// A plane stored as a normal, inherited from the vector base, and an offset W along it. It can be
// built from the raw values, from a point and a normal, or from three points, and is then queried
// for signed distance. Distances and GetOrigin are true lengths and positions when the normal has
// unit length.
struct CORE_API FPlane : public FVector
{
	float W = 0.f;

	constexpr FPlane() = default;
	constexpr FPlane(float InX, float InY, float InZ, float InW) : FVector(InX, InY, InZ), W(InW) {}
	FPlane(const FVector4& V) : FVector(V.X, V.Y, V.Z), W(V.W) {}
	FPlane(const FVector& InNormal, float InW) : FVector(InNormal), W(InW) {}
	// W is the base point projected on the normal: base (0, 0, 5) with normal (0, 0, 1) gives W =
	// 5, and PlaneDot of (0, 0, 8) is 3. InNormal is not normalised here.
	FPlane(const FVector& InBase, const FVector& InNormal) : FVector(InNormal), W(InBase | InNormal) {}
	// The base is built first because W needs the finished normal. The order of the points decides
	// which way it faces; points on one line give a zero normal.
	FPlane(const FVector& A, const FVector& B, const FVector& C) : FVector(((B - A) ^ (C - A)).GetSafeNormal()) { W = A | static_cast<const FVector&>(*this); }
	explicit FPlane(EForceInit) {}

	// Signed distance of P from the plane (for a unit normal).
	FORCEINLINE float PlaneDot(const FVector& P) const { return X * P.X + Y * P.Y + Z * P.Z - W; }
	FORCEINLINE FVector GetNormal() const { return FVector(X, Y, Z); }
	FORCEINLINE FVector GetOrigin() const { return GetNormal() * W; }
	FORCEINLINE bool operator==(const FPlane& V) const { return X == V.X && Y == V.Y && Z == V.Z && W == V.W; }
	FORCEINLINE bool operator!=(const FPlane& V) const { return !(*this == V); }
	FORCEINLINE bool Equals(const FPlane& V, float Tolerance = KINDA_SMALL_NUMBER) const { return FVector::Equals(V, Tolerance) && FMath::Abs(W - V.W) <= Tolerance; }
	// Negating all four values keeps the same set of points but swaps the positive and negative
	// sides.
	FPlane Flip() const { return FPlane(-X, -Y, -Z, -W); }
	// W is scaled with the normal so that the plane stays in place: (0, 0, 2, 10) becomes (0, 0,
	// 1, 5). Tolerance is compared with the squared length, and a normal too short is left
	// unchanged with a false result.
	bool Normalize(float Tolerance = SMALL_NUMBER)
	{
		const float SquareSum = X * X + Y * Y + Z * Z;
		if (SquareSum > Tolerance)
		{
			const float Scale = FMath::InvSqrt(SquareSum);
			X *= Scale; Y *= Scale; Z *= Scale; W *= Scale;
			return true;
		}
		return false;
	}
};
