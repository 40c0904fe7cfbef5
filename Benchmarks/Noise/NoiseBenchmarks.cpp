// Cost of one noise sample over inputs shaped like the terrain's height map: a chunk of 34 x 34 tiles at a
// new chunk origin every iteration, the world tile coordinates scaled by the height map's factors.
#include <benchmark/benchmark.h>
#include "Noise/SimplexNoiseLibrary.h"
#include "PlainNoise2D.h"

namespace
{
	using Lib = USimplexNoiseLibrary;

	constexpr int32 ChunkSize = 34;
	constexpr int32 Stride = ChunkSize - 2;
	constexpr int32 SamplesPerChunk = ChunkSize * ChunkSize;

	// Walks the chunk origins of a streaming window, row by row, so consecutive chunks are neighbours.
	struct FChunkWalk
	{
		int32 Step = 0;
		void Next(int32& OutChunkX, int32& OutChunkY)
		{
			OutChunkX = Step % 11 - 5;
			OutChunkY = (Step / 11) % 11 - 5;
			++Step;
		}
	};

	// Runs Sample(wx, wy) for every tile of one chunk per iteration; wx and wy are the world tile coordinates,
	// and each call draws SamplesPerTile noise values.
	template <typename TSample>
	void RunChunks(benchmark::State& State, TSample Sample, int32 SamplesPerTile = 1)
	{
		FChunkWalk Walk;
		int64 Samples = 0;
		for (auto _ : State)
		{
			int32 ChunkX = 0, ChunkY = 0;
			Walk.Next(ChunkX, ChunkY);
			float Sum = 0.f;
			for (int32 X = 0; X < ChunkSize; ++X)
			{
				for (int32 Y = 0; Y < ChunkSize; ++Y)
				{
					const float Wx = (float)(Stride * ChunkX + X);
					const float Wy = (float)(Stride * ChunkY + Y);
					Sum += Sample(Wx, Wy);
				}
			}
			benchmark::DoNotOptimize(Sum);
			Samples += SamplesPerChunk * SamplesPerTile;
		}
		// Time per noise value, printed with its unit (e.g. "17.2ns").
		State.counters["per_sample"] = benchmark::Counter(double(Samples), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
		State.SetItemsProcessed(Samples);
	}

	void Noise1D(benchmark::State& State)
	{
		RunChunks(State, [](float Wx, float Wy) { return Lib::SimplexNoise1D(Wx * 0.01f + Wy * 0.05f); });
	}

	void Noise2D(benchmark::State& State)
	{
		RunChunks(State, [](float Wx, float Wy) { return Lib::SimplexNoise2D(Wx * 0.01f, Wy * 0.01f); });
	}

	// The same inputs through the plain scalar baseline, for the ratio.
	void Noise2DPlain(benchmark::State& State)
	{
		RunChunks(State, [](float Wx, float Wy) { return PlainNoise::Noise2D(Wx * 0.01f, Wy * 0.01f); });
	}

	void Noise3D(benchmark::State& State)
	{
		RunChunks(State, [](float Wx, float Wy) { return Lib::SimplexNoise3D(Wx * 0.01f, Wy * 0.01f, Wx * 0.004f); });
	}

	void Noise4D(benchmark::State& State)
	{
		RunChunks(State, [](float Wx, float Wy) { return Lib::SimplexNoise4D(Wx * 0.01f, Wy * 0.01f, Wx * 0.004f, Wy * 0.05f); });
	}

	// The height map's four samples per tile (the first two are identical by design).
	void HeightMapColumn(benchmark::State& State)
	{
		RunChunks(State, [](float Wx, float Wy) {
			const float A = Lib::SimplexNoise2D(Wx * 0.01f, Wy * 0.01f);
			const float B = Lib::SimplexNoise2D(Wx * 0.01f, Wy * 0.01f);
			const float C = Lib::SimplexNoise2D(Wx * 0.004f, Wy * 0.004f);
			const float D = Lib::SimplexNoise2D(Wx * 0.05f, Wy * 0.05f);
			return ((A + B) + C) + D;
		}, 4);
	}
}

BENCHMARK(Noise1D);
BENCHMARK(Noise2D);
BENCHMARK(Noise2DPlain);
BENCHMARK(Noise3D);
BENCHMARK(Noise4D);
BENCHMARK(HeightMapColumn);
BENCHMARK_MAIN();
