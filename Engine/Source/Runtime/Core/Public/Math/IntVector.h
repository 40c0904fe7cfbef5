// FIntVector: a 3D integer vector.
#pragma once

#include "HAL/Platform.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

// A triple of 32-bit integers with component-wise arithmetic, suited to cell coordinates and 3D
// counts. The binary operators return new vectors, while the compound ones modify the vector in
// place. Equality and hashing read the same three components, so equal vectors find the same entry
// in a hashed container. Division truncates and does not check for zero.
struct FVector;

struct CORE_API FIntVector
{
	int32 X = 0;
	int32 Y = 0;
	int32 Z = 0;

	static const FIntVector ZeroValue;
	static const FIntVector NoneValue;

	constexpr FIntVector() = default;
	constexpr FIntVector(int32 InX, int32 InY, int32 InZ) : X(InX), Y(InY), Z(InZ) {}
	// Copies one value into all three components. It is explicit so that an int passed where a
	// vector is expected does not convert unnoticed.
	constexpr explicit FIntVector(int32 InValue) : X(InValue), Y(InValue), Z(InValue) {}
	explicit FIntVector(FVector InVector);
	explicit FIntVector(EForceInit) {}

	// Returns a reference, so an axis chosen at run time can be written through it; the const
	// overload returns a copy.
	FORCEINLINE int32& operator[](int32 Index) { check(Index >= 0 && Index < 3); return Index == 0 ? X : (Index == 1 ? Y : Z); }
	FORCEINLINE int32 operator[](int32 Index) const { check(Index >= 0 && Index < 3); return Index == 0 ? X : (Index == 1 ? Y : Z); }
	FORCEINLINE bool operator==(const FIntVector& Other) const { return X == Other.X && Y == Other.Y && Z == Other.Z; }
	FORCEINLINE bool operator!=(const FIntVector& Other) const { return !(*this == Other); }
	FORCEINLINE FIntVector& operator+=(const FIntVector& Other) { X += Other.X; Y += Other.Y; Z += Other.Z; return *this; }
	FORCEINLINE FIntVector& operator-=(const FIntVector& Other) { X -= Other.X; Y -= Other.Y; Z -= Other.Z; return *this; }
	FORCEINLINE FIntVector& operator*=(int32 Scale) { X *= Scale; Y *= Scale; Z *= Scale; return *this; }
	FORCEINLINE FIntVector& operator/=(int32 Divisor) { X /= Divisor; Y /= Divisor; Z /= Divisor; return *this; }
	FORCEINLINE FIntVector operator+(const FIntVector& Other) const { return FIntVector(X + Other.X, Y + Other.Y, Z + Other.Z); }
	FORCEINLINE FIntVector operator-(const FIntVector& Other) const { return FIntVector(X - Other.X, Y - Other.Y, Z - Other.Z); }
	FORCEINLINE FIntVector operator*(int32 Scale) const { return FIntVector(X * Scale, Y * Scale, Z * Scale); }
	// Rounds toward zero, so -1 / 4 and 1 / 4 both give 0. Cells on either side of the origin
	// therefore merge when coordinates are scaled down.
	FORCEINLINE FIntVector operator/(int32 Divisor) const { return FIntVector(X / Divisor, Y / Divisor, Z / Divisor); }
	FORCEINLINE FIntVector operator-() const { return FIntVector(-X, -Y, -Z); }

	// Compares signed values, not magnitudes: (-9, 4, 2) gives 4.
	FORCEINLINE int32 GetMax() const { return FMath::Max(FMath::Max(X, Y), Z); }
	FORCEINLINE int32 GetMin() const { return FMath::Min(FMath::Min(X, Y), Z); }
	// Squares are summed in int64 to avoid int32 overflow, and the float root is cut to a whole
	// number: (1, 2, 2) gives 3, while (1, 1, 1) gives 1.
	FORCEINLINE int32 Size() const { return (int32)FMath::Sqrt((float)((int64)X * X + (int64)Y * Y + (int64)Z * Z)); }
	FORCEINLINE bool IsZero() const { return X == 0 && Y == 0 && Z == 0; }

	FString ToString() const { return FString::Printf(TEXT("X=%d Y=%d Z=%d"), X, Y, Z); }
};

inline uint32 GetTypeHash(const FIntVector& V) { return HashCombine(HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)), GetTypeHash(V.Z)); }
