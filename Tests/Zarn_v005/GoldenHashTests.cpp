// Fixed hashes of what the terrain produces: noise values, height maps, voxels and mesh buffers. Any change to
// the hot code that alters a single bit of its output, in any build, changes one of these.
#include "ChunkWorldTestSupport.h"
#include <bit>

namespace
{
	// FNV-1a over raw bytes, so that -0 and +0, or two NaN payloads, hash apart.
	struct FHash
	{
		uint64 Value = 14695981039346656037ull;
		void Bytes(const void* Data, size_t Size)
		{
			const unsigned char* P = static_cast<const unsigned char*>(Data);
			for (size_t i = 0; i < Size; ++i)
			{
				Value = (Value ^ P[i]) * 1099511628211ull;
			}
		}
		void Float(float F) { Bytes(&F, sizeof(F)); }
		template <typename T>
		void Array(const TArray<T>& A)
		{
			const int32 Num = A.Num();
			Bytes(&Num, sizeof(Num));
			Bytes(A.GetData(), sizeof(T) * (size_t)Num);
		}
	};

	// A deterministic spread of inputs: mostly the terrain's range, then wide magnitudes, whole numbers and the
	// edges of the supported domain.
	struct FInputs
	{
		uint32 State = 12345u;
		uint32 Next()
		{
			State = State * 1664525u + 1013904223u;
			return State;
		}
		float Draw(int32 i)
		{
			const uint32 R = Next();
			switch (i % 8)
			{
			case 0: return (float)(int32)(R % 4001u) - 2000.f;
			case 1: return std::bit_cast<float>(R);
			case 2: return ((float)(R >> 8) / 16777216.f - 0.5f) * 1.0e7f;
			case 3: return ((float)(R >> 8) / 16777216.f - 0.5f) * 4.0e9f;
			default: return ((float)(R >> 8) / 16777216.f - 0.5f) * 200.f;
			}
		}
	};

	class TerrainGoldenHash : public FChunkWorldTest
	{
	};

	// Prints what to paste when an intended change of the output is made.
	void ExpectHash(const char* What, uint64 Actual, uint64 Expected)
	{
		EXPECT_EQ(Actual, Expected) << What << ": 0x" << std::hex << Actual << "ull";
	}
}

TEST_F(TerrainGoldenHash, NoiseOutputsOnTwelveThousandInputsHashToFixedValues)
{
	constexpr int32 Count = 12000;
	FInputs Inputs;
	FHash H1, H2, H3, H4, Ranged;
	for (int32 i = 0; i < Count; ++i)
	{
		const float X = Inputs.Draw(i);
		const float Y = Inputs.Draw(i + 1);
		const float Z = Inputs.Draw(i + 2);
		const float W = Inputs.Draw(i + 3);
		H1.Float(USimplexNoiseLibrary::SimplexNoise1D(X));
		H2.Float(USimplexNoiseLibrary::SimplexNoise2D(X, Y));
		H3.Float(USimplexNoiseLibrary::SimplexNoise3D(X, Y, Z));
		H4.Float(USimplexNoiseLibrary::SimplexNoise4D(X, Y, Z, W));
		Ranged.Float(USimplexNoiseLibrary::SimplexNoiseInRange2D(X, Y, -3.f, 5.f));
		Ranged.Float(USimplexNoiseLibrary::SimplexNoiseScaled3D(X, Y, Z, 7.f));
	}
	ExpectHash("1D", H1.Value, 0xc64c82a6bcb86c3eull);
	ExpectHash("2D", H2.Value, 0x1382fcd31f2e6d66ull);
	ExpectHash("3D", H3.Value, 0xcd5bc4ff7ae9a934ull);
	ExpectHash("4D", H4.Value, 0x5c8571530209c00cull);
	ExpectHash("ranged and scaled", Ranged.Value, 0x39586cdbdf512648ull);
}

TEST_F(TerrainGoldenHash, SixtyFourChunksAroundTheOriginHashToFixedValues)
{
	FHash Heights, Voxels, Sections, Uploaded;
	int32 Chunks = 0;
	for (int32 Cy = -4; Cy < 4; ++Cy)
	{
		for (int32 Cx = -4; Cx < 4; ++Cx)
		{
			AChunk* Chunk = Spawn(1728.f * (float)Cx, 1984.f * (float)Cy);
			ASSERT_NE(Chunk, nullptr);
			Heights.Array(Chunk->HeightMap);
			Voxels.Array(Chunk->Voxels);
			for (const FTileSections& Section : Chunk->Sections)
			{
				Sections.Bytes(&Section.VertexCount, sizeof(Section.VertexCount));
				Sections.Array(Section.Vertices);
				Sections.Array(Section.Triangles);
				Sections.Array(Section.Normals);
				Sections.Array(Section.UV0);
				Sections.Array(Section.VertexColors);
				Sections.Array(Section.Tangents);
			}
			const UProceduralMeshComponent* Component = Chunk->GetChunkComponent();
			for (int32 i = 0; i < Component->GetNumSections(); ++i)
			{
				const FProcMeshSection* Section = Component->GetProcMeshSection(i);
				Uploaded.Array(Section->Vertices);
				Uploaded.Array(Section->Triangles);
				Uploaded.Array(Section->Normals);
				Uploaded.Array(Section->UV0);
				Uploaded.Array(Section->VertexColors);
			}
			Chunk->Destroy();
			++Chunks;
		}
	}
	EXPECT_EQ(Chunks, 64);
	ExpectHash("height maps", Heights.Value, 0xd19b53a5031bf68aull);
	ExpectHash("voxels", Voxels.Value, 0x1595c74323c03af8ull);
	ExpectHash("chunk sections", Sections.Value, 0xdb1672a6106616feull);
	ExpectHash("uploaded sections", Uploaded.Value, 0x25aba141c7ec553aull);
}
