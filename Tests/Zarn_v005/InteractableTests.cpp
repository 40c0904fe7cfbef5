// Interactables and pick-ups: their reflection, their values when new, and their texts.
#include <gtest/gtest.h>
#include "Interaction/Interactable.h"
#include "Interaction/PickUp.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/Texture2D.h"

// Compares the reflection data of the interactable and pick-up classes with tables of expected
// flags, names and order, then checks the values of new objects and the texts they return. No
// world is started: the objects come from NewObject and are left to the garbage collector at the
// end of their test. The reflected names matter because code and content find properties and
// functions by them, and the last test calls a text function that way as well as directly.
TEST(InteractableReflection, ClassesPropertiesAndFunctions)
{
	struct FRow { UClass* Class; const TCHAR* Path; UClass* Super; };
	const FRow Classes[] = {
		{AInteractable::StaticClass(), TEXT("/Script/Zarn_v005.Interactable"), AActor::StaticClass()},
		{APickUp::StaticClass(), TEXT("/Script/Zarn_v005.PickUp"), AInteractable::StaticClass()},
	};
	for (const FRow& Row : Classes)
	{
		SCOPED_TRACE(Row.Path);
		EXPECT_EQ(FindObject<UClass>(nullptr, Row.Path), Row.Class);
		EXPECT_EQ(Row.Class->GetSuperClass(), Row.Super);
		EXPECT_EQ(Row.Class->GetConfigName(), FName(TEXT("Engine")));
		EXPECT_TRUE(Row.Class->HasAllClassFlags(EClassFlags(CLASS_Native | CLASS_HasInstancedReference)));
		// True if even one of the flags is set, so the expectation rules out all four at once.
		EXPECT_FALSE(Row.Class->HasAnyClassFlags(EClassFlags(CLASS_Abstract | CLASS_Transient | CLASS_Config | CLASS_NotPlaceable)));
	}
	struct FProp { UClass* Class; const TCHAR* Name; EPropertyFlags Flags; };
	const EPropertyFlags PickUpFlags = EPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic);
	// The rows of each class must stand in declaration order, because the loop pairs them with the
	// class's own properties by position. Names are compared as spelled in the class, "Thumnmail"
	// included.
	const FProp Props[] = {
		{AInteractable::StaticClass(), TEXT("Name"), EPropertyFlags(CPF_Edit | CPF_DisableEditOnInstance | CPF_NativeAccessSpecifierPublic)},
		{AInteractable::StaticClass(), TEXT("InteractableMesh"),
			EPropertyFlags(CPF_Edit | CPF_ExportObject | CPF_EditConst | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic)},
		{APickUp::StaticClass(), TEXT("Class"), EPropertyFlags(PickUpFlags | CPF_UObjectWrapper)},
		{APickUp::StaticClass(), TEXT("Thumnmail"), PickUpFlags},
		{APickUp::StaticClass(), TEXT("Volume"), PickUpFlags},
	};
	int32 Index[2] = {0, 0};
	for (const FProp& Prop : Props)
	{
		SCOPED_TRACE(Prop.Name);
		// The comparison gives 0 for AInteractable and 1 for APickUp, so each class has its own
		// running position. The row "Class" is third in the table but reads position 0 of APickUp.
		const int32 Which = Prop.Class == APickUp::StaticClass();
		ASSERT_LT(Index[Which], Prop.Class->GetOwnedProperties().Num());
		FProperty* Property = Prop.Class->GetOwnedProperties()[Index[Which]++];
		EXPECT_EQ(Property->GetName(), Prop.Name) << "declaration order";
		// Equality, not a mask: an additional flag fails just as a missing one does.
		EXPECT_EQ(Property->PropertyFlags, Prop.Flags);
	}
	// The loop only covers the listed rows, so the totals catch an extra reflected property.
	// IsGlowing and GlowTimerHandle are members without reflection and don't count here.
	EXPECT_EQ(AInteractable::StaticClass()->GetOwnedProperties().Num(), 2);
	EXPECT_EQ(APickUp::StaticClass()->GetOwnedProperties().Num(), 3);

	struct FFunc { UClass* Class; const TCHAR* Name; EFunctionFlags Flags; const TCHAR* Param; EPropertyFlags ParamFlags; };
	// Reflection treats a return value as an out parameter of the function, so it appears among
	// the function's own properties, under the name ReturnValue.
	const EPropertyFlags Ret = EPropertyFlags(CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_NativeAccessSpecifierPublic);
	const EFunctionFlags PureConst = EFunctionFlags(FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const);
	const FFunc Funcs[] = {
		{AInteractable::StaticClass(), TEXT("GetNameText"), PureConst, TEXT("ReturnValue"), Ret},
		{AInteractable::StaticClass(), TEXT("ToggleGlow"), EFunctionFlags(FUNC_Final | FUNC_Native | FUNC_Public), TEXT("isGlowing"),
			EPropertyFlags(CPF_Parm | CPF_NativeAccessSpecifierPublic)},
		{APickUp::StaticClass(), TEXT("GetPickUpText"), PureConst, TEXT("ReturnValue"), Ret},
	};
	for (const FFunc& Func : Funcs)
	{
		SCOPED_TRACE(Func.Name);
		// The search stays within the class itself, so an inherited function would not satisfy a
		// row.
		UFunction* Function = Func.Class->FindFunctionByName(Func.Name, false);
		ASSERT_NE(Function, nullptr);
		EXPECT_EQ(Function->FunctionFlags, Func.Flags);
		// One property in each case, either the return value or the single parameter; fatal
		// because the next lines read index 0.
		ASSERT_EQ(Function->GetOwnedProperties().Num(), 1);
		EXPECT_EQ(Function->GetOwnedProperties()[0]->GetName(), Func.Param);
		EXPECT_EQ(Function->GetOwnedProperties()[0]->PropertyFlags, Func.ParamFlags);
	}
}

TEST(Interactable, NewItemsCarryTheirDefaults)
{
	AInteractable* Item = NewObject<AInteractable>();
	EXPECT_EQ(Item->Name, TEXT("???"));
	EXPECT_FALSE(Item->IsGlowing);
	EXPECT_EQ(Item->GlowTimerHandle.Handle, 0u);
	ASSERT_NE(Item->InteractableMesh, nullptr);
	// The component's object name differs from the name of the property that points to it, so a
	// lookup by name needs "Mesh".
	EXPECT_EQ(Item->InteractableMesh->GetName(), TEXT("Mesh"));
	EXPECT_EQ(Item->GetRootComponent(), Item->InteractableMesh);
	// Physics is on from the start, so an item placed in a ticking world can move unless a test
	// switches it off.
	EXPECT_TRUE(Item->InteractableMesh->IsSimulatingPhysics());
	EXPECT_EQ(Item->InteractableMesh->GetCollisionProfileName(), FName(TEXT("BlockAllDynamic")));

	APickUp* PickUp = NewObject<APickUp>();
	EXPECT_EQ(*PickUp->Class, nullptr);
	EXPECT_EQ(PickUp->Thumnmail, nullptr);
	EXPECT_EQ(PickUp->Volume, 0.f);
	// Nothing references the new objects any more, so the collector may free them; the raw
	// pointers above must not be used after this call.
	CollectGarbage();
}

TEST(Interactable, TextsAreTheNameAndTheFixedHint)
{
	APickUp* Item = NewObject<APickUp>();
	struct FRow { const TCHAR* Name; };
	// The last name would be changed, or read arguments that don't exist, if the text were ever
	// used as a format string.
	const FRow Rows[] = {{TEXT("???")}, {TEXT("")}, {TEXT("100% %s %d wool")}};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		Item->Name = Row.Name;
		EXPECT_EQ(Item->GetNameText(), Row.Name) << "a name with % characters comes back unchanged";
		EXPECT_EQ(Item->GetPickUpText(), TEXT("Press Q or E to pickup"));
	}
	// The hint is fixed: setting a volume and a class must not change it.
	Item->Volume = 0.7f;
	Item->Class = APickUp::StaticClass();
	EXPECT_EQ(Item->GetPickUpText(), TEXT("Press Q or E to pickup"));

	// Blueprints read the texts through the reflected functions.
	struct { FString ReturnValue; } Parms;
	// ProcessEvent works on one raw block laid out like the function's parameters. The struct must
	// therefore hold just the returned FString, or the result would land in the wrong bytes.
	Item->ProcessEvent(Item->FindFunctionChecked(TEXT("GetPickUpText")), &Parms);
	EXPECT_EQ(Parms.ReturnValue, TEXT("Press Q or E to pickup"));
	CollectGarbage();
}
