// Characters in a world with floors and walls, at explicit frame deltas: standing, walking, stepping, jumping, the camera rig.
#include <gtest/gtest.h>
#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/MeshComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/BlockingBox.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/SpringArmComponent.h"
#include "PhysicsScene.h"

namespace
{
	constexpr float Frame = 1.f / 60.f;
	constexpr float Radius = 42.f;
	constexpr float HalfHeight = 100.f;
	// Where a capsule standing on a floor at z = 0 hovers: the middle of the floor distances it keeps.
	constexpr float StandingZ = HalfHeight + 2.15f;

	// Gives a test its own world: a floor with its top at z = 0, a logged-in local player and no
	// pawn. Tests spawn a character themselves and advance time through Run, so frame lengths are
	// exact and nothing depends on real time.
	class CharacterTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			GameInstance = NewObject<UGameInstance>();
			// The fixture's raw pointers don't keep an object alive for the garbage collector, so
			// the game instance is rooted until TearDown takes it off again.
			GameInstance->AddToRoot();
			GameInstance->CreateLocalPlayer();
			World = UWorld::CreateWorld(GameInstance);
			// Extents are half sizes: centred at -50 and reaching 50 up, the floor's top lies at z
			// = 0, the level StandingZ is measured from.
			SpawnBox(FVector(0.f, 0.f, -50.f), FVector(5000.f, 5000.f, 50.f));
			AGameModeBase* GameMode = World->SetGameMode(AGameModeBase::StaticClass());
			// Cleared before the login, so the controller gets no default pawn and is free to
			// possess the character a test spawns.
			GameMode->DefaultPawnClass = nullptr;
			Controller = GameMode->Login(GameInstance->GetFirstGamePlayer());
			GameMode->PostLogin(Controller);
			World->BeginPlay();
		}
		void TearDown() override
		{
			// The world goes first, while the game instance it was created with is still rooted.
			// Collecting at the end keeps leftover objects out of the next test.
			World->DestroyWorld();
			GameInstance->RemoveFromRoot();
			CollectGarbage();
		}
		ABlockingBox* SpawnBox(const FVector& Center, const FVector& Extent)
		{
			ABlockingBox* Box = World->SpawnActor<ABlockingBox>(Center, FRotator::ZeroRotator);
			// The collision component already exists when SpawnActor returns, so the extent has to
			// be given to it as well as to the actor.
			Box->BoxExtent = Extent;
			Box->CollisionComponent->SetBoxExtent(Extent);
			return Box;
		}
		// A character of the game's size, controlled by the local player, standing at X, Y.
		ACharacter* SpawnCharacter(float X = 0.f, float Y = 0.f)
		{
			// StandingZ fits the resized capsule. At its default half height of 88 the capsule's
			// bottom is 14.15 above the floor, and setting 100 lowers it to 2.15.
			ACharacter* Character = World->SpawnActor<ACharacter>(FVector(X, Y, StandingZ), FRotator::ZeroRotator);
			Character->GetCapsuleComponent()->SetCapsuleSize(Radius, HalfHeight);
			// With gravity at 980 this speed gives a jump 183.7 units high, which the jump tests
			// below count on.
			Character->GetCharacterMovement()->JumpZVelocity = 600.f;
			Controller->Possess(Character);
			return Character;
		}
		// Frames with the same input each frame (none for a zero vector), calling Each after every frame.
		template <typename F>
		void Run(ACharacter* Character, float Seconds, const FVector& Input, F&& Each, float Delta = Frame)
		{
			// Rounds to the nearest whole frame, so float error in the division can't lose one:
			// 0.2 s at 1/144 s is 28.8 and runs 29 frames.
			const int32 Frames = int32(Seconds / Delta + 0.5f);
			for (int32 i = 0; i < Frames; ++i)
			{
				if (!Input.IsZero())
				{
					// Input lasts for one update only, so it is added again before each tick to
					// act like a held key.
					Character->AddMovementInput(Input);
				}
				World->Tick(Delta);
				// Called after the tick, so it sees the frame's finished position and movement
				// mode.
				Each();
			}
		}
		void Run(ACharacter* Character, float Seconds, const FVector& Input = FVector::ZeroVector)
		{
			Run(Character, Seconds, Input, [] {});
		}
		UGameInstance* GameInstance = nullptr;
		UWorld* World = nullptr;
		APlayerController* Controller = nullptr;
	};
}

// Reads the class default objects, so no world is needed. The fixture's characters override the
// capsule size and jump speed checked here, but keep the walking speed, acceleration and step
// height.
TEST(CharacterDefaults, TheEngineCharacterHasTheUsualSizesAndMovementSettings)
{
	const ACharacter* Character = GetDefault<ACharacter>();
	const UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
	ASSERT_NE(Capsule, nullptr);
	EXPECT_EQ(Character->GetRootComponent(), Capsule);
	EXPECT_EQ(Capsule->GetFName(), FName(TEXT("CollisionCylinder")));
	EXPECT_EQ(Capsule->GetUnscaledCapsuleRadius(), 34.f);
	EXPECT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 88.f);
	EXPECT_EQ(Capsule->GetCollisionProfileName(), FName(TEXT("Pawn")));
	ASSERT_NE(Character->GetMesh(), nullptr);
	EXPECT_EQ(Character->GetMesh()->GetFName(), FName(TEXT("CharacterMesh0")));
	EXPECT_EQ(Character->GetMesh()->GetAttachParent(), Capsule);
	const UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	ASSERT_NE(Movement, nullptr);
	EXPECT_EQ(Character->GetMovementComponent(), Movement);
	EXPECT_EQ(Movement->MaxWalkSpeed, 600.f);
	EXPECT_EQ(Movement->MaxAcceleration, 2048.f);
	EXPECT_EQ(Movement->BrakingDecelerationWalking, 2048.f);
	EXPECT_EQ(Movement->GroundFriction, 8.f);
	EXPECT_EQ(Movement->JumpZVelocity, 420.f);
	EXPECT_EQ(Movement->AirControl, 0.05f);
	EXPECT_EQ(Movement->MaxStepHeight, 45.f);
	EXPECT_FALSE(Movement->bOrientRotationToMovement);
	// The angle and the Z value are one limit in two forms: the cosine of 44.765 degrees is 0.71,
	// the smallest upward part of a floor's normal that can still be walked on.
	EXPECT_NEAR(Movement->GetWalkableFloorAngle(), 44.765f, 1e-4f);
	EXPECT_NEAR(Movement->GetWalkableFloorZ(), 0.71f, 1e-4f);
	const USpringArmComponent* Arm = GetDefault<USpringArmComponent>();
	EXPECT_EQ(Arm->TargetArmLength, 300.f);
	EXPECT_FALSE(Arm->bUsePawnControlRotation);
	EXPECT_TRUE(Arm->DoesSocketExist(FName(TEXT("SpringEndpoint"))));
	EXPECT_FALSE(GetDefault<UCameraComponent>()->bUsePawnControlRotation);
}

TEST_F(CharacterTest, StandsOnAFloorForTenSecondsWithoutSinkingOrJittering)
{
	// Spawned in the air, with the resized capsule's bottom at 300. That fall takes about 0.8 s,
	// so the two seconds below cover the landing and leave time to settle.
	ACharacter* Character = World->SpawnActor<ACharacter>(FVector(0.f, 0.f, 400.f), FRotator::ZeroRotator);
	Character->GetCapsuleComponent()->SetCapsuleSize(Radius, HalfHeight);
	Controller->Possess(Character);
	Run(Character, 2.f);
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	ASSERT_TRUE(Movement->IsMovingOnGround()) << "it fell onto the floor and landed";
	const FVector Rest = Character->GetActorLocation();
	// The floor is at z = 0, so the actor's height less the half height is the gap under the
	// capsule. It has to lie in the band the movement component keeps.
	EXPECT_GE(Rest.Z - HalfHeight, UCharacterMovementComponent::MIN_FLOOR_DIST - 0.01f);
	EXPECT_LE(Rest.Z - HalfHeight, UCharacterMovementComponent::MAX_FLOOR_DIST + 0.01f);
	float MinZ = Rest.Z;
	float MaxZ = Rest.Z;
	float MaxDrift = 0.f;
	// Tracks the extremes over 600 frames instead of comparing start and end, because jitter that
	// returns to its starting point would pass such a comparison.
	Run(Character, 10.f, FVector::ZeroVector, [&] {
		const FVector Now = Character->GetActorLocation();
		MinZ = FMath::Min(MinZ, Now.Z);
		MaxZ = FMath::Max(MaxZ, Now.Z);
		MaxDrift = FMath::Max(MaxDrift, FVector::Dist2D(Now, Rest));
		EXPECT_TRUE(Movement->IsMovingOnGround());
	});
	EXPECT_LT(MaxZ - MinZ, 1e-3f);
	EXPECT_LT(MaxDrift, 1e-3f);
	EXPECT_TRUE(Movement->Velocity.IsNearlyZero());
}

TEST_F(CharacterTest, WalksAtTheMaximumSpeedAlongItsInputAndBrakesToAStop)
{
	ACharacter* Character = SpawnCharacter();
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	Run(Character, 1.f, FVector(0.f, 1.f, 0.f));
	EXPECT_NEAR(Movement->Velocity.Size(), 600.f, 0.5f);
	EXPECT_NEAR(Movement->Velocity.GetSafeNormal().Y, 1.f, 1e-4f);
	// The expression below comes to 512.1: speeding up takes 0.29 s and covers 87.9 units where
	// full speed would cover 175.8. The tolerance of 15 leaves room for moving in whole frames.
	const FVector Walked = Character->GetActorLocation();
	// 0.29 s to full speed at 2048 units/s², then the rest of the second at 600.
	EXPECT_NEAR(Walked.Y, 600.f - 0.5f * 600.f * 600.f / 2048.f, 15.f);
	EXPECT_NEAR(Walked.X, 0.f, 1e-3f);
	EXPECT_NEAR(Walked.Z, StandingZ, 0.3f);

	Run(Character, 0.5f);
	// Exactly zero, not nearly: braking has to end in a full stop. The exact comparison of
	// positions after another half second relies on it, since any leftover speed would show as
	// creep.
	EXPECT_TRUE(Movement->Velocity.IsZero());
	const float Stopped = Character->GetActorLocation().Y;
	EXPECT_GT(Stopped, Walked.Y);
	EXPECT_LT(Stopped - Walked.Y, 60.f) << "friction and braking stop it within a few frames";
	Run(Character, 0.5f);
	EXPECT_EQ(Character->GetActorLocation().Y, Stopped);
}

TEST_F(CharacterTest, TheInputsLengthUpToOneSetsTheSpeedAndVerticalInputNeverLifts)
{
	struct FRow { FVector Input; float Speed; };
	// The last two rows show that the vertical part is dropped before the length is limited to
	// one. Limiting (0.5, 0, -2) first would divide it by 2.06 and give about 146 units/s instead
	// of 300.
	const FRow Rows[] = {{FVector(0.5f, 0.f, 0.f), 300.f}, {FVector(0.f, -0.25f, 0.f), 150.f}, {FVector(3.f, 0.f, 5.f), 600.f}, {FVector(0.5f, 0.f, -2.f), 300.f}};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(*Row.Input.ToString());
		ACharacter* Character = SpawnCharacter();
		Run(Character, 1.f, Row.Input);
		EXPECT_NEAR(Character->GetCharacterMovement()->Velocity.Size(), Row.Speed, 0.5f);
		EXPECT_NEAR(Character->GetActorLocation().Z, StandingZ, 0.3f);
		// The next row spawns at the same place, so this character has to release the controller
		// and leave the world first.
		Controller->UnPossess();
		Character->Destroy();
	}
}

TEST_F(CharacterTest, StepsUpLedgesUpToTheStepHeightAndIsStoppedByHigherOnes)
{
	struct FRow { float Height; bool bClimbs; };
	// The heights lie on both sides of the default MaxStepHeight of 45, with 44 and 50 closest to
	// the limit.
	const FRow Rows[] = {{20.f, true}, {36.f, true}, {44.f, true}, {50.f, false}, {72.f, false}};
	float Y = 0.f;
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("a ledge %.0f high"), Row.Height));
		// Ledges stay in the world, so each row gets its own lane. They are 600 wide and 800
		// apart, which leaves 200 free between neighbours, and the last lane at 4000 is still over
		// the floor.
		Y += 800.f;
		// The ledge's face is 200 units ahead, and it goes on further than the character walks.
		SpawnBox(FVector(1200.f, Y, Row.Height * 0.5f), FVector(1000.f, 300.f, Row.Height * 0.5f));
		ACharacter* Character = SpawnCharacter(0.f, Y);
		Run(Character, 1.5f, FVector(1.f, 0.f, 0.f));
		const FVector End = Character->GetActorLocation();
		if (Row.bClimbs)
		{
			// Unhindered, 1.5 s of walking covers about 812 units, so the character is well past
			// the face at 200 and still short of the ledge's far end at 2200.
			EXPECT_GT(End.X, 250.f);
			EXPECT_NEAR(End.Z, Row.Height + StandingZ, 0.3f) << "it stands on the ledge";
		}
		else
		{
			// The capsule's side touches the face, so its centre stops one radius short of it, at
			// 200 - 42 = 158.
			EXPECT_NEAR(End.X, 200.f - Radius, 0.5f) << "it stands against the wall";
			EXPECT_NEAR(End.Z, StandingZ, 0.3f);
		}
		EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
		EXPECT_NEAR(End.Y, Y, 0.01f);
		Controller->UnPossess();
		Character->Destroy();
	}
}

TEST_F(CharacterTest, SlidesAlongAWallItWalksIntoAtAnAngle)
{
	// The wall's near face is at x = 200 and its top at 200, far above the step height. It runs
	// 3000 units to either side, so the character can't get round its end in two seconds.
	SpawnBox(FVector(300.f, 0.f, 100.f), FVector(100.f, 3000.f, 100.f));
	ACharacter* Character = SpawnCharacter();
	Run(Character, 2.f, FVector(1.f, 1.f, 0.f).GetSafeNormal());
	const FVector End = Character->GetActorLocation();
	EXPECT_NEAR(End.X, 200.f - Radius, 0.5f);
	EXPECT_GT(End.Y, 500.f) << "the part of the move along the wall goes on";
	EXPECT_NEAR(End.Z, StandingZ, 0.3f);
}

TEST_F(CharacterTest, OneJumpReachesVSquaredOverTwoGAtAnyFrameRateAndLands)
{
	for (const float Delta : {1.f / 30.f, 1.f / 60.f, 1.f / 144.f})
	{
		SCOPED_TRACE(*FString::Printf(TEXT("frames of %.4f s"), Delta));
		ACharacter* Character = SpawnCharacter();
		// Settles at the frame length under test, so StartZ is the resting height and not just the
		// spawn height.
		Run(Character, 0.2f, FVector::ZeroVector, [] {}, Delta);
		const float StartZ = Character->GetActorLocation().Z;
		// Jump only leaves a request. The character takes off in the first tick of the Run below,
		// so Apex and JumpFrames cover the whole flight.
		Character->Jump();
		float Apex = StartZ;
		int32 JumpFrames = 0;
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		Run(Character, 2.f, FVector::ZeroVector, [&] {
			Apex = FMath::Max(Apex, Character->GetActorLocation().Z);
			JumpFrames += Movement->IsFalling() ? 1 : 0;
		}, Delta);
		// The tolerance of 0.5 demands more than simple integration. Updating the speed and then
		// moving by it would lose about v * Delta / 2, which is 10 units at 30 frames a second.
		// Reading the height once a frame misses the true top by at most 0.14.
		EXPECT_NEAR(Apex - StartZ, 600.f * 600.f / (2.f * 980.f), 0.5f);
		// Up and down takes 2 v / g = 1.22 s.
		EXPECT_NEAR(JumpFrames * Delta, 2.f * 600.f / 980.f, 2.5f * Delta);
		EXPECT_TRUE(Movement->IsMovingOnGround());
		EXPECT_NEAR(Character->GetActorLocation().Z, StartZ, 0.3f);
		Controller->UnPossess();
		Character->Destroy();
	}
}

TEST_F(CharacterTest, AJumpAskedForInTheAirIsDroppedNotKeptForTheLanding)
{
	ACharacter* Character = SpawnCharacter();
	Run(Character, 0.2f);
	const float StartZ = Character->GetActorLocation().Z;
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	Character->Jump();
	Character->Jump();
	// The rise lasts 0.61 s, so after 0.3 s the character is still going up. The third Jump call
	// comes in mid-air, and the top is still ahead when Apex starts recording.
	Run(Character, 0.3f);
	ASSERT_TRUE(Movement->IsFalling());
	Character->Jump();
	float Apex = StartZ;
	Run(Character, 3.f, FVector::ZeroVector, [&] { Apex = FMath::Max(Apex, Character->GetActorLocation().Z); });
	// A single jump reaches 183.7. At 0.3 s the character is about 136 up, so a second jump from
	// there would reach roughly 320.
	EXPECT_LT(Apex - StartZ, 184.f) << "two calls before one update are one jump, and none starts in the air";
	EXPECT_TRUE(Movement->IsMovingOnGround());
	EXPECT_NEAR(Character->GetActorLocation().Z, StartZ, 0.3f) << "nothing was left over to jump with on landing";
	EXPECT_FALSE(Character->bPressedJump);
}

TEST_F(CharacterTest, JumpsOntoAWallTooHighToStepUp)
{
	// The wall is 72 high: over the step height of 45, but well under the 183.7 a jump reaches.
	SpawnBox(FVector(1200.f, 0.f, 36.f), FVector(1000.f, 500.f, 36.f));
	ACharacter* Character = SpawnCharacter();
	// The jump starts with the character held against the wall, so its way forward over the top
	// has to come from input given in the air. This is four times the default control.
	Character->GetCharacterMovement()->AirControl = 0.2f;
	Run(Character, 1.f, FVector(1.f, 0.f, 0.f));
	ASSERT_NEAR(Character->GetActorLocation().X, 200.f - Radius, 0.5f) << "the wall stops it";
	Character->Jump();
	Run(Character, 2.f, FVector(1.f, 0.f, 0.f));
	const FVector End = Character->GetActorLocation();
	// The centre has passed the wall's face at 200, so the height checked next is that of the
	// wall's top, 72 + 102.15 = 174.15.
	EXPECT_GT(End.X, 200.f);
	EXPECT_NEAR(End.Z, 72.f + StandingZ, 0.3f) << "it stands on top of the wall";
	EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
}

TEST_F(CharacterTest, WalksOffAnEdgeFallsAndLandsBelow)
{
	// A platform with its top at z = 200 and its edge 200 units from the start in x and y.
	SpawnBox(FVector(0.f, 0.f, 100.f), FVector(200.f, 200.f, 100.f));
	ACharacter* Character = World->SpawnActor<ACharacter>(FVector(0.f, 0.f, 200.f + StandingZ), FRotator::ZeroRotator);
	Character->GetCapsuleComponent()->SetCapsuleSize(Radius, HalfHeight);
	Controller->Possess(Character);
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	bool bFell = false;
	// Falling is noted frame by frame, because by the end of the two seconds the character has
	// landed and its final state no longer tells.
	Run(Character, 2.f, FVector(1.f, 0.f, 0.f), [&] { bFell |= Movement->IsFalling(); });
	EXPECT_TRUE(bFell);
	EXPECT_TRUE(Movement->IsMovingOnGround());
	// Clear of the platform by more than a radius, so the capsule stands on the floor beside it
	// and not against its edge.
	EXPECT_GT(Character->GetActorLocation().X, 200.f + Radius);
	EXPECT_NEAR(Character->GetActorLocation().Z, StandingZ, 0.3f);
}

TEST_F(CharacterTest, WithoutAControllerItStandsStillAndIgnoresInput)
{
	// Spawned directly, because SpawnCharacter would have the controller possess it.
	ACharacter* Character = World->SpawnActor<ACharacter>(FVector(0.f, 0.f, StandingZ), FRotator::ZeroRotator);
	Character->GetCapsuleComponent()->SetCapsuleSize(Radius, HalfHeight);
	Run(Character, 1.f, FVector(1.f, 0.f, 0.f));
	EXPECT_TRUE(Character->GetActorLocation().Equals(FVector(0.f, 0.f, StandingZ)));
	EXPECT_TRUE(Character->GetPendingMovementInputVector().IsZero()) << "input is dropped, not saved up";
}

TEST_F(CharacterTest, ASimulatedBodyDroppedOnTheCharacterRestsOnItsCapsule)
{
	ACharacter* Character = SpawnCharacter();
	Run(Character, 0.2f);
	// Starts straight above the character. Its underside is at 380 and the capsule's top at about
	// 202, so the two don't touch at first.
	ABlockingBox* Crate = World->SpawnActor<ABlockingBox>(FVector(0.f, 0.f, 400.f), FRotator::ZeroRotator);
	Crate->BoxExtent = FVector(20.f);
	Crate->CollisionComponent->SetCollisionProfileName(FName(TEXT("PhysicsActor")));
	Crate->CollisionComponent->SetMobility(EComponentMobility::Movable);
	Crate->CollisionComponent->SetBoxExtent(Crate->BoxExtent);
	// Switched on last, when profile, mobility and size are already set.
	Crate->CollisionComponent->SetSimulatePhysics(true);
	Run(Character, 0.6f);
	const float CapsuleTop = Character->GetActorLocation().Z + HalfHeight;
	EXPECT_GT(Crate->GetActorLocation().Z, CapsuleTop) << "the crate did not fall through the character";
}

TEST_F(CharacterTest, TheSpringArmHoldsItsEndBehindAlongTheControlRotationAndTheCameraThere)
{
	ACharacter* Character = SpawnCharacter();
	USpringArmComponent* Arm = NewObject<USpringArmComponent>(Character, TEXT("Arm"));
	Arm->AttachToComponent(Character->GetCapsuleComponent(), FAttachmentTransformRules::KeepRelativeTransform);
	Arm->bUsePawnControlRotation = true;
	UCameraComponent* Camera = NewObject<UCameraComponent>(Character, TEXT("Camera"));
	// Attached to the arm's socket and not to the arm itself, whose own place is at the character.
	// The camera thus follows the arm's end when the arm changes length or is shortened by a wall.
	Camera->AttachToComponent(Arm, FAttachmentTransformRules::KeepRelativeTransform, USpringArmComponent::SocketName);
	Arm->RegisterComponent();
	Camera->RegisterComponent();
	// Looks along +Y and 30 degrees down, so the arm reaches the other way, towards -Y and up. At
	// full length its end is 259.8 back and 150 above the character.
	const FRotator View(-30.f, 90.f, 0.f);
	Controller->SetControlRotation(View);

	struct FRow { float Length; bool bWallBehind; float Expected; };
	// With the wall 100 units behind, the probe of radius 12 stops 88 units back, along an arm pitched 30 degrees.
	const FRow Rows[] = {{0.f, false, 0.f}, {300.f, false, 300.f}, {300.f, true, (100.f - 12.f) / FMath::Cos(FMath::DegreesToRadians(30.f))}};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("arm %.0f%s"), Row.Length, Row.bWallBehind ? TEXT(", wall behind") : TEXT("")));
		// The wall's near face is at y = -100. It reaches from z = -300 to 700, so the rising arm
		// meets that face and can't pass over it.
		ABlockingBox* Wall = Row.bWallBehind ? SpawnBox(FVector(0.f, -100.f - 50.f, 200.f), FVector(500.f, 50.f, 500.f)) : nullptr;
		Arm->TargetArmLength = Row.Length;
		// One tick has to bring the arm, the camera and the camera manager up to date, since
		// everything below is read after this single frame.
		World->Tick(Frame);
		const FVector Origin = Character->GetActorLocation();
		const FTransform End = Arm->GetSocketTransform(USpringArmComponent::SocketName);
		const FVector Back = Origin - End.GetLocation();
		EXPECT_NEAR(Back.Size(), Row.Expected, Row.bWallBehind ? 0.5f : 1e-2f);
		// With no length, the arm's end lies on its origin and there is no direction to compare.
		if (Row.Expected > 0.f)
		{
			EXPECT_TRUE(Back.GetSafeNormal().Equals(View.Vector(), 1e-3f)) << "the arm points back along the view";
		}
		EXPECT_TRUE(Camera->GetComponentLocation().Equals(End.GetLocation(), 1e-2f));
		EXPECT_TRUE(Camera->GetForwardVector().Equals(View.Vector(), 1e-3f));
		const FMinimalViewInfo& Shown = Controller->PlayerCameraManager->GetCameraCachePOV();
		EXPECT_TRUE(Shown.Location.Equals(Camera->GetComponentLocation(), 1e-2f)) << "the camera manager shows the camera component's view";
		EXPECT_TRUE(Shown.Rotation.Vector().Equals(View.Vector(), 1e-3f));
		if (Wall)
		{
			Wall->Destroy();
		}
	}
}
