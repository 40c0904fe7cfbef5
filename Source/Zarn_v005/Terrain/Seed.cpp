// Chunk streaming: the player's chunk, the window's missing chunks, and the cull of those outside it.
#include "Terrain/Seed.h"
#include "Terrain/Chunk.h"
#include "Terrain/HexGrid.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include <cmath>

ASeed::ASeed() : AActor()
{
	ZarnHexGrid::InitConstants(*this);
	PlayerLocation = FVector(0.f, 0.f, 0.f);
	PlayerChunkX = 0;
	PlayerChunkY = 0;
	PrimaryActorTick.bCanEverTick = true;
}

void ASeed::Tick(float DeltaSeconds)
{
	AActor::Tick(DeltaSeconds);
	UWorld* World = GetWorld();
	APlayerController* Controller = World ? World->GetFirstPlayerController() : nullptr;
	APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	if (!Pawn)
	{
		return;
	}
	PlayerLocation = Pawn->GetActorLocation();
	// The cast truncates toward zero, which alone would put both sides of the origin in chunk 0.
	// With chunks 1728 wide, X = -100 gives 0 and the step below makes it -1.
	PlayerChunkX = (int32)(PlayerLocation.X / (float)ChunkWorldSizeX);
	if (PlayerLocation.X < 0.f)
	{
		PlayerChunkX -= 1;
	}
	PlayerChunkY = (int32)(PlayerLocation.Y / (float)ChunkWorldSizeY);
	if (PlayerLocation.Y < 0.f)
	{
		PlayerChunkY -= 1;
	}

	SpawnChunks();

	for (int32 i = 0; i < ChunkCollection.Num();)
	{
		AChunk* Chunk = ChunkCollection[i];
		// The same limit as the spawn window, so a chunk placed this tick isn't culled in it. Null
		// entries stay.
		if (Chunk && (FMath::Abs(Chunk->ChunkX - PlayerChunkX) > RenderDistance || FMath::Abs(Chunk->ChunkY - PlayerChunkY) > RenderDistance))
		{
			Chunk->K2_DestroyActor();
			ChunkCollection.RemoveAt(i);
			// Removal shifts the next chunk into slot i, so i must not advance.
			continue;
		}
		++i;
	}
}

void ASeed::SpawnChunks()
{
	UWorld* World = GetWorld();
	for (int32 i = -RenderDistance; i <= RenderDistance; ++i)
	{
		for (int32 j = -RenderDistance; j <= RenderDistance; ++j)
		{
			const FVector Location((float)((PlayerChunkX + i) * ChunkWorldSizeX), (float)((PlayerChunkY + j) * ChunkWorldSizeY), 0.f);
			bool bOccupied = false;
			for (AChunk* Chunk : ChunkCollection)
			{
				// Exact comparison works because spawn positions come from the same integer
				// products.
				if (Chunk && Chunk->GetActorLocation() == Location)
				{
					bOccupied = true;
					break;
				}
			}
			if (bOccupied)
			{
				continue;
			}
			const FRotator Rotation(0.f, 0.f, 0.f);
			ChunkCollection.Add(Cast<AChunk>(World->SpawnActor(AChunk::StaticClass(), &Location, &Rotation)));
			// Ends this window column after one spawn. Each spawn builds a whole mesh, so a tick
			// builds at most 11, and an empty window takes 11 ticks to fill.
			break;
		}
	}
}
