// Benchmarks of the physics scene: building a terrain chunk's collision, and stepping a pile of resting crates.
#include "PhysicsScene.h"
#include "PhysicsTestSupport.h"

#include <benchmark/benchmark.h>

namespace
{
	// About 13,000 triangles, the size of a terrain chunk: 27 x 27 hex columns of 18 triangles, with
	// uneven heights so the tree has real depth.
	const FTestMesh& TerrainChunk()
	{
		static const FTestMesh Mesh = MakeHexChunk(0, 27, 27, 50.f, -200.f, [](int32 Column, int32 Row)
		{
			return float(((Column * 7 + Row * 13) % 5)) * 12.f;
		});
		return Mesh;
	}

	void BM_CookTriangleMesh(benchmark::State& State)
	{
		const FTestMesh& Mesh = TerrainChunk();
		for (auto _ : State)
		{
			FPhysicsCookedTriangleMeshPtr Cooked = CookTriangleMesh(Mesh.Vertices, Mesh.Triangles);
			benchmark::DoNotOptimize(Cooked.Get());
			// Freeing is not cooking: keep it out of the figure, as the other benchmarks do.
			State.PauseTiming();
			Cooked.Reset();
			State.ResumeTiming();
		}
		State.counters["triangles"] = double(Mesh.Triangles.Num() / 3);
	}
	BENCHMARK(BM_CookTriangleMesh)->Unit(benchmark::kMillisecond);

	void BM_CookAndAddTriangleMesh(benchmark::State& State)
	{
		const FTestMesh& Mesh = TerrainChunk();
		FPhysicsScene Scene;
		for (auto _ : State)
		{
			const FPhysicsBodyHandle Chunk = Scene.CreateStaticTriangleMesh(FTransform::Identity, Mesh.Vertices, Mesh.Triangles);
			benchmark::DoNotOptimize(Chunk);
			State.PauseTiming();
			Scene.DestroyBody(Chunk);
			State.ResumeTiming();
		}
		State.counters["triangles"] = double(Mesh.Triangles.Num() / 3);
	}
	BENCHMARK(BM_CookAndAddTriangleMesh)->Unit(benchmark::kMillisecond);

	void BM_AddCookedTriangleMesh(benchmark::State& State)
	{
		const FTestMesh& Mesh = TerrainChunk();
		const FPhysicsCookedTriangleMeshPtr Cooked = CookTriangleMesh(Mesh.Vertices, Mesh.Triangles);
		FPhysicsScene Scene;
		for (auto _ : State)
		{
			const FPhysicsBodyHandle Chunk = Scene.CreateStaticTriangleMeshFromCooked(FTransform::Identity, Cooked);
			benchmark::DoNotOptimize(Chunk);
			State.PauseTiming();
			Scene.DestroyBody(Chunk);
			State.ResumeTiming();
		}
	}
	BENCHMARK(BM_AddCookedTriangleMesh)->Unit(benchmark::kMicrosecond);

	// One 60 Hz frame (two substeps) of 50 crates resting on a floor, either settled (asleep, the common
	// case) or kept awake, on a triangle-mesh or a box floor.
	void StepFiftyCrates(benchmark::State& State, bool bKeepAwake, bool bMeshFloor)
	{
		FPhysicsScene Scene;
		if (bMeshFloor)
		{
			const FTestMesh Floor = MakeFlatGrid(-1000.f, -1000.f, 100.f, 20, 0.f);
			Scene.CreateStaticTriangleMesh(FTransform::Identity, Floor.Vertices, Floor.Triangles);
		}
		else
		{
			Scene.CreateStaticBox(FTransform(FVector(0.f, 0.f, -50.f)), FVector(1000.f, 1000.f, 50.f));
		}
		TArray<FPhysicsBodyHandle> Crates;
		for (int32 Index = 0; Index < 50; ++Index)
		{
			const FVector Location(float(Index % 10) * 80.f - 400.f, float(Index / 10) * 80.f - 200.f, 25.5f);
			Crates.Add(Scene.CreateDynamicBody(FTransform(Location), FPhysicsShape::MakeBox(FVector(25.f)), 20.f));
		}
		for (int32 Frame = 0; Frame < 300; ++Frame)
		{
			Scene.Step(1.f / 60.f);
		}
		for (auto _ : State)
		{
			if (bKeepAwake)
			{
				for (const FPhysicsBodyHandle Crate : Crates)
				{
					Scene.WakeUp(Crate);
				}
			}
			benchmark::DoNotOptimize(Scene.Step(1.f / 60.f));
		}
	}
	void BM_StepFiftyRestingCratesOnMesh(benchmark::State& State) { StepFiftyCrates(State, false, true); }
	void BM_StepFiftyRestingCratesOnMeshAwake(benchmark::State& State) { StepFiftyCrates(State, true, true); }
	void BM_StepFiftyRestingCratesOnBoxAwake(benchmark::State& State) { StepFiftyCrates(State, true, false); }
	BENCHMARK(BM_StepFiftyRestingCratesOnMesh)->Unit(benchmark::kMicrosecond);
	BENCHMARK(BM_StepFiftyRestingCratesOnMeshAwake)->Unit(benchmark::kMicrosecond);
	BENCHMARK(BM_StepFiftyRestingCratesOnBoxAwake)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_MAIN();
