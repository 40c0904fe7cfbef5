// Cost of building one chunk, step by step: height map, voxel fill, mesh build with its upload to the
// component (the upload builds the collider too), the upload alone, the collider alone, and the whole spawn. Chunks walk an 11 x 11 window, as streaming does.
#include <benchmark/benchmark.h>
#include "Terrain/Chunk.h"
#include "Engine/ContentLoader.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Misc/OutputDeviceRedirector.h"

namespace
{
	// One world with one constructed chunk, for the steps to be run on again and again.
	struct FTerrainFixture
	{
		UGameInstance* GameInstance = nullptr;
		UWorld* World = nullptr;
		AChunk* Chunk = nullptr;

		FTerrainFixture()
		{
			// Content first, as the game starts: the chunk's class default finds its material.
			FContentLoader::Initialize();
			ProcessNewlyLoadedUObjects();
			GameInstance = NewObject<UGameInstance>();
			GameInstance->AddToRoot();
			World = UWorld::CreateWorld(GameInstance);
			Chunk = World->SpawnActor<AChunk>(FVector::ZeroVector, FRotator::ZeroRotator);
		}
	};

	FTerrainFixture& Fixture()
	{
		static FTerrainFixture Instance;
		return Instance;
	}

	void MoveTo(AChunk* Chunk, int32 Step)
	{
		Chunk->ChunkX = Step % 11 - 5;
		Chunk->ChunkY = (Step / 11) % 11 - 5;
	}

	void HeightMap(benchmark::State& State)
	{
		AChunk* Chunk = Fixture().Chunk;
		int32 Step = 0;
		for (auto _ : State)
		{
			MoveTo(Chunk, Step++);
			Chunk->GenerateHeightMap();
			benchmark::DoNotOptimize(Chunk->HeightMap.GetData());
		}
	}

	void VoxelFill(benchmark::State& State)
	{
		AChunk* Chunk = Fixture().Chunk;
		MoveTo(Chunk, 0);
		Chunk->GenerateHeightMap();
		for (auto _ : State)
		{
			Chunk->FillVoxels();
			benchmark::DoNotOptimize(Chunk->Voxels.GetData());
		}
	}

	// The walk over the voxels plus the upload; each run starts from fresh section buffers, as a new chunk does.
	void MeshBuildAndUpload(benchmark::State& State)
	{
		AChunk* Chunk = Fixture().Chunk;
		MoveTo(Chunk, 0);
		Chunk->GenerateHeightMap();
		Chunk->FillVoxels();
		int64 Vertices = 0;
		for (auto _ : State)
		{
			Chunk->Sections.Reset();
			Chunk->GenerateMesh();
			Vertices += Chunk->Sections[0].Vertices.Num();
		}
		State.counters["vertices"] = benchmark::Counter(double(Vertices), benchmark::Counter::kAvgIterations);
	}

	void UploadOnly(benchmark::State& State)
	{
		AChunk* Chunk = Fixture().Chunk;
		const FTileSections& Section = Chunk->Sections[0];
		UProceduralMeshComponent* Mesh = Chunk->GetChunkComponent();
		const TArray<FVector2D> NoUVs;
		for (auto _ : State)
		{
			Mesh->ClearAllMeshSections();
			Mesh->CreateMeshSection(0, Section.Vertices, Section.Triangles, Section.Normals, Section.UV0, NoUVs, NoUVs, NoUVs,
				Section.VertexColors, Section.Tangents, true);
			Mesh->SetMaterial(0, Chunk->Material);
		}
	}

	// The static triangle-mesh collider of one chunk's section, rebuilt from the component's copy.
	void CollisionBuild(benchmark::State& State)
	{
		UProceduralMeshComponent* Mesh = Fixture().Chunk->GetChunkComponent();
		for (auto _ : State)
		{
			Mesh->RecreatePhysicsState();
		}
	}

	void SpawnChunk(benchmark::State& State)
	{
		UWorld* World = Fixture().World;
		int32 Step = 0;
		for (auto _ : State)
		{
			const FVector Location(1728.f * float(Step % 11 - 5), 1984.f * float((Step / 11) % 11 - 5), 0.f);
			++Step;
			AChunk* Chunk = World->SpawnActor<AChunk>(Location, FRotator::ZeroRotator);
			benchmark::DoNotOptimize(Chunk);
			State.PauseTiming();
			Chunk->Destroy();
			CollectGarbage();
			State.ResumeTiming();
		}
	}
}

BENCHMARK(HeightMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(VoxelFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(MeshBuildAndUpload)->Unit(benchmark::kMicrosecond);
BENCHMARK(UploadOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(CollisionBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(SpawnChunk)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
