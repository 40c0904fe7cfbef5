// Chunks collide: traces hit their top faces and the player's character lands on them and stands.
#include <gtest/gtest.h>
#include "GameTestSupport.h"
#include "Terrain/Chunk.h"
#include "ZarnCharacter.h"
#include "Engine/CollisionTypes.h"
#include "Engine/ContentLoader.h"
#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "Misc/Paths.h"
#include "ProceduralMeshComponent.h"

namespace
{
	class ChunkCollisionTest : public FGameTest
	{
	protected:
		void SetUp() override
		{
			FGameTest::SetUp();
			CreateWorld();
		}
		// The top of the terrain below (X, Y), found by a trace from high above.
		float GroundZ(float X, float Y)
		{
			FHitResult Hit;
			EXPECT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(X, Y, 5000.f), FVector(X, Y, -5000.f), ECC_Visibility));
			return Hit.ImpactPoint.Z;
		}
	};
}

TEST_F(ChunkCollisionTest, TracesHitTheTopFacesOfTheColumns)
{
	AChunk* Chunk = World->SpawnActor<AChunk>(FVector::ZeroVector, FRotator::ZeroRotator);
	ASSERT_NE(Chunk, nullptr);
	// Column 1, row 1 is world tile (1, 1); its top is 36 units a level above level 0's bottom.
	FHitResult Hit;
	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(54.f, 62.f, 5000.f), FVector(54.f, 62.f, -5000.f), ECC_Visibility));
	EXPECT_EQ(Hit.Actor.Get(), Chunk);
	const float Top = Hit.ImpactPoint.Z;
	EXPECT_NEAR(Top, 36.f * FMath::RoundToFloat(Top / 36.f), 0.01f) << "a top face lies on a level boundary";
	EXPECT_GE(Top, 36.f);
	EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector(0.f, 0.f, 1.f), 1e-3f));

	// Clearing the sections takes the collision away with them.
	Chunk->GetChunkComponent()->ClearAllMeshSections();
	EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, FVector(54.f, 62.f, 5000.f), FVector(54.f, 62.f, -5000.f), ECC_Visibility));
}

TEST_F(ChunkCollisionTest, TheCharacterDroppedAboveAChunkLandsAndStands)
{
	World->SpawnActor<AChunk>(FVector::ZeroVector, FRotator::ZeroRotator);
	const FVector Column(54.f * 15.f, 62.f * 16.f, 0.f);
	const float Ground = GroundZ(Column.X, Column.Y);
	World->SpawnActor<APlayerStart>(FVector(Column.X, Column.Y, Ground + 400.f), FRotator::ZeroRotator);
	APawn* Pawn = StartPlay(AGameModeBase::StaticClass(), nullptr, AZarnCharacter::StaticClass())->GetPawn();
	ASSERT_NE(Pawn, nullptr);
	Tick(180);
	const float Settled = Pawn->GetActorLocation().Z;
	EXPECT_NEAR(Settled, Ground + 100.f, 5.f) << "the capsule (half height 100) rests on the top face";
	Tick(120);
	EXPECT_NEAR(Pawn->GetActorLocation().Z, Settled, 0.01f) << "and stays there";
}
