// FRandomStream: a seeded generator of its own (independent of the process-wide FMath::Rand), with the
// engine's linear congruential step, so a given seed gives the same sequence as the engine.
#pragma once

#include "HAL/Platform.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "UObject/NameTypes.h"

class CORE_API FRandomStream
{
public:
	FRandomStream() : InitialSeed(0), Seed(0) {}
	FRandomStream(int32 InSeed) { Initialize(InSeed); }
	explicit FRandomStream(FName InName);

	void Initialize(int32 InSeed) { InitialSeed = InSeed; Seed = (uint32)InSeed; }
	void Reset() const { Seed = (uint32)InitialSeed; }
	int32 GetInitialSeed() const { return InitialSeed; }
	int32 GetCurrentSeed() const { return (int32)Seed; }
	void GenerateNewSeed();

	// [0, 1)
	float GetFraction() const;
	uint32 GetUnsignedInt() const { MutateSeed(); return Seed; }
	FVector GetUnitVector() const;
	float FRand() const { return GetFraction(); }
	FVector VRand() const { return GetUnitVector(); }
	// 0..A-1 (0 when A <= 0).
	int32 RandHelper(int32 A) const { return A > 0 ? FMath::TruncToInt(GetFraction() * (float)A) : 0; }
	// Min..Max inclusive.
	int32 RandRange(int32 Min, int32 Max) const { const int32 Range = (Max - Min) + 1; return Min + RandHelper(Range); }
	float FRandRange(float InMin, float InMax) const { return InMin + (InMax - InMin) * FRand(); }
	FString ToString() const { return FString::Printf(TEXT("FRandomStream(InitialSeed=%i, Seed=%u)"), InitialSeed, Seed); }

private:
	void MutateSeed() const { Seed = (Seed * 196314165u) + 907633515u; }

	int32 InitialSeed;
	mutable uint32 Seed;
};
