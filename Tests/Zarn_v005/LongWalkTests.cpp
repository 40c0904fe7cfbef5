// The running game with the default content: the character walks the terrain and the window follows it.
#include <gtest/gtest.h>
#include "Terrain/Chunk.h"
#include "Terrain/Seed.h"
#include "Engine/CollisionTypes.h"
#include "Engine/ContentLoader.h"
#include "Engine/GameEngine.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/Pawn.h"
#include "Misc/Paths.h"

// Starts the engine with the project's default content, lets the chunk window fill, then holds W
// for 1200 fixed frames while checking the ground and the number of live chunks. The content
// loader is set up before the engine loads its map. The engine stays rooted until after its
// shutdown, so garbage collection can't take it during the run.
TEST(WalkingTheTerrain, TwentySecondsForwardStaysOnTheSurfaceAndTheWindowFollows)
{
	constexpr float Frame = 1.f / 60.f;
	FContentLoader::Initialize(FPaths::ProjectContentDir());
	UGameEngine* Engine = NewObject<UGameEngine>();
	Engine->AddToRoot();
	Engine->Init();
	ASSERT_TRUE(Engine->LoadDefaultMap());
	UWorld* World = Engine->GetGameWorld();
	APlayerController* Controller = World->GetFirstPlayerController();
	APawn* Pawn = Controller->GetPawn();
	ASSERT_NE(Pawn, nullptr);
	TActorIterator<ASeed> SeedIt(World);
	ASSERT_TRUE(bool(SeedIt)) << "the default level has its seed";
	ASeed* Seed = *SeedIt;
	// Counts non-null entries only, since the collection can hold nulls and its size would then be
	// too high.
	auto LiveChunks = [Seed] {
		int32 Count = 0;
		for (AChunk* Chunk : Seed->GetChunkCollection())
		{
			Count += Chunk ? 1 : 0;
		}
		return Count;
	};
	for (int32 i = 0; i < 240; ++i)
	{
		Engine->Tick(Frame);
	}
	ASSERT_EQ(LiveChunks(), 121);
	const FVector Start = Pawn->GetActorLocation();

	Controller->InputKey(TEXT("W"), IE_Pressed);
	int32 MostChunks = 0;
	for (int32 i = 0; i < 20 * 60; ++i)
	{
		// A jump now and then takes the character over the steps it can't climb.
		if (i % 30 == 0)
		{
			Controller->InputKey(TEXT("SpaceBar"), IE_Pressed);
		}
		// Releasing one frame after the press, at frames 1, 31, 61 and so on, makes each later
		// press a new one.
		if (i % 30 == 1)
		{
			Controller->InputKey(TEXT("SpaceBar"), IE_Released);
		}
		Engine->Tick(Frame);
		// Sampled after every tick, because a peak may last a single frame.
		MostChunks = FMath::Max(MostChunks, LiveChunks());
		if (i % 20 == 0)
		{
			const FVector Here = Pawn->GetActorLocation();
			FHitResult Ground;
			ASSERT_TRUE(World->LineTraceSingleByChannel(Ground, Here, Here - FVector(0.f, 0.f, 3000.f), ECC_Visibility))
				<< "frame " << i << ": the terrain is right below the character at " << *Here.ToString();
		}
	}
	const FVector End = Pawn->GetActorLocation();
	EXPECT_GT(End.X - Start.X, 3000.f) << "it made its way forward";
	EXPECT_LE(MostChunks, 121 + 11) << "never more than the window plus one tick's spawns";
	// Truncation gives the player's chunk only for X from 0 up: 4000 / 1728 is 2.3, so chunk 2. A
	// negative X would need one less.
	EXPECT_EQ(Seed->PlayerChunkX, (int32)(End.X / 1728.f));
	for (AChunk* Chunk : Seed->GetChunkCollection())
	{
		if (Chunk)
		{
			EXPECT_LE(FMath::Abs(Chunk->ChunkX - Seed->PlayerChunkX), 5) << "chunks behind are gone";
		}
	}
	Engine->Shutdown();
	Engine->RemoveFromRoot();
	CollectGarbage();
}
