// Cost of the streamer's tick: one that builds a new row of 11 chunks, and one with a full window and
// nothing to do. The player walks along Y, one chunk row per iteration.
#include <benchmark/benchmark.h>
#include "Terrain/Seed.h"
#include "Engine/ContentLoader.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "PhysicsScene.h"
#include <chrono>
#include <thread>

namespace
{
	struct FStreamingFixture
	{
		UGameInstance* GameInstance = nullptr;
		UWorld* World = nullptr;
		APawn* Pawn = nullptr;
		int32 Row = 0;

		FStreamingFixture()
		{
			// Content first, as the game starts: the chunk's class default finds its material.
			FContentLoader::Initialize();
			ProcessNewlyLoadedUObjects();
			GameInstance = NewObject<UGameInstance>();
			GameInstance->AddToRoot();
			GameInstance->CreateLocalPlayer();
			World = UWorld::CreateWorld(GameInstance);
			World->SpawnActor<ASeed>(FVector::ZeroVector, FRotator::ZeroRotator);
			AGameModeBase* GameMode = World->SetGameMode(AGameModeBase::StaticClass());
			GameMode->DefaultPawnClass = ADefaultPawn::StaticClass();
			APlayerController* Controller = GameMode->Login(GameInstance->GetFirstGamePlayer());
			GameMode->PostLogin(Controller);
			World->BeginPlay();
			Pawn = Controller->GetPawn();
			for (int32 i = 0; i < 11; ++i)
			{
				World->Tick(1.f / 60.f);
			}
			// Steady streaming, not a fresh process: a few dozen rows built and dropped (and collected) first,
			// so the heap holds the blocks a walking player's chunks come and go in.
			for (int32 i = 0; i < 40; ++i)
			{
				NextRow();
				World->Tick(1.f / 60.f);
				World->GetPhysicsScene()->FlushPendingCooks();
				if (i % 20 == 19)
				{
					CollectGarbage();
				}
			}
		}
		// Moves the player one chunk row on; the next tick builds the new row.
		void NextRow()
		{
			++Row;
			Pawn->SetActorLocation(FVector(100.f, 1984.f * Row + 100.f, 0.f));
		}
	};

	FStreamingFixture& Fixture()
	{
		static FStreamingFixture Instance;
		return Instance;
	}
}

static void TickSpawningARow(benchmark::State& State)
{
	FStreamingFixture& F = Fixture();
	int32 Since = 0;
	for (auto _ : State)
	{
		State.PauseTiming();
		// A walking player spends hundreds of frames on a row; the last row's colliders have long been
		// cooked and added by the time the next one is built.
		F.World->GetPhysicsScene()->FlushPendingCooks();
		F.NextRow();
		// The game collects every 600 frames, about every third row at a walking pace.
		if (++Since == 3)
		{
			CollectGarbage();
			Since = 0;
		}
		State.ResumeTiming();
		F.World->Tick(1.f / 60.f);
	}
}
BENCHMARK(TickSpawningARow)->Unit(benchmark::kMillisecond);

// The row's tick and the two after it, paced at 60 frames a second: the third adds whatever collider is still
// cooking (waiting for it if need be), so this is the game thread's whole cost of a row, colliders included.
// Each frame's own time is reported too.
static void ThreeFramesOfARow(benchmark::State& State)
{
	FStreamingFixture& F = Fixture();
	const auto Pace = [&State] {
		State.PauseTiming();
		std::this_thread::sleep_for(std::chrono::microseconds(16667));
		State.ResumeTiming();
	};
	double Ms[3] = {0.0, 0.0, 0.0};
	int32 Rows = 0;
	for (auto _ : State)
	{
		State.PauseTiming();
		// The game collects every 600 frames, about every third row at a walking pace.
		if (++Rows % 3 == 0)
		{
			CollectGarbage();
		}
		F.NextRow();
		State.ResumeTiming();
		for (int32 Frame = 0; Frame < 3; ++Frame)
		{
			if (Frame > 0)
			{
				Pace();
			}
			const auto Start = std::chrono::steady_clock::now();
			F.World->Tick(1.f / 60.f);
			Ms[Frame] += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
		}
	}
	// Milliseconds of each of the three frames, on average.
	for (int32 Frame = 0; Frame < 3; ++Frame)
	{
		State.counters["frame" + std::to_string(Frame + 1) + "_ms"] = benchmark::Counter(Ms[Frame], benchmark::Counter::kAvgIterations);
	}
}
BENCHMARK(ThreeFramesOfARow)->Unit(benchmark::kMillisecond);

// The collection the game runs every 600 frames, after three rows of chunks have gone.
static void CollectAfterThreeRows(benchmark::State& State)
{
	FStreamingFixture& F = Fixture();
	for (auto _ : State)
	{
		State.PauseTiming();
		for (int32 Row = 0; Row < 3; ++Row)
		{
			F.NextRow();
			F.World->Tick(1.f / 60.f);
			F.World->GetPhysicsScene()->FlushPendingCooks();
		}
		State.ResumeTiming();
		CollectGarbage();
	}
}
BENCHMARK(CollectAfterThreeRows)->Unit(benchmark::kMillisecond);

static void TickFullWindow(benchmark::State& State)
{
	FStreamingFixture& F = Fixture();
	F.World->Tick(1.f / 60.f);
	F.World->GetPhysicsScene()->FlushPendingCooks();
	for (auto _ : State)
	{
		F.World->Tick(1.f / 60.f);
	}
}
BENCHMARK(TickFullWindow)->Unit(benchmark::kMicrosecond);
