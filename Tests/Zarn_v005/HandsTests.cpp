// Hands and crafting: picking the focused item into a hand, dropping the newest one, and recipes.
#include <gtest/gtest.h>
#include "HandsTestSupport.h"
#include "Interaction/PickUp.h"
#include "Interaction/ZarnPlayerController.h"
#include "ZarnGameMode.h"
#include "Camera/PlayerCameraManager.h"
#include "Engine/ContentLoader.h"
#include "Engine/DataTable.h"
#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "UObject/Package.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/DefaultPawn.h"
#include "Misc/Paths.h"

namespace
{
	// Plays out pick-ups, drops and crafting in a started world and compares the controller's
	// hands and the level's actors with values worked out by hand. The helpers make items from the
	// test content and put them into a hand by setting the focus and calling the controller
	// directly, so no key input or focus check comes between. PickDrop takes the focused item if
	// there is one and otherwise drops, which makes the focus part of each test's setup. The
	// crafting tests write slots straight into the hands and rows into the fixture's recipe table,
	// then call OnCraft. The tests share the fixture's controller, world and table, and the
	// table-driven ones reset what they use before each case.
	class HandsTest : public FHandsWorldTest
	{
	protected:
		static UClass* Item(const TCHAR* Name)
		{
			// The name goes in twice, for the package and for the class within it: "X" loads
			// /Game/Items/BP_X.BP_X_C.
			UClass* Class = LoadClass<APickUp>(nullptr, *FString::Printf(TEXT("/Game/Items/BP_%s.BP_%s_C"), Name, Name));
			// EXPECT rather than ASSERT, because a fatal assertion returns without a value and so
			// only compiles in a void function.
			EXPECT_NE(Class, nullptr) << Name;
			return Class;
		}
		APickUp* Spawn(const TCHAR* Name, float Volume)
		{
			const FVector Where(1000.f, 0.f, 0.f);
			APickUp* Actor = Cast<APickUp>(World->SpawnActor(Item(Name), &Where));
			// Set on the instance after spawning, so it replaces the class's default for this
			// actor only. An actor spawned later by a drop doesn't inherit it.
			Actor->Volume = Volume;
			return Actor;
		}
		// Focuses the item and presses the hand's key.
		void PickInto(int32 Hand, APickUp* Actor)
		{
			Controller->CurrentInteractable = Actor;
			// A refused item stays in CurrentInteractable, so a later direct PickDrop would try it
			// again instead of dropping. Tests that go on to drop must have had the pick-up
			// accepted or clear the focus themselves.
			Controller->PickDrop(Hand);
		}
		static FInventorySlot Slot(UClass* Class, float Volume)
		{
			FInventorySlot Result;
			Result.Class = Class;
			Result.Volume = Volume;
			return Result;
		}
		int32 Count(UClass* Class)
		{
			int32 N = 0;
			for (TActorIterator<AActor> It(World, Class); It; ++It)
			{
				// The iterator also yields actors of derived classes. The exact comparison leaves
				// those out, so an XChild doesn't count as an X; the bool adds 0 or 1.
				N += (*It)->GetClass() == Class;
			}
			return N;
		}
		// Hands are numbered from 1 as in PickDrop, while the array starts at 0. The reference
		// lets tests write the controller's live state, and it is only valid while HandsInventory
		// has that many entries.
		FHendInventory& Hand(int32 Number) { return Controller->HandsInventory[Number - 1]; }
	};
}

TEST_F(HandsTest, ANewControllerHasTwoEmptyHandsAndNothingFocused)
{
	// Fatal, because the other tests index both hands through Hand(1) and Hand(2).
	ASSERT_EQ(Controller->HandsInventory.Num(), 2);
	for (const FHendInventory& H : Controller->HandsInventory)
	{
		EXPECT_EQ(H.Hand.Num(), 0);
		EXPECT_EQ(H.HandVolume, 0.f);
	}
	EXPECT_EQ(Controller->CurrentInteractable, nullptr);
}

TEST_F(HandsTest, EachHandCarriesAtMostOne)
{
	PickInto(1, Spawn(TEXT("X"), 0.5f));
	PickInto(1, Spawn(TEXT("Y"), 0.5f));
	EXPECT_EQ(Hand(1).HandVolume, 1.0f) << "a sum of exactly 1.0 fits";
	// The limit is on volume, not on the number of items: a full hand still takes an item of
	// volume 0, since 1.0 + 0 does not exceed 1.
	PickInto(1, Spawn(TEXT("Z"), 0.0f));
	EXPECT_EQ(Hand(1).Hand.Num(), 3);
	APickUp* TooMuch = Spawn(TEXT("Z"), 0.01f);
	// 1.0 + 0.01 is over the limit. The refusal must leave slots, actor and focus as they were,
	// which the next pick into hand 2 relies on.
	PickInto(1, TooMuch);
	EXPECT_EQ(Hand(1).Hand.Num(), 3);
	EXPECT_FALSE(TooMuch->IsPendingKill()) << "what doesn't fit stays in the world";
	EXPECT_EQ(Controller->CurrentInteractable, TooMuch) << "and stays focused";
	PickInto(2, TooMuch);
	EXPECT_EQ(Hand(2).Hand.Num(), 1) << "the other hand takes it";
	EXPECT_TRUE(TooMuch->IsPendingKill());
}

TEST_F(HandsTest, APickUpTakesTheItemsValuesAndClearsTheFocus)
{
	APickUp* Placed = Spawn(TEXT("X"), 0.6f);
	PickInto(1, Placed);
	ASSERT_EQ(Hand(1).Hand.Num(), 1);
	EXPECT_EQ(*Hand(1).Hand[0].Class, Item(TEXT("X")));
	EXPECT_EQ(Hand(1).Hand[0].Volume, 0.6f) << "the placed item's own volume";
	EXPECT_EQ(Hand(1).HandVolume, 0.6f);
	EXPECT_EQ(Controller->CurrentInteractable, nullptr) << "the item is gone; a second action finds nothing focused";
	// With no focus this call is a drop from hand 2, which is empty. Had the focus survived the
	// first pick-up, it would have stored the item again.
	Controller->PickDrop(2);
	EXPECT_EQ(Hand(2).Hand.Num(), 0) << "the same item is never stored twice";

	Controller->PickDrop(1);
	EXPECT_EQ(Hand(1).Hand.Num(), 0);
	EXPECT_NEAR(Hand(1).HandVolume, 0.f, 1e-6f);
	TArray<AActor*> Dropped;
	World->GetActorsOfClass(Item(TEXT("X")), Dropped);
	// Exactly one: the actor that was picked up is no longer found, only the one the drop spawned.
	ASSERT_EQ(Dropped.Num(), 1);
	// The slot held 0.6, but that volume isn't handed on to the new actor, which gets the 0.25 of
	// its class.
	EXPECT_EQ(Cast<APickUp>(Dropped[0])->Volume, 0.25f) << "the dropped actor starts from its class's defaults";
	const FVector Camera = Controller->PlayerCameraManager->GetCameraLocation();
	// The control rotation was never turned in this test, so straight ahead is the +X axis.
	EXPECT_TRUE(Dropped[0]->GetActorLocation().Equals(Camera + FVector(150.f, 0.f, 0.f), 1e-3f)) << "150 ahead at the camera's height";
	EXPECT_TRUE(Dropped[0]->GetActorRotation().IsNearlyZero());
}

TEST_F(HandsTest, DropsTheNewestFirstAndNothingFromAnEmptyHand)
{
	PickInto(1, Spawn(TEXT("X"), 0.1f));
	PickInto(1, Spawn(TEXT("Y"), 0.1f));
	Controller->PickDrop(2);
	// Both spawned actors left the world when they were picked up, so the counts start from zero
	// and every actor counted below comes from a drop.
	EXPECT_EQ(Count(Item(TEXT("X"))) + Count(Item(TEXT("Y"))), 0) << "hand 2 is empty: nothing";
	Controller->PickDrop(1);
	EXPECT_EQ(Count(Item(TEXT("Y"))), 1);
	EXPECT_EQ(Count(Item(TEXT("X"))), 0);
	Controller->PickDrop(1);
	EXPECT_EQ(Count(Item(TEXT("X"))), 1);
}

TEST_F(HandsTest, AHandsVolumeIsExactlyWhatItHoldsAfterItemsLeaveIt)
{
	// A tenth has no exact float: 0.2 + 0.1 - 0.1 kept as a running total is 0.20000002, and with 0.6 on top of
	// that a further 0.2 no longer fits, though 0.2 + 0.6 + 0.2 adds up to exactly 1.
	struct FCase { const TCHAR* Name; bool bByCraft; };
	// Items leave a hand by two paths, a drop and a recipe. Each must bring the volume back to the
	// sum of the remaining slots.
	const FCase Cases[] = {{TEXT("dropped"), false}, {TEXT("used up by a recipe"), true}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		for (FHendInventory& H : Controller->HandsInventory)
		{
			H.Hand.Empty();
			H.HandVolume = 0.f;
		}
		Recipes->EmptyTable();
		FSimpleCraftData Row;
		Row.ComponentA = Item(TEXT("Y"));
		Row.ComponentB = Item(TEXT("Z"));
		// Only ingredient A is used up, so Y leaves hand 1 and Z stays in hand 2. No product is
		// set, so nothing is made.
		Row.DostroyIngredientA = true;
		Recipes->AddRow(TEXT("UseY"), Row);

		PickInto(1, Spawn(TEXT("X"), 0.2f));
		PickInto(1, Spawn(TEXT("Y"), 0.1f));
		if (Case.bByCraft)
		{
			PickInto(2, Spawn(TEXT("Z"), 0.25f));
			Controller->OnCraft();
		}
		else
		{
			Controller->PickDrop(1);
		}
		ASSERT_EQ(Hand(1).Hand.Num(), 1);
		// Compared exactly on purpose. A leftover of 0.20000002 is only about 0.00000002 off and
		// would pass a check with the 1e-6 tolerance used elsewhere.
		EXPECT_EQ(Hand(1).HandVolume, 0.2f);
		PickInto(1, Spawn(TEXT("X"), 0.6f));
		PickInto(1, Spawn(TEXT("Z"), 0.2f));
		EXPECT_EQ(Hand(1).Hand.Num(), 3) << "0.2 + 0.6 + 0.2 fits";
		// Added in the order the items went in. Float addition depends on the order, so another
		// grouping could differ in the last bit.
		EXPECT_EQ(Hand(1).HandVolume, 0.2f + 0.6f + 0.2f);
		for (int32 i = 0; i < 3; ++i)
		{
			Controller->PickDrop(1);
		}
		EXPECT_EQ(Hand(1).HandVolume, 0.f) << "an empty hand holds nothing";
	}
}

TEST_F(HandsTest, AnItemWithoutAClassIsCarriedAndLostOnDrop)
{
	APickUp* Nameless = Spawn(TEXT("X"), 0.3f);
	// The slot takes its class from this property, not from the actor's actual class, so clearing
	// it gives a slot with a volume but nothing to spawn.
	Nameless->Class = nullptr;
	PickInto(1, Nameless);
	ASSERT_EQ(Hand(1).Hand.Num(), 1);
	EXPECT_EQ(*Hand(1).Hand[0].Class, nullptr);
	// Read after the pick-up, so that only the drop can change the number.
	const int32 Before = World->PersistentLevel->Actors.Num();
	Controller->PickDrop(1);
	EXPECT_EQ(World->PersistentLevel->Actors.Num(), Before) << "nothing spawned";
	EXPECT_EQ(Hand(1).Hand.Num(), 0);
	EXPECT_NEAR(Hand(1).HandVolume, 0.f, 1e-6f);
}

TEST_F(HandsTest, WithFewerThanTwoHandsNothingHappens)
{
	Controller->HandsInventory.SetNum(1);
	APickUp* Actor = Spawn(TEXT("X"), 0.1f);
	// Hand 1 exists, yet it takes nothing: the controller needs both hands before it acts on
	// either.
	PickInto(1, Actor);
	EXPECT_FALSE(Actor->IsPendingKill());
	// Put in directly because the pick-up was refused. The drop and the craft below then have
	// something they could wrongly remove.
	Controller->HandsInventory[0].Hand.Add(Slot(Item(TEXT("X")), 0.1f));
	// The refused item is still focused; without this the next call would be another pick-up
	// attempt rather than a drop.
	Controller->CurrentInteractable = nullptr;
	Controller->PickDrop(1);
	Controller->OnCraft();
	EXPECT_EQ(Controller->HandsInventory[0].Hand.Num(), 1);
	Controller->HandsInventory.Empty();
	// With no hands left there is nothing to compare; the two calls only have to return without
	// touching an entry that isn't there.
	Controller->PickDrop(2);
	Controller->OnCraft();
}

TEST_F(HandsTest, CraftingByTheRecipeTable)
{
	UClass* X = Item(TEXT("X"));
	UClass* Y = Item(TEXT("Y"));
	UClass* Z = Item(TEXT("Z"));
	UClass* P = Item(TEXT("P"));
	UClass* XChild = Item(TEXT("XChild"));
	struct FRecipe { UClass* A; UClass* B; UClass* Product; int32 Count; bool bA; bool bB; };
	struct FCase
	{
		const TCHAR* Name;
		TArray<FInventorySlot> Hand1;
		TArray<FInventorySlot> Hand2;
		TArray<FRecipe> Rows;
		int32 Presses;
		TArray<UClass*> Hand1After;
		TArray<UClass*> Hand2After;
		// How much hand 1's volume must fall over all presses, 0 where it keeps its items.
		float Volume1Drop;
		int32 ProductsP;
		int32 ProductsZ;
	};
	// Matching looks at the newest item of each hand, but using one up removes the first slot of
	// that class. In "the removed slot's own volume" the newest X (0.5) matches and the oldest X
	// (0.2) goes, leaving Y and X and a fall of 0.2. The flags belong to the hands, not the
	// components: in the swapped case X is component B, yet flag A removes it from hand 1.
	const FCase Cases[] = {
		{TEXT("plain match"), {Slot(X, 0.25f)}, {Slot(Y, 0.5f)}, {{X, Y, P, 2, true, true}}, 1, {}, {}, 0.25f, 2, 0},
		{TEXT("swapped order acts on hand 1"), {Slot(X, 0.25f)}, {Slot(Y, 0.5f)}, {{Y, X, P, 1, true, false}}, 1, {}, {Y}, 0.25f, 1, 0},
		{TEXT("first matching row wins"), {Slot(X, 0.25f)}, {Slot(Y, 0.5f)}, {{X, Y, P, 1, false, false}, {X, Y, Z, 1, false, false}}, 1, {X}, {Y}, 0.f, 1, 0},
		{TEXT("only the newest items"), {Slot(X, 0.25f), Slot(Z, 0.25f)}, {Slot(Y, 0.5f)}, {{X, Y, P, 1, true, true}}, 1, {X, Z}, {Y}, 0.f, 0, 0},
		{TEXT("the removed slot's own volume"), {Slot(X, 0.2f), Slot(Y, 0.3f), Slot(X, 0.5f)}, {Slot(Y, 0.5f)}, {{X, Y, P, 1, true, false}}, 1,
			{Y, X}, {Y}, 0.2f, 1, 0},
		{TEXT("production value 0"), {Slot(X, 0.25f)}, {Slot(Y, 0.5f)}, {{X, Y, P, 0, true, true}}, 1, {}, {}, 0.25f, 0, 0},
		{TEXT("no flags crafts on every press"), {Slot(X, 0.25f)}, {Slot(Y, 0.5f)}, {{X, Y, P, 1, false, false}}, 3, {X}, {Y}, 0.f, 3, 0},
		{TEXT("unset matches unset"), {Slot(nullptr, 0.25f)}, {Slot(Y, 0.5f)}, {{nullptr, Y, P, 1, false, false}}, 1, {nullptr}, {Y}, 0.f, 1, 0},
		{TEXT("a subclass is not its base"), {Slot(XChild, 0.25f)}, {Slot(Y, 0.5f)}, {{X, Y, P, 1, true, true}}, 1, {XChild}, {Y}, 0.f, 0, 0},
		{TEXT("unset product"), {Slot(X, 0.25f)}, {Slot(Y, 0.5f)}, {{X, Y, nullptr, 2, true, true}}, 1, {}, {}, 0.25f, 0, 0},
		{TEXT("an empty hand"), {}, {Slot(Y, 0.5f)}, {{X, Y, P, 1, true, true}}, 1, {}, {Y}, 0.f, 0, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Loops over a copy, since destroying actors can change the level's own list. Products
		// left from the previous case would otherwise be counted in this one.
		for (AActor* Actor : TArray<AActor*>(World->PersistentLevel->Actors))
		{
			if (Actor->IsA<APickUp>())
			{
				Actor->Destroy();
			}
		}
		Recipes->EmptyTable();
		int32 RowIndex = 0;
		for (const FRecipe& Recipe : Case.Rows)
		{
			FSimpleCraftData Row;
			Row.ComponentA = Recipe.A;
			Row.ComponentB = Recipe.B;
			Row.Product = Recipe.Product;
			Row.ProductionValue = Recipe.Count;
			Row.DostroyIngredientA = Recipe.bA;
			Row.DostroyIngredientB = Recipe.bB;
			Recipes->AddRow(FName(*FString::Printf(TEXT("Row%d"), RowIndex++)), Row);
		}
		Hand(1).Hand = Case.Hand1;
		Hand(2).Hand = Case.Hand2;
		float Total1 = 0.f;
		for (const FInventorySlot& S : Case.Hand1)
		{
			Total1 += S.Volume;
		}
		// Slots assigned directly don't update the volume, so the starting sum is set by hand for
		// the difference checked below.
		Hand(1).HandVolume = Total1;
		for (int32 i = 0; i < Case.Presses; ++i)
		{
			Controller->OnCraft();
		}
		ASSERT_EQ(Hand(1).Hand.Num(), Case.Hand1After.Num());
		for (int32 i = 0; i < Case.Hand1After.Num(); ++i)
		{
			EXPECT_EQ(*Hand(1).Hand[i].Class, Case.Hand1After[i]);
		}
		ASSERT_EQ(Hand(2).Hand.Num(), Case.Hand2After.Num());
		// A tolerance is needed because the difference of two rounded sums need not equal the
		// slot's volume exactly.
		EXPECT_NEAR(Total1 - Hand(1).HandVolume, Case.Volume1Drop, 1e-6f);
		EXPECT_EQ(Count(P), Case.ProductsP);
		EXPECT_EQ(Count(Z), Case.ProductsZ);
	}
	// The removal kept the hand's storage.
	Hand(1).Hand = {Slot(X, 0.2f), Slot(Y, 0.3f), Slot(X, 0.5f)};
	// Max is the allocated room, not the number of slots. Crafting removes the first of three
	// slots, and Max must stay the same while Num falls to 2.
	const int32 Capacity = Hand(1).Hand.Max();
	Hand(2).Hand = {Slot(Y, 0.5f)};
	Recipes->EmptyTable();
	FSimpleCraftData Row;
	Row.ComponentA = X;
	Row.ComponentB = Y;
	Row.DostroyIngredientA = true;
	Recipes->AddRow(TEXT("Keep"), Row);
	Controller->OnCraft();
	EXPECT_EQ(Hand(1).Hand.Max(), Capacity);
}

TEST_F(HandsTest, ATableOfAnotherRowStructureOrNoTableCraftsNothing)
{
	UClass* X = Item(TEXT("X"));
	UClass* Y = Item(TEXT("Y"));
	// Both hands are filled so that an empty hand can't be the reason nothing is crafted.
	Hand(1).Hand = {Slot(X, 0.25f)};
	Hand(2).Hand = {Slot(Y, 0.25f)};
	UDataTable* Other = NewObject<UDataTable>();
	Other->RowStruct = FTableRowBase::StaticStruct();
	SetTable(Other);
	Controller->OnCraft();
	SetTable(nullptr);
	Controller->OnCraft();
	// Checked once after both calls, which is enough: a slot used up by either would still be
	// missing here.
	EXPECT_EQ(Hand(1).Hand.Num(), 1);
	EXPECT_EQ(Hand(2).Hand.Num(), 1);
}
