// The player character: its reflection, its settings and camera rig, its bindings, and walking, turning and jumping in a world.
#include <gtest/gtest.h>
#include "ZarnCharacter.h"
#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "Engine/CollisionTypes.h"
#include "Engine/ContentLoader.h"
#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/BlockingBox.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/SpringArmComponent.h"
#include "Misc/Paths.h"

namespace
{
	// Length of every simulated step. Limits stated per second turn into per-frame ones through
	// it: 540 degrees per second is 9 degrees a step.
	constexpr float Frame = 1.f / 60.f;
	// A capsule of half height 100 on a floor at z = 0 hovers in the middle of the floor distances it keeps.
	constexpr float StandingZ = 100.f + 2.15f;

	// Builds the smallest world in which the character can be played: one local player, a flat
	// floor, a player start and a game mode that spawns the pawn. Tests drive it with key events
	// or direct calls and advance time only through Tick, so each run takes the same steps.
	class ZarnCharacterWorldTest : public ::testing::Test
	{
	protected:
		// The order matters: the local player must exist for Login to receive it, and the pawn
		// class must be set before the login that leads to the pawn. A failed assertion here keeps
		// the test body from running, while TearDown still runs.
		void SetUp() override
		{
			GameInstance = NewObject<UGameInstance>();
			// The fixture's plain pointers don't keep objects alive for the garbage collector, so
			// the game instance is rooted here and released in TearDown.
			GameInstance->AddToRoot();
			GameInstance->CreateLocalPlayer();
			World = UWorld::CreateWorld(GameInstance);
			// Centred at z = -50 with a half height of 50, so the top face lies at z = 0, the
			// height StandingZ is measured from.
			ABlockingBox* Floor = World->SpawnActor<ABlockingBox>(FVector(0.f, 0.f, -50.f), FRotator::ZeroRotator);
			Floor->BoxExtent = FVector(5000.f, 5000.f, 50.f);
			Floor->CollisionComponent->SetBoxExtent(Floor->BoxExtent);
			World->SpawnActor<APlayerStart>(FVector(0.f, 0.f, StandingZ), FRotator::ZeroRotator);
			AGameModeBase* GameMode = World->SetGameMode(AGameModeBase::StaticClass());
			GameMode->DefaultPawnClass = AZarnCharacter::StaticClass();
			Controller = GameMode->Login(GameInstance->GetFirstGamePlayer());
			GameMode->PostLogin(Controller);
			World->BeginPlay();
			Character = Cast<AZarnCharacter>(Controller->GetPawn());
			ASSERT_NE(Character, nullptr);
			// Twelve frames for the pawn to settle on the floor, so that tests start from a
			// standing character.
			Tick(0.2f);
		}
		// The world goes first, while its game instance is still rooted. The collection comes last
		// so it can reclaim what the two lines before let go of, and the next test starts with
		// fresh objects.
		void TearDown() override
		{
			World->DestroyWorld();
			GameInstance->RemoveFromRoot();
			CollectGarbage();
		}
		// Runs whole frames only and calls Each after every one, so the callback sees the state
		// that frame produced.
		template <typename F>
		void Tick(float Seconds, F&& Each)
		{
			// Adding a half rounds to the nearest frame count: 0.5 s should be 30 frames, but a
			// quotient just under 30 would be cut to 29 by the conversion alone.
			for (int32 i = 0; i < int32(Seconds / Frame + 0.5f); ++i)
			{
				World->Tick(Frame);
				Each();
			}
		}
		void Tick(float Seconds)
		{
			Tick(Seconds, [] {});
		}
		// Returns the first binding of that name, or null if there is none. The pointer refers
		// into the component's own array, so it is valid only while no bindings are added or
		// removed.
		const FInputAxisBinding* FindAxis(FName Name) const
		{
			for (const FInputAxisBinding& Binding : Character->InputComponent->AxisBindings)
			{
				if (Binding.AxisName == Name)
				{
					return &Binding;
				}
			}
			return nullptr;
		}
		UGameInstance* GameInstance = nullptr;
		UWorld* World = nullptr;
		APlayerController* Controller = nullptr;
		AZarnCharacter* Character = nullptr;
	};
}

TEST(ZarnCharacterReflection, ClassRecordMatchesItsDeclaration)
{
	UClass* Class = AZarnCharacter::StaticClass();
	// The path holds the reflected name, which lacks the A prefix of the C++ class.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/Zarn_v005.ZarnCharacter")), Class);
	EXPECT_EQ(Class->GetName(), TEXT("ZarnCharacter"));
	EXPECT_EQ(Class->GetSuperClass(), ACharacter::StaticClass());
	EXPECT_EQ(Class->GetConfigName(), FName(TEXT("Game"))) << "from its base; it names none itself";
	EXPECT_TRUE(Class->HasAllClassFlags(EClassFlags(CLASS_HasInstancedReference | CLASS_Native | CLASS_RequiredAPI | CLASS_MatchedSerializers)));
	EXPECT_FALSE(Class->HasAnyClassFlags(EClassFlags(CLASS_Abstract | CLASS_Transient | CLASS_Config | CLASS_NotPlaceable)));
	EXPECT_EQ(Class->GetOwnedProperties().Num(), 0) << "the camera rig is held in plain members";
	EXPECT_EQ(Class->GetOwnedFunctions().Num(), 0);
	EXPECT_EQ(AZarnCharacter::StaticClass(), Class);
}

// Reads the class default object, so only what construction sets is seen; no world, controller or
// input is involved.
TEST(ZarnCharacterDefaults, TheConstructorSetsTheCapsuleMovementAndCameraRig)
{
	const AZarnCharacter* Character = GetDefault<AZarnCharacter>();
	EXPECT_FALSE(Character->PrimaryActorTick.bCanEverTick);
	EXPECT_FALSE(Character->bUseControllerRotationPitch);
	EXPECT_FALSE(Character->bUseControllerRotationYaw);
	EXPECT_FALSE(Character->bUseControllerRotationRoll);
	const UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
	EXPECT_EQ(Capsule->GetUnscaledCapsuleRadius(), 42.f);
	EXPECT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 100.f);
	const UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	// Together with the three controller rotation flags above being off, this makes movement, not
	// the view, turn the capsule. The turning test below depends on that pairing.
	EXPECT_TRUE(Movement->bOrientRotationToMovement);
	EXPECT_EQ(Movement->RotationRate, FRotator(0.f, 540.f, 0.f));
	EXPECT_EQ(Movement->JumpZVelocity, 600.f);
	EXPECT_EQ(Movement->AirControl, 0.2f);
	EXPECT_EQ(Movement->MaxWalkSpeed, 600.f) << "the rest stays the engine's";

	const USpringArmComponent* Boom = Character->GetCameraBoom();
	ASSERT_NE(Boom, nullptr);
	EXPECT_EQ(Boom->GetFName(), FName(TEXT("CameraBoom")));
	EXPECT_EQ(Boom->GetOuter(), Character);
	EXPECT_EQ(Boom->GetAttachParent(), Capsule);
	EXPECT_EQ(Boom->GetAttachSocketName(), NAME_None);
	// With no arm length and no offsets, the camera sits at the capsule's centre.
	EXPECT_EQ(Boom->TargetArmLength, 0.f);
	EXPECT_TRUE(Boom->bUsePawnControlRotation);
	EXPECT_TRUE(Boom->RelativeLocation.IsZero());
	const UCameraComponent* Camera = Character->GetFollowCamera();
	ASSERT_NE(Camera, nullptr);
	EXPECT_EQ(Camera->GetFName(), FName(TEXT("FollowCamera")));
	EXPECT_EQ(Camera->GetAttachParent(), Boom);
	EXPECT_EQ(Camera->GetAttachSocketName(), FName(TEXT("SpringEndpoint")));
	// The boom already follows the control rotation and the camera inherits it through the
	// attachment.
	EXPECT_FALSE(Camera->bUsePawnControlRotation);
	EXPECT_TRUE(Camera->RelativeLocation.IsZero());
}

TEST_F(ZarnCharacterWorldTest, InputSetUpBindsTheFourAxesAndJumpOnPressOnly)
{
	ASSERT_NE(Character->InputComponent, nullptr);
	const TArray<FInputAxisBinding>& Axes = Character->InputComponent->AxisBindings;
	const FName ExpectedAxes[] = {TEXT("MoveForward"), TEXT("MoveRight"), TEXT("Turn"), TEXT("LookUp")};
	// Fatal on a mismatch, because the loop below indexes four entries. The order of the bindings
	// is checked too.
	ASSERT_EQ(Axes.Num(), 4);
	for (int32 i = 0; i < 4; ++i)
	{
		SCOPED_TRACE(*ExpectedAxes[i].ToString());
		EXPECT_EQ(Axes[i].AxisName, ExpectedAxes[i]);
		EXPECT_TRUE(Axes[i].AxisDelegate.IsBound());
		EXPECT_TRUE(Axes[i].bConsumeInput);
		EXPECT_FALSE(Axes[i].bExecuteWhenPaused);
	}
	const TArray<FInputActionBinding>& Actions = Character->InputComponent->GetActionBindings();
	// A single entry also proves that nothing is bound to the release of the jump key.
	ASSERT_EQ(Actions.Num(), 1);
	EXPECT_EQ(Actions[0].ActionName, FName(TEXT("Jump")));
	EXPECT_EQ(Actions[0].KeyEvent, IE_Pressed);
	EXPECT_TRUE(Actions[0].bConsumeInput);
	EXPECT_FALSE(Actions[0].bExecuteWhenPaused);
}

TEST_F(ZarnCharacterWorldTest, NoValueOrNoControllerAddsNoMovement)
{
	Character->MoveForward(0.f);
	Character->MoveRight(0.f);
	EXPECT_TRUE(Character->GetPendingMovementInputVector().IsZero());
	Character->MoveForward(1.f);
	EXPECT_FALSE(Character->GetPendingMovementInputVector().IsZero());
	// Empties the pending input, or the check after UnPossess would see what this call left
	// behind.
	Character->ConsumeMovementInputVector();

	const FVector Before = Character->GetActorLocation();
	// The pawn stays in the world without a controller, so there is no control rotation to take a
	// heading from. Both calls must then leave the pending input at zero.
	Controller->UnPossess();
	Character->MoveForward(1.f);
	Character->MoveRight(-1.f);
	EXPECT_TRUE(Character->GetPendingMovementInputVector().IsZero());
	Tick(0.5f);
	EXPECT_TRUE(Character->GetActorLocation().Equals(Before, 1e-3f));
}

TEST_F(ZarnCharacterWorldTest, KeysWalkAlongTheCameraHeadingWhateverItsPitch)
{
	struct FRow { const TCHAR* Key; float Pitch; float Yaw; FVector Direction; };
	const float D = FMath::Sqrt(0.5f);
	const FRow Rows[] = {
		{TEXT("W"), 0.f, 0.f, FVector(1.f, 0.f, 0.f)},
		{TEXT("W"), -60.f, 90.f, FVector(0.f, 1.f, 0.f)},   // looking down steeply
		{TEXT("W"), 60.f, 45.f, FVector(D, D, 0.f)},        // looking up
		{TEXT("S"), 0.f, 0.f, FVector(-1.f, 0.f, 0.f)},     // a negative value walks backwards
		{TEXT("D"), 0.f, 0.f, FVector(0.f, 1.f, 0.f)},      // to the camera's right
		{TEXT("A"), -60.f, 90.f, FVector(1.f, 0.f, 0.f)},   // to the left of a camera facing +Y
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("%s at pitch %.0f, yaw %.0f"), Row.Key, Row.Pitch, Row.Yaw));
		Controller->SetControlRotation(FRotator(Row.Pitch, Row.Yaw, 0.f));
		// Lets the previous row's walk come to rest before the start point is taken.
		Tick(0.5f);
		const FVector Start = Character->GetActorLocation();
		Controller->InputKey(FName(Row.Key), IE_Pressed);
		Tick(1.f);
		Controller->InputKey(FName(Row.Key), IE_Released);
		// No frame runs between the key release and these checks, so neither the distance nor the
		// velocity includes any braking.
		const FVector Walked = Character->GetActorLocation() - Start;
		// A second at full speed would cover 600 units; the lower limit leaves room for speeding
		// up from rest.
		EXPECT_GT(Walked.Size2D(), 400.f);
		EXPECT_TRUE(Walked.GetSafeNormal2D().Equals(Row.Direction, 1e-3f)) << *Walked.ToString();
		EXPECT_NEAR(Walked.Z, 0.f, 0.3f) << "walking stays on the floor";
		// Full speed at steep pitches shows that pitch doesn't weaken the input: a forward vector
		// tilted by 60 degrees has only half its length in the floor plane.
		EXPECT_NEAR(Character->GetCharacterMovement()->Velocity.Size(), 600.f, 1.f);
	}
}

TEST_F(ZarnCharacterWorldTest, TheCapsuleTurnsTowardItsMovementAtMostAt540DegreesPerSecond)
{
	Controller->SetControlRotation(FRotator(-20.f, 0.f, 0.f));
	Tick(0.1f);
	ASSERT_NEAR(Character->GetActorRotation().Yaw, 0.f, 1e-3f);
	Controller->InputKey(TEXT("D"), IE_Pressed);
	float LastYaw = 0.f;
	float MaxStep = 0.f;
	int32 FramesToFace = 0;
	Tick(0.5f, [&] {
		const float Yaw = FRotator::NormalizeAxis(Character->GetActorRotation().Yaw);
		MaxStep = FMath::Max(MaxStep, FMath::Abs(Yaw - LastYaw));
		// Counts the frames that end short of 90 degrees. The yaw goes 9, 18, up to 81 in nine
		// frames, and the tenth reaches 90 and isn't counted.
		FramesToFace += FMath::Abs(Yaw - 90.f) > 1e-2f ? 1 : 0;
		LastYaw = Yaw;
	});
	EXPECT_NEAR(LastYaw, 90.f, 1e-2f) << "it faces where it walks";
	EXPECT_LE(MaxStep, 540.f * Frame + 1e-3f);
	EXPECT_EQ(FramesToFace, 9) << "a quarter turn at 9 degrees a frame";
	// A pitch of 340 degrees is the -20 set at the start.
	EXPECT_TRUE(Controller->GetControlRotation().Equals(FRotator(340.f, 0.f, 0.f), 1e-3f)) << "walking doesn't turn the view";
	EXPECT_NEAR(Character->GetActorRotation().Pitch, 0.f, 1e-3f);

	Controller->InputKey(TEXT("D"), IE_Released);
	// With no key held there is no movement to face, so the capsule must keep its 90 degrees
	// although the view now points to 200.
	Controller->SetControlRotation(FRotator(0.f, 200.f, 0.f));
	Tick(0.5f);
	EXPECT_NEAR(FRotator::NormalizeAxis(Character->GetActorRotation().Yaw), 90.f, 1e-2f) << "the control rotation alone doesn't turn the capsule";
}

TEST_F(ZarnCharacterWorldTest, TurnAndLookUpPassTheRawAxisValueToTheController)
{
	struct FRow { const TCHAR* Axis; float Value; };
	const FRow Rows[] = {{TEXT("Turn"), 0.5f}, {TEXT("Turn"), -3.f}, {TEXT("LookUp"), 0.25f}, {TEXT("LookUp"), -2.f}};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("%s %.2f"), Row.Axis, Row.Value));
		const FInputAxisBinding* Binding = FindAxis(FName(Row.Axis));
		ASSERT_NE(Binding, nullptr);
		// Cleared for every row, and no frame runs before the checks, so the controller holds the
		// input of this one call. The axis that isn't driven must stay zero, which exposes swapped
		// bindings.
		Controller->RotationInput = FRotator::ZeroRotator;
		Binding->AxisDelegate.Execute(Row.Value);
		const bool bTurn = FString(Row.Axis) == TEXT("Turn");
		EXPECT_FLOAT_EQ(Controller->RotationInput.Yaw, bTurn ? Row.Value * Controller->InputYawScale : 0.f);
		EXPECT_FLOAT_EQ(Controller->RotationInput.Pitch, bTurn ? 0.f : Row.Value * Controller->InputPitchScale);
	}
	Controller->RotationInput = FRotator::ZeroRotator;
}

TEST_F(ZarnCharacterWorldTest, OnePressIsOneJumpAbout184UnitsHighAndHoldingOrReleasingAddsNothing)
{
	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	const float StartZ = Character->GetActorLocation().Z;
	ASSERT_NEAR(StartZ, StandingZ, 0.3f);
	int32 TakeOffs = 0;
	bool bWasFalling = false;
	float Apex = StartZ;
	auto Watch = [&] {
		// Counts changes from not falling to falling, so a long fall is one take-off and a second
		// jump after landing would be another.
		TakeOffs += (!bWasFalling && Movement->IsFalling()) ? 1 : 0;
		bWasFalling = Movement->IsFalling();
		Apex = FMath::Max(Apex, Character->GetActorLocation().Z);
	};
	Controller->InputKey(TEXT("SpaceBar"), IE_Pressed);
	// The flight takes about 2 * 600 / 980 = 1.22 s, so the key stays down for more than a second
	// after the landing, long enough for a repeated jump to show.
	Tick(2.5f, Watch);  // held through the jump and after the landing
	EXPECT_EQ(TakeOffs, 1);
	// Height of a throw, v * v / (2 * g): 360000 / 1960 is about 183.7 units.
	EXPECT_NEAR(Apex - StartZ, 600.f * 600.f / (2.f * 980.f), 0.5f);
	Controller->InputKey(TEXT("SpaceBar"), IE_Released);
	Tick(1.f, Watch);
	EXPECT_EQ(TakeOffs, 1) << "releasing calls nothing";
	EXPECT_TRUE(Movement->IsMovingOnGround());
	EXPECT_NEAR(Character->GetActorLocation().Z, StartZ, 0.3f);

	// Press and release arrive before the same frame, so even a tap shorter than a frame must give
	// a jump.
	Controller->InputKey(TEXT("SpaceBar"), IE_Pressed);
	Controller->InputKey(TEXT("SpaceBar"), IE_Released);
	Tick(2.f, Watch);
	EXPECT_EQ(TakeOffs, 2) << "the next press jumps again";
}

TEST_F(ZarnCharacterWorldTest, TheCameraSitsAtTheCapsuleCentreAndLooksAlongTheControlRotation)
{
	const FRotator Views[] = {FRotator(0.f, 0.f, 0.f), FRotator(-60.f, 135.f, 0.f), FRotator(45.f, 300.f, 0.f)};
	// The key stays down for all views, so a camera trailing behind the moving character would
	// fail the position checks.
	Controller->InputKey(TEXT("W"), IE_Pressed);
	for (const FRotator& View : Views)
	{
		SCOPED_TRACE(*View.ToString());
		Controller->SetControlRotation(View);
		Tick(0.3f);
		const FMinimalViewInfo& Shown = Controller->PlayerCameraManager->GetCameraCachePOV();
		EXPECT_TRUE(Shown.Location.Equals(Character->GetCapsuleComponent()->GetComponentLocation(), 1e-2f))
			<< *Shown.Location.ToString() << " vs " << *Character->GetActorLocation().ToString();
		// Compared as directions, since one rotation can be written with different angles, such as
		// a yaw of 300 or -60.
		EXPECT_TRUE(Shown.Rotation.Vector().Equals(View.Vector(), 1e-4f));
		EXPECT_TRUE(Character->GetFollowCamera()->GetComponentLocation().Equals(Character->GetActorLocation(), 1e-2f));
	}
}

TEST(ZarnCharacterInTheGame, TheDefaultMapSpawnsTheCharacterAboveTheTerrainWhereItLandsAndStands)
{
	FContentLoader::Initialize(FPaths::ProjectContentDir());
	UGameEngine* Engine = NewObject<UGameEngine>();
	Engine->AddToRoot();
	Engine->Init();
	ASSERT_TRUE(Engine->LoadDefaultMap());
	APlayerController* Controller = Engine->GetGameWorld()->GetFirstPlayerController();
	ASSERT_NE(Controller, nullptr);
	AZarnCharacter* Character = Cast<AZarnCharacter>(Controller->GetPawn());
	ASSERT_NE(Character, nullptr) << "the content's game mode names the character as its pawn";
	EXPECT_EQ(Character->GetCapsuleComponent()->GetUnscaledCapsuleHalfHeight(), 100.f);
	// Ten simulated seconds, for the character to fall from its spawn point and come to rest.
	for (int32 i = 0; i < 600; ++i)
	{
		Engine->Tick(Frame);
	}
	const FVector Location = Character->GetActorLocation();
	// The terrain below: the top face of the column the character stands on.
	FHitResult Ground;
	// The terrain's height isn't fixed like the test floor's, so it is measured by a trace from
	// the capsule's centre 1000 units straight down.
	ASSERT_TRUE(Engine->GetGameWorld()->LineTraceSingleByChannel(Ground, Location, Location - FVector(0.f, 0.f, 1000.f), ECC_Visibility));
	EXPECT_NEAR(Location.Z, Ground.ImpactPoint.Z + StandingZ, 0.3f) << "on the terrain's top face";
	// The character still stands over the origin, so it neither slid nor was pushed aside while
	// landing.
	EXPECT_NEAR(Location.X, 0.f, 1e-2f);
	EXPECT_NEAR(Location.Y, 0.f, 1e-2f);
	EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
	Engine->Shutdown();
	Engine->RemoveFromRoot();
	CollectGarbage();
}
