// Fuzz target: every noise function of USimplexNoiseLibrary on arbitrary float bit patterns and hash tables.
//
// Input: six floats (x, y, z, w, then a and b, the range ends or a and the scale), a flag byte and, when its
// low bit is set, a seed for setNoiseSeed. Missing bytes read as zeros.
#include "FuzzSupport.h"
#include "Noise/SimplexNoiseLibrary.h"
#include <bit>
#include <cmath>

namespace
{
	using Lib = USimplexNoiseLibrary;

	// The largest magnitude each dimension reaches: the one-dimensional peak is the two gradients of +-8
	// meeting at offsets +-0.5 (0.25 * 2 * 0.75^4 * 0.5 * 8), the others stay inside the unit interval.
	constexpr float Bound[5] = {0.f, 0.6328125f, 1.f, 1.f, 1.f};
	// The peak is exact in real arithmetic only: rounding near it may add a unit in the last place or two.
	constexpr float BoundSlack = 1.f + 1e-6f;
	// The bounds hold where a float still places a point inside its cell: below 2^24 every whole number, and
	// so every cell corner, is exact. Farther out the noise only has to stay finite, as the value tests ask.
	constexpr float PreciseLimit = 16777216.f;
	constexpr double CellLimit = 2147483648.0;

	uint8 DefaultTable[512];

	bool SameResult(float A, float B)
	{
		return (std::isnan(A) && std::isnan(B)) || std::bit_cast<uint32>(A) == std::bit_cast<uint32>(B);
	}

	// Where the coordinates stand against the 32-bit cell range, judged in double with the exact skew
	// factor. The library skews in single precision, so within the rounding margin neither answer is sure.
	enum class EDomain
	{
		Inside,
		Outside,
		Unsure,
	};

	EDomain Classify(const float* C, int32 Dims)
	{
		double Sum = 0.0;
		double Largest = 0.0;
		for (int32 i = 0; i < Dims; ++i)
		{
			if (!std::isfinite(C[i]))
			{
				return EDomain::Outside;
			}
			Sum += C[i];
			Largest = std::fmax(Largest, std::fabs((double)C[i]));
		}
		const double Skew = Dims == 1 ? 0.0 : Sum * (std::sqrt((double)Dims + 1.0) - 1.0) / (double)Dims;
		// Generous: a few units in the last place of every float operation in the skew, at the largest size
		// it handled.
		const double Margin = 1e-5 * (CellLimit + 4.0 * (double)Dims * Largest);
		EDomain Result = EDomain::Inside;
		for (int32 i = 0; i < Dims; ++i)
		{
			const double Skewed = std::fabs((double)C[i] + Skew);
			if (Skewed > CellLimit + Margin)
			{
				return EDomain::Outside;
			}
			if (Skewed > CellLimit - Margin)
			{
				Result = EDomain::Unsure;
			}
		}
		return Result;
	}

	float RangeRule(float Noise, float RangeMin, float RangeMax)
	{
		if (!(RangeMax >= RangeMin))
		{
			RangeMax = RangeMin + 1.0f;
		}
		return Noise * (RangeMax - RangeMin) + RangeMin;
	}

	float Raw(int32 Dims, const float* C)
	{
		switch (Dims)
		{
		case 1: return Lib::SimplexNoise1D(C[0]);
		case 2: return Lib::SimplexNoise2D(C[0], C[1]);
		case 3: return Lib::SimplexNoise3D(C[0], C[1], C[2]);
		default: return Lib::SimplexNoise4D(C[0], C[1], C[2], C[3]);
		}
	}

	float InRange(int32 Dims, const float* C, float RangeMin, float RangeMax)
	{
		switch (Dims)
		{
		case 1: return Lib::SimplexNoiseInRange1D(C[0], RangeMin, RangeMax);
		case 2: return Lib::SimplexNoiseInRange2D(C[0], C[1], RangeMin, RangeMax);
		case 3: return Lib::SimplexNoiseInRange3D(C[0], C[1], C[2], RangeMin, RangeMax);
		default: return Lib::SimplexNoiseInRange4D(C[0], C[1], C[2], C[3], RangeMin, RangeMax);
		}
	}

	float Scaled(int32 Dims, const float* C, float S)
	{
		switch (Dims)
		{
		case 1: return Lib::SimplexNoiseScaled1D(C[0], S);
		case 2: return Lib::SimplexNoiseScaled2D(C[0], C[1], S);
		case 3: return Lib::SimplexNoiseScaled3D(C[0], C[1], C[2], S);
		default: return Lib::SimplexNoiseScaled4D(C[0], C[1], C[2], C[3], S);
		}
	}

	void CheckTableIsAPermutation()
	{
		bool Seen[256] = {};
		for (int32 i = 0; i < 256; ++i)
		{
			ZARN_FUZZ_CHECK(!Seen[PermutationTable[i]], "value %d appears twice in the first half of the table", PermutationTable[i]);
			Seen[PermutationTable[i]] = true;
			ZARN_FUZZ_CHECK(PermutationTable[i + 256] == PermutationTable[i], "entry %d does not repeat entry %d", i + 256, i);
		}
	}
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
	std::memcpy(DefaultTable, PermutationTable, sizeof(DefaultTable));
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	ZarnFuzz::FInputReader Input(Data, Size);
	float C[4];
	for (float& V : C)
	{
		V = Input.Read<float>();
	}
	const float A = Input.Read<float>();
	const float B = Input.Read<float>();
	const uint8 Flags = Input.Read<uint8>();

	// Each input starts from the built-in table, so a finding reproduces from its own bytes.
	std::memcpy(PermutationTable, DefaultTable, sizeof(DefaultTable));
	if (Flags & 1)
	{
		const int32 Seed = Input.Read<int32>();
		Lib::setNoiseSeed(Seed);
		CheckTableIsAPermutation();
	}

	for (int32 Dims = 1; Dims <= 4; ++Dims)
	{
		const float Noise = Raw(Dims, C);
		const EDomain Domain = Classify(C, Dims);
		ZARN_FUZZ_CHECK(std::isfinite(Noise), "%dD noise at (%a, %a, %a, %a) is %a", Dims, C[0], C[1], C[2], C[3], Noise);
		bool bPrecise = true;
		for (int32 i = 0; i < Dims; ++i)
		{
			bPrecise &= std::fabs(C[i]) < PreciseLimit;
		}
		ZARN_FUZZ_CHECK(!bPrecise || std::fabs(Noise) <= Bound[Dims] * BoundSlack, "%dD noise at (%a, %a, %a, %a) is %.9g, beyond +-%.9g", Dims, C[0], C[1], C[2],
			C[3], Noise, Bound[Dims]);
		if (Domain == EDomain::Outside)
		{
			ZARN_FUZZ_CHECK(std::bit_cast<uint32>(Noise) == 0u, "%dD noise at (%a, %a, %a, %a), outside the cell range, is %a rather than 0", Dims,
				C[0], C[1], C[2], C[3], Noise);
		}
		ZARN_FUZZ_CHECK(SameResult(Raw(Dims, C), Noise), "%dD noise at (%a, %a, %a, %a) changed between two calls", Dims, C[0], C[1], C[2], C[3]);

		// The variants carry the raw noise bit for bit through their documented rules.
		const float Ranged = InRange(Dims, C, A, B);
		ZARN_FUZZ_CHECK(SameResult(Ranged, RangeRule(Noise, A, B)), "%dD in range (%a, %a) at (%a, %a, %a, %a) is %a, not %a", Dims, A, B, C[0],
			C[1], C[2], C[3], Ranged, RangeRule(Noise, A, B));
		const float ScaledNoise = Scaled(Dims, C, A);
		ZARN_FUZZ_CHECK(SameResult(ScaledNoise, Noise * A), "%dD scaled by %a at (%a, %a, %a, %a) is %a, not %a", Dims, A, C[0], C[1], C[2], C[3],
			ScaledNoise, Noise * A);
	}
	return 0;
}
