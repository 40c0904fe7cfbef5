// The cost of one offscreen frame at 1280x720 of the default level, terrain window, items and HUD included.
#include <benchmark/benchmark.h>
#include "GameRenderer.h"
#include "Engine/ContentLoader.h"
#include "Engine/GameEngine.h"
#include "Engine/World.h"
#include "Misc/Paths.h"
#include "UObject/UObjectGlobals.h"

static void BM_RenderDefaultLevelFrame(benchmark::State& State)
{
	ProcessNewlyLoadedUObjects();
	FString Error;
	std::unique_ptr<FGameRenderer> Renderer = FGameRenderer::CreateOffscreen(1280, 720, Error);
	if (!Renderer)
	{
		State.SkipWithError(TCHAR_TO_UTF8(*Error));
		return;
	}
	FContentLoader::Initialize(FPaths::ProjectContentDir());
	UGameEngine* Engine = NewObject<UGameEngine>();
	Engine->AddToRoot();
	Engine->Init();
	if (!Engine->LoadDefaultMap())
	{
		State.SkipWithError("the default map does not load");
		return;
	}
	UWorld* World = Engine->GetGameWorld();
	for (int32 i = 0; i < 120; ++i)
	{
		World->Tick(1.f / 60.f);
	}
	// The first frame uploads the chunks; the measured ones draw what is already on the GPU.
	Renderer->RenderWorld(World);
	for (auto _ : State)
	{
		Renderer->RenderWorld(World);
	}
	State.counters["Sections"] = double(Renderer->GetNumCachedSections());
	Renderer.reset();
	Engine->Shutdown();
	Engine->RemoveFromRoot();
	CollectGarbage();
}
BENCHMARK(BM_RenderDefaultLevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
