// FVector4: four floats (used with FMatrix and for colours).
#pragma once

#include "HAL/Platform.h"
#include "Math/Vector.h"

// Four float components with component-wise arithmetic, where the FVector4 operators work on W
// like the rest, while Dot3, Size3 and SizeSquared3 leave W out. Default and EForceInit
// construction give W = 0, but building from three floats or an FVector gives W = 1 unless told
// otherwise. FVector converts implicitly, so adding one to an FVector4 also adds 1 to W.
struct CORE_API FVector4
{
	float X = 0.f;
	float Y = 0.f;
	float Z = 0.f;
	float W = 0.f;

	constexpr FVector4() = default;
	constexpr FVector4(float InX, float InY, float InZ, float InW = 1.f) : X(InX), Y(InY), Z(InZ), W(InW) {}
	FVector4(const FVector& V, float InW = 1.f) : X(V.X), Y(V.Y), Z(V.Z), W(InW) {}
	// The argument only selects this overload; the zeros come from the member initialisers.
	explicit FVector4(EForceInit) {}

	// Index 3 is the fall-through case, so the check is what keeps other values from reaching W.
	FORCEINLINE float& operator[](int32 Index) { check(Index >= 0 && Index < 4); return Index == 0 ? X : Index == 1 ? Y : Index == 2 ? Z : W; }
	FORCEINLINE float operator[](int32 Index) const { check(Index >= 0 && Index < 4); return Index == 0 ? X : Index == 1 ? Y : Index == 2 ? Z : W; }
	FORCEINLINE FVector4 operator+(const FVector4& V) const { return FVector4(X + V.X, Y + V.Y, Z + V.Z, W + V.W); }
	FORCEINLINE FVector4 operator-(const FVector4& V) const { return FVector4(X - V.X, Y - V.Y, Z - V.Z, W - V.W); }
	FORCEINLINE FVector4 operator*(const FVector4& V) const { return FVector4(X * V.X, Y * V.Y, Z * V.Z, W * V.W); }
	FORCEINLINE FVector4 operator*(float S) const { return FVector4(X * S, Y * S, Z * S, W * S); }
	// Divides once and multiplies four times, so results can differ in the last bit from true
	// division. S must not be zero.
	FORCEINLINE FVector4 operator/(float S) const { const float R = 1.f / S; return FVector4(X * R, Y * R, Z * R, W * R); }
	FORCEINLINE FVector4 operator-() const { return FVector4(-X, -Y, -Z, -W); }
	FORCEINLINE FVector4& operator+=(const FVector4& V) { X += V.X; Y += V.Y; Z += V.Z; W += V.W; return *this; }
	FORCEINLINE bool operator==(const FVector4& V) const { return X == V.X && Y == V.Y && Z == V.Z && W == V.W; }
	FORCEINLINE bool operator!=(const FVector4& V) const { return !(*this == V); }
	// Tolerance applies to each component and is inclusive, not to the distance: four differences
	// of 0.5 pass with Tolerance 0.5.
	FORCEINLINE bool Equals(const FVector4& V, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance && FMath::Abs(W - V.W) <= Tolerance;
	}
	FORCEINLINE float Size3() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
	FORCEINLINE float SizeSquared3() const { return X * X + Y * Y + Z * Z; }
	FORCEINLINE float Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z + W * W); }
	FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f W=%3.3f"), X, Y, Z, W); }
};

FORCEINLINE float Dot3(const FVector4& V1, const FVector4& V2) { return V1.X * V2.X + V1.Y * V2.Y + V1.Z * V2.Z; }
FORCEINLINE float Dot4(const FVector4& V1, const FVector4& V2) { return V1.X * V2.X + V1.Y * V2.Y + V1.Z * V2.Z + V1.W * V2.W; }
