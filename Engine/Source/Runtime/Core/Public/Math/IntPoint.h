// FIntPoint: a 2D integer point.
#pragma once

#include "HAL/Platform.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

// A pair of 32-bit integers with component-wise arithmetic, for 2D positions, sizes and grid
// counts. The operators work on each component separately, and the compound forms change the point
// in place and return it for chaining. Equality and the hash both use X and Y, which lets a point
// serve as a key in hashed containers. Arithmetic stays in int32 except in Size, so callers keep
// results within that range and divisors away from zero.
struct CORE_API FIntPoint
{
	int32 X = 0;
	int32 Y = 0;

	static const FIntPoint ZeroValue;
	static const FIntPoint NoneValue;

	constexpr FIntPoint() = default;
	constexpr FIntPoint(int32 InX, int32 InY) : X(InX), Y(InY) {}
	explicit FIntPoint(EForceInit) {}

	FORCEINLINE int32& operator[](int32 Index) { check(Index >= 0 && Index < 2); return Index == 0 ? X : Y; }
	FORCEINLINE int32 operator[](int32 Index) const { check(Index >= 0 && Index < 2); return Index == 0 ? X : Y; }
	FORCEINLINE bool operator==(const FIntPoint& Other) const { return X == Other.X && Y == Other.Y; }
	FORCEINLINE bool operator!=(const FIntPoint& Other) const { return !(*this == Other); }
	FORCEINLINE FIntPoint& operator+=(const FIntPoint& Other) { X += Other.X; Y += Other.Y; return *this; }
	FORCEINLINE FIntPoint& operator-=(const FIntPoint& Other) { X -= Other.X; Y -= Other.Y; return *this; }
	FORCEINLINE FIntPoint& operator*=(int32 Scale) { X *= Scale; Y *= Scale; return *this; }
	FORCEINLINE FIntPoint& operator/=(int32 Divisor) { X /= Divisor; Y /= Divisor; return *this; }
	FORCEINLINE FIntPoint operator+(const FIntPoint& Other) const { return FIntPoint(X + Other.X, Y + Other.Y); }
	FORCEINLINE FIntPoint operator-(const FIntPoint& Other) const { return FIntPoint(X - Other.X, Y - Other.Y); }
	FORCEINLINE FIntPoint operator*(int32 Scale) const { return FIntPoint(X * Scale, Y * Scale); }
	// Integer division truncates toward zero, so (-3, 3) / 2 gives (-1, 1). Use DivideAndRoundUp
	// when a partial unit must count as a whole one.
	FORCEINLINE FIntPoint operator/(int32 Divisor) const { return FIntPoint(X / Divisor, Y / Divisor); }
	FORCEINLINE FIntPoint operator*(const FIntPoint& Other) const { return FIntPoint(X * Other.X, Y * Other.Y); }
	FORCEINLINE FIntPoint operator/(const FIntPoint& Other) const { return FIntPoint(X / Other.X, Y / Other.Y); }
	FORCEINLINE FIntPoint operator-() const { return FIntPoint(-X, -Y); }

	FORCEINLINE int32 GetMax() const { return FMath::Max(X, Y); }
	FORCEINLINE int32 GetMin() const { return FMath::Min(X, Y); }
	// The products are widened to int64 because 50000 * 50000 already exceeds int32. The root is
	// then truncated: (3, 4) gives 5 and (1, 1) gives 1.
	FORCEINLINE int32 Size() const { return (int32)FMath::Sqrt((float)((int64)X * X + (int64)Y * Y)); }
	// Computed in int32, unlike Size, so the sum must fit; components up to 32767 in magnitude do.
	FORCEINLINE int32 SizeSquared() const { return X * X + Y * Y; }
	// Each axis is chosen on its own, so the result may equal neither input: (1, 5) and (3, 2)
	// give (1, 2).
	FORCEINLINE FIntPoint ComponentMin(const FIntPoint& Other) const { return FIntPoint(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y)); }
	FORCEINLINE FIntPoint ComponentMax(const FIntPoint& Other) const { return FIntPoint(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y)); }
	// Counts the blocks needed to cover a size: (10, 16) with divisor 8 gives (2, 2). Intended for
	// non-negative sizes and a positive divisor.
	static FIntPoint DivideAndRoundUp(FIntPoint Lhs, int32 Divisor) { return FIntPoint(FMath::DivideAndRoundUp(Lhs.X, Divisor), FMath::DivideAndRoundUp(Lhs.Y, Divisor)); }

	FString ToString() const { return FString::Printf(TEXT("X=%d Y=%d"), X, Y); }
};

inline uint32 GetTypeHash(const FIntPoint& P) { return HashCombine(GetTypeHash(P.X), GetTypeHash(P.Y)); }
