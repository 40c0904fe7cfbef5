// A world for chunks to be spawned in, with the noise's built-in table put back afterwards.
#pragma once

#include <gtest/gtest.h>
#include "Terrain/Chunk.h"
#include "Noise/SimplexNoiseLibrary.h"
#include "Engine/ContentLoader.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Misc/Paths.h"
#include <cstring>

class FChunkWorldTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		std::memcpy(SavedTable, PermutationTable, sizeof(SavedTable));
		FContentLoader::Initialize(FPaths::ProjectContentDir());
		GameInstance = NewObject<UGameInstance>();
		GameInstance->AddToRoot();
		World = UWorld::CreateWorld(GameInstance);
	}
	void TearDown() override
	{
		World->DestroyWorld();
		GameInstance->RemoveFromRoot();
		FContentLoader::Initialize(FPaths::ProjectContentDir());
		CollectGarbage();
		// The built-in table can't be made again from a seed.
		std::memcpy(PermutationTable, SavedTable, sizeof(SavedTable));
	}
	AChunk* Spawn(float X, float Y)
	{
		return World->SpawnActor<AChunk>(FVector(X, Y, 0.f), FRotator::ZeroRotator);
	}
	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
	uint8 SavedTable[512];
};
