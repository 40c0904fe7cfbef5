// FPlatformMath: float math primitives and the process-wide random generator.
//
// The process-wide generator is the classic C-runtime one with 15-bit output, independent of the host C
// library: state = state * 214013 + 2531011 (mod 2^32), value = (state >> 16) & 0x7FFF, initial state 1.
// SRand(Seed) seeds it, Rand() draws 0..RAND_MAX_15BIT. FMath::Rand/FRand/RandRange/RandInit/SRandInit all
// use this one generator, so every user of the process-wide generator shares one sequence.
#pragma once

#include "HAL/Platform.h"
#include <cmath>

// Wraps the C++ math library and compiler bit builtins in static functions, and declares the
// shared 15-bit random generator. The wrappers keep no state and mostly forward straight to std.
// The exceptions settle inputs the underlying call leaves undefined or handles differently, such
// as zero for the bit counts. The generator is the one stateful part, so a draw by one caller
// shifts the sequence for the others.
inline constexpr int32 RAND_MAX_15BIT = 32767;

struct CORE_API FPlatformMath
{
	static void SRand(uint32 Seed);
	// By the recurrence above, the first draw from initial state 1 is 41: 1 * 214013 + 2531011 =
	// 2745024, and 2745024 >> 16 = 41.
	static int32 Rand();
	static uint32 GetRandState();

	// Drops the fraction towards zero, so -1.5 gives -1 where FloorToInt gives -2. The result must
	// fit in int32, as the cast is undefined otherwise.
	static FORCEINLINE int32 TruncToInt(float F) { return (int32)F; }
	static FORCEINLINE float TruncToFloat(float F) { return std::trunc(F); }
	static FORCEINLINE int32 FloorToInt(float F) { return (int32)std::floor(F); }
	static FORCEINLINE float FloorToFloat(float F) { return std::floor(F); }
	static FORCEINLINE int32 CeilToInt(float F) { return (int32)std::ceil(F); }
	static FORCEINLINE float CeilToFloat(float F) { return std::ceil(F); }
	// Rounds halves up (towards +infinity), as the engine: RoundToInt(-1.5) == -1.
	static FORCEINLINE int32 RoundToInt(float F) { return FloorToInt(F + 0.5f); }
	static FORCEINLINE float RoundToFloat(float F) { return FloorToFloat(F + 0.5f); }
	// Keeps the sign of the input: -1.25 gives -0.25, while Frac gives 0.75 because it subtracts
	// the floor, -2.
	static FORCEINLINE float Fractional(float Value) { return Value - TruncToFloat(Value); }
	static FORCEINLINE float Frac(float Value) { return Value - FloorToFloat(Value); }
	static FORCEINLINE float Modf(float InValue, float* OutIntPart) { return std::modf(InValue, OutIntPart); }

	static FORCEINLINE float Exp(float Value) { return std::exp(Value); }
	static FORCEINLINE float Exp2(float Value) { return std::exp2(Value); }
	static FORCEINLINE float Loge(float Value) { return std::log(Value); }
	static FORCEINLINE float LogX(float Base, float Value) { return Loge(Value) / Loge(Base); }
	static FORCEINLINE float Log2(float Value) { return std::log2(Value); }
	static float Fmod(float X, float Y);
	static FORCEINLINE float Sin(float Value) { return std::sin(Value); }
	// Clamps to [-1, 1] first, so an input such as 1.0000001 from rounding error doesn't yield
	// NaN.
	static FORCEINLINE float Asin(float Value) { return std::asin(Value < -1.f ? -1.f : (Value < 1.f ? Value : 1.f)); }
	static FORCEINLINE float Sinh(float Value) { return std::sinh(Value); }
	static FORCEINLINE float Cos(float Value) { return std::cos(Value); }
	static FORCEINLINE float Acos(float Value) { return std::acos(Value < -1.f ? -1.f : (Value < 1.f ? Value : 1.f)); }
	static FORCEINLINE float Tan(float Value) { return std::tan(Value); }
	static FORCEINLINE float Atan(float Value) { return std::atan(Value); }
	static FORCEINLINE float Atan2(float Y, float X) { return std::atan2(Y, X); }
	static FORCEINLINE float Sqrt(float Value) { return std::sqrt(Value); }
	static FORCEINLINE float Pow(float A, float B) { return std::pow(A, B); }
	static FORCEINLINE float InvSqrt(float F) { return 1.0f / std::sqrt(F); }
	static FORCEINLINE float InvSqrtEst(float F) { return InvSqrt(F); }
	static FORCEINLINE bool IsNaN(float A) { return std::isnan(A); }
	static FORCEINLINE bool IsFinite(float A) { return std::isfinite(A); }
	// Tests the sign bit, not the value, so -0.0 counts as negative.
	static FORCEINLINE bool IsNegativeFloat(float A) { return std::signbit(A); }
	// The builtin is undefined for 0, hence the explicit 32.
	static FORCEINLINE int32 CountLeadingZeros(uint32 Value) { return Value == 0 ? 32 : __builtin_clz(Value); }
	static FORCEINLINE int32 CountTrailingZeros(uint32 Value) { return Value == 0 ? 32 : __builtin_ctz(Value); }
	static FORCEINLINE uint32 FloorLog2(uint32 Value) { return Value == 0 ? 0 : 31 - (uint32)__builtin_clz(Value); }
	// Subtracting 1 keeps exact powers in place: 8 becomes 7, with 29 leading zeros, giving 3; 9
	// becomes 8, with 28, giving 4. The guard keeps 0 from wrapping and 1 from reaching the
	// builtin as 0.
	static FORCEINLINE uint32 CeilLogTwo(uint32 Arg) { return Arg <= 1 ? 0 : 32 - (uint32)__builtin_clz(Arg - 1); }
	// Gives 1 for 0, and 8 for 5. Arguments must not exceed 2^31, the largest power of two a
	// uint32 holds.
	static FORCEINLINE uint32 RoundUpToPowerOfTwo(uint32 Arg) { return 1u << CeilLogTwo(Arg); }

	template <typename T> static constexpr FORCEINLINE T Abs(const T A) { return (A >= (T)0) ? A : -A; }
	template <typename T> static constexpr FORCEINLINE T Sign(const T A) { return (A > (T)0) ? (T)1 : ((A < (T)0) ? (T)-1 : (T)0); }
	template <typename T> static constexpr FORCEINLINE T Max(const T A, const T B) { return (A >= B) ? A : B; }
	template <typename T> static constexpr FORCEINLINE T Min(const T A, const T B) { return (A <= B) ? A : B; }
};

typedef FPlatformMath FGenericPlatformMath;
