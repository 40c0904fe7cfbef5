// The chunk streamer: keeps the 11 x 11 window of chunks around the player built and removes those behind.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Seed.generated.h"

class AChunk;

UCLASS()
class ZARN_V005_API ASeed : public AActor
{
	GENERATED_BODY()

public:
	ASeed();

	// The grid constants, the same block and values as the chunk's.
	int32 TileRadius;
	int32 TileHalfRadius;
	int32 TileWidth;
	int32 TileRowPitch;
	int32 HalfRowPitch;
	int32 ChunkSize;
	int32 ChunkHeight;
	int32 ChunkWorldSizeX;
	int32 ChunkWorldSizeY;
	int32 RenderDistance;

	// Where the player was in the last tick, and the chunk column and row that is.
	FVector PlayerLocation;
	int32 PlayerChunkX;
	int32 PlayerChunkY;

	void Tick(float DeltaSeconds) override;
	// Fills the missing cells of the window, at most one per window column.
	void SpawnChunks();

	const TArray<AChunk*>& GetChunkCollection() const { return ChunkCollection; }

protected:
	// Every chunk spawned and not destroyed yet, in order of spawning; may hold nulls.
	UPROPERTY(VisibleAnywhere)
	TArray<AChunk*> ChunkCollection;
};
