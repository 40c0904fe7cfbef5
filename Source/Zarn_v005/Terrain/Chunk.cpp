// The chunk's grid, construction, height map, voxel fill and hex-prism mesher.
#include "Terrain/Chunk.h"
#include "Terrain/HexGrid.h"
#include "Components/SceneComponent.h"
#include "Materials/MaterialInterface.h"
#include "Noise/SimplexNoiseLibrary.h"
#include "UObject/ConstructorHelpers.h"
#include <cmath>

namespace
{
	// The neighbour steps (x, y, z) tested for each solid voxel, in the order their faces are appended: up,
	// down, next row, previous row, then the two neighbours in the next column and the two in the previous
	// one, whose row step also gains the column's parity.
	const FVector FaceDirections[8] = {
		FVector(0.f, 0.f, 1.f),
		FVector(0.f, 0.f, -1.f),
		FVector(0.f, 1.f, 0.f),
		FVector(0.f, -1.f, 0.f),
		FVector(1.f, 0.f, 0.f),
		FVector(1.f, -1.f, 0.f),
		FVector(-1.f, 0.f, 0.f),
		FVector(-1.f, -1.f, 0.f),
	};

	// For the side faces (directions 2 to 7): the hexagon edge they stand on, as corner numbers 1 to 6 in the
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
	for (int32 X = 0; X < ChunkSize; ++X)
	{
		for (int32 Y = 0; Y < ChunkSize; ++Y)
		{
			const int32 Height = HeightMap[X + ChunkSize * Y];
			for (int32 Z = 0; Z < ChunkHeight; ++Z)
			{
				Voxels[X + ChunkSize * (Y + ChunkSize * Z)] = Z < Height + 25 ? 1 : 0;
			}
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

	const int32 N = ChunkSize;
	const int32 H = ChunkHeight;
	const int32 R = TileRadius;
	const int32 Half = TileHalfRadius;
	const int32 Q = HalfRowPitch;
	const int32 ColumnPitch = 3 * TileRadius / 2;

	int32 Parity = 0;
	for (int32 X = 1; X < N - 1; ++X, Parity = 1 - Parity)
	{
		for (int32 Y = 1; Y < N - 1; ++Y)
		{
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

			for (int32 Z = 0; Z < H; ++Z)
			{
				const int32 Index = X + N * (Y + N * Z);
				const int32 Value = Voxels[Index];
				if (Value <= 0)
				{
					continue;
				}
				// Only one section exists; a value naming a further one is drawn into the last that does,
				// so that a solid voxel never leaves a hole its solid-seeing neighbours don't cover.
				FTileSections& Section = Sections[FMath::Min(Value, Sections.Num()) - 1];
				const float Top = (float)((Z + 1) * R);
				const float Bottom = (float)(Z * R);

				for (int32 Direction = 0; Direction < 8; ++Direction)
				{
					const int32 Dx = (int32)FaceDirections[Direction].X;
					const int32 Dy = (int32)FaceDirections[Direction].Y;
					const int32 Dz = (int32)FaceDirections[Direction].Z;
					const int32 E = Direction >= 4 ? Parity : 0;
					if (X + Dx < 0 || X + Dx >= N || Y + Dy + E < 0 || Y + Dy + E >= N)
					{
						continue;
					}
					const int32 Neighbour = Index + Dx + N * (Dy + E) + N * N * Dz;
					if (Neighbour < 0 || Neighbour >= Voxels.Num() || Voxels[Neighbour] >= 1)
					{
						continue;
					}

					if (Direction == 0)
					{
						static const int32 TopIndices[18] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 1};
						static const FVector2D TopUVs[7] = {FVector2D(1.f, 0.5f), FVector2D(0.f, 0.f), FVector2D(0.f, 1.f),
							FVector2D(0.f, 0.f), FVector2D(0.f, 1.f), FVector2D(0.f, 0.f), FVector2D(0.f, 1.f)};
						for (int32 i = 0; i < 7; ++i)
						{
							Section.Vertices.Add(FVector(Corners[i].X, Corners[i].Y, Top));
						}
						for (int32 i : TopIndices)
						{
							Section.Triangles.Add(i + Section.VertexCount);
						}
						for (int32 i = 0; i < 7; ++i)
						{
							Section.Normals.Add(FVector(0.f, 0.f, 1.f));
							Section.VertexColors.Add(FColor(0, 0, 0, 0));
							Section.UV0.Add(TopUVs[i]);
						}
						Section.VertexCount += 7;
					}
					else if (Direction >= 2)
					{
						// No geometry toward the level below: the voxel fill leaves no air under a solid voxel.
						static const int32 SideIndices[6] = {0, 2, 3, 1, 0, 3};
						static const FVector2D SideUVs[4] = {FVector2D(0.f, 0.f), FVector2D(1.f, 0.f), FVector2D(0.f, 1.f), FVector2D(1.f, 1.f)};
						const FSideFace& Face = SideFaces[Direction - 2];
						const FVector2D& A = Corners[Face.CornerA];
						const FVector2D& B = Corners[Face.CornerB];
						Section.Vertices.Add(FVector(A.X, A.Y, Top));
						Section.Vertices.Add(FVector(B.X, B.Y, Top));
						Section.Vertices.Add(FVector(A.X, A.Y, Bottom));
						Section.Vertices.Add(FVector(B.X, B.Y, Bottom));
						for (int32 i : SideIndices)
						{
							Section.Triangles.Add(i + Section.VertexCount);
						}
						for (int32 i = 0; i < 4; ++i)
						{
							Section.Normals.Add(Face.Normal);
							Section.VertexColors.Add(FColor(0, 0, 0, 1));
							Section.UV0.Add(SideUVs[i]);
						}
						Section.VertexCount += 4;
					}
				}
			}
		}
	}

	ChunkComponent->ClearAllMeshSections();
	const TArray<FVector2D> NoUVs;
	for (int32 i = 0; i < Sections.Num(); ++i)
	{
		const FTileSections& Section = Sections[i];
		if (Section.Vertices.IsEmpty())
		{
			continue;
		}
		ChunkComponent->CreateMeshSection(i, Section.Vertices, Section.Triangles, Section.Normals, Section.UV0, NoUVs, NoUVs, NoUVs,
			Section.VertexColors, Section.Tangents, true);
		ChunkComponent->SetMaterial(i, Material);
	}
}
