// Noise values with the built-in hash table: exact results, tie-breaking of equal offsets, bounds, the
// ranged and scaled variants, and inputs outside the cell range.
#include <gtest/gtest.h>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include "Noise/SimplexNoiseLibrary.h"

namespace
{
	using Lib = USimplexNoiseLibrary;

	// Taken during static initialisation, before any test can reseed: the table the game ships with.
	const std::array<uint8, 512> GBuiltInTable = []
	{
		std::array<uint8, 512> Copy;
		std::memcpy(Copy.data(), PermutationTable, sizeof(PermutationTable));
		return Copy;
	}();

	uint32 Bits(float Value)
	{
		return std::bit_cast<uint32>(Value);
	}

	// Every test here needs the built-in table, whatever other suites reseeded before.
	class SimplexNoiseValues : public ::testing::Test
	{
	protected:
		void SetUp() override { std::memcpy(PermutationTable, GBuiltInTable.data(), sizeof(PermutationTable)); }
	};

	struct FExactRow
	{
		const char* Call;
		std::function<float()> Evaluate;
		float Expected;
	};

	void ExpectExactRows(const std::vector<FExactRow>& Rows)
	{
		for (const FExactRow& Row : Rows)
		{
			SCOPED_TRACE(Row.Call);
			const float Actual = Row.Evaluate();
			EXPECT_EQ(Bits(Actual), Bits(Row.Expected)) << Actual << " vs " << Row.Expected;
		}
	}

	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
	constexpr float Inf = std::numeric_limits<float>::infinity();
}

TEST_F(SimplexNoiseValues, KnownPointsGiveTheirExactBits)
{
	ExpectExactRows({
		{"SimplexNoise1D(0.5)", [] { return Lib::SimplexNoise1D(0.5f); }, 0.27685546875f},
		{"SimplexNoise1D(1.25)", [] { return Lib::SimplexNoise1D(1.25f); }, 0.0620183945f},
		{"SimplexNoise1D(-0.75)", [] { return Lib::SimplexNoise1D(-0.75f); }, 0.186444283f},
		// The extreme: P[156] = 223 and P[157] = 183 give gradients -8 and +8 at offsets +-0.5.
		{"SimplexNoise1D(156.5)", [] { return Lib::SimplexNoise1D(156.5f); }, -0.6328125f},
		{"SimplexNoise2D(0, 0)", [] { return Lib::SimplexNoise2D(0.f, 0.f); }, 0.f},
		{"SimplexNoise3D(0, 0, 0)", [] { return Lib::SimplexNoise3D(0.f, 0.f, 0.f); }, 0.f},
		{"SimplexNoise4D(0, 0, 0, 0)", [] { return Lib::SimplexNoise4D(0.f, 0.f, 0.f, 0.f); }, 0.f},
		{"SimplexNoise2D(1.5, -2.25)", [] { return Lib::SimplexNoise2D(1.5f, -2.25f); }, 0.423866153f},
		{"SimplexNoise2D(10, 20)", [] { return Lib::SimplexNoise2D(10.f, 20.f); }, -0.0277177021f},
		{"SimplexNoise3D(0.5, 0.25, 0.75)", [] { return Lib::SimplexNoise3D(0.5f, 0.25f, 0.75f); }, 0.461928099f},
		// Here the last corner's gradient term is the difference of two offsets only 8 units in the last place
		// apart, so this value is the most sensitive of all to the order of the unskew operations.
		{"SimplexNoise3D(-1.25, 2.5, 7.75)", [] { return Lib::SimplexNoise3D(-1.25f, 2.5f, 7.75f); }, 0.0683431774f},
		{"SimplexNoise4D(1, 2, 3, 4)", [] { return Lib::SimplexNoise4D(1.f, 2.f, 3.f, 4.f); }, 0.135085762f},
		{"SimplexNoise4D(0.5, 0.25, 0.75, 0.125)", [] { return Lib::SimplexNoise4D(0.5f, 0.25f, 0.75f, 0.125f); }, -0.226248339f},
		{"SimplexNoiseInRange1D(0.5, 0, 10)", [] { return Lib::SimplexNoiseInRange1D(0.5f, 0.f, 10.f); }, 2.7685546875f},
		// rangeMax below rangeMin becomes rangeMin + 1: span 1.
		{"SimplexNoiseInRange1D(0.5, 10, 0)", [] { return Lib::SimplexNoiseInRange1D(0.5f, 10.f, 0.f); }, 10.27685546875f},
		{"SimplexNoiseInRange1D(0.5, 10, NaN)", [] { return Lib::SimplexNoiseInRange1D(0.5f, 10.f, NaN); }, 10.27685546875f},
		// Centred on rangeMin, so the output goes below it.
		{"SimplexNoiseInRange1D(156.5, -1, 1)", [] { return Lib::SimplexNoiseInRange1D(156.5f, -1.f, 1.f); }, -2.265625f},
		{"SimplexNoiseInRange4D(1, 2, 3, 4, 0, 100)", [] { return Lib::SimplexNoiseInRange4D(1.f, 2.f, 3.f, 4.f, 0.f, 100.f); }, 13.5085764f},
		{"SimplexNoiseScaled1D(0.5, 4)", [] { return Lib::SimplexNoiseScaled1D(0.5f, 4.f); }, 1.107421875f},
		{"SimplexNoiseScaled4D(1, 2, 3, 4, -2)", [] { return Lib::SimplexNoiseScaled4D(1.f, 2.f, 3.f, 4.f, -2.f); }, -0.270171523f},
	});
}

TEST_F(SimplexNoiseValues, OneDimensionalNoiseVanishesAtWholeNumbers)
{
	// At zero and negative whole numbers the cell is the one below, so the point is that cell's far corner;
	// either way both corners see a zero offset or a zero falloff. The sign of the zero follows the gradients.
	for (int32 Whole = -300; Whole <= 300; ++Whole)
	{
		SCOPED_TRACE(Whole);
		EXPECT_EQ(Lib::SimplexNoise1D((float)Whole), 0.f);
	}
	EXPECT_EQ(Bits(Lib::SimplexNoise1D(0.f)), Bits(0.f));
	EXPECT_EQ(Bits(Lib::SimplexNoise1D(-2.f)), Bits(-0.f));
}

TEST_F(SimplexNoiseValues, OneDimensionalNoiseIsZeroWhereFloatsAreOnlyWholeNumbers)
{
	// From 2^24 up a cell's float can round to its neighbour; the offsets then left [0, 1] and the noise its
	// bound (-81 at the first of these).
	const float Large[] = {-0x1.979796p+24f, 16777216.f, -16777216.f, 0x1.fffffep+24f, 3.0e7f, -1.0e9f, 2147483520.f};
	for (const float X : Large)
	{
		SCOPED_TRACE(X);
		EXPECT_EQ(Bits(Lib::SimplexNoise1D(X)), Bits(0.f));
		EXPECT_EQ(Bits(Lib::SimplexNoiseScaled1D(X, 2.f)), Bits(0.f));
	}
	// The largest float below 2^24 still has its halves.
	EXPECT_LE(FMath::Abs(Lib::SimplexNoise1D(16777215.5f)), 0.6328125f);
}

TEST_F(SimplexNoiseValues, EqualOffsetsStepTheLaterCoordinateFirst)
{
	// On the 2D diagonal both candidate middle corners lie exactly on the influence radius and add nothing;
	// in 3D and 4D, (0.75, 0.75, 0.25) and the 4D rows where pairs tie would come out differently with the
	// other tie-break.
	ExpectExactRows({
		{"SimplexNoise2D(0.5, 0.5)", [] { return Lib::SimplexNoise2D(0.5f, 0.5f); }, std::bit_cast<float>(0xbf06cc3fu)},
		{"SimplexNoise2D(3.25, 3.25)", [] { return Lib::SimplexNoise2D(3.25f, 3.25f); }, std::bit_cast<float>(0x3f42637au)},
		{"SimplexNoise2D(-7.75, -7.75)", [] { return Lib::SimplexNoise2D(-7.75f, -7.75f); }, std::bit_cast<float>(0xbf08ee02u)},
		{"SimplexNoise3D(0.3, 0.3, 0.3)", [] { return Lib::SimplexNoise3D(0.3f, 0.3f, 0.3f); }, std::bit_cast<float>(0x3f683c8du)},
		{"SimplexNoise3D(0.5, 0.5, 0.25)", [] { return Lib::SimplexNoise3D(0.5f, 0.5f, 0.25f); }, std::bit_cast<float>(0x384710ecu)},
		{"SimplexNoise3D(0.75, 0.75, 0.25)", [] { return Lib::SimplexNoise3D(0.75f, 0.75f, 0.25f); }, std::bit_cast<float>(0xbf0f3408u)},
		{"SimplexNoise4D(0.5, 0.5, 0.5, 0.5)", [] { return Lib::SimplexNoise4D(0.5f, 0.5f, 0.5f, 0.5f); }, std::bit_cast<float>(0xbe2f79dau)},
		{"SimplexNoise4D(0.25, 0.25, 0.5, 0.5)", [] { return Lib::SimplexNoise4D(0.25f, 0.25f, 0.5f, 0.5f); }, std::bit_cast<float>(0x3ec23d4eu)},
		{"SimplexNoise4D(0.5, 0.5, 0.25, 0.25)", [] { return Lib::SimplexNoise4D(0.5f, 0.5f, 0.25f, 0.25f); }, std::bit_cast<float>(0xbdd0033fu)},
		{"SimplexNoise4D(0.75, 0.5, 0.5, -1.25)", [] { return Lib::SimplexNoise4D(0.75f, 0.5f, 0.5f, -1.25f); }, std::bit_cast<float>(0xbf33d812u)},
		{"SimplexNoise4D(0.75, 0.75, 0.5, 0.5)", [] { return Lib::SimplexNoise4D(0.75f, 0.75f, 0.5f, 0.5f); }, std::bit_cast<float>(0xbea7a5f6u)},
	});
}

TEST_F(SimplexNoiseValues, ASkewedCoordinateOfExactlyZeroLiesInTheCellBelow)
{
	// Coordinates summing to zero have no skew, so a zero coordinate is a zero skewed value: its cell is -1,
	// one below the mathematical floor. With cell 0 each of these comes out different.
	ExpectExactRows({
		{"SimplexNoise3D(0, 0.5, -0.5)", [] { return Lib::SimplexNoise3D(0.f, 0.5f, -0.5f); }, std::bit_cast<float>(0x3e212d7au)},
		{"SimplexNoise3D(0.25, -0.25, 0)", [] { return Lib::SimplexNoise3D(0.25f, -0.25f, 0.f); }, std::bit_cast<float>(0x3ec2844cu)},
		{"SimplexNoise4D(0, 0.5, -0.25, -0.25)", [] { return Lib::SimplexNoise4D(0.f, 0.5f, -0.25f, -0.25f); }, std::bit_cast<float>(0xbf058977u)},
	});
}

TEST_F(SimplexNoiseValues, StaysWithinItsBoundsOverADenseSweep)
{
	float Max1 = 0.f, Max2 = 0.f, Max3 = 0.f, Max4 = 0.f;
	for (int32 a = -160; a <= 160; ++a)
	{
		const float X = (float)a * 0.173f;
		Max1 = FMath::Max(Max1, FMath::Abs(Lib::SimplexNoise1D(X * 7.f)));
		for (int32 b = -40; b <= 40; ++b)
		{
			const float Y = (float)b * 0.291f;
			Max2 = FMath::Max(Max2, FMath::Abs(Lib::SimplexNoise2D(X, Y)));
			Max3 = FMath::Max(Max3, FMath::Abs(Lib::SimplexNoise3D(X, Y, X - Y)));
			Max4 = FMath::Max(Max4, FMath::Abs(Lib::SimplexNoise4D(X, Y, Y - X, X + Y)));
		}
	}
	EXPECT_LE(Max1, 0.6328125f);
	EXPECT_LE(Max2, 1.f);
	EXPECT_LE(Max3, 1.f);
	EXPECT_LE(Max4, 1.f);
	// A sweep that never leaves the neighbourhood of zero would pass the bounds trivially.
	EXPECT_GT(Max2, 0.5f);
	EXPECT_GT(Max3, 0.5f);
	EXPECT_GT(Max4, 0.5f);
}

TEST_F(SimplexNoiseValues, VariantsCarryTheSameNoiseBitForBit)
{
	for (int32 a = -30; a <= 30; ++a)
	{
		for (int32 b = -12; b <= 12; ++b)
		{
			const float X = (float)a * 0.37f;
			const float Y = (float)b * 0.61f;
			const float Z = X * 0.5f - Y;
			const float W = Y * 1.5f + 0.25f;
			SCOPED_TRACE(testing::Message() << X << ", " << Y << ", " << Z << ", " << W);
			const float N1 = Lib::SimplexNoise1D(X);
			const float N2 = Lib::SimplexNoise2D(X, Y);
			const float N3 = Lib::SimplexNoise3D(X, Y, Z);
			const float N4 = Lib::SimplexNoise4D(X, Y, Z, W);
			// Times 1 keeps every bit, also the sign of a zero.
			EXPECT_EQ(Bits(Lib::SimplexNoiseScaled1D(X, 1.f)), Bits(N1));
			EXPECT_EQ(Bits(Lib::SimplexNoiseScaled2D(X, Y, 1.f)), Bits(N2));
			EXPECT_EQ(Bits(Lib::SimplexNoiseScaled3D(X, Y, Z, 1.f)), Bits(N3));
			EXPECT_EQ(Bits(Lib::SimplexNoiseScaled4D(X, Y, Z, W, 1.f)), Bits(N4));
			// Range (0, 1): n * 1 + 0, equal in value (a negative zero becomes a positive one).
			EXPECT_EQ(Lib::SimplexNoiseInRange1D(X, 0.f, 1.f), N1);
			EXPECT_EQ(Lib::SimplexNoiseInRange2D(X, Y, 0.f, 1.f), N2);
			EXPECT_EQ(Lib::SimplexNoiseInRange3D(X, Y, Z, 0.f, 1.f), N3);
			EXPECT_EQ(Lib::SimplexNoiseInRange4D(X, Y, Z, W, 0.f, 1.f), N4);
			// Calls change nothing: the same arguments give the same bits again.
			EXPECT_EQ(Bits(Lib::SimplexNoise4D(X, Y, Z, W)), Bits(N4));
		}
	}
}

TEST_F(SimplexNoiseValues, RangeRuleScalesAroundRangeMin)
{
	for (int32 a = -20; a <= 20; ++a)
	{
		const float X = (float)a * 0.77f;
		const float Y = (float)a * -0.31f + 0.5f;
		SCOPED_TRACE(X);
		// An empty range returns its end for every coordinate.
		EXPECT_EQ(Bits(Lib::SimplexNoiseInRange2D(X, Y, 2.f, 2.f)), Bits(2.f));
		const float N2 = Lib::SimplexNoise2D(X, Y);
		const float Expected = N2 * (7.f - -3.f) + -3.f;
		EXPECT_EQ(Bits(Lib::SimplexNoiseInRange2D(X, Y, -3.f, 7.f)), Bits(Expected));
		EXPECT_GE(Lib::SimplexNoiseInRange2D(X, Y, -3.f, 7.f), -13.f);
		EXPECT_LE(Lib::SimplexNoiseInRange2D(X, Y, -3.f, 7.f), 7.f);
		// A reversed range is the unit span from rangeMin.
		EXPECT_EQ(Bits(Lib::SimplexNoiseInRange2D(X, Y, 5.f, -5.f)), Bits(N2 * 1.f + 5.f));
	}
}

TEST_F(SimplexNoiseValues, CoordinatesWithoutA32BitCellGiveZero)
{
	// The largest floats whose cells still fit: both sides of each limit must be free of undefined behaviour
	// (the sanitizer build checks the float-to-int conversions and the cell sums).
	const float Below = 2147483520.f;
	const float Limit = 2147483648.f;
	struct FRow
	{
		const char* Case;
		float X;
		float Y;
	};
	const FRow OutOfRange[] = {
		{"NaN", NaN, 0.5f},
		{"+infinity", Inf, 0.5f},
		{"-infinity", -Inf, 0.5f},
		{"opposite infinities", Inf, -Inf},
		{"2^31", Limit, 0.f},
		{"-2^31, whose cell would be one below the int32 range", -Limit, 0.f},
		{"largest float", std::numeric_limits<float>::max(), 0.f},
		{"lowest float", std::numeric_limits<float>::lowest(), 0.f},
	};
	for (const FRow& Row : OutOfRange)
	{
		SCOPED_TRACE(Row.Case);
		EXPECT_EQ(Bits(Lib::SimplexNoise1D(Row.X)), Bits(0.f));
		EXPECT_EQ(Bits(Lib::SimplexNoise2D(Row.X, Row.Y)), Bits(0.f));
		EXPECT_EQ(Bits(Lib::SimplexNoise2D(Row.Y, Row.X)), Bits(0.f));
		EXPECT_EQ(Bits(Lib::SimplexNoise3D(Row.Y, Row.Y, Row.X)), Bits(0.f));
		EXPECT_EQ(Bits(Lib::SimplexNoise4D(Row.Y, Row.X, Row.Y, Row.Y)), Bits(0.f));
		EXPECT_EQ(Bits(Lib::SimplexNoiseScaled3D(Row.X, Row.Y, Row.Y, 3.f)), Bits(0.f));
		// Noise 0 in the range rule is rangeMin.
		EXPECT_EQ(Bits(Lib::SimplexNoiseInRange1D(Row.X, 3.f, 5.f)), Bits(3.f));
		EXPECT_EQ(Bits(Lib::SimplexNoiseInRange4D(Row.X, 0.f, 0.f, Row.Y, -2.f, 4.f)), Bits(-2.f));
	}

	// The skewed value decides, not the raw coordinate: each coordinate is in range, their skew is not.
	EXPECT_EQ(Bits(Lib::SimplexNoise2D(1.6e9f, 1.6e9f)), Bits(0.f));
	EXPECT_EQ(Bits(Lib::SimplexNoise4D(1.e9f, 1.e9f, 1.e9f, 1.e9f)), Bits(0.f));

	// Just inside: cells near the limits, whose sums exceed the int32 range, still give finite values.
	const float Inside[][4] = {
		{Below, 0.f, 0.f, 0.f},
		{-Below, 0.f, 0.f, 0.f},
		{1.5e9f, 1.e8f, 0.f, 0.f},
		{-1.5e9f, -1.e8f, 0.f, 0.f},
		{6.e8f, 6.e8f, 6.e8f, 0.f},
		{-6.e8f, -6.e8f, -6.e8f, 0.f},
		{4.e8f, 4.e8f, 4.e8f, 4.e8f},
		{-4.e8f, -4.e8f, -4.e8f, -4.e8f},
		{123456.7f, -98765.4f, 3.1e5f, -7.7e4f},
	};
	for (const auto& P : Inside)
	{
		SCOPED_TRACE(testing::Message() << P[0] << ", " << P[1] << ", " << P[2] << ", " << P[3]);
		EXPECT_TRUE(FMath::IsFinite(Lib::SimplexNoise1D(P[0])));
		EXPECT_TRUE(FMath::IsFinite(Lib::SimplexNoise2D(P[0], P[1])));
		EXPECT_TRUE(FMath::IsFinite(Lib::SimplexNoise3D(P[0], P[1], P[2])));
		EXPECT_TRUE(FMath::IsFinite(Lib::SimplexNoise4D(P[0], P[1], P[2], P[3])));
	}
}
