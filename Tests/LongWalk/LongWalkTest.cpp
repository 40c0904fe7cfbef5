// A long headless walk over the default map: the chunk window, the object count, memory and footing over 20,000 frames.
#include <gtest/gtest.h>
#include "../Zarn_v005/GameTestSupport.h"
#include "Terrain/Chunk.h"
#include "Terrain/Seed.h"
#include "Engine/CollisionTypes.h"
#include "GameFramework/Pawn.h"
#include "UObject/UObjectArray.h"
#include <malloc.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace
{
	constexpr int32 Frames = 20000;
	// Forward only up to here, then forward while turning.
	constexpr int32 StraightFrames = 6000;
	// Each frame's mouse movement while circling: 0.2 degrees a frame after the controller's yaw scale, a full
	// circle in about 30 s, some 5,700 units across, which is more than three chunks.
	constexpr float TurnPerFrame = 0.08f;
	constexpr int32 FramesPerCircle = 1800;
	constexpr int32 FramesBetweenCollections = 250;
	constexpr int32 Window = 11 * 11;
	constexpr int32 SpawnsPerTick = 11;
	// The bottom of every terrain column: anything below has fallen through.
	constexpr float Floor = 0.f;

	// Kilobytes on one "Field:" line of /proc/self/status, or -1.
	int64 ReadStatusKb(const char* Field)
	{
		std::ifstream Status("/proc/self/status");
		std::string Line;
		const size_t Length = std::strlen(Field);
		while (std::getline(Status, Line))
		{
			if (Line.compare(0, Length, Field) == 0 && Line.size() > Length && Line[Length] == ':')
			{
				return std::stoll(Line.substr(Length + 1));
			}
		}
		return -1;
	}

	struct FMemoryFigures
	{
		int64 RssKb = -1;
		int64 PeakKb = -1;
	};
	// The allocator first hands back what it keeps free, so the resident figure is what the game holds (within
	// a percent from run to run) rather than how the worker threads' arenas happened to grow.
	FMemoryFigures ReadMemory()
	{
		malloc_trim(0);
		return FMemoryFigures{ReadStatusKb("VmRSS"), ReadStatusKb("VmHWM")};
	}

	bool IsChunk(const UObject* Object)
	{
		return Object->IsA(AChunk::StaticClass()) && !Object->HasAnyFlags(RF_ClassDefaultObject);
	}

	// A chunk or anything inside one.
	bool IsHeldByChunk(const UObject* Object)
	{
		for (const UObject* It = Object; It; It = It->GetOuter())
		{
			if (IsChunk(It))
			{
				return true;
			}
		}
		return false;
	}

	// Every AChunk the object array has held, by serial number (which no two objects share), so that chunks
	// are counted as they come and go whatever memory they reuse.
	class FChunkLedger
	{
	public:
		int32 Built = 0;
		int32 Destroyed = 0;

		// Takes this frame's object array; returns the chunks in memory that are not destroyed.
		int32 Update()
		{
			std::unordered_set<int32> Present;
			int32 Live = 0;
			ForEachObjectOfClass(AChunk::StaticClass(), [&](UObject* Object) {
				if (Object->HasAnyFlags(RF_ClassDefaultObject))
				{
					return;
				}
				const int32 Serial = GUObjectArray.ObjectToItem(Object)->SerialNumber;
				Present.insert(Serial);
				auto [It, bNew] = Known.try_emplace(Serial, false);
				Built += bNew ? 1 : 0;
				if (Object->IsPendingKill())
				{
					MarkDestroyed(It->second);
				}
				else
				{
					++Live;
				}
			});
			for (auto& [Serial, bDestroyed] : Known)
			{
				if (!Present.contains(Serial))
				{
					MarkDestroyed(bDestroyed);
				}
			}
			return Live;
		}

	private:
		void MarkDestroyed(bool& bDestroyed)
		{
			Destroyed += bDestroyed ? 0 : 1;
			bDestroyed = true;
		}
		std::unordered_map<int32, bool> Known;
	};

	// The live objects right after a collection: those of the chunks and all the others.
	struct FObjectCensus
	{
		int32 Live = 0;
		int32 HeldByChunks = 0;
		int32 Chunks = 0;
		int32 DestroyedChunks = 0;
		int32 Others() const { return Live - HeldByChunks; }
	};
	FObjectCensus TakeCensus()
	{
		FObjectCensus Census;
		Census.Live = GetNumLiveObjects();
		ForEachObjectOfClass(UObject::StaticClass(), [&](UObject* Object) {
			Census.HeldByChunks += IsHeldByChunk(Object) ? 1 : 0;
			if (IsChunk(Object))
			{
				(Object->IsPendingKill() ? Census.DestroyedChunks : Census.Chunks) += 1;
			}
		});
		return Census;
	}

	class LongWalkTest : public FGameTest
	{
	};
}

TEST_F(LongWalkTest, TwentyThousandFramesKeepTheChunkWindowTheObjectCountAndTheMemoryFlat)
{
	const auto WallStart = std::chrono::steady_clock::now();
	ASSERT_TRUE(Engine->LoadDefaultMap());
	World = Engine->GetGameWorld();
	APlayerController* Controller = World->GetFirstPlayerController();
	APawn* Pawn = Controller->GetPawn();
	ASSERT_NE(Pawn, nullptr);
	TActorIterator<ASeed> SeedIt(World);
	ASSERT_TRUE(bool(SeedIt)) << "the default level has its seed";
	ASeed* Seed = *SeedIt;
	const int32 LiveAtStart = GetNumLiveObjects();

	FChunkLedger Ledger;
	int32 MostChunks = 0;
	std::pair<int32, int32> Cell(Seed->PlayerChunkX, Seed->PlayerChunkY);
	int32 StraightCrossings = 0;
	int32 CircleCrossings = 0;
	std::set<std::pair<int32, int32>> CircleCells;
	FMemoryFigures At2000;
	FMemoryFigures At20000;
	// The level after the first circle, which every later collection must come back to exactly: the objects
	// outside chunks don't change, and each chunk holds as many as the first ones.
	bool bHaveSteady = false;
	FObjectCensus Steady;
	int32 ObjectsPerChunk = 0;
	FObjectCensus Last;

	Controller->InputKey(TEXT("W"), IE_Pressed);
	for (int32 Frame = 1; Frame <= Frames; ++Frame)
	{
		// A jump now and then takes the character over the steps it can't climb.
		if (Frame % 30 == 0)
		{
			Controller->InputKey(TEXT("SpaceBar"), IE_Pressed);
		}
		if (Frame % 30 == 1)
		{
			Controller->InputKey(TEXT("SpaceBar"), IE_Released);
		}
		const bool bCircling = Frame > StraightFrames;
		if (bCircling)
		{
			Controller->InputAxis(TEXT("MouseX"), TurnPerFrame);
		}
		Engine->Tick(FGameTest::Frame);

		const std::pair<int32, int32> Now(Seed->PlayerChunkX, Seed->PlayerChunkY);
		if (Now != Cell)
		{
			(bCircling ? CircleCrossings : StraightCrossings) += 1;
			Cell = Now;
		}
		if (bCircling)
		{
			CircleCells.insert(Now);
		}

		int32 InCollection = 0;
		std::set<std::pair<int32, int32>> Occupied;
		for (AChunk* Chunk : Seed->GetChunkCollection())
		{
			if (!Chunk)
			{
				continue;
			}
			++InCollection;
			ASSERT_TRUE(Occupied.emplace(Chunk->ChunkX, Chunk->ChunkY).second)
				<< "frame " << Frame << ": two chunks at " << Chunk->ChunkX << ", " << Chunk->ChunkY;
			ASSERT_LE(FMath::Abs(Chunk->ChunkX - Seed->PlayerChunkX), Seed->RenderDistance) << "frame " << Frame << ": a chunk left behind";
			ASSERT_LE(FMath::Abs(Chunk->ChunkY - Seed->PlayerChunkY), Seed->RenderDistance) << "frame " << Frame << ": a chunk left behind";
		}
		int32 InWorld = 0;
		for (TActorIterator<AChunk> It(World); It; ++It)
		{
			++InWorld;
		}
		const int32 InMemory = Ledger.Update();
		MostChunks = FMath::Max(MostChunks, FMath::Max(InCollection, FMath::Max(InWorld, InMemory)));
		ASSERT_LE(InCollection, Window + SpawnsPerTick) << "frame " << Frame;
		ASSERT_EQ(InWorld, InCollection) << "frame " << Frame << ": every chunk in the world is the seed's, and no destroyed one is";
		ASSERT_EQ(InMemory, InWorld) << "frame " << Frame << ": no live chunk outside the world";

		const FVector Where = Pawn->GetActorLocation();
		ASSERT_GT(Where.Z, Floor) << "frame " << Frame << ": fell through the terrain at " << *Where.ToString();
		if (Frame % 10 == 0)
		{
			// A chunk's collider below, however recently the chunk was built; items lying on it don't count.
			FCollisionQueryParams Params;
			Params.AddIgnoredActor(Pawn);
			FHitResult Ground;
			bool bOnChunk = false;
			const FVector Below(Where.X, Where.Y, Floor);
			for (int32 Try = 0; Try < 4 && !bOnChunk && World->LineTraceSingleByChannel(Ground, Where, Below, ECC_Visibility, Params); ++Try)
			{
				bOnChunk = Cast<AChunk>(Ground.Actor.Get()) != nullptr;
				Params.AddIgnoredActor(Ground.Actor.Get());
			}
			ASSERT_TRUE(bOnChunk) << "frame " << Frame << ": no terrain below " << *Where.ToString();
		}

		if (Frame % FramesBetweenCollections == 0)
		{
			CollectGarbage();
			Last = TakeCensus();
			ASSERT_EQ(Last.DestroyedChunks, 0) << "frame " << Frame << ": the collector freed every destroyed chunk";
			ASSERT_EQ(Last.Chunks, InWorld) << "frame " << Frame;
			if (!bHaveSteady && Frame >= StraightFrames + FramesPerCircle)
			{
				bHaveSteady = true;
				Steady = Last;
				ASSERT_GT(Steady.Chunks, 0);
				ObjectsPerChunk = Steady.HeldByChunks / Steady.Chunks;
				ASSERT_EQ(Steady.HeldByChunks, ObjectsPerChunk * Steady.Chunks) << "every chunk holds as many objects";
			}
			else if (bHaveSteady)
			{
				ASSERT_EQ(Last.Others(), Steady.Others()) << "frame " << Frame << ": objects outside the chunks pile up or vanish";
				ASSERT_EQ(Last.HeldByChunks, ObjectsPerChunk * Last.Chunks) << "frame " << Frame << ": a chunk's objects outlive it";
			}
			if (Frame == 2000)
			{
				At2000 = ReadMemory();
			}
			if (Frame == Frames)
			{
				At20000 = ReadMemory();
			}
		}
	}
	Controller->InputKey(TEXT("W"), IE_Released);

	const double WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - WallStart).count();
	const int32 LiveChunks = Ledger.Update();
	std::printf("[ LongWalk ] %d frames in %.1f s: %d chunk borders crossed walking straight, %d in circles over %d cells\n", Frames, WallSeconds,
		StraightCrossings, CircleCrossings, int32(CircleCells.size()));
	std::printf("[ LongWalk ] chunks built %d, destroyed %d, live at the end %d, most at once %d\n", Ledger.Built, Ledger.Destroyed, LiveChunks,
		MostChunks);
	std::printf("[ LongWalk ] live objects: %d at the start, %d steady after the first circle (%d outside chunks, %d per chunk), %d at the end\n",
		LiveAtStart, Steady.Live, Steady.Others(), ObjectsPerChunk, Last.Live);
	std::printf("[ LongWalk ] memory at frame 2000: RSS %lld kB, peak %lld kB; at frame %d: RSS %lld kB, peak %lld kB\n", (long long)At2000.RssKb,
		(long long)At2000.PeakKb, Frames, (long long)At20000.RssKb, (long long)At20000.PeakKb);

	EXPECT_GT(StraightCrossings, 20) << "the straight walk went a long way";
	EXPECT_GT(CircleCrossings, 30) << "the circles crossed chunk borders again and again";
	EXPECT_LT(int32(CircleCells.size()), CircleCrossings) << "the circles came back through chunks they had left";
	EXPECT_EQ(Ledger.Built - Ledger.Destroyed, LiveChunks);
	EXPECT_GT(Ledger.Destroyed, 0);
	ASSERT_TRUE(bHaveSteady);
	ASSERT_GT(At2000.RssKb, 0) << "/proc/self/status reads";
	// A quarter on top of the figure at frame 2,000 leaves room for a window of bigger chunks elsewhere on the
	// map (and, under AddressSanitizer, for its bounded quarantine, already full by then), not for a leak: some
	// 1,300 chunks of about 2 MB each are destroyed between the two readings.
	EXPECT_LE(At20000.RssKb, At2000.RssKb + At2000.RssKb / 4) << "memory stays flat";
}
