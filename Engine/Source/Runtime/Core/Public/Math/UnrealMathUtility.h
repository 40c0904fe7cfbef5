// FMath: the engine's scalar math (single precision) and the process-wide random helpers.
#pragma once

#include "HAL/Platform.h"
#include "HAL/PlatformMath.h"
#include <type_traits>

#undef PI
// Supplies the scalar helpers and tolerances that the vector and rotator types build on: random
// values, rounding, blending, angle wrapping and interpolation. The random helpers all draw on one
// process-wide generator, so a call to one shifts the sequence seen by the others. Most of the
// rest are small inline functions without state, which leave it to the caller to pass sensible
// ranges. Angles are in degrees unless a name or the trigonometric functions call for radians.
#define PI (3.1415926535897932f)
// Where this is compared with a squared length, it corresponds to a length of 1e-4.
#define SMALL_NUMBER (1.e-8f)
#define KINDA_SMALL_NUMBER (1.e-4f)
#define BIG_NUMBER (3.4e+38f)
#define EULERS_NUMBER (2.71828182845904523536f)
#define MAX_FLT 3.402823466e+38F
#define INV_PI (0.31830988618f)
#define HALF_PI (1.57079632679f)
#define DELTA (0.00001f)
#define FLOAT_NORMAL_THRESH (0.0001f)
#define THRESH_POINT_ON_PLANE (0.10f)
#define THRESH_POINTS_ARE_SAME (0.00002f)
#define THRESH_NORMALS_ARE_PARALLEL (0.999845f)
#define THRESH_NORMALS_ARE_ORTHOGONAL (0.017455f)
// Compared with the difference between 1 and a squared length, so it accepts lengths from about
// 0.995 to 1.005.
#define THRESH_VECTOR_NORMALIZED (0.01f)
#define THRESH_QUAT_NORMALIZED (0.01f)

// Declared rather than included, because the headers that define these types include this one and
// need FMath complete.
struct FVector;
struct FVector2D;
struct FRotator;

struct CORE_API FMath : public FPlatformMath
{
	using FPlatformMath::SRand;

	// --- random (the process-wide generator in FPlatformMath) ---
	static void RandInit(int32 Seed) { FPlatformMath::SRand((uint32)Seed); }
	// Seeds the same generator as RandInit, so FRand and SRand do not have separate sequences.
	static void SRandInit(int32 Seed) { FPlatformMath::SRand((uint32)Seed); }
	// A float in [0, 1] from the process-wide generator (1 is reachable, as in the engine).
	static float FRand() { return (float)(Rand() & RAND_MAX_15BIT) / (float)RAND_MAX_15BIT; }
	// A float in [0, 1) from the process-wide generator.
	static float SRand() { return (float)(Rand() & RAND_MAX_15BIT) / ((float)RAND_MAX_15BIT + 1.0f); }
	// 0..A-1 (0 when A <= 0).
	static int32 RandHelper(int32 A) { return A > 0 ? Min(TruncToInt(FRand() * (float)A), A - 1) : 0; }
	// Min..Max inclusive.
	static int32 RandRange(int32 InMin, int32 InMax) { const int32 Range = (InMax - InMin) + 1; return InMin + RandHelper(Range); }
	// Chosen when both arguments are floats; two integers pick the inclusive integer version.
	// Mixing an int with a float is ambiguous and does not compile.
	static float RandRange(float InMin, float InMax) { return FRandRange(InMin, InMax); }
	static float FRandRange(float InMin, float InMax) { return InMin + (InMax - InMin) * FRand(); }
	// Uses the integer overload: a fraction of 0.3 doubles to 0.6 and truncates to 0, false, while
	// 0.7 gives 1.4 and so 1, true.
	static bool RandBool() { return RandRange(0, 1) == 1; }
	// A random unit vector.
	static FVector VRand();

	// --- basics ---
	template <typename T> static constexpr FORCEINLINE T Max3(const T A, const T B, const T C) { return Max(Max(A, B), C); }
	template <typename T> static constexpr FORCEINLINE T Min3(const T A, const T B, const T C) { return Min(Min(A, B), C); }
	template <typename T> static constexpr FORCEINLINE T Square(const T A) { return A * A; }
	template <typename T> static constexpr FORCEINLINE T Cube(const T A) { return A * A * A; }
	// A NaN X fails both comparisons and comes back as MaxValue.
	template <typename T> static constexpr FORCEINLINE T Clamp(const T X, const T MinValue, const T MaxValue) { return X < MinValue ? MinValue : X < MaxValue ? X : MaxValue; }
	// Both ends are kept as they are: in 0..360, 370 becomes 10 but 360 stays 360. MaxValue must
	// be greater than MinValue, or the loops make no progress.
	template <typename T> static constexpr FORCEINLINE T Wrap(const T X, const T MinValue, const T MaxValue)
	{
		const T Size = MaxValue - MinValue;
		T EndVal = X;
		while (EndVal < MinValue) { EndVal += Size; }
		while (EndVal > MaxValue) { EndVal -= Size; }
		return EndVal;
	}
	// For non-negative integers: 7 by 3 is (7 + 2) / 3 = 3, and 6 by 3 is 8 / 3 = 2. The sum must
	// fit in T.
	template <typename T> static constexpr FORCEINLINE T DivideAndRoundUp(T Dividend, T Divisor) { return (Dividend + Divisor - 1) / Divisor; }
	template <typename T> static constexpr FORCEINLINE T DivideAndRoundDown(T Dividend, T Divisor) { return Dividend / Divisor; }
	// Subtracting 1 flips the lowest set bit and those below it: 8 & 7 is 0, but 12 & 11 is 8.
	// Zero also yields true, so callers that care must exclude it first.
	template <typename T> static constexpr FORCEINLINE bool IsPowerOfTwo(T Value) { return (Value & (Value - 1)) == (T)0; }

	static FORCEINLINE void SinCos(float* ScalarSin, float* ScalarCos, float Value) { *ScalarSin = Sin(Value); *ScalarCos = Cos(Value); }
	static FORCEINLINE float FastAsin(float Value) { return Asin(Value); }

	// Near 1, neighbouring floats are further apart than the default tolerance, which then amounts
	// to exact equality; pass a larger one for such values.
	static FORCEINLINE bool IsNearlyEqual(float A, float B, float ErrorTolerance = SMALL_NUMBER) { return Abs(A - B) <= ErrorTolerance; }
	static FORCEINLINE bool IsNearlyZero(float Value, float ErrorTolerance = SMALL_NUMBER) { return Abs(Value) <= ErrorTolerance; }
	// Rounds to the nearest multiple, halves upwards: 37 on a grid of 10 gives floor(4.2) * 10 =
	// 40, and -35 gives -30. A zero grid means no snapping and avoids the division.
	static FORCEINLINE float GridSnap(float Location, float Grid) { return Grid == 0.f ? Location : FloorToFloat((Location + 0.5f * Grid) / Grid) * Grid; }

	// Alpha is not clamped, so values outside 0..1 extrapolate. The cast truncates for integer
	// types: from 0 to 10 at 0.25 gives 2.
	template <typename T, typename U>
	static constexpr FORCEINLINE T Lerp(const T& A, const T& B, const U& Alpha) { return (T)(A + Alpha * (B - A)); }
	// Weights each end separately, so Alpha 1 gives B exactly. From 1e8 to 1, Lerp loses the 1
	// when it forms B - A and ends at 0.
	template <typename T>
	static FORCEINLINE T LerpStable(const T& A, const T& B, float Alpha) { return (T)((A * (1.0f - Alpha)) + (B * Alpha)); }
	static FORCEINLINE float GetRangePct(float MinValue, float MaxValue, float Value)
	{
		const float Divisor = MaxValue - MinValue;
		// An empty range would divide by nearly zero, so it acts as a step: 0 below MaxValue, 1
		// from there on.
		if (IsNearlyZero(Divisor))
		{
			return (Value >= MaxValue) ? 1.f : 0.f;
		}
		// Not clamped: in 10..20, 15 gives 0.5 and 25 gives 1.5.
		return (Value - MinValue) / Divisor;
	}
	static float GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value);
	static float GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value);
	static FORCEINLINE float SmoothStep(float A, float B, float X)
	{
		if (X < A) { return 0.0f; }
		if (X >= B) { return 1.0f; }
		// The two tests above also keep A equal to B from reaching this division. A fraction of
		// 0.25 gives 0.0625 * 2.5 = 0.15625.
		const float Fraction = (X - A) / (B - A);
		return Fraction * Fraction * (3.0f - 2.0f * Fraction);
	}
	static FORCEINLINE float InterpEaseInOut(float A, float B, float Alpha, float Exp)
	{
		// Two mirrored power curves meet at 0.5. With Exp 2, Alpha 0.25 gives 0.125 and 0.75 gives
		// 0.875; Exp 1 is linear. Alpha is expected in 0..1.
		const float ModifiedAlpha = Alpha < 0.5f ? 0.5f * Pow(2.f * Alpha, Exp) : 1.f - 0.5f * Pow(2.f * (1.f - Alpha), Exp);
		return Lerp(A, B, ModifiedAlpha);
	}

	static constexpr FORCEINLINE float DegreesToRadians(float DegVal) { return DegVal * (PI / 180.f); }
	static constexpr FORCEINLINE float RadiansToDegrees(float RadVal) { return RadVal * (180.f / PI); }

	// Into (-180, 180].
	static FORCEINLINE float UnwindDegrees(float A)
	{
		// Takes off one turn per pass, so 270 becomes -90. The angle must be finite and of modest
		// size, or subtracting 360 no longer changes it.
		while (A > 180.f) { A -= 360.f; }
		while (A < -180.f) { A += 360.f; }
		return A;
	}
	static FORCEINLINE float UnwindRadians(float A)
	{
		while (A > PI) { A -= 2.f * PI; }
		while (A < -PI) { A += 2.f * PI; }
		return A;
	}
	// The signed shorter way from A1 to A2: from 350 to 10 the raw difference is -340, which
	// unwinds to +20.
	static FORCEINLINE float FindDeltaAngleDegrees(float A1, float A2) { return UnwindDegrees(A2 - A1); }
	static FORCEINLINE float FindDeltaAngleRadians(float A1, float A2) { return UnwindRadians(A2 - A1); }
	static float ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees);

	// --- interpolation towards a target, frame-rate aware ---
	static float FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed);
	static float FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed);
	static FVector VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	static FVector VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	static FRotator RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed);
	static FRotator RInterpConstantTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed);

	// Zero takes the first value and NaN the second. Both arguments are evaluated whichever is
	// picked.
	static FORCEINLINE float FloatSelect(float Comparand, float ValueGEZero, float ValueLTZero) { return Comparand >= 0.f ? ValueGEZero : ValueLTZero; }
};
