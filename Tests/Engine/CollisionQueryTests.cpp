// Components' bodies in the world's physics scene: profiles, creation and removal, moving, simulation and queries.
#include <gtest/gtest.h>
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/BlockingBox.h"
#include "GameFramework/Character.h"
#include "PhysicsScene.h"

namespace
{
	// Starts from an empty physics scene: no floor, no player, and play not begun. Tests add the
	// bodies they need and can count or query them without ticking the world.
	class CollisionTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			GameInstance = NewObject<UGameInstance>();
			GameInstance->AddToRoot();
			World = UWorld::CreateWorld(GameInstance);
		}
		void TearDown() override
		{
			// The world is destroyed while its game instance is still rooted, and the collection
			// then frees what the test left behind.
			World->DestroyWorld();
			GameInstance->RemoveFromRoot();
			CollectGarbage();
		}
		ABlockingBox* SpawnBox(const FVector& Center, const FVector& Extent)
		{
			ABlockingBox* Box = World->SpawnActor<ABlockingBox>(Center, FRotator::ZeroRotator);
			Box->BoxExtent = Extent;
			Box->CollisionComponent->SetBoxExtent(Extent);
			return Box;
		}
		UGameInstance* GameInstance = nullptr;
		UWorld* World = nullptr;
	};
}

TEST(CollisionProfiles, EachNamedProfileGivesItsObjectTypeAndResponses)
{
	// Pawn holds the expected response to the camera channel as well, because the two agree in all
	// of these profiles.
	struct FRow { const TCHAR* Name; bool bKnown; ECollisionEnabled::Type Enabled; ECollisionChannel ObjectType; ECollisionResponse Visibility; ECollisionResponse Pawn; };
	const FRow Rows[] = {
		{TEXT("BlockAll"), true, ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECR_Block, ECR_Block},
		{TEXT("BlockAllDynamic"), true, ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, ECR_Block, ECR_Block},
		{TEXT("Pawn"), true, ECollisionEnabled::QueryAndPhysics, ECC_Pawn, ECR_Ignore, ECR_Block},
		{TEXT("PhysicsActor"), true, ECollisionEnabled::QueryAndPhysics, ECC_PhysicsBody, ECR_Block, ECR_Block},
		{TEXT("NoCollision"), true, ECollisionEnabled::NoCollision, ECC_WorldDynamic, ECR_Ignore, ECR_Ignore},
		{TEXT("NoSuchProfile"), false, ECollisionEnabled::QueryAndPhysics, ECC_WorldDynamic, ECR_Block, ECR_Block},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// A fresh profile for each row. For the unknown name Find returns false, and the values
		// expected are the defaults, which block everything, so a mistyped name doesn't switch
		// collision off.
		FCollisionProfile Profile;
		EXPECT_EQ(FCollisionProfile::Find(FName(Row.Name), Profile), Row.bKnown);
		EXPECT_EQ(Profile.CollisionEnabled, Row.Enabled);
		EXPECT_EQ(Profile.ObjectType, Row.ObjectType);
		EXPECT_EQ(Profile.Responses.GetResponse(ECC_Visibility), Row.Visibility);
		EXPECT_EQ(Profile.Responses.GetResponse(ECC_Pawn), Row.Pawn);
		EXPECT_EQ(Profile.Responses.GetResponse(ECC_Camera), Row.Pawn) << "only visibility differs between pawns and the rest";
	}
}

TEST_F(CollisionTest, ARegisteredShapeHasABodyUntilItsActorIsDestroyed)
{
	FPhysicsScene* Scene = World->GetPhysicsScene();
	ASSERT_NE(Scene, nullptr);
	EXPECT_EQ(Scene->GetNumBodies(), 0);
	ABlockingBox* Box = SpawnBox(FVector(0.f, 0.f, -50.f), FVector(500.f, 500.f, 50.f));
	EXPECT_EQ(Scene->GetNumBodies(), 1) << "resizing rebuilds the one body";
	// The box is never made movable or simulated, so its body is a static one.
	EXPECT_EQ(Scene->GetBodyType(Box->CollisionComponent->GetBodyHandle()), EPhysicsBodyType::Static);

	FHitResult Hit;
	// Runs 200 units straight down from z = 100, so it meets the floor's top at z = 0 halfway
	// along. That is the Time of 0.5 checked below.
	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(100.f, 0.f, 100.f), FVector(100.f, 0.f, -100.f), ECC_Visibility));
	EXPECT_TRUE(Hit.bBlockingHit);
	EXPECT_NEAR(Hit.ImpactPoint.Z, 0.f, 1e-3f);
	EXPECT_NEAR(Hit.ImpactNormal.Z, 1.f, 1e-4f);
	EXPECT_NEAR(Hit.Time, 0.5f, 1e-4f);
	EXPECT_EQ(Hit.GetActor(), Box);
	EXPECT_EQ(Hit.GetComponent(), Box->CollisionComponent);

	Box->Destroy();
	EXPECT_EQ(Scene->GetNumBodies(), 0);
	// Reuses the Hit filled above on purpose: a trace that finds nothing has to clear the earlier
	// result, or the caller would read a stale actor from it.
	EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, FVector(100.f, 0.f, 100.f), FVector(100.f, 0.f, -100.f), ECC_Visibility));
	EXPECT_FALSE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.GetActor(), nullptr);
}

TEST_F(CollisionTest, HitsReferToTheirActorWeakly)
{
	ABlockingBox* Box = SpawnBox(FVector::ZeroVector, FVector(50.f, 50.f, 50.f));
	FHitResult Hit;
	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(-200.f, 0.f, 0.f), FVector(200.f, 0.f, 0.f), ECC_WorldStatic));
	EXPECT_EQ(Hit.GetActor(), Box);
	Box->Destroy();
	// Hit is still in scope with its actor recorded, so a strong reference in it would show here.
	// Both getters have to give null once the box is collected, not a dangling pointer.
	CollectGarbage();
	EXPECT_EQ(Hit.GetActor(), nullptr) << "the hit kept nothing alive";
	EXPECT_EQ(Hit.GetComponent(), nullptr);
}

TEST_F(CollisionTest, MovingAComponentMovesItsBody)
{
	ABlockingBox* Box = SpawnBox(FVector::ZeroVector, FVector(50.f, 50.f, 50.f));
	Box->SetActorLocation(FVector(1000.f, 0.f, 0.f));
	FHitResult Hit;
	// Both places are traced: a miss at the origin shows that no body stayed behind, and the hit
	// at x = 1000 shows that it moved with the component.
	EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, FVector(0.f, 0.f, 200.f), FVector(0.f, 0.f, -200.f), ECC_Visibility));
	ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(1000.f, 0.f, 200.f), FVector(1000.f, 0.f, -200.f), ECC_Visibility));
	EXPECT_NEAR(Hit.ImpactPoint.Z, 50.f, 1e-3f);
}

TEST_F(CollisionTest, ChannelsAndProfilesDecideWhatATraceSees)
{
	ACharacter* Character = World->SpawnActor<ACharacter>(FVector(0.f, 0.f, 100.f), FRotator::ZeroRotator);
	UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
	EXPECT_EQ(Capsule->GetCollisionProfileName(), FName(TEXT("Pawn")));
	EXPECT_EQ(World->GetPhysicsScene()->GetBodyType(Capsule->GetBodyHandle()), EPhysicsBodyType::Kinematic)
		<< "a moving character pushes simulated bodies and is never pushed back";
	// The line runs through the capsule's centre along x. The default radius is 34, so a hit
	// enters the capsule at x = -34.
	const FVector Start(-200.f, 0.f, 100.f);
	const FVector End(200.f, 0.f, 100.f);
	struct FRow { const TCHAR* Profile; ECollisionChannel Channel; bool bHit; };
	// The channel is that of the trace, and the capsule's response to it decides. The Pawn profile
	// lets visibility traces through but blocks the other channels tried here.
	const FRow Rows[] = {
		{TEXT("Pawn"), ECC_Visibility, false},
		{TEXT("Pawn"), ECC_Camera, true},
		{TEXT("Pawn"), ECC_Pawn, true},
		{TEXT("BlockAllDynamic"), ECC_Visibility, true},
		{TEXT("NoCollision"), ECC_Camera, false},
		{TEXT("Pawn"), ECC_WorldStatic, true},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("%s, channel %d"), Row.Profile, int32(Row.Channel)));
		// Changes the profile of a live component, and the trace that follows must already see the
		// new responses.
		Capsule->SetCollisionProfileName(FName(Row.Profile));
		FHitResult Hit;
		EXPECT_EQ(World->LineTraceSingleByChannel(Hit, Start, End, Row.Channel), Row.bHit);
		if (Row.bHit)
		{
			EXPECT_NEAR(Hit.ImpactPoint.X, -34.f, 1e-2f);
			EXPECT_EQ(Hit.GetActor(), Character);
		}
	}
	// Set again so that the checks below don't depend on which row came last.
	Capsule->SetCollisionProfileName(FName(TEXT("Pawn")));
	FHitResult Hit;
	FCollisionQueryParams Params;
	Params.AddIgnoredActor(Character);
	EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, Start, End, ECC_Camera, Params)) << "an ignored actor is not seen";
	FCollisionResponseParams IgnorePawns;
	// Responses count on both sides. The capsule blocks the camera channel, but its object type is
	// Pawn, and a query that ignores that type passes through it.
	IgnorePawns.CollisionResponse.SetResponse(ECC_Pawn, ECR_Ignore);
	EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, Start, End, ECC_Camera, FCollisionQueryParams::DefaultQueryParam, IgnorePawns))
		<< "a querier that ignores pawns doesn't see them";
}

TEST_F(CollisionTest, SweepsStopWhereTheShapeTouchesAndOverlapsFindWhatTheyPenetrate)
{
	SpawnBox(FVector(0.f, 0.f, -50.f), FVector(500.f, 500.f, 50.f));
	const FCollisionShape Capsule = FCollisionShape::MakeCapsule(42.f, 100.f);
	FHitResult Hit;
	ASSERT_TRUE(World->SweepSingleByChannel(Hit, FVector(0.f, 0.f, 300.f), FVector(0.f, 0.f, 0.f), FQuat::Identity, ECC_Pawn, Capsule));
	EXPECT_FALSE(Hit.bStartPenetrating);
	// Location is the shape's centre at the moment of contact, one half height of 100 above the
	// floor, while ImpactPoint is the touched point on the floor itself.
	EXPECT_NEAR(Hit.Location.Z, 100.f, 0.05f) << "the capsule's bottom rests on the floor";
	EXPECT_NEAR(Hit.ImpactPoint.Z, 0.f, 0.05f);
	EXPECT_NEAR(Hit.Normal.Z, 1.f, 1e-3f);

	// At 102 the capsule's bottom is 2 above the floor. A character walks with about this gap, and
	// a level sweep must not catch on the ground.
	EXPECT_FALSE(World->SweepSingleByChannel(Hit, FVector(0.f, 0.f, 102.f), FVector(300.f, 0.f, 102.f), FQuat::Identity, ECC_Pawn, Capsule))
		<< "sliding just above the floor is free";
	// At 90 the capsule's bottom is 10 below the floor's top, and at 110 it is 10 above. Only the
	// first overlaps, and the adjustment that frees it is the same 10 units upwards.
	EXPECT_TRUE(World->OverlapBlockingTestByChannel(FVector(0.f, 0.f, 90.f), FQuat::Identity, ECC_Pawn, Capsule));
	EXPECT_TRUE(World->OverlapAnyTestByChannel(FVector(0.f, 0.f, 90.f), FQuat::Identity, ECC_Pawn, Capsule));
	EXPECT_FALSE(World->OverlapBlockingTestByChannel(FVector(0.f, 0.f, 110.f), FQuat::Identity, ECC_Pawn, Capsule));
	FVector Adjustment;
	ASSERT_TRUE(World->ComputePenetrationByChannel(Adjustment, FVector(0.f, 0.f, 90.f), FQuat::Identity, ECC_Pawn, Capsule));
	EXPECT_NEAR(Adjustment.Z, 10.f, 0.1f);
}

TEST_F(CollisionTest, ASimulatedBodyFallsAndItsComponentFollowsIt)
{
	SpawnBox(FVector(0.f, 0.f, -50.f), FVector(500.f, 500.f, 50.f));
	ABlockingBox* Crate = World->SpawnActor<ABlockingBox>(FVector(0.f, 0.f, 300.f), FRotator::ZeroRotator);
	Crate->CollisionComponent->SetCollisionProfileName(FName(TEXT("PhysicsActor")));
	Crate->CollisionComponent->SetMobility(EComponentMobility::Movable);
	Crate->BoxExtent = FVector(25.f);
	Crate->CollisionComponent->SetBoxExtent(Crate->BoxExtent);
	// Simulation turns the body into a dynamic one, which the next check confirms, so from here on
	// physics moves the actor.
	Crate->CollisionComponent->SetSimulatePhysics(true);
	EXPECT_EQ(World->GetPhysicsScene()->GetBodyType(Crate->CollisionComponent->GetBodyHandle()), EPhysicsBodyType::Dynamic);
	World->BeginPlay();
	float LastZ = Crate->GetActorLocation().Z;
	bool bEverFell = false;
	// Three seconds in all. The crate's underside falls 275 units in about 0.75 s, which leaves
	// more than two seconds to come to rest.
	for (int32 Frame = 0; Frame < 180; ++Frame)
	{
		World->Tick(1.f / 60.f);
		// More than one unit in a frame means over 60 units/s, so small settling movements on the
		// floor don't count as falling.
		bEverFell |= Crate->GetActorLocation().Z < LastZ - 1.f;
		LastZ = Crate->GetActorLocation().Z;
	}
	EXPECT_TRUE(bEverFell);
	// A crate resting on the floor has its centre one half extent, 25, above z = 0.
	EXPECT_NEAR(Crate->GetActorLocation().Z, 25.f, 1.f) << "it rests on the floor";
}
