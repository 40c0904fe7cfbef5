// USimplexNoiseLibrary: seedable simplex noise in one to four dimensions, raw, ranged and scaled, for native code and Blueprints.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "SimplexNoiseLibrary.generated.h"

// The hash table every noise function reads: entries 0..255 are a permutation of 0..255 and entries 256..511
// repeat them, so nested lookups never need a second mask. It is a plain global, not a member, because it is
// the library's one piece of shared state: statically initialised, so it is valid before any code runs, and
// rewritten only by USimplexNoiseLibrary::setNoiseSeed.
extern ZARN_V005_API uint8 PermutationTable[512];

// The four-dimensional corner order: for a six-bit comparison index, how many of the other three offsets each
// of x, y, z and w exceeds. Indices that describe no ordering hold zeros and are never selected.
extern ZARN_V005_API const uint8 SimplexLookup[64][4];

// Every function is static and single precision throughout; results are identical bit for bit on every
// machine for the same PermutationTable. Coordinates whose skewed value lies outside the 32-bit cell range
// (including NaN and infinities) give noise 0.
UCLASS()
class ZARN_V005_API USimplexNoiseLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	USimplexNoiseLibrary(const FObjectInitializer& ObjectInitializer);

	// Rebuilds PermutationTable from the process-wide generator seeded with newSeed (read as unsigned); the
	// generator stays seeded and advanced afterwards.
	UFUNCTION(BlueprintCallable, Category = "SimplexNoise")
	static void setNoiseSeed(const int32& newSeed);

	UFUNCTION(BlueprintCallable, Category = "SimplexNoise")
	static float SimplexNoise1D(float x);

	UFUNCTION(BlueprintCallable, Category = "SimplexNoise")
	static float SimplexNoise2D(float x, float y);

	UFUNCTION(BlueprintCallable, Category = "SimplexNoise")
	static float SimplexNoise3D(float x, float y, float z);

	UFUNCTION(BlueprintCallable, Category = "SimplexNoise")
	static float SimplexNoise4D(float x, float y, float z, float w);

	// The noise n mapped to n * (rangeMax - rangeMin) + rangeMin: centred on rangeMin, reaching rangeMax only
	// where n is 1. Unless rangeMax >= rangeMin, rangeMax becomes rangeMin + 1.
	UFUNCTION(BlueprintCallable, Category = "SimplexNoise")
	static float SimplexNoiseInRange1D(float x, float rangeMin, float rangeMax);

	UFUNCTION(BlueprintCallable, Category = "SimplexNoise")
	static float SimplexNoiseInRange2D(float x, float y, float rangeMin, float rangeMax);

	UFUNCTION(BlueprintCallable, Category = "SimplexNoise")
	static float SimplexNoiseInRange3D(float x, float y, float z, float rangeMin, float rangeMax);

	UFUNCTION(BlueprintCallable, Category = "SimplexNoise")
	static float SimplexNoiseInRange4D(float x, float y, float z, float w, float rangeMin, float rangeMax);

	UFUNCTION(BlueprintCallable, Category = "SimplexNoise")
	static float SimplexNoiseScaled1D(float x, float s);

	UFUNCTION(BlueprintCallable, Category = "SimplexNoise")
	static float SimplexNoiseScaled2D(float x, float y, float s);

	UFUNCTION(BlueprintCallable, Category = "SimplexNoise")
	static float SimplexNoiseScaled3D(float x, float y, float z, float s);

	UFUNCTION(BlueprintCallable, Category = "SimplexNoise")
	static float SimplexNoiseScaled4D(float x, float y, float z, float w, float s);
};
