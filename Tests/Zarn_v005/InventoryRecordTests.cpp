// The slot, hand and controller records: their reflection, slot equality and removing the first equal slot.
#include <gtest/gtest.h>
#include "Interaction/PickUp.h"
#include "Interaction/ZarnPlayerController.h"
#include "Engine/Texture2D.h"

// Compares the reflected properties of the slot, hand and controller types with a table, then
// checks slot comparison and removal from a hand. The tests share no objects; each builds its own
// slots and hands. Removal rests on the rule the comparison test sets: the class alone decides
// whether two slots are equal, so volumes can serve as labels that tell equal slots apart.
TEST(InventoryRecords, ReflectionMatchesTheDeclarations)
{
	const EPropertyFlags Editable = EPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic);
	const EPropertyFlags Shown = EPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_EditConst | CPF_NativeAccessSpecifierPublic);
	struct FRow { UStruct* Owner; const TCHAR* Name; const TCHAR* Type; EPropertyFlags Flags; };
	const FRow Rows[] = {
		{FInventorySlot::StaticStruct(), TEXT("Class"), TEXT("ClassProperty"), EPropertyFlags(Editable | CPF_UObjectWrapper)},
		{FInventorySlot::StaticStruct(), TEXT("Thumnmail"), TEXT("ObjectProperty"), Editable},
		{FInventorySlot::StaticStruct(), TEXT("Volume"), TEXT("FloatProperty"), Editable},
		{FHendInventory::StaticStruct(), TEXT("Hand"), TEXT("ArrayProperty"), Shown},
		{FHendInventory::StaticStruct(), TEXT("HandVolume"), TEXT("FloatProperty"), Shown},
		{AZarnPlayerController::StaticClass(), TEXT("CurrentInteractable"), TEXT("ObjectProperty"), Shown},
		{AZarnPlayerController::StaticClass(), TEXT("HandsInventory"), TEXT("ArrayProperty"), Shown},
	};
	// Maps each owning type to the index of its next property to compare, so the rows of one owner
	// must stand in declaration order. HandVolume, for example, is the fifth row but index 1 of
	// its owner.
	TMap<UStruct*, int32> Next;
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		int32& Index = Next.FindOrAdd(Row.Owner);
		// Stops the test here because the next line uses the index; a missing property would
		// otherwise read past the end of the array.
		ASSERT_LT(Index, Row.Owner->GetOwnedProperties().Num());
		FProperty* Property = Row.Owner->GetOwnedProperties()[Index++];
		EXPECT_EQ(Property->GetName(), Row.Name);
		EXPECT_STREQ(Property->GetTypeName(), Row.Type);
		EXPECT_EQ(Property->PropertyFlags, Row.Flags);
		if (FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			// The element property carries the read-only flag alone; the edit, visibility and
			// access flags belong to the array property around it.
			EXPECT_EQ(Array->Inner->PropertyFlags, CPF_EditConst);
		}
	}
	// The rows alone can't reveal an extra property. The index reached must equal the owner's
	// property count, so a fourth property on the slot would fail here as 3 against 4.
	for (const auto& Pair : Next)
	{
		EXPECT_EQ(Pair.Value, Pair.Key->GetOwnedProperties().Num()) << *Pair.Key->GetName();
	}
	EXPECT_EQ(FInventorySlot::StaticStruct()->GetName(), TEXT("InventorySlot"));
	EXPECT_EQ(FHendInventory::StaticStruct()->GetName(), TEXT("HendInventory"));
	UClass* Controller = AZarnPlayerController::StaticClass();
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/Zarn_v005.ZarnPlayerController")), Controller);
	EXPECT_EQ(Controller->GetConfigName(), FName(TEXT("Game")));
	EXPECT_TRUE(Controller->HasAllClassFlags(EClassFlags(CLASS_Config | CLASS_NotPlaceable | CLASS_HasInstancedReference)));
	EXPECT_FALSE(Controller->HasAnyClassFlags(CLASS_Transient));
	EXPECT_EQ(Controller->GetOwnedFunctions().Num(), 0);
}

TEST(InventoryRecords, SlotsAreEqualWhenTheirClassesAre)
{
	UClass* PickUp = APickUp::StaticClass();
	UClass* Interactable = AInteractable::StaticClass();
	FInventorySlot Unset;
	FInventorySlot OtherUnset;
	OtherUnset.Volume = 0.5f;
	OtherUnset.Thumnmail = NewObject<UTexture2D>();
	EXPECT_TRUE(Unset == OtherUnset) << "unset classes are equal, whatever the picture and volume";
	FInventorySlot A;
	A.Class = PickUp;
	EXPECT_FALSE(A == Unset);
	FInventorySlot NotAPickUp;
	// AInteractable is not derived from APickUp, yet the wrapper can be built from it. Equality
	// therefore has to use the wrapper's checked read: comparing the raw class pointers would find
	// a difference from the unset slot.
	NotAPickUp.Class = TSubclassOf<APickUp>(Interactable);
	EXPECT_TRUE(NotAPickUp == Unset) << "a class outside the slot's base reads as no class";
	FInventorySlot Fresh;
	EXPECT_EQ(Fresh.Volume, 0.f);
	EXPECT_EQ(Fresh.Thumnmail, nullptr);
	FHendInventory Hand;
	EXPECT_EQ(Hand.Hand.Num(), 0);
	EXPECT_EQ(Hand.HandVolume, 0.f);
}

TEST(InventoryRecords, RemovingTakesTheFirstEqualSlotAndKeepsTheCapacity)
{
	UClass* X = APickUp::StaticClass();
	FHendInventory Hand;
	EXPECT_EQ(Hand.Hand.RemoveSingle(FInventorySlot()), 0) << "an empty hand";
	FInventorySlot X1;
	X1.Class = X;
	X1.Volume = 0.2f;
	FInventorySlot Y;
	Y.Volume = 0.3f;
	// Copies the class and then changes only the volume, so X1 and X2 are equal while 0.2 and 0.5
	// still identify them. Y has no class and matches neither.
	FInventorySlot X2 = X1;
	X2.Volume = 0.5f;
	Hand.Hand = {X1, Y, X2};
	const int32 Capacity = Hand.Hand.Max();
	// The argument is matched by equality, not identity: the search meets X1 at index 0 and stops
	// there. The volumes 0.2, 0.3, 0.5 become 0.3, 0.5, with their order kept.
	EXPECT_EQ(Hand.Hand.RemoveSingle(X2), 1);
	ASSERT_EQ(Hand.Hand.Num(), 2);
	EXPECT_EQ(Hand.Hand[0].Volume, 0.3f) << "X1 went, not the copy's original";
	EXPECT_EQ(Hand.Hand[1].Volume, 0.5f);
	EXPECT_EQ(Hand.Hand.Max(), Capacity);

	FHendInventory Copy = Hand;
	Copy.Hand.Add(X1);
	EXPECT_EQ(Hand.Hand.Num(), 2) << "copies don't share their slots";
	CollectGarbage();
}
