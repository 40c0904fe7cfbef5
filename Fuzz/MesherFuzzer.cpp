// Fuzz target: AChunk's hex-prism mesher on an arbitrary voxel array of any int values.
//
// Input, for the chunk's 34 x 34 x 60 array (index x + 34 * (y + 34 * z)), in one of two forms chosen by the
// first byte. Even: the rest is little-endian int32 values repeated to fill the array (none: all air). Odd: an
// int32 that fills the array, then records of a uint32 index (taken modulo the size) and the int32 value there.
// Repeated values make big meshes from a few bytes; records reach single cells, such as the top level and the
// border ring, and keep most inputs quick to mesh.
#include "FuzzSupport.h"
#include "Terrain/Chunk.h"
#include "Engine/ContentLoader.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "PhysicsScene.h"
#include <cmath>

namespace
{
	AChunk* Chunk = nullptr;

	// Faces a solid inner voxel gets, counted directly from the array: a top face (seven vertices) when the
	// level above exists and is air, and a side (four) for every side neighbour that is air. Values of 1 and
	// more are solid.
	int64_t ExpectedVertexCount(const TArray<int32>& Voxels, int32 N, int32 H)
	{
		static const int32 SideSteps[6][2] = {{0, 1}, {0, -1}, {1, 0}, {1, -1}, {-1, 0}, {-1, -1}};
		const auto Solid = [&](int32 X, int32 Y, int32 Z) { return Voxels[X + N * (Y + N * Z)] >= 1; };
		int64_t Count = 0;
		for (int32 X = 1; X < N - 1; ++X)
		{
			// Columns alternate, starting with the unshifted one at x = 1; the diagonal neighbours of a shifted
			// column lie one row further on.
			const int32 Parity = (X - 1) % 2;
			for (int32 Y = 1; Y < N - 1; ++Y)
			{
				for (int32 Z = 0; Z < H; ++Z)
				{
					if (!Solid(X, Y, Z))
					{
						continue;
					}
					if (Z + 1 < H && !Solid(X, Y, Z + 1))
					{
						Count += 7;
					}
					for (int32 Side = 0; Side < 6; ++Side)
					{
						const int32 Dx = SideSteps[Side][0];
						const int32 Dy = SideSteps[Side][1] + (Dx != 0 ? Parity : 0);
						Count += Solid(X + Dx, Y + Dy, Z) ? 0 : 4;
					}
				}
			}
		}
		return Count;
	}

	void CheckSection(const FTileSections& Section, const AChunk& Meshed)
	{
		const int32 Vertices = Section.Vertices.Num();
		ZARN_FUZZ_CHECK(Section.VertexCount == Vertices, "VertexCount %d for %d vertices", Section.VertexCount, Vertices);
		ZARN_FUZZ_CHECK(Section.Normals.Num() == Vertices && Section.UV0.Num() == Vertices && Section.VertexColors.Num() == Vertices,
			"%d vertices but %d normals, %d UVs, %d colours", Vertices, Section.Normals.Num(), Section.UV0.Num(), Section.VertexColors.Num());
		ZARN_FUZZ_CHECK(Section.Triangles.Num() % 3 == 0, "%d triangle indices", Section.Triangles.Num());
		for (const int32 Index : Section.Triangles)
		{
			ZARN_FUZZ_CHECK(Index >= 0 && Index < Vertices, "triangle index %d with %d vertices", Index, Vertices);
		}
		// Every vertex lies on a corner of an inner column, between the floor and the ceiling.
		const float MaxX = (float)(3 * Meshed.TileRadius / 2 * (Meshed.ChunkSize - 2) + Meshed.TileRadius);
		const float MaxY = (float)(Meshed.TileRowPitch * (Meshed.ChunkSize - 1) + Meshed.HalfRowPitch);
		const float MaxZ = (float)(Meshed.ChunkHeight * Meshed.TileRadius);
		for (int32 i = 0; i < Vertices; ++i)
		{
			const FVector& V = Section.Vertices[i];
			ZARN_FUZZ_CHECK(V.X >= 0.f && V.X <= MaxX && V.Y >= 0.f && V.Y <= MaxY && V.Z >= 0.f && V.Z <= MaxZ, "vertex %d at (%g, %g, %g)", i, V.X,
				V.Y, V.Z);
			ZARN_FUZZ_CHECK(std::fabs(Section.Normals[i].Size() - 1.f) < 1e-6f, "normal %d is not of unit length", i);
		}
	}
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
	ZarnFuzz::SilenceLogEcho();
	ProcessNewlyLoadedUObjects();
	FContentLoader::Initialize(FPaths::ProjectContentDir());
	UGameInstance* GameInstance = NewObject<UGameInstance>();
	GameInstance->AddToRoot();
	UWorld* World = UWorld::CreateWorld(GameInstance);
	World->AddToRoot();
	Chunk = World->SpawnActor<AChunk>(FVector::ZeroVector, FRotator::ZeroRotator);
	ZARN_FUZZ_CHECK(Chunk != nullptr, "no chunk could be spawned");
	// The target is the mesher: cooking a collider for every input would spend the run in the physics
	// library. Unregistered, the mesh component keeps its sections without a body.
	World->GetPhysicsScene()->FlushPendingCooks();
	Chunk->GetChunkComponent()->UnregisterComponent();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const int32 N = Chunk->ChunkSize;
	const int32 H = Chunk->ChunkHeight;
	const int32 Count = N * N * H;
	TArray<int32>& Voxels = Chunk->Voxels;
	Voxels.SetNumUninitialized(Count);
	const bool bRecords = Size > 0 && (Data[0] & 1) != 0;
	const uint8_t* Rest = Size > 0 ? Data + 1 : Data;
	const size_t RestSize = Size > 0 ? Size - 1 : 0;
	if (bRecords)
	{
		ZarnFuzz::FInputReader Input(Rest, RestSize);
		const int32 Fill = Input.Read<int32>();
		for (int32 i = 0; i < Count; ++i)
		{
			Voxels[i] = Fill;
		}
		for (size_t Record = 0; Record < (RestSize > 4 ? (RestSize - 4) / 8 : 0); ++Record)
		{
			const uint32 Index = Input.Read<uint32>();
			Voxels[int32(Index % uint32(Count))] = Input.Read<int32>();
		}
	}
	else
	{
		const size_t Words = RestSize / sizeof(int32);
		for (int32 i = 0; i < Count; ++i)
		{
			int32 Value = 0;
			if (Words > 0)
			{
				std::memcpy(&Value, Rest + (size_t(i) % Words) * sizeof(int32), sizeof(int32));
			}
			Voxels[i] = Value;
		}
	}

	Chunk->Sections.Reset();
	Chunk->GenerateMesh();

	ZARN_FUZZ_CHECK(Chunk->Voxels.Num() == Count, "the mesher resized the voxels to %d", Chunk->Voxels.Num());
	ZARN_FUZZ_CHECK(Chunk->Sections.Num() == 1, "%d sections", Chunk->Sections.Num());
	const FTileSections& Section = Chunk->Sections[0];
	CheckSection(Section, *Chunk);
	const int64_t Expected = ExpectedVertexCount(Chunk->Voxels, N, H);
	ZARN_FUZZ_CHECK(Section.Vertices.Num() == Expected, "%d vertices where the voxels' exposed faces give %lld", Section.Vertices.Num(),
		(long long)Expected);

	// What the component holds is what the mesher made, unchanged (no index needed clamping).
	const UProceduralMeshComponent* Component = Chunk->GetChunkComponent();
	if (Section.Vertices.IsEmpty())
	{
		ZARN_FUZZ_CHECK(Component->GetNumSections() == 0, "an empty mesh left %d sections on the component", Component->GetNumSections());
	}
	else
	{
		const FProcMeshSection* Drawn = Component->GetProcMeshSection(0);
		ZARN_FUZZ_CHECK(Drawn != nullptr && Component->GetNumSections() == 1, "the component holds %d sections", Component->GetNumSections());
		ZARN_FUZZ_CHECK(Drawn->Vertices == Section.Vertices && Drawn->Triangles == Section.Triangles, "the component's section differs from the mesher's");
	}
	return 0;
}
