// Chunk streaming with explicit frame deltas: the window fills one chunk per column per tick, follows the
// player across chunk borders and removes what falls outside it.
#include <gtest/gtest.h>
#include "GameTestSupport.h"
#include "Terrain/Chunk.h"
#include "Terrain/Seed.h"
#include "Engine/ContentLoader.h"
#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Misc/Paths.h"

namespace
{
	// Gives each test a fresh world with one seed at the origin and no player yet. Play starts
	// only when the test asks for it, so the seed can also be watched without a pawn.
	class SeedTest : public FGameTest
	{
	protected:
		void SetUp() override
		{
			FGameTest::SetUp();
			CreateWorld();
			Seed = World->SpawnActor<ASeed>(FVector::ZeroVector, FRotator::ZeroRotator);
		}
		APawn* StartPlay()
		{
			// The base class must be named: this method hides the base one, and an unqualified
			// call would look only at the version without parameters.
			return FGameTest::StartPlay(AGameModeBase::StaticClass(), nullptr, ADefaultPawn::StaticClass())->GetPawn();
		}
		int32 LiveChunks() const
		{
			int32 Count = 0;
			for (AChunk* Chunk : Seed->GetChunkCollection())
			{
				Count += Chunk ? 1 : 0;
			}
			return Count;
		}
		// Finds a cell by chunk coordinates and ignores duplicates. Only together with a live
		// count of 121 does finding all 121 cells prove that each is filled once.
		bool Has(int32 X, int32 Y) const
		{
			for (AChunk* Chunk : Seed->GetChunkCollection())
			{
				if (Chunk && Chunk->ChunkX == X && Chunk->ChunkY == Y)
				{
					return true;
				}
			}
			return false;
		}
		ASeed* Seed = nullptr;
	};
}

TEST(SeedReflection, TheCollectionIsShownReadOnly)
{
	UClass* Class = ASeed::StaticClass();
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/Zarn_v005.Seed")), Class);
	EXPECT_EQ(Class->GetConfigName(), FName(TEXT("Engine")));
	ASSERT_EQ(Class->GetOwnedProperties().Num(), 1);
	FArrayProperty* Collection = CastField<FArrayProperty>(Class->GetOwnedProperties()[0]);
	ASSERT_NE(Collection, nullptr);
	EXPECT_EQ(Collection->GetName(), TEXT("ChunkCollection"));
	EXPECT_EQ(Collection->PropertyFlags, EPropertyFlags(CPF_Edit | CPF_EditConst | CPF_Protected | CPF_NativeAccessSpecifierProtected));
	EXPECT_EQ(Collection->Inner->PropertyFlags, CPF_EditConst);
	EXPECT_EQ(CastField<FObjectProperty>(Collection->Inner)->PropertyClass, AChunk::StaticClass());
	// These values are read straight from the default object, as the class has a single reflected
	// property and it is the collection.
	const ASeed* Defaults = GetDefault<ASeed>();
	EXPECT_EQ(Defaults->ChunkWorldSizeX, 1728);
	EXPECT_EQ(Defaults->ChunkWorldSizeY, 1984);
	EXPECT_EQ(Defaults->RenderDistance, 5);
	EXPECT_TRUE(Defaults->PrimaryActorTick.bCanEverTick);
}

TEST_F(SeedTest, WithoutAPawnNothingIsSpawnedOrDestroyed)
{
	// Starts the world without a player, so the seed ticks with no pawn to follow.
	World->BeginPlay();
	Tick(3);
	EXPECT_EQ(Seed->GetChunkCollection().Num(), 0);
	APawn* Pawn = StartPlay();
	Tick();
	EXPECT_EQ(LiveChunks(), 11);
	Pawn->Destroy();
	Tick(3);
	EXPECT_EQ(LiveChunks(), 11) << "the pawn is gone: the window stays as it was";
}

TEST_F(SeedTest, ThePlayersChunkFloorsNegativeCoordinatesAndTruncatesTheRest)
{
	APawn* Pawn = StartPlay();
	struct FCase { float X; int32 Expected; };
	// The rule is to truncate towards zero, then subtract one from any negative coordinate. So
	// -3500 / 1728 = -2.03 becomes -2 and then -3, and -1728 becomes -1 and then -2.
	const FCase Cases[] = {{-0.5f, -1}, {-1728.f, -2}, {0.f, 0}, {1727.9f, 0}, {-3500.f, -3}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.X);
		Pawn->SetActorLocation(FVector(Case.X, Case.X, 0.f));
		Tick();
		EXPECT_EQ(Seed->PlayerChunkX, Case.Expected);
		// Y follows the same rule with its own chunk size. At -1728 the quotient is -0.87, which
		// gives -1 where X gives -2, so mixing up the two sizes would show.
		EXPECT_EQ(Seed->PlayerChunkY, (int32)(Case.X / 1984.f) - (Case.X < 0.f ? 1 : 0));
	}
}

TEST_F(SeedTest, TheWindowFillsFollowsThePlayerAndRemovesWhatItLeaves)
{
	APawn* Pawn = StartPlay();
	Pawn->SetActorLocation(FVector(100.f, 100.f, 0.f));
	Tick();
	ASSERT_EQ(Seed->GetChunkCollection().Num(), 11) << "the first row, one chunk per window column";
	for (int32 i = 0; i < 11; ++i)
	{
		const AChunk* Chunk = Seed->GetChunkCollection()[i];
		// Compared with zero tolerance. The first row lies at Y = -5 * 1984 = -9920, and X runs
		// from -8640 to 8640 in steps of 1728.
		EXPECT_TRUE(Chunk->GetActorLocation().Equals(FVector((i - 5) * 1728.f, -9920.f, 0.f), 0.f)) << "in order of X";
	}
	// Ten more ticks add 11 chunks each to the first row: 11 + 110 = 121.
	Tick(10);
	EXPECT_EQ(LiveChunks(), 121);
	Tick(3);
	EXPECT_EQ(Seed->GetChunkCollection().Num(), 121) << "a full window spawns and destroys nothing";
	for (int32 X = -5; X <= 5; ++X)
	{
		for (int32 Y = -5; Y <= 5; ++Y)
		{
			EXPECT_TRUE(Has(X, Y)) << X << "," << Y;
		}
	}

	// Across a column border: the column behind goes at once, the new one comes one chunk per tick.
	Pawn->SetActorLocation(FVector(1800.f, 100.f, 0.f));
	// 1800 / 1728 puts the player in chunk column 1, so the window spans -4 to 6. Column -5 loses
	// its 11 chunks and column 6 gains its first: 121 - 11 + 1 = 111.
	Tick();
	EXPECT_EQ(LiveChunks(), 111);
	for (int32 Y = -5; Y <= 5; ++Y)
	{
		EXPECT_FALSE(Has(-5, Y));
	}
	EXPECT_TRUE(Has(5, 0)) << "a chunk exactly 5 away stays";
	EXPECT_TRUE(Has(6, -5));
	EXPECT_FALSE(Has(6, -4));
	Tick(10);
	EXPECT_EQ(LiveChunks(), 121);

	// Across a row border: one missing cell in every window column, all filled in one tick.
	Pawn->SetActorLocation(FVector(1800.f, 2000.f, 0.f));
	// 2000 / 1984 moves the player to row 1. Row -5 goes and row 6 arrives within the same tick:
	// 121 - 11 + 11 = 121.
	Tick();
	EXPECT_EQ(LiveChunks(), 121);
	for (int32 X = -4; X <= 6; ++X)
	{
		EXPECT_TRUE(Has(X, 6));
		EXPECT_FALSE(Has(X, -5));
	}

	// A chunk destroyed by something else leaves a null entry that is skipped, and its cell is filled again.
	AChunk* Victim = nullptr;
	for (AChunk* Chunk : Seed->GetChunkCollection())
	{
		if (Chunk && Chunk->ChunkX == 0 && Chunk->ChunkY == 0)
		{
			Victim = Chunk;
		}
	}
	ASSERT_NE(Victim, nullptr);
	Victim->K2_DestroyActor();
	// The collection is what turns the reflected reference to the destroyed chunk into null, so it
	// must run before the counts below.
	CollectGarbage();
	// Still 121 after two border crossings: entries of chunks the seed removed itself have left
	// the array, and only this one remains as a null.
	EXPECT_EQ(Seed->GetChunkCollection().Num(), 121);
	EXPECT_EQ(LiveChunks(), 120);
	Tick();
	EXPECT_EQ(LiveChunks(), 121);
	EXPECT_TRUE(Has(0, 0));
	// The replacement is added as a new entry and doesn't reuse the null one: 121 + 1 = 122, of
	// which 121 are live.
	EXPECT_EQ(Seed->GetChunkCollection().Num(), 122) << "the null entry stays";
}
