// The noise library's tables: the built-in permutation, the four-dimensional corner lookup, and reseeding
// from the process-wide generator.
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include "Noise/SimplexNoiseLibrary.h"

namespace
{
	using Lib = USimplexNoiseLibrary;
	using FTable = std::array<uint8, 512>;

	FTable Snapshot()
	{
		FTable Copy;
		std::memcpy(Copy.data(), PermutationTable, sizeof(PermutationTable));
		return Copy;
	}

	// Taken during static initialisation, before any test can reseed.
	const FTable GBuiltInTable = Snapshot();

	// Reseeding rewrites process-wide state; every test that does so puts the table and the generator back.
	class SimplexNoiseSeeding : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			SavedTable = Snapshot();
			SavedRandState = FPlatformMath::GetRandState();
		}
		void TearDown() override
		{
			std::memcpy(PermutationTable, SavedTable.data(), sizeof(PermutationTable));
			FPlatformMath::SRand(SavedRandState);
		}

	private:
		FTable SavedTable{};
		uint32 SavedRandState = 0;
	};

	uint32 Fnv1a(const FTable& Table)
	{
		uint32 Hash = 0x811c9dc5u;
		for (uint8 Byte : Table)
		{
			Hash = (Hash ^ Byte) * 0x01000193u;
		}
		return Hash;
	}

	void ExpectTableInvariants(const FTable& Table)
	{
		std::array<int32, 256> Seen{};
		for (int32 i = 0; i < 256; ++i)
		{
			++Seen[Table[i]];
			EXPECT_EQ(Table[i + 256], Table[i]) << "entry " << i;
		}
		for (int32 Value = 0; Value < 256; ++Value)
		{
			EXPECT_EQ(Seen[Value], 1) << "value " << Value;
		}
	}

	const int32 GSeeds[] = {0, 1, 42, -1, 123456789, -123456789, std::numeric_limits<int32>::max(), std::numeric_limits<int32>::min()};
}

TEST(SimplexNoiseTables, BuiltInTableIsTheReferencePermutationTwice)
{
	const uint8 Begins[] = {151, 160, 137, 91, 90, 15, 131, 13, 201, 95};
	const uint8 Ends[] = {195, 78, 66, 215, 61, 156, 180};
	EXPECT_TRUE(std::equal(std::begin(Begins), std::end(Begins), GBuiltInTable.begin()));
	EXPECT_TRUE(std::equal(std::begin(Ends), std::end(Ends), GBuiltInTable.begin() + 256 - 7));
	// The pair behind the one-dimensional extreme at 156.5.
	EXPECT_EQ(GBuiltInTable[156], 223);
	EXPECT_EQ(GBuiltInTable[157], 183);
	ExpectTableInvariants(GBuiltInTable);
}

TEST(SimplexNoiseTables, CornerLookupHoldsTheRanksOfEveryOrdering)
{
	std::array<bool, 64> Used{};
	std::array<int32, 4> Rank = {0, 1, 2, 3};
	do
	{
		// The comparison index those ranks produce, bit by bit as the noise forms it.
		const int32 C = (Rank[0] > Rank[1]) * 32 + (Rank[0] > Rank[2]) * 16 + (Rank[1] > Rank[2]) * 8 + (Rank[0] > Rank[3]) * 4 +
			(Rank[1] > Rank[3]) * 2 + (Rank[2] > Rank[3]);
		SCOPED_TRACE(C);
		Used[C] = true;
		for (int32 Axis = 0; Axis < 4; ++Axis)
		{
			EXPECT_EQ(SimplexLookup[C][Axis], Rank[Axis]);
		}
	} while (std::next_permutation(Rank.begin(), Rank.end()));

	EXPECT_EQ(std::count(Used.begin(), Used.end(), true), 24);
	for (int32 C = 0; C < 64; ++C)
	{
		if (!Used[C])
		{
			SCOPED_TRACE(C);
			for (int32 Axis = 0; Axis < 4; ++Axis)
			{
				EXPECT_EQ(SimplexLookup[C][Axis], 0);
			}
		}
	}
	// All offsets equal: every comparison fails, and the later coordinate ranks higher.
	EXPECT_EQ(std::vector<uint8>(SimplexLookup[0], SimplexLookup[0] + 4), (std::vector<uint8>{0, 1, 2, 3}));
	EXPECT_EQ(std::vector<uint8>(SimplexLookup[63], SimplexLookup[63] + 4), (std::vector<uint8>{3, 2, 1, 0}));
}

TEST_F(SimplexNoiseSeeding, EverySeedGivesADoubledPermutation)
{
	for (int32 Seed : GSeeds)
	{
		SCOPED_TRACE(Seed);
		Lib::setNoiseSeed(Seed);
		ExpectTableInvariants(Snapshot());
	}
}

TEST_F(SimplexNoiseSeeding, TheSameSeedGivesTheSameTableWhateverItHeldBefore)
{
	for (int32 Seed : GSeeds)
	{
		SCOPED_TRACE(Seed);
		Lib::setNoiseSeed(Seed);
		const FTable Fresh = Snapshot();
		const float NoiseFresh = Lib::SimplexNoise3D(0.5f, 0.25f, 0.75f);

		// Another seed's table, then a table no reseed could produce.
		Lib::setNoiseSeed(Seed ^ 0x5a5a);
		std::memset(PermutationTable, 7, sizeof(PermutationTable));
		FPlatformMath::Rand();
		Lib::setNoiseSeed(Seed);
		EXPECT_EQ(Snapshot(), Fresh);
		EXPECT_EQ(std::bit_cast<uint32>(Lib::SimplexNoise3D(0.5f, 0.25f, 0.75f)), std::bit_cast<uint32>(NoiseFresh));
	}
	// A reseed never comes back to the built-in table by itself, and the noise follows the table.
	Lib::setNoiseSeed(42);
	EXPECT_NE(Snapshot(), GBuiltInTable);
	EXPECT_NE(Lib::SimplexNoise2D(1.5f, -2.25f), 0.423866153f);
}

TEST_F(SimplexNoiseSeeding, SeedsGiveTheirPinnedTables)
{
	struct FRow
	{
		int32 Seed;
		std::array<uint8, 16> First;
		uint32 Fnv;
	};
	const FRow Rows[] = {
		{0, {0, 60, 165, 19, 69, 92, 65, 252, 81, 239, 45, 219, 8, 2, 160, 124}, 0x6c5a6749u},
		{42, {1, 3, 139, 234, 125, 100, 62, 59, 123, 13, 253, 233, 105, 55, 18, 181}, 0x04ed0b7du},
		{-1, {0, 232, 26, 87, 244, 61, 41, 19, 208, 31, 46, 219, 91, 128, 243, 116}, 0xfe591241u},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Seed);
		Lib::setNoiseSeed(Row.Seed);
		const FTable Table = Snapshot();
		EXPECT_TRUE(std::equal(Row.First.begin(), Row.First.end(), Table.begin()));
		EXPECT_EQ(Fnv1a(Table), Row.Fnv);
	}
}

TEST_F(SimplexNoiseSeeding, ReseedDrawsFromTheProcessWideGeneratorAndLeavesItAdvanced)
{
	// The generator's values 0..32767 fall into 256 runs of 128; the first draw of each value places it.
	// A negative seed reaches the generator as its unsigned bits.
	struct FRow
	{
		int32 Seed;
		uint32 GeneratorSeed;
	};
	const FRow Rows[] = {{0, 0u}, {1, 1u}, {-1, 4294967295u}, {std::numeric_limits<int32>::min(), 2147483648u}, {987654321, 987654321u}};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Seed);
		FPlatformMath::SRand(Row.GeneratorSeed);
		FTable Expected{};
		std::array<bool, 256> Placed{};
		int32 Count = 0;
		while (Count < 256)
		{
			const int32 Value = FPlatformMath::Rand() / 128;
			if (!Placed[Value])
			{
				Placed[Value] = true;
				Expected[Count] = Expected[Count + 256] = (uint8)Value;
				++Count;
			}
		}
		const uint32 StateAfterDraws = FPlatformMath::GetRandState();
		const int32 NextDraw = FMath::Rand();

		FPlatformMath::SRand(12345u);
		Lib::setNoiseSeed(Row.Seed);
		EXPECT_EQ(Snapshot(), Expected);
		// Other users of the generator continue right after the reseed's last draw.
		EXPECT_EQ(FPlatformMath::GetRandState(), StateAfterDraws);
		EXPECT_EQ(FMath::Rand(), NextDraw);
	}
}
