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
			ProcessNewlyLoadedUObjects();
			FContentLoader::Initialize();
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
		if (++Since == 20)
		{
			CollectGarbage();
			Since = 0;
		}
		State.ResumeTiming();
		F.World->Tick(1.f / 60.f);
	}
}
BENCHMARK(TickSpawningARow)->Unit(benchmark::kMillisecond);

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
