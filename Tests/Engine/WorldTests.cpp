// The world with explicit frame deltas: spawning, destruction, the tick order, input routing, the camera.
#include <gtest/gtest.h>
#include "FixtureActors.h"
#include "FixtureTypes.h"
#include "Camera/PlayerCameraManager.h"
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Info.h"
#include "GameFramework/PlayerStart.h"
#include "Misc/OutputDeviceCapture.h"

namespace
{
	// Gives each test a new world with one local player but without a game mode. Play hasn't
	// begun, so a test can place actors first and then call StartPlay or BeginPlay itself.
	class WorldTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The journal is shared by all tests, so entries from an earlier one are cleared
			// before anything is spawned.
			FFixtureJournal::Entries().Reset();
			GameInstance = NewObject<UGameInstance>();
			// Nothing else holds the game instance, and the collections that tests run would take
			// it without this root reference.
			GameInstance->AddToRoot();
			GameInstance->CreateLocalPlayer();
			World = UWorld::CreateWorld(GameInstance);
		}
		void TearDown() override
		{
			// The world goes first, while its game instance still exists. Only then is the root
			// reference dropped, so the collection can free both before the next test.
			World->DestroyWorld();
			GameInstance->RemoveFromRoot();
			CollectGarbage();
		}
		// Starts play with the local player logged in under a plain game mode with these classes.
		APlayerController* StartPlay(UClass* ControllerClass, UClass* PawnClass)
		{
			AGameModeBase* GameMode = World->SetGameMode(AGameModeBase::StaticClass());
			// The classes have to be set before Login, which creates the controller, and before
			// the pawn is made. Play begins last, with the player already in the world.
			GameMode->PlayerControllerClass = ControllerClass;
			GameMode->DefaultPawnClass = PawnClass;
			APlayerController* Controller = GameMode->Login(GameInstance->GetFirstGamePlayer());
			GameMode->PostLogin(Controller);
			World->BeginPlay();
			return Controller;
		}
		// Counts through the world's actor iterator, so it tells whether an actor can still be
		// found that way, not whether its memory still exists.
		int32 CountActors(UClass* Class)
		{
			int32 Count = 0;
			for (TActorIterator<AActor> It(World, Class); It; ++It)
			{
				++Count;
			}
			return Count;
		}
		UGameInstance* GameInstance = nullptr;
		UWorld* World = nullptr;
	};
}

TEST_F(WorldTest, SpawnRunsTheConstructionCallBackWithTheSpawnTransformBeforeItReturns)
{
	const FVector Location(10.f, 20.f, 30.f);
	const FRotator Rotation(0.f, 90.f, 0.f);
	AFixtureTicker* Ticker = World->SpawnActor<AFixtureTicker>(Location, Rotation);
	ASSERT_NE(Ticker, nullptr);
	// ConstructedWith was recorded by the construction callback, so it shows the transform as it
	// was during the spawn and not merely afterwards.
	EXPECT_TRUE(Ticker->ConstructedWith.GetLocation().Equals(Location));
	EXPECT_TRUE(Ticker->GetActorLocation().Equals(Location));
	EXPECT_NEAR(Ticker->GetActorRotation().Yaw, 90.f, 1e-3f);
	EXPECT_TRUE(Ticker->Ticker->IsRegistered());
	EXPECT_EQ(Ticker->GetWorld(), World);
	EXPECT_TRUE(World->PersistentLevel->Actors.Contains(Ticker));
	EXPECT_FALSE(Ticker->HasActorBegunPlay()) << "play hasn't started";
	// Starting play catches up with the actors placed before it; the one spawned next doesn't have
	// to wait for another call.
	World->BeginPlay();
	EXPECT_TRUE(Ticker->HasActorBegunPlay());
	AFixtureTicker* Late = World->SpawnActor<AFixtureTicker>(FVector::ZeroVector, FRotator::ZeroRotator);
	EXPECT_TRUE(Late->HasActorBegunPlay()) << "actors spawned during play begin at once";
	const TArray<FString> Expected = {Ticker->GetName() + TEXT(":OnConstruction"), Ticker->GetName() + TEXT(":BeginPlay"),
		Late->GetName() + TEXT(":OnConstruction"), Late->GetName() + TEXT(":BeginPlay")};
	// The full list is compared, so the order counts, and so does each callback having run exactly
	// once per actor.
	EXPECT_EQ(FFixtureJournal::Entries(), Expected);
}

TEST_F(WorldTest, RefusedSpawnsReturnNull)
{
	FLogCapture Log(true);
	// The cast gives the null argument the type of the transform parameter, so the version taking
	// an FTransform pointer is called.
	EXPECT_EQ(World->SpawnActor(nullptr, static_cast<const FTransform*>(nullptr)), nullptr);
	EXPECT_EQ(World->SpawnActor(AInfo::StaticClass(), static_cast<const FTransform*>(nullptr)), nullptr) << "abstract";
	EXPECT_EQ(World->SpawnActor(UObject::StaticClass(), static_cast<const FTransform*>(nullptr)), nullptr) << "not an actor";
	EXPECT_TRUE(Log.Contains(TEXT("SpawnActor failed because no class was specified")));
	// A refused spawn must not leave a half-made actor behind in the level.
	EXPECT_EQ(World->PersistentLevel->Actors.Num(), 0);
}

TEST_F(WorldTest, DestroyedActorsLeaveTheLevelAtOnceAndReferencesClearAtTheNextCollection)
{
	AFixtureTicker* Ticker = World->SpawnActor<AFixtureTicker>(FVector::ZeroVector, FRotator::ZeroRotator);
	AFixtureItem* Holder = World->SpawnActor<AFixtureItem>(FVector::ZeroVector, FRotator::ZeroRotator);
	// Two plain references, one to the actor and one to its component, plus a weak one below,
	// since they are cleared at different times.
	Holder->Single = Ticker;
	Holder->Held.Add(Ticker->Ticker);
	FWeakObjectPtr WeakTicker(Ticker);
	World->BeginPlay();

	Ticker->K2_DestroyActor();
	EXPECT_TRUE(Ticker->IsPendingKill());
	EXPECT_FALSE(World->PersistentLevel->Actors.Contains(Ticker));
	EXPECT_EQ(CountActors(AFixtureTicker::StaticClass()), 0);
	// The weak pointer stops being valid as soon as the actor is marked, even though the plain
	// pointers still hold its address until the collection.
	EXPECT_FALSE(WeakTicker.IsValid());
	CollectGarbage();
	EXPECT_EQ(Holder->Single, nullptr);
	EXPECT_EQ(Holder->Held[0], nullptr) << "its components went with it";
	// Even the lookup that accepts objects awaiting collection finds nothing now: the actor is
	// really gone.
	EXPECT_EQ(WeakTicker.GetEvenIfUnreachable(), nullptr);
	EXPECT_TRUE(Holder->Destroy());
	EXPECT_TRUE(Holder->Destroy()) << "destroying twice is harmless";
}

TEST_F(WorldTest, ControllersTickFirstThenActorsWithTheirComponents)
{
	// Spawned before the controller on purpose. If ticking simply followed the order of spawning,
	// this actor would come first and the test would fail.
	AFixtureTicker* Ticker = World->SpawnActor<AFixtureTicker>(FVector::ZeroVector, FRotator::ZeroRotator);
	APlayerController* Controller = StartPlay(AFixtureController::StaticClass(), nullptr);
	ASSERT_NE(Controller, nullptr);
	// Drops the entries from construction and the start of play, leaving only those of the one
	// frame below.
	FFixtureJournal::Entries().Reset();
	World->Tick(0.25f);
	const TArray<FString> Expected = {Controller->GetName() + TEXT(":Tick"), Ticker->GetName() + TEXT(":Tick"),
		Ticker->Ticker->GetName() + TEXT(":TickComponent")};
	EXPECT_EQ(FFixtureJournal::Entries(), Expected);
	EXPECT_EQ(Ticker->LastDelta, 0.25f);
	EXPECT_FLOAT_EQ(World->GetTimeSeconds(), 0.25f);
}

TEST_F(WorldTest, InputReachesBindingsByTheConfiguredNames)
{
	AFixtureController* Controller = Cast<AFixtureController>(StartPlay(AFixtureController::StaticClass(), nullptr));
	ASSERT_NE(Controller, nullptr);
	// Presses and Releases are running totals since the start of the test, while MoveForward is
	// the axis value of that single frame.
	struct FStep { const TCHAR* Key; EInputEvent Event; int32 Presses; int32 Releases; float MoveForward; };
	// Key state carries over from row to row. W scales by 1 and S by -1: W alone gives 1, both
	// together 0, and S alone, after W is let go, -1. S stays held to the end, so the unmapped key
	// leaves the axis at -1.
	const FStep Steps[] = {
		{nullptr, IE_MAX, 0, 0, 0.f},             // nothing held: the axis reports 0
		{TEXT("SpaceBar"), IE_Pressed, 1, 0, 0.f}, // one press, one call
		{nullptr, IE_MAX, 1, 0, 0.f},             // held: nothing more
		{TEXT("SpaceBar"), IE_Released, 1, 1, 0.f},
		{TEXT("W"), IE_Pressed, 1, 1, 1.f},
		{TEXT("S"), IE_Pressed, 1, 1, 0.f},       // W + S: the scales sum
		{TEXT("W"), IE_Released, 1, 1, -1.f},
		{TEXT("Z"), IE_Pressed, 1, 1, -1.f},      // a key no mapping names changes nothing
	};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Key ? Step.Key : TEXT("(no event)"));
		if (Step.Key)
		{
			// This only hands the event over; the bound handlers are checked after the world has
			// ticked.
			Controller->InputKey(FName(Step.Key), Step.Event);
		}
		// Emptied before each frame, so that exactly one entry proves one axis call per frame,
		// including frames without any event.
		Controller->MoveForwardValues.Reset();
		World->Tick(1.f / 60.f);
		EXPECT_EQ(Controller->JumpPresses, Step.Presses);
		EXPECT_EQ(Controller->JumpReleases, Step.Releases);
		ASSERT_EQ(Controller->MoveForwardValues.Num(), 1) << "an axis handler runs every frame";
		EXPECT_EQ(Controller->MoveForwardValues[0], Step.MoveForward);
	}
	// None of the keys so far belongs to this action, so the call counted below can only come from
	// C.
	EXPECT_EQ(Controller->Crafts, 0);
	Controller->InputKey(TEXT("C"), IE_Pressed);
	// Both events arrive before the tick. Code that looked only at which keys are down during the
	// tick would find C up and miss the press.
	Controller->InputKey(TEXT("C"), IE_Released);
	World->Tick(1.f / 60.f);
	EXPECT_EQ(Controller->Crafts, 1) << "a press and release within one frame still fires the press once";
}

TEST_F(WorldTest, TheLocalPlayerGetsAControllerAPawnAtThePlayerStartAndACamera)
{
	const FVector Start(100.f, -50.f, 200.f);
	// The start must be in the world before StartPlay, because the pawn is placed during login.
	World->SpawnActor<APlayerStart>(Start, FRotator(0.f, 30.f, 0.f));
	APlayerController* Controller = StartPlay(APlayerController::StaticClass(), ADefaultPawn::StaticClass());
	ASSERT_NE(Controller, nullptr);
	EXPECT_EQ(World->GetFirstPlayerController(), Controller);
	EXPECT_EQ(World->GetFirstLocalPlayerController(), Controller);
	EXPECT_EQ(GameInstance->GetFirstGamePlayer()->PlayerController, Controller);
	APawn* Pawn = Controller->GetPawn();
	ASSERT_NE(Pawn, nullptr);
	EXPECT_TRUE(Pawn->IsA<ADefaultPawn>());
	EXPECT_EQ(Pawn->GetController(), Controller);
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(Start));
	// The controller takes over the start's yaw as well, so the player looks the way the start
	// points.
	EXPECT_NEAR(Controller->GetControlRotation().Yaw, 30.f, 1e-3f);

	// The input is applied at the next tick and scaled by InputYawScale: a value of 4 turns the
	// view by 4 times that scale, added to the 30 degrees it had.
	Controller->AddYawInput(4.f);
	World->Tick(1.f / 60.f);
	EXPECT_NEAR(Controller->GetControlRotation().Yaw, 30.f + 4.f * Controller->InputYawScale, 1e-3f);
	APlayerCameraManager* Camera = Controller->PlayerCameraManager;
	ASSERT_NE(Camera, nullptr);
	// The camera sits at the pawn's eyes, BaseEyeHeight above its location, and not at the
	// location itself.
	EXPECT_TRUE(Camera->GetCameraLocation().Equals(Start + FVector(0.f, 0.f, Pawn->BaseEyeHeight)));
	// The direction follows the control rotation after the turn, so the camera must have been
	// updated later in the same frame. The tolerance allows for rounding in the trigonometry.
	EXPECT_TRUE(Camera->GetActorForwardVector().Equals(Controller->GetControlRotation().Vector(), 1e-4f));
}
