// The item in view: the controller's focus check, the glow and its timer, and the drop point.
#include <gtest/gtest.h>
#include "GameTestSupport.h"
#include "Interaction/Interactable.h"
#include "Interaction/PickUp.h"
#include "Interaction/ZarnPlayerController.h"
#include "Camera/PlayerCameraManager.h"
#include "GameFramework/BlockingBox.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/ContentLoader.h"
#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/GameModeBase.h"
#include "Misc/Paths.h"
#include "TimerManager.h"

namespace
{
	// The fixture starts play with the Zarn controller and a default pawn, and measures placements
	// from the camera position in Eye. CreateWorld has to come before StartPlay and Tick, since
	// both use the World it sets.
	class FocusTest : public FGameTest
	{
	protected:
		// FGameTest::SetUp asks for this directory when it initialises the content loader, so
		// /Game paths in these tests resolve to the test items and not to the project's own
		// content.
		FString GetContentDir() const override { return FString(TEXT(ZARN_TEST_DATA_DIR)) + TEXT("/Zarn_v005/Content/"); }
		void SetUp() override
		{
			FGameTest::SetUp();
			CreateWorld();
			Controller = Cast<AZarnPlayerController>(StartPlay(AGameModeBase::StaticClass(), AZarnPlayerController::StaticClass(), ADefaultPawn::StaticClass()));
			Tick();
			// Read once, after the first frame. Offsets handed to Place stay correct as long as a
			// test doesn't move the pawn.
			Eye = Controller->PlayerCameraManager->GetCameraLocation();
		}
		// An item held still (not simulated) with its 40-unit box centred at Offset from the camera.
		AInteractable* Place(const TCHAR* Name, const FVector& Offset)
		{
			// The name goes in twice, for the package and for the class in it: "X" gives
			// /Game/Items/BP_X.BP_X_C.
			UClass* Class = LoadClass<AInteractable>(nullptr, *FString::Printf(TEXT("/Game/Items/BP_%s.BP_%s_C"), Name, Name));
			const FVector Where = Eye + Offset;
			AInteractable* Item = Cast<AInteractable>(World->SpawnActor(Class, &Where));
			// With physics off the item doesn't fall, so the distance a test chose still holds
			// after many ticks.
			Item->InteractableMesh->SetSimulatePhysics(false);
			return Item;
		}
		AZarnPlayerController* Controller = nullptr;
		FVector Eye;
	};
}

TEST_F(FocusTest, AnItemWithinReachIsFocusedAndGlows)
{
	AInteractable* Item = Place(TEXT("X"), FVector(150.f, 0.f, 0.f));
	Tick();
	EXPECT_EQ(Controller->CurrentInteractable, Item);
	EXPECT_TRUE(Item->IsGlowing);
	EXPECT_TRUE(Item->InteractableMesh->bRenderCustomDepth);
}

TEST_F(FocusTest, OnlyTheFirstBlockingHitWithin200UnitsCounts)
{
	struct FCase { const TCHAR* Name; float Distance; bool bBlocker; bool bFocused; };
	// Distances are to the centre of the box, while the check meets its near face 20 units
	// earlier: 190 puts the face at 170, within 200, and 225 puts it at 205, just beyond.
	const FCase Cases[] = {
		{TEXT("surface at 170"), 190.f, false, true},
		{TEXT("surface at 205"), 225.f, false, false},
		{TEXT("behind a blocking box"), 150.f, true, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AInteractable* Item = Place(TEXT("Y"), FVector(Case.Distance, 0.f, 0.f));
		AActor* Blocker = nullptr;
		if (Case.bBlocker)
		{
			// At 80 units the blocker stands between the camera and the item at 150, which would
			// be in reach without it.
			const FVector Where = Eye + FVector(80.f, 0.f, 0.f);
			Blocker = World->SpawnActor(ABlockingBox::StaticClass(), &Where);
		}
		Tick();
		EXPECT_EQ(Controller->CurrentInteractable, Case.bFocused ? Item : nullptr);
		// Both actors go before the next case, or an item left from this one could be the first
		// hit there.
		Item->Destroy();
		if (Blocker)
		{
			Blocker->Destroy();
		}
	}
}

TEST_F(FocusTest, APlainInteractableIsFocusedLikeAPickUp)
{
	AInteractable* Plain = Place(TEXT("Plain"), FVector(150.f, 0.f, 0.f));
	EXPECT_FALSE(Plain->IsA<APickUp>());
	Tick();
	EXPECT_EQ(Controller->CurrentInteractable, Plain);
	EXPECT_TRUE(Plain->IsGlowing);
	// Hands are numbered from 1 here but stored from 0, so PickDrop(1) acts on HandsInventory[0].
	Controller->PickDrop(1);
	EXPECT_EQ(Controller->HandsInventory[0].Hand.Num(), 0) << "no pick-up: neither taken nor dropped";
	EXPECT_FALSE(Plain->IsPendingKill());
}

TEST_F(FocusTest, AnItemKeptInViewIsDarkForOneFrameAboutOnceASecond)
{
	AInteractable* Item = Place(TEXT("X"), FVector(150.f, 0.f, 0.f));
	int32 DarkFrames = 0;
	// 180 frames are three seconds. The glow runs out after about 60 frames and the next focus
	// check lights it again, so two or three dark frames fit, depending on which side of a frame
	// the timer lands.
	for (int32 i = 0; i < 180; ++i)
	{
		Tick();
		DarkFrames += Item->IsGlowing ? 0 : 1;
	}
	EXPECT_GE(DarkFrames, 2);
	EXPECT_LE(DarkFrames, 3);
	EXPECT_EQ(Controller->CurrentInteractable, Item);
}

TEST_F(FocusTest, FocusMovingAwayLeavesTheOldItemGlowingUntilItsTimer)
{
	AInteractable* A = Place(TEXT("X"), FVector(150.f, 0.f, 0.f));
	AInteractable* B = Place(TEXT("Y"), FVector(0.f, 150.f, 0.f));
	Tick();
	ASSERT_EQ(Controller->CurrentInteractable, A);
	// A lies along +X and B along +Y, so a yaw of 90 degrees turns the view from one to the other.
	Controller->SetControlRotation(FRotator(0.f, 90.f, 0.f));
	Tick(2);
	EXPECT_EQ(Controller->CurrentInteractable, B);
	EXPECT_TRUE(A->IsGlowing) << "A is told nothing";
	// With the two frames above this makes 62 since the turn, or 1.03 s, just past the one-second
	// glow.
	Tick(60);
	EXPECT_FALSE(A->IsGlowing) << "its own timer switched it off";
}

TEST_F(FocusTest, GlowLastsOneSecondFromTheLatestSwitchOn)
{
	// 1000 units below the camera is out of reach, so the focus check can't switch the glow on and
	// the calls below are the only ones that do.
	AInteractable* Item = Place(TEXT("X"), FVector(0.f, 0.f, -1000.f));
	FTimerManager& Timers = World->GetTimerManager();
	// The world may already hold other timers, so the counts below are compared with this one and
	// not with zero.
	const int32 Before = Timers.GetNumTimers();
	Item->ToggleGlow(false);
	EXPECT_FALSE(Item->IsGlowing);
	EXPECT_EQ(Timers.GetNumTimers(), Before) << "switching off sets no timer";

	Item->ToggleGlow(true);
	Tick(30);
	Item->ToggleGlow(true);
	EXPECT_EQ(Timers.GetNumTimers(), Before + 1) << "one glow timer per item";
	// 55 frames are 0.92 s after the second switch-on. Had that call not restarted the timer, the
	// glow would have ended 25 frames ago.
	Tick(55);
	EXPECT_TRUE(Item->IsGlowing) << "1.42 s after the first switch-on";
	Tick(6);
	EXPECT_FALSE(Item->IsGlowing) << "1.0 s after the second";
	EXPECT_EQ(Timers.GetNumTimers(), Before);

	Item->ToggleGlow(true);
	Item->Destroy();
	// 70 frames are 1.17 s, enough for the pending timer to come due after its item was destroyed.
	Tick(70);
	EXPECT_EQ(Timers.GetNumTimers(), Before) << "the timer of a destroyed item fires without effect";
}

TEST_F(FocusTest, TheDropPointIsAtCameraHeightAlongTheHorizontalView)
{
	struct FCase { const TCHAR* Name; float Pitch; float Ahead; };
	// Ahead is 150 times the cosine of the pitch: 150 when level, 75 at 60 degrees, 0 straight
	// down. The horizontal part of the view is used as it is, not stretched back to full length.
	const FCase Cases[] = {{TEXT("level"), 0.f, 150.f}, {TEXT("60 degrees down"), -60.f, 75.f}, {TEXT("straight down"), -90.f, 0.f}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// No tick comes between this and the query, so the camera's own frame update can't replace
		// the rotation.
		Controller->PlayerCameraManager->SetActorRotation(FRotator(Case.Pitch, 0.f, 0.f));
		const FVector Drop = Controller->GetDropLocation(150);
		EXPECT_NEAR(Drop.X, Eye.X + Case.Ahead, 1e-3f);
		EXPECT_NEAR(Drop.Y, Eye.Y, 1e-3f);
		// Compared exactly, unlike X and Y: the height is the camera's own, with no rounding from
		// the angle.
		EXPECT_EQ(Drop.Z, Eye.Z);
	}
}

TEST_F(FocusTest, WithoutACameraNothingIsFocusedAndNothingMissingIsUsed)
{
	Place(TEXT("X"), FVector(150.f, 0.f, 0.f));
	Controller->PlayerCameraManager->Destroy();
	// Destroy doesn't clear this pointer at once, so the test does it and the controller sees a
	// null camera manager, not a destroyed one.
	Controller->PlayerCameraManager = nullptr;
	Tick();
	EXPECT_EQ(Controller->CurrentInteractable, nullptr);
	// With no camera to measure from, the drop point falls back to the pawn's location, whatever
	// distance is asked for.
	EXPECT_TRUE(Controller->GetDropLocation(150).Equals(Controller->GetPawn()->GetActorLocation()));
}

TEST_F(FocusTest, EachPressCallsItsHandlerOnce)
{
	APickUp* Item = Cast<APickUp>(Place(TEXT("X"), FVector(150.f, 0.f, 0.f)));
	Item->Volume = 0.1f;
	Tick();
	// The key is handed in here and takes effect in the next tick, hence a Tick after each
	// InputKey.
	Controller->InputKey(TEXT("Q"), IE_Pressed);
	Tick();
	EXPECT_EQ(Controller->HandsInventory[0].Hand.Num(), 1);
	Tick(10);
	Controller->InputKey(TEXT("Q"), IE_Released);
	Tick();
	EXPECT_EQ(Controller->HandsInventory[0].Hand.Num(), 1) << "holding and releasing call nothing more";
	// The one item is already in hand 1, so E finds nothing to take and nothing to drop.
	Controller->InputKey(TEXT("E"), IE_Pressed);
	Tick();
	EXPECT_EQ(Controller->HandsInventory[1].Hand.Num(), 0) << "nothing in view and an empty hand 2";
}
