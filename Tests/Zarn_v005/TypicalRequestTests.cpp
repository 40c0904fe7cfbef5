// The typical request in the default game: look at an item, take it into a hand with its key, take a
// second into the other hand, craft, and drop what is left.
#include <gtest/gtest.h>
#include "GameTestSupport.h"
#include "Interaction/PickUp.h"
#include "Interaction/ZarnPlayerController.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/ContentLoader.h"
#include "Engine/Texture2D.h"
#include "Engine/GameEngine.h"
#include "Engine/World.h"
#include "Misc/Paths.h"

namespace
{
	class TypicalRequest : public FGameTest
	{
	protected:
		void SetUp() override
		{
			FGameTest::SetUp();
			ASSERT_TRUE(Engine->LoadDefaultMap());
			World = Engine->GetGameWorld();
			Controller = Cast<AZarnPlayerController>(World->GetFirstPlayerController());
			ASSERT_NE(Controller, nullptr) << "the content's game mode names the game's controller";
			Tick(300);
		}
		APickUp* Find(const TCHAR* Name)
		{
			for (TActorIterator<APickUp> It(World); It; ++It)
			{
				if ((*It)->GetName() == Name)
				{
					return *It;
				}
			}
			return nullptr;
		}
		int32 Count(const TCHAR* ClassPath)
		{
			TArray<AActor*> Actors;
			World->GetActorsOfClass(LoadClass<AActor>(nullptr, ClassPath), Actors);
			return Actors.Num();
		}
		// The terrain is uneven, so the test hands the item to the player's view: it is held still just
		// in front of the camera, below eye level, and the player looks at it.
		void LookAt(APickUp* Item)
		{
			const FVector Camera = Controller->PlayerCameraManager->GetCameraLocation();
			Item->InteractableMesh->SetSimulatePhysics(false);
			Item->SetActorLocation(Camera + FVector(110.f, 0.f, -30.f));
			Controller->SetControlRotation((Item->GetActorLocation() - Camera).Rotation());
			Tick(2);
		}
		void Press(const TCHAR* Key)
		{
			Controller->InputKey(FName(Key), IE_Pressed);
			Tick();
			Controller->InputKey(FName(Key), IE_Released);
			Tick();
		}
		AZarnPlayerController* Controller = nullptr;
	};
}

TEST_F(TypicalRequest, PickTwoItemsCraftAndDrop)
{
	APickUp* Stick = Find(TEXT("Stick"));
	APickUp* Stone = Find(TEXT("Stone"));
	ASSERT_NE(Stick, nullptr);
	ASSERT_NE(Stone, nullptr);

	LookAt(Stick);
	ASSERT_EQ(Controller->CurrentInteractable, Stick) << "the stick on the floor is in reach and in view";
	EXPECT_TRUE(Stick->IsGlowing);
	Press(TEXT("Q"));
	ASSERT_EQ(Controller->HandsInventory[0].Hand.Num(), 1);
	EXPECT_TRUE(Stick->IsPendingKill()) << "gone from the world";
	EXPECT_EQ(Controller->HandsInventory[0].Hand[0].Thumnmail, LoadObject<UTexture2D>(nullptr, TEXT("/Game/Textures/T_Stick.T_Stick")));

	LookAt(Stone);
	ASSERT_EQ(Controller->CurrentInteractable, Stone);
	Press(TEXT("E"));
	ASSERT_EQ(Controller->HandsInventory[1].Hand.Num(), 1);

	const TCHAR* Torch = TEXT("/Game/Items/BP_Torch.BP_Torch_C");
	EXPECT_EQ(Count(Torch), 0);
	Press(TEXT("C"));
	EXPECT_EQ(Count(Torch), 1) << "the recipe makes one torch";
	EXPECT_EQ(Controller->HandsInventory[0].Hand.Num(), 1) << "the stick stays in hand 1";
	EXPECT_EQ(Controller->HandsInventory[1].Hand.Num(), 0) << "the stone is used up";
	EXPECT_NEAR(Controller->HandsInventory[1].HandVolume, 0.f, 1e-6f);

	// Looking at the sky, the hand-1 key drops the newest item of hand 1.
	Controller->SetControlRotation(FRotator(60.f, 0.f, 0.f));
	Tick(2);
	ASSERT_EQ(Controller->CurrentInteractable, nullptr);
	const int32 SticksBefore = Count(TEXT("/Game/Items/BP_Stick.BP_Stick_C"));
	Press(TEXT("Q"));
	EXPECT_EQ(Controller->HandsInventory[0].Hand.Num(), 0);
	EXPECT_EQ(Count(TEXT("/Game/Items/BP_Stick.BP_Stick_C")), SticksBefore + 1);
}
