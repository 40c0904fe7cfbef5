// AChunk: one 32 x 32 piece of the hexagonal-prism terrain, 60 levels high, meshed while it is constructed.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "ProceduralMeshComponent.h"
#include "Chunk.generated.h"

class UMaterialInterface;

// The buffers of one mesh section of a chunk, filled face by face and handed to the mesh component at once.
// Reflected only so that content can name the type; its fields stay out of the editor's and Blueprints' view.
USTRUCT()
struct FTileSections
{
	GENERATED_BODY()

	// Vertices appended so far: the base of the next face's indices.
	int32 VertexCount = 0;
	TArray<FVector> Vertices;
	TArray<int32> Triangles;
	TArray<FVector> Normals;
	TArray<FVector2D> UV0;
	TArray<FColor> VertexColors;
	// Stays empty: the material needs no tangents.
	TArray<FProcMeshTangent> Tangents;
};

UCLASS()
class ZARN_V005_API AChunk : public AActor
{
	GENERATED_BODY()

public:
	AChunk();

	// Builds the chunk where it is spawned: grid coordinates, root, mesh component, heights, voxels, mesh.
	void OnConstruction(const FTransform& Transform) override;

	// One height per tile from the noise at the tile's world tile coordinates; neighbouring chunks agree on the
	// tiles they share.
	void GenerateHeightMap();
	// Each column solid from level 0 up to its height + 24, air above.
	void FillVoxels();
	// The faces of the inner columns that border air, into Sections, then onto ChunkComponent.
	void GenerateMesh();

	// The height of one tile from its four noise samples, truncating toward zero after every step.
	static int32 CombineHeightNoise(float A, float B, float C, float D);

	UProceduralMeshComponent* GetChunkComponent() const { return ChunkComponent; }

	// The hexagonal grid, shared with the chunk streamer, which carries the same block.
	int32 TileRadius;
	int32 TileHalfRadius;
	int32 TileWidth;
	int32 TileRowPitch;
	int32 HalfRowPitch;
	// 32 after the constructor; construction adds the one-tile border ring on each side.
	int32 ChunkSize;
	int32 ChunkHeight;
	int32 ChunkWorldSizeX;
	int32 ChunkWorldSizeY;
	int32 RenderDistance;

	int32 ChunkX = 0;
	int32 ChunkY = 0;
	TArray<FTileSections> Sections;
	// Index x + ChunkSize * y.
	TArray<int32> HeightMap;
	// Index x + ChunkSize * (y + ChunkSize * z); 1 is solid, 0 is air.
	TArray<int32> Voxels;

protected:
	UPROPERTY(VisibleAnywhere)
	UProceduralMeshComponent* ChunkComponent = nullptr;

public:
	// Not reflected: kept alive by the finder, which roots what it finds.
	UMaterialInterface* Material = nullptr;
};
