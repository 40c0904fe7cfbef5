// FVector2D: a 2D vector (zero-initialised by default).
#pragma once

#include "HAL/Platform.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

// Provides the two-component counterpart of FVector, for planar positions, sizes and value ranges.
// Arithmetic is per component, while | gives the dot product and ^ a single signed number, since a
// cross product in the plane has only one component. The normalising methods measure the squared
// length against the tolerance and fall back to zero for vectors that are too short. Equality and
// hashing are exact; Equals and IsNearlyZero accept a tolerance on each axis.
struct FIntPoint;
struct FVector;

struct CORE_API FVector2D
{
	float X = 0.f;
	float Y = 0.f;

	static const FVector2D ZeroVector;
	static const FVector2D UnitVector;

	constexpr FVector2D() = default;
	constexpr FVector2D(float InX, float InY) : X(InX), Y(InY) {}
	explicit FVector2D(EForceInit) {}
	// Not explicit, so an FIntPoint can be passed where an FVector2D is expected. The FVector
	// version below must be spelled out, as a 2D vector has no room for Z.
	FVector2D(const FIntPoint& InPos);
	explicit FVector2D(const FVector& V);

	FORCEINLINE FVector2D operator+(const FVector2D& V) const { return FVector2D(X + V.X, Y + V.Y); }
	FORCEINLINE FVector2D operator-(const FVector2D& V) const { return FVector2D(X - V.X, Y - V.Y); }
	FORCEINLINE FVector2D operator*(const FVector2D& V) const { return FVector2D(X * V.X, Y * V.Y); }
	// No zero test: a zero component in V gives infinity or NaN on that axis.
	FORCEINLINE FVector2D operator/(const FVector2D& V) const { return FVector2D(X / V.X, Y / V.Y); }
	FORCEINLINE FVector2D operator+(float A) const { return FVector2D(X + A, Y + A); }
	FORCEINLINE FVector2D operator-(float A) const { return FVector2D(X - A, Y - A); }
	FORCEINLINE FVector2D operator*(float Scale) const { return FVector2D(X * Scale, Y * Scale); }
	// Multiplies by one shared reciprocal, so Scale must be non-zero and the last bit may differ
	// from a direct division.
	FORCEINLINE FVector2D operator/(float Scale) const { const float RScale = 1.f / Scale; return FVector2D(X * RScale, Y * RScale); }
	FORCEINLINE FVector2D operator-() const { return FVector2D(-X, -Y); }
	FORCEINLINE float operator|(const FVector2D& V) const { return X * V.X + Y * V.Y; }
	// The sign tells the side: (1, 0) ^ (0, 1) is 1, the swapped order is -1, and parallel vectors
	// give 0. Its size is the area of the parallelogram that the two span.
	FORCEINLINE float operator^(const FVector2D& V) const { return X * V.Y - Y * V.X; }
	FORCEINLINE FVector2D& operator+=(const FVector2D& V) { X += V.X; Y += V.Y; return *this; }
	FORCEINLINE FVector2D& operator-=(const FVector2D& V) { X -= V.X; Y -= V.Y; return *this; }
	FORCEINLINE FVector2D& operator*=(const FVector2D& V) { X *= V.X; Y *= V.Y; return *this; }
	FORCEINLINE FVector2D& operator/=(const FVector2D& V) { X /= V.X; Y /= V.Y; return *this; }
	FORCEINLINE FVector2D& operator*=(float Scale) { X *= Scale; Y *= Scale; return *this; }
	FORCEINLINE FVector2D& operator/=(float V) { const float RV = 1.f / V; X *= RV; Y *= RV; return *this; }
	FORCEINLINE bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
	FORCEINLINE bool operator!=(const FVector2D& V) const { return !(*this == V); }
	// Relies on the check for the range; without it, any index other than 0 would select Y.
	FORCEINLINE float& operator[](int32 Index) { check(Index >= 0 && Index < 2); return Index == 0 ? X : Y; }
	FORCEINLINE float operator[](int32 Index) const { check(Index >= 0 && Index < 2); return Index == 0 ? X : Y; }
	FORCEINLINE float& Component(int32 Index) { return (*this)[Index]; }
	FORCEINLINE float Component(int32 Index) const { return (*this)[Index]; }

	static FORCEINLINE float DotProduct(const FVector2D& A, const FVector2D& B) { return A | B; }
	static FORCEINLINE float CrossProduct(const FVector2D& A, const FVector2D& B) { return A ^ B; }
	// Enough for ordering distances or testing against a squared radius, without the root that
	// Distance takes.
	static FORCEINLINE float DistSquared(const FVector2D& V1, const FVector2D& V2) { return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y); }
	static FORCEINLINE float Distance(const FVector2D& V1, const FVector2D& V2) { return FMath::Sqrt(DistSquared(V1, V2)); }
	// Picks per axis, so (1, 5) and (3, 2) give (3, 5), which is neither input.
	static FORCEINLINE FVector2D Max(const FVector2D& A, const FVector2D& B) { return FVector2D(FMath::Max(A.X, B.X), FMath::Max(A.Y, B.Y)); }
	static FORCEINLINE FVector2D Min(const FVector2D& A, const FVector2D& B) { return FVector2D(FMath::Min(A.X, B.X), FMath::Min(A.Y, B.Y)); }

	FORCEINLINE void Set(float InX, float InY) { X = InX; Y = InY; }
	FORCEINLINE float GetMax() const { return FMath::Max(X, Y); }
	// Ignores sign: (-5, 2) gives 5, whereas GetMax gives 2.
	FORCEINLINE float GetAbsMax() const { return FMath::Max(FMath::Abs(X), FMath::Abs(Y)); }
	FORCEINLINE float GetMin() const { return FMath::Min(X, Y); }
	FORCEINLINE float Size() const { return FMath::Sqrt(X * X + Y * Y); }
	FORCEINLINE float SizeSquared() const { return X * X + Y * Y; }
	FORCEINLINE FVector2D GetAbs() const { return FVector2D(FMath::Abs(X), FMath::Abs(Y)); }
	// Turns +X towards +Y for positive angles and keeps the length: (1, 0) by 90 degrees gives (0,
	// 1), apart from rounding.
	FORCEINLINE FVector2D GetRotated(float AngleDeg) const
	{
		const float Rad = FMath::DegreesToRadians(AngleDeg);
		// Both new components need the sine and the cosine, so each is computed once.
		const float S = FMath::Sin(Rad), C = FMath::Cos(Rad);
		return FVector2D(C * X - S * Y, S * X + C * Y);
	}
	// Leaves this vector unchanged and returns the unit version: (3, 4) has a squared length of
	// 25, so the scale is 0.2 and the result (0.6, 0.8).
	FVector2D GetSafeNormal(float Tolerance = SMALL_NUMBER) const
	{
		const float SquareSum = X * X + Y * Y;
		// Tolerance applies to the squared length, so the default 1e-8 cuts off at a length of
		// 1e-4. A NaN sum fails the test too and gives zero.
		if (SquareSum > Tolerance)
		{
			const float Scale = FMath::InvSqrt(SquareSum);
			return FVector2D(X * Scale, Y * Scale);
		}
		return FVector2D(0.f, 0.f);
	}
	// Works in place and returns nothing, so a caller who must know whether a direction was left
	// has to test for zero afterwards.
	void Normalize(float Tolerance = SMALL_NUMBER)
	{
		const float SquareSum = X * X + Y * Y;
		if (SquareSum > Tolerance)
		{
			const float Scale = FMath::InvSqrt(SquareSum);
			X *= Scale;
			Y *= Scale;
			// Leaves before the lines below, which would wipe the normalised result.
			return;
		}
		// Too short to have a dependable direction, so the vector is cleared instead of being left
		// as a tiny non-unit value.
		X = 0.f;
		Y = 0.f;
	}
	FORCEINLINE bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const { return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance; }
	FORCEINLINE bool IsZero() const { return X == 0.f && Y == 0.f; }
	// Each axis is compared on its own, so the accepted area is a square around V, edges included.
	FORCEINLINE bool Equals(const FVector2D& V, float Tolerance = KINDA_SMALL_NUMBER) const { return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance; }
	// True for infinity as well as NaN.
	FORCEINLINE bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y); }
	FIntPoint IntPoint() const;
	FVector SphericalToUnitCartesian() const;

	// "X=1.000 Y=2.000"
	FString ToString() const;
	bool InitFromString(const FString& InSourceString);
};

FORCEINLINE FVector2D operator*(float Scale, const FVector2D& V) { return V * Scale; }

// Built from the exact components, so it agrees with operator== and not with the tolerant Equals.
inline uint32 GetTypeHash(const FVector2D& V) { return HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)); }
