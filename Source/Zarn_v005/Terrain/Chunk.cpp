// The chunk's grid, construction, height map, voxel fill and hex-prism mesher.
#include "Terrain/Chunk.h"
#include "Terrain/HexGrid.h"
#include "Components/SceneComponent.h"
#include "Materials/MaterialInterface.h"
#include "Noise/SimplexNoiseLibrary.h"
#include "UObject/ConstructorHelpers.h"
#include <bit>
#include <cmath>

namespace
{
	// For the side faces, in the order they are appended: the hexagon edge they stand on, as corner numbers 1 to 6 in the
	// top face's order, and the normal they carry (the X axis of their side for the four slanted edges).
	struct FSideFace
	{
		int32 CornerA;
		int32 CornerB;
		FVector Normal;
	};
	const FSideFace SideFaces[6] = {
		{2, 3, FVector(0.f, 1.f, 0.f)},
		{5, 6, FVector(0.f, -1.f, 0.f)},
		{3, 4, FVector(1.f, 0.f, 0.f)},
		{4, 5, FVector(1.f, 0.f, 0.f)},
		{1, 2, FVector(-1.f, 0.f, 0.f)},
		{6, 1, FVector(-1.f, 0.f, 0.f)},
	};
}

AChunk::AChunk()
{
	ZarnHexGrid::InitConstants(*this);

	PrimaryActorTick.bCanEverTick = false;

	// Made by every construction, the class default included, so each chunk finds the material for itself.
	ConstructorHelpers::FObjectFinder<UMaterialInterface> MaterialFinder(TEXT("Material'/Game/_TESTS/MatTestDynamic.MatTestDynamic'"));
	Material = MaterialFinder.Object;
}

void AChunk::OnConstruction(const FTransform& Transform)
{
	ChunkSize += 2;

	const FVector Translation = Transform.GetTranslation();
	ChunkX = (int32)(Translation.X / (float)ChunkWorldSizeX);
	ChunkY = (int32)(Translation.Y / (float)ChunkWorldSizeY);

	USceneComponent* Root = NewObject<USceneComponent>(this, FName(*FString::Printf(TEXT("Chunk_%i_%i"), ChunkX, ChunkY)));
	RootComponent = Root;
	Root->SetWorldTransform(Transform);

	ChunkComponent = NewObject<UProceduralMeshComponent>(this, FName(TEXT("ProceduralMeshComponent")));
	ChunkComponent->RegisterComponent();
	// No socket of that name exists on a scene component: the mesh sits exactly at the root.
	ChunkComponent->AttachToComponent(Root, FAttachmentTransformRules(EAttachmentRule::KeepRelative, false), FName(TEXT("ProceduralMeshComponentSocet")));

	GenerateHeightMap();
	FillVoxels();
	GenerateMesh();
}

void AChunk::FillVoxels()
{
	Voxels.SetNumUninitialized(ChunkSize * ChunkSize * ChunkHeight);
	// Level by level, so the writes run along the array instead of striding across it.
	int32* Voxel = Voxels.GetData();
	const int32* const Heights = HeightMap.GetData();
	const int32 PlaneSize = ChunkSize * ChunkSize;
	for (int32 Z = 0; Z < ChunkHeight; ++Z)
	{
		for (int32 Column = 0; Column < PlaneSize; ++Column)
		{
			*Voxel++ = Z < Heights[Column] + 25 ? 1 : 0;
		}
	}
}

int32 AChunk::CombineHeightNoise(float A, float B, float C, float D)
{
	// Truncation after every step, not only at the end, is what gives the terrain its terraces.
	int32 Height = (int32)(4.f * A);
	Height = (int32)((float)Height + 8.f * B);
	Height = (int32)((float)Height + 16.f * C);
	const float ClampedD = D > 5.f ? 5.f : (D >= 0.f ? D : 0.f);
	Height = (int32)((float)Height + 4.f * ClampedD);
	return Height;
}

void AChunk::GenerateHeightMap()
{
	const int32 N = ChunkSize;
	HeightMap.SetNumUninitialized(N * N);
	for (int32 X = 0; X < N; ++X)
	{
		for (int32 Y = 0; Y < N; ++Y)
		{
			const float Wx = (float)((N - 2) * ChunkX + X);
			const float Wy = (float)((N - 2) * ChunkY + Y);
			const float A = USimplexNoiseLibrary::SimplexNoise2D(Wx * 0.01f, Wy * 0.01f);
			const float B = USimplexNoiseLibrary::SimplexNoise2D(Wx * 0.01f, Wy * 0.01f);
			const float C = USimplexNoiseLibrary::SimplexNoise2D(Wx * 0.004f, Wy * 0.004f);
			const float D = USimplexNoiseLibrary::SimplexNoise2D(Wx * 0.05f, Wy * 0.05f);
			HeightMap[X + N * Y] = CombineHeightNoise(A, B, C, D);
		}
	}
}

void AChunk::GenerateMesh()
{
	if (Sections.IsEmpty())
	{
		Sections.AddDefaulted();
	}
	else if (Sections.Num() > 1)
	{
		Sections.RemoveAt(1, Sections.Num() - 1, true);
	}
	// Only one section exists; a solid value naming a further one is drawn into it, so that a solid voxel never
	// leaves a hole its solid-seeing neighbours don't cover.
	FTileSections& Section = Sections[0];

	const int32 N = ChunkSize;
	const int32 H = ChunkHeight;
	const int32 R = TileRadius;
	const int32 Half = TileHalfRadius;
	const int32 Q = HalfRowPitch;
	const int32 ColumnPitch = 3 * TileRadius / 2;

	// Every column as one word, bit z set where level z is solid, so that a column's faces come out of a few
	// bit operations on it and its neighbours instead of a walk that strides across the whole array.
	TArray<uint64> Columns;
	if (N > 2 && H > 0)
	{
		checkf(H < 64, TEXT("A chunk of %i levels: columns hold at most 63"), H);
		checkf(Voxels.Num() >= N * N * H, TEXT("%i voxels for a chunk of %i x %i x %i"), Voxels.Num(), N, N, H);
		const int32 PlaneSize = N * N;
		Columns.SetNumZeroed(PlaneSize);
		uint64* const Words = Columns.GetData();
		const int32* Voxel = Voxels.GetData();
		for (int32 Z = 0; Z < H; ++Z)
		{
			const uint64 Bit = uint64(1) << Z;
			for (int32 Column = 0; Column < PlaneSize; ++Column)
			{
				Words[Column] |= *Voxel++ > 0 ? Bit : 0;
			}
		}
		// Bit H: what lies above the top level. An array that ends there hides the top faces of the top level
		// (a neighbour past the end draws nothing); a longer one shows them where its next voxel is air.
		for (int32 Column = 0; Column < PlaneSize; ++Column)
		{
			const int32 Above = Column + PlaneSize * H;
			if (Above >= Voxels.Num() || Voxels[Above] >= 1)
			{
				Words[Column] |= uint64(1) << H;
			}
		}
	}
	const uint64 Levels = H > 0 && H < 64 ? (uint64(1) << H) - 1 : 0;

	// The faces of inner column (X, Y) toward air: [0] the tops, then the sides in the order their faces are
	// appended (next row, previous row, the two neighbours in the next column, the two in the previous one,
	// whose row step also gains the column's parity).
	auto ColumnFaces = [&](int32 X, int32 Y, int32 Parity, uint64 (&Faces)[7]) {
		const uint64* const Words = Columns.GetData();
		const uint64 Solid = Words[X + N * Y] & Levels;
		Faces[0] = Solid & ~(Words[X + N * Y] >> 1);
		Faces[1] = Solid & ~Words[X + N * (Y + 1)];
		Faces[2] = Solid & ~Words[X + N * (Y - 1)];
		Faces[3] = Solid & ~Words[X + 1 + N * (Y + Parity)];
		Faces[4] = Solid & ~Words[X + 1 + N * (Y - 1 + Parity)];
		Faces[5] = Solid & ~Words[X - 1 + N * (Y + Parity)];
		Faces[6] = Solid & ~Words[X - 1 + N * (Y - 1 + Parity)];
		return Solid;
	};

	// Counted first, so that the buffers grow once.
	int32 TopCount = 0;
	int32 SideCount = 0;
	int32 Parity = 0;
	for (int32 X = 1; X < N - 1; ++X, Parity = 1 - Parity)
	{
		for (int32 Y = 1; Y < N - 1; ++Y)
		{
			uint64 Faces[7];
			if (ColumnFaces(X, Y, Parity, Faces))
			{
				TopCount += std::popcount(Faces[0]);
				for (int32 Side = 1; Side < 7; ++Side)
				{
					SideCount += std::popcount(Faces[Side]);
				}
			}
		}
	}
	// Sized once, then written through plain pointers in the order the faces are appended.
	const int32 NewVertices = 7 * TopCount + 4 * SideCount;
	const int32 FirstVertex = Section.Vertices.AddUninitialized(NewVertices);
	const int32 FirstNormal = Section.Normals.AddUninitialized(NewVertices);
	const int32 FirstColor = Section.VertexColors.AddUninitialized(NewVertices);
	const int32 FirstUV = Section.UV0.AddUninitialized(NewVertices);
	const int32 FirstIndex = Section.Triangles.AddUninitialized(18 * TopCount + 6 * SideCount);
	FVector* Vertex = Section.Vertices.GetData() + FirstVertex;
	FVector* Normal = Section.Normals.GetData() + FirstNormal;
	FColor* Color = Section.VertexColors.GetData() + FirstColor;
	FVector2D* UV = Section.UV0.GetData() + FirstUV;
	int32* Index = Section.Triangles.GetData() + FirstIndex;

	Parity = 0;
	for (int32 X = 1; X < N - 1; ++X, Parity = 1 - Parity)
	{
		for (int32 Y = 1; Y < N - 1; ++Y)
		{
			uint64 Faces[7];
			if (!ColumnFaces(X, Y, Parity, Faces))
			{
				continue;
			}
			const int32 Cx = ColumnPitch * X;
			const int32 Cy = TileRowPitch * Y + Parity * (TileRowPitch / 2);
			// Corners 1 to 6 at [1..6]; [0] is the centre.
			const FVector2D Corners[7] = {
				FVector2D((float)Cx, (float)Cy),
				FVector2D((float)(Cx - R), (float)Cy),
				FVector2D((float)(Cx - Half), (float)(Cy + Q)),
				FVector2D((float)(Cx + Half), (float)(Cy + Q)),
				FVector2D((float)(Cx + R), (float)Cy),
				FVector2D((float)(Cx + Half), (float)(Cy - Q)),
				FVector2D((float)(Cx - Half), (float)(Cy - Q)),
			};

			// Level by level upward, each level's faces in their order.
			uint64 Pending = Faces[0] | Faces[1] | Faces[2] | Faces[3] | Faces[4] | Faces[5] | Faces[6];
			while (Pending)
			{
				const int32 Z = std::countr_zero(Pending);
				const uint64 Bit = uint64(1) << Z;
				Pending &= Pending - 1;
				const float Top = (float)((Z + 1) * R);
				const float Bottom = (float)(Z * R);

				if (Faces[0] & Bit)
				{
					static const int32 TopIndices[18] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 1};
					static const FVector2D TopUVs[7] = {FVector2D(1.f, 0.5f), FVector2D(0.f, 0.f), FVector2D(0.f, 1.f),
						FVector2D(0.f, 0.f), FVector2D(0.f, 1.f), FVector2D(0.f, 0.f), FVector2D(0.f, 1.f)};
					for (int32 i = 0; i < 7; ++i)
					{
						*Vertex++ = FVector(Corners[i].X, Corners[i].Y, Top);
					}
					for (int32 i : TopIndices)
					{
						*Index++ = i + Section.VertexCount;
					}
					for (int32 i = 0; i < 7; ++i)
					{
						*Normal++ = FVector(0.f, 0.f, 1.f);
						*Color++ = FColor(0, 0, 0, 0);
						*UV++ = TopUVs[i];
					}
					Section.VertexCount += 7;
				}
				// No geometry toward the level below: the voxel fill leaves no air under a solid voxel.
				for (int32 Side = 1; Side < 7; ++Side)
				{
					if (!(Faces[Side] & Bit))
					{
						continue;
					}
					static const int32 SideIndices[6] = {0, 2, 3, 1, 0, 3};
					static const FVector2D SideUVs[4] = {FVector2D(0.f, 0.f), FVector2D(1.f, 0.f), FVector2D(0.f, 1.f), FVector2D(1.f, 1.f)};
					const FSideFace& Face = SideFaces[Side - 1];
					const FVector2D& A = Corners[Face.CornerA];
					const FVector2D& B = Corners[Face.CornerB];
					*Vertex++ = FVector(A.X, A.Y, Top);
					*Vertex++ = FVector(B.X, B.Y, Top);
					*Vertex++ = FVector(A.X, A.Y, Bottom);
					*Vertex++ = FVector(B.X, B.Y, Bottom);
					for (int32 i : SideIndices)
					{
						*Index++ = i + Section.VertexCount;
					}
					for (int32 i = 0; i < 4; ++i)
					{
						*Normal++ = Face.Normal;
						*Color++ = FColor(0, 0, 0, 1);
						*UV++ = SideUVs[i];
					}
					Section.VertexCount += 4;
				}
			}
		}
	}

	ChunkComponent->ClearAllMeshSections();
	const TArray<FVector2D> NoUVs;
	for (int32 i = 0; i < Sections.Num(); ++i)
	{
		const FTileSections& Drawn = Sections[i];
		if (Drawn.Vertices.IsEmpty())
		{
			continue;
		}
		ChunkComponent->CreateMeshSection(i, Drawn.Vertices, Drawn.Triangles, Drawn.Normals, Drawn.UV0, NoUVs, NoUVs, NoUVs,
			Drawn.VertexColors, Drawn.Tangents, true);
		ChunkComponent->SetMaterial(i, Material);
	}
}
