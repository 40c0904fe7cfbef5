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
#include "PhysicsScene.h"
#include "ProceduralMeshComponent.h"

namespace
{
	// Spawns terrain chunks into a test world and probes them with vertical line traces, or drops
	// the player's character on them. By default a chunk's collider is cooked on workers, so the
	// chunk is not solid as soon as it is spawned. A test therefore has to tick the world, flush
	// the scene's pending cooks or start play before it traces. The later tests watch the pending
	// count itself, and what remains when a chunk goes before its collider arrives.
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
			// EXPECT rather than ASSERT, which needs a function returning void. A miss marks the
			// test as failed, yet the caller runs on with the Z of a hit that was never filled.
			EXPECT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(X, Y, 5000.f), FVector(X, Y, -5000.f), ECC_Visibility));
			return Hit.ImpactPoint.Z;
		}
	};
}

TEST_F(ChunkCollisionTest, TracesHitTheTopFacesOfTheColumns)
{
	AChunk* Chunk = World->SpawnActor<AChunk>(FVector::ZeroVector, FRotator::ZeroRotator);
	ASSERT_NE(Chunk, nullptr);
	// Finishes the cook now, so the trace can hit without a single tick.
	World->GetPhysicsScene()->FlushPendingCooks();
	// Column 1, row 1 is world tile (1, 1); its top is 36 units a level above level 0's bottom.
	FHitResult Hit;
	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(54.f, 62.f, 5000.f), FVector(54.f, 62.f, -5000.f), ECC_Visibility));
	EXPECT_EQ(Hit.Actor.Get(), Chunk);
	const float Top = Hit.ImpactPoint.Z;
	// Rounds to the nearest multiple of 36 and compares: a top at 108 is exactly level 3, while
	// 100 would also round to level 3 and miss by 8.
	EXPECT_NEAR(Top, 36.f * FMath::RoundToFloat(Top / 36.f), 0.01f) << "a top face lies on a level boundary";
	EXPECT_GE(Top, 36.f);
	EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector(0.f, 0.f, 1.f), 1e-3f));

	// Clearing the sections takes the collision away with them.
	Chunk->GetChunkComponent()->ClearAllMeshSections();
	// No tick or flush comes between, so the collision must vanish at once.
	EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, FVector(54.f, 62.f, 5000.f), FVector(54.f, 62.f, -5000.f), ECC_Visibility));
}

TEST_F(ChunkCollisionTest, TheCharacterDroppedAboveAChunkLandsAndStands)
{
	World->SpawnActor<AChunk>(FVector::ZeroVector, FRotator::ZeroRotator);
	World->GetPhysicsScene()->FlushPendingCooks();
	const FVector Column(54.f * 15.f, 62.f * 16.f, 0.f);
	// Needs the flush above, and comes before the player start, whose height is measured from it.
	const float Ground = GroundZ(Column.X, Column.Y);
	World->SpawnActor<APlayerStart>(FVector(Column.X, Column.Y, Ground + 400.f), FRotator::ZeroRotator);
	APawn* Pawn = StartPlay(AGameModeBase::StaticClass(), nullptr, AZarnCharacter::StaticClass())->GetPawn();
	ASSERT_NE(Pawn, nullptr);
	Tick(180);
	const float Settled = Pawn->GetActorLocation().Z;
	EXPECT_NEAR(Settled, Ground + 100.f, 5.f) << "the capsule (half height 100) rests on the top face";
	Tick(120);
	// Compared with the settled height, not the ground, and far more tightly than the landing, so
	// slow sinking or jitter shows up.
	EXPECT_NEAR(Pawn->GetActorLocation().Z, Settled, 0.01f) << "and stays there";
}

// ---- Colliders cooked on the physics scene's workers ----------------------------------------------------

namespace
{
	// Top of the chunk at the origin, column 1, row 1.
	const FVector AboveColumn(54.f, 62.f, 5000.f);
	const FVector BelowColumn(54.f, 62.f, -5000.f);

	// Sets how procedural meshes cook their collision for one scope.
	struct FCookCollisionAsync
	{
		// The initializer runs before the constructor's body, so it saves the old setting before
		// that is overwritten. The destructor puts it back even when an ASSERT leaves the test
		// early.
		const bool bWas = UProceduralMeshComponent::bCookCollisionAsync;
		explicit FCookCollisionAsync(bool bAsync) { UProceduralMeshComponent::bCookCollisionAsync = bAsync; }
		~FCookCollisionAsync() { UProceduralMeshComponent::bCookCollisionAsync = bWas; }
	};
}

TEST_F(ChunkCollisionTest, ASpawnedChunkCollidesWithinThreeFramesCookedEitherWay)
{
	float Tops[2] = {0.f, 0.f};
	for (const bool bAsync : {false, true})
	{
		SCOPED_TRACE(bAsync ? "cooked on workers" : "cooked in place");
		// Lives for one pass of the loop, so each mode is undone before the next is set.
		const FCookCollisionAsync Cooking(bAsync);
		AChunk* Chunk = World->SpawnActor<AChunk>(FVector::ZeroVector, FRotator::ZeroRotator);
		ASSERT_NE(Chunk, nullptr);
		EXPECT_EQ(Chunk->GetChunkComponent()->HasPendingPhysicsCook(), bAsync);
		if (!bAsync)
		{
			EXPECT_TRUE(Chunk->GetChunkComponent()->HasPhysicsBody()) << "in place, the body is there at once";
		}
		// The world's own frame limit for a cook; the collider must have arrived by then in both
		// modes.
		Tick(World->MaxFramesToCookCollision);
		EXPECT_FALSE(Chunk->GetChunkComponent()->HasPendingPhysicsCook());
		FHitResult Hit;
		ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, AboveColumn, BelowColumn, ECC_Visibility));
		EXPECT_EQ(Hit.Actor.Get(), Chunk);
		Tops[bAsync ? 1 : 0] = Hit.ImpactPoint.Z;
		Chunk->Destroy();
		// Both passes use the same spot, so a body left by the first could answer the second's
		// trace.
		EXPECT_EQ(World->GetPhysicsScene()->GetNumStaticTriangleMeshes(), 0);
	}
	// Exact equality is meant: the way of cooking must not move the surface at all.
	EXPECT_EQ(Tops[0], Tops[1]);
}

TEST_F(ChunkCollisionTest, ChunksThatGoOrChangeBeforeTheirColliderArrivesLeaveNothingBehind)
{
	FPhysicsScene& Scene = *World->GetPhysicsScene();
	AChunk* Destroyed = World->SpawnActor<AChunk>(FVector::ZeroVector, FRotator::ZeroRotator);
	AChunk* Cleared = World->SpawnActor<AChunk>(FVector(0.f, 2000.f, 0.f), FRotator::ZeroRotator);
	AChunk* Kept = World->SpawnActor<AChunk>(FVector(0.f, 4000.f, 0.f), FRotator::ZeroRotator);
	ASSERT_TRUE(Destroyed && Cleared && Kept);
	EXPECT_EQ(Scene.GetNumPendingCooks(), 3);
	Destroyed->Destroy();
	Cleared->GetChunkComponent()->ClearAllMeshSections();
	EXPECT_FALSE(Cleared->GetChunkComponent()->HasPendingPhysicsCook());
	// Destroying and clearing each withdraw a cook immediately, 3 - 2 = 1, without waiting for a
	// tick.
	EXPECT_EQ(Scene.GetNumPendingCooks(), 1);
	// Collects the destroyed chunk before any tick could deliver a collider to it.
	CollectGarbage();

	Tick(World->MaxFramesToCookCollision);
	// With no cook left in flight, the count below is final and no late body can slip in after it.
	Scene.FlushPendingCooks();
	EXPECT_EQ(Scene.GetNumStaticTriangleMeshes(), 1) << "only the chunk that stayed collides";
	EXPECT_TRUE(Kept->GetChunkComponent()->HasPhysicsBody());
	FHitResult Hit;
	EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, AboveColumn, BelowColumn, ECC_Visibility));
	// The chunks stand 2000 apart along Y, so shifting the ray by the same amount tests the same
	// column of the next chunk.
	EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, AboveColumn + FVector(0.f, 2000.f, 0.f), BelowColumn + FVector(0.f, 2000.f, 0.f), ECC_Visibility));
	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, AboveColumn + FVector(0.f, 4000.f, 0.f), BelowColumn + FVector(0.f, 4000.f, 0.f), ECC_Visibility));
	EXPECT_EQ(Hit.Actor.Get(), Kept);

	// A chunk whose collider is still cooking when the world goes leaves nothing either.
	World->SpawnActor<AChunk>(FVector(0.f, 6000.f, 0.f), FRotator::ZeroRotator);
	// The test ends here on purpose, leaving the fixture to take the world down with the cook
	// outstanding.
	EXPECT_EQ(Scene.GetNumPendingCooks(), 1);
}

TEST_F(ChunkCollisionTest, PlayStartsWithTheTerrainBuiltBeforeItSolid)
{
	World->SpawnActor<AChunk>(FVector::ZeroVector, FRotator::ZeroRotator);
	EXPECT_EQ(World->GetPhysicsScene()->GetNumPendingCooks(), 1);
	World->SpawnActor<APlayerStart>(FVector(54.f, 62.f, 1000.f), FRotator::ZeroRotator);
	StartPlay(AGameModeBase::StaticClass(), nullptr, AZarnCharacter::StaticClass());
	// Starting play has to wait for the cook, since no tick has run that could have delivered it.
	EXPECT_EQ(World->GetPhysicsScene()->GetNumPendingCooks(), 0);
	FHitResult Hit;
	EXPECT_TRUE(World->LineTraceSingleByChannel(Hit, AboveColumn, BelowColumn, ECC_Visibility)) << "before the first frame";
}
