// Registration end to end: classes, structures and packages found by path with the records their
// declarations describe.
#include <gtest/gtest.h>
#include "CoreUObject.h"
#include "FixtureTypes.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/DataTable.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameMode.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Materials/MaterialInterface.h"
#include "Engine/Texture2D.h"

// Looks up classes, structures, packages, properties and functions through the reflection API and
// compares what was registered with hand-written expectations. Larger checks are tables walked row
// by row; properties and functions are matched by position, so their order is part of what is
// tested. The tests mainly read objects that registration has already created, and share no state
// of their own. A change to the fixture's declarations therefore has to be matched in the tables
// here.
TEST(Registration, ClassIsFoundByPackageAndReflectedName)
{
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/ReflectionFixture.FixtureItem")), AFixtureItem::StaticClass());
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/Engine.Actor")), AActor::StaticClass());
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObject.Object")), UObject::StaticClass());
	// A path may also be given in its exported form, with the class name in front and the path in
	// quotes.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("Class'/Script/Engine.GameMode'")), AGameMode::StaticClass());
	// Both kinds of miss give null: an unknown name in a known package, and an unknown package.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/ReflectionFixture.NoSuchClass")), nullptr);
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/NoSuchPackage.Actor")), nullptr);
}

TEST(Registration, StaticClassReturnsTheSameObjectEveryTime)
{
	UClass* First = AFixtureItem::StaticClass();
	EXPECT_EQ(First, AFixtureItem::StaticClass());
	// The reflected name drops the C++ prefix, so AFixtureItem is registered as FixtureItem. Paths
	// and default object names are built from this shorter form.
	EXPECT_EQ(First->GetName(), TEXT("FixtureItem"));
	EXPECT_EQ(First->GetSuperClass(), AActor::StaticClass());
	EXPECT_EQ(First->GetOuter()->GetName(), TEXT("/Script/ReflectionFixture"));
	EXPECT_EQ(First->GetClass(), UClass::StaticClass());
	// UClass is described by itself, which ends the chain of asking an object for its class.
	EXPECT_EQ(UClass::StaticClass()->GetClass(), UClass::StaticClass());
}

TEST(Registration, PackagesAreCompiledIn)
{
	UPackage* Package = FindObject<UPackage>(nullptr, TEXT("/Script/ReflectionFixture"));
	ASSERT_NE(Package, nullptr);
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
	// A package is the outermost object, so its whole path, slashes included, is its name.
	EXPECT_EQ(Package->GetOuter(), nullptr);
}

TEST(Registration, DefaultObjectsExistWithoutAWorld)
{
	// Uses the lookup that can return null and not GetDefaultObject, so that the assert shows the
	// default object was there already and was not created by asking for it.
	UObject* CDO = AFixtureItem::StaticClass()->GetDefaultObjectIfExists();
	ASSERT_NE(CDO, nullptr);
	EXPECT_TRUE(CDO->HasAnyFlags(RF_ClassDefaultObject));
	EXPECT_EQ(CDO->GetName(), TEXT("Default__FixtureItem"));
	EXPECT_EQ(CDO->GetWorld(), nullptr);
	// The static cast is valid because a class's default object is itself an instance of that
	// class.
	AFixtureItem* Item = static_cast<AFixtureItem*>(CDO);
	ASSERT_NE(Item->Mesh, nullptr);
	// The default object owns a mesh of its own, marked both as a default sub-object and as an
	// archetype.
	EXPECT_EQ(Item->Mesh->GetOuter(), CDO);
	EXPECT_EQ(Item->Mesh->GetName(), TEXT("Mesh"));
	EXPECT_TRUE(Item->Mesh->HasAnyFlags(RF_DefaultSubObject));
	EXPECT_TRUE(Item->Mesh->HasAnyFlags(RF_ArchetypeObject));
	EXPECT_EQ(Item->Name, TEXT("Fixture"));
}

TEST(Registration, ConstructorsWithAnObjectInitializerGetTheCurrentOne)
{
	UFixtureLibrary* Library = NewObject<UFixtureLibrary>();
	EXPECT_EQ(Library->ConstructedWith, 1);
}

TEST(Registration, ConfigurationNamesComeFromTheBaseUnlessDeclared)
{
	struct FRow { UClass* Class; const TCHAR* Config; };
	// FixtureItem repeats Actor's Engine and Character repeats Pawn's Game, which are the
	// inherited cases. Pawn derives from Actor yet reads Game, so a class's own declaration wins
	// over its base.
	const FRow Rows[] = {
		{AActor::StaticClass(), TEXT("Engine")},
		{AFixtureItem::StaticClass(), TEXT("Engine")},
		{APawn::StaticClass(), TEXT("Game")},
		{ACharacter::StaticClass(), TEXT("Game")},
		{AGameMode::StaticClass(), TEXT("Game")},
		{APlayerController::StaticClass(), TEXT("Game")},
		{UFixtureLibrary::StaticClass(), TEXT("Game")},
		{UBlueprintFunctionLibrary::StaticClass(), TEXT("Engine")},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(*Row.Class->GetName());
		EXPECT_EQ(Row.Class->GetConfigName(), FName(Row.Config));
	}
}

TEST(Registration, InheritedClassFlags)
{
	// Only these flags are compared. Others are masked out, so a row need not list them; the two
	// that every class must carry are checked separately in the loop.
	const EClassFlags Inspect = EClassFlags(CLASS_Transient | CLASS_Config | CLASS_NotPlaceable | CLASS_HasInstancedReference | CLASS_Abstract |
		CLASS_DefaultToInstanced);
	struct FRow { UClass* Class; EClassFlags Expected; };
	// Abstract is not passed down: ActorComponent has it, while StaticMeshComponent keeps just
	// DefaultToInstanced from that row and adds HasInstancedReference. Transient, Config and
	// NotPlaceable do pass from GameModeBase to GameMode.
	const FRow Rows[] = {
		{AActor::StaticClass(), CLASS_HasInstancedReference},
		{ACharacter::StaticClass(), CLASS_HasInstancedReference},
		{AGameModeBase::StaticClass(), EClassFlags(CLASS_Transient | CLASS_Config | CLASS_NotPlaceable | CLASS_HasInstancedReference)},
		{AGameMode::StaticClass(), EClassFlags(CLASS_Transient | CLASS_Config | CLASS_NotPlaceable | CLASS_HasInstancedReference)},
		{APlayerController::StaticClass(), EClassFlags(CLASS_Config | CLASS_NotPlaceable | CLASS_HasInstancedReference)},
		{UBlueprintFunctionLibrary::StaticClass(), CLASS_Abstract},
		{UFixtureLibrary::StaticClass(), CLASS_None},
		{UActorComponent::StaticClass(), EClassFlags(CLASS_Abstract | CLASS_DefaultToInstanced)},
		{UStaticMeshComponent::StaticClass(), EClassFlags(CLASS_DefaultToInstanced | CLASS_HasInstancedReference)},
		{UMaterialInterface::StaticClass(), CLASS_Abstract},
		{UTexture2D::StaticClass(), CLASS_None},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(*Row.Class->GetName());
		EXPECT_EQ(EClassFlags(Row.Class->ClassFlags & Inspect), Row.Expected);
		EXPECT_TRUE(Row.Class->HasAllClassFlags(EClassFlags(CLASS_Native | CLASS_MatchedSerializers)));
	}
}

TEST(Registration, PropertyRecordsFollowTheirSpecifiers)
{
	struct FRow { const TCHAR* Name; const TCHAR* Type; EPropertyFlags Flags; };
	// Flags are compared for equality, so an extra flag fails as surely as a missing one.
	// Protected members carry both CPF_Protected and the protected access specifier, while private
	// ones carry the specifier alone.
	const FRow Rows[] = {
		{TEXT("Name"), TEXT("StrProperty"), EPropertyFlags(CPF_Edit | CPF_DisableEditOnInstance | CPF_NativeAccessSpecifierPublic)},
		{TEXT("Mesh"), TEXT("ObjectProperty"), EPropertyFlags(CPF_Edit | CPF_ExportObject | CPF_EditConst | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic)},
		{TEXT("Slots"), TEXT("ArrayProperty"), EPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_EditConst | CPF_NativeAccessSpecifierPublic)},
		{TEXT("Held"), TEXT("ArrayProperty"), EPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic)},
		{TEXT("Single"), TEXT("ObjectProperty"), CPF_NativeAccessSpecifierPublic},
		{TEXT("Offset"), TEXT("StructProperty"), EPropertyFlags(CPF_Edit | CPF_NativeAccessSpecifierPublic)},
		{TEXT("Collection"), TEXT("ArrayProperty"), EPropertyFlags(CPF_Edit | CPF_EditConst | CPF_Protected | CPF_NativeAccessSpecifierProtected)},
		{TEXT("PrivateRef"), TEXT("ObjectProperty"), EPropertyFlags(CPF_Edit | CPF_DisableEditOnInstance | CPF_NativeAccessSpecifierPrivate)},
	};
	UClass* Class = AFixtureItem::StaticClass();
	// Stops the test on a mismatch, because the loop indexes the class's list by the table's
	// length. Owned properties exclude inherited ones; FindPropertyByName also searches the base
	// classes.
	ASSERT_EQ(Class->GetOwnedProperties().Num(), int32(UE_ARRAY_COUNT(Rows)));
	for (int32 i = 0; i < int32(UE_ARRAY_COUNT(Rows)); ++i)
	{
		SCOPED_TRACE(Rows[i].Name);
		FProperty* Property = Class->GetOwnedProperties()[i];
		EXPECT_EQ(Property->GetName(), Rows[i].Name);
		EXPECT_STREQ(Property->GetTypeName(), Rows[i].Type);
		EXPECT_EQ(Property->PropertyFlags, Rows[i].Flags);
	}
	FArrayProperty* Collection = CastField<FArrayProperty>(Class->FindPropertyByName(TEXT("Collection")));
	ASSERT_NE(Collection, nullptr);
	// The element property has its own flags. EditConst is repeated on it, but Edit, Protected and
	// the access specifier stay on the array property.
	EXPECT_EQ(Collection->Inner->PropertyFlags, CPF_EditConst);
	EXPECT_EQ(CastField<FObjectProperty>(Collection->Inner)->PropertyClass, AActor::StaticClass());
	FArrayProperty* Slots = CastField<FArrayProperty>(Class->FindPropertyByName(TEXT("Slots")));
	EXPECT_EQ(CastField<FStructProperty>(Slots->Inner)->Struct, FFixtureSlot::StaticStruct());
	// The base's members are reachable through the derived class.
	EXPECT_NE(Class->FindPropertyByName(TEXT("RootComponent")), nullptr);
}

TEST(Registration, StructureRecords)
{
	UScriptStruct* Slot = FFixtureSlot::StaticStruct();
	EXPECT_EQ(FindObject<UScriptStruct>(nullptr, TEXT("/Script/ReflectionFixture.FixtureSlot")), Slot);
	EXPECT_EQ(Slot->GetSuperStruct(), nullptr);
	// Three records are Class, Thumb and Volume. Hidden is a C++ member without a record, so
	// reflection by property cannot see it.
	ASSERT_EQ(Slot->GetOwnedProperties().Num(), 3);
	FClassProperty* ClassMember = CastField<FClassProperty>(Slot->GetOwnedProperties()[0]);
	ASSERT_NE(ClassMember, nullptr);
	// This limit is what makes importing a class such as GameMode into the member fail with
	// "expected a class derived from FixtureItem".
	EXPECT_EQ(ClassMember->MetaClass, AFixtureItem::StaticClass());
	EXPECT_EQ(ClassMember->PropertyFlags, EPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_UObjectWrapper | CPF_NativeAccessSpecifierPublic));

	UScriptStruct* Row = FFixtureRow::StaticStruct();
	EXPECT_EQ(Row->GetSuperStruct(), FTableRowBase::StaticStruct());
	EXPECT_TRUE(Row->IsChildOf(FTableRowBase::StaticStruct()));
	EXPECT_EQ(FTableRowBase::StaticStruct()->GetName(), TEXT("TableRowBase"));
	ASSERT_NE(Row->GetCppStructOps(), nullptr);

	// Native operations: construction gives the C++ defaults, copies are deep.
	FFixtureSlot Source;
	Source.Volume = 0.25f;
	Source.Hidden = 99;
	alignas(FFixtureSlot) uint8 Buffer[sizeof(FFixtureSlot)];
	// Must come before the copy, which assigns to an already constructed structure.
	Slot->InitializeStruct(Buffer);
	// Hidden has no property record, so 7 can only come from running the C++ constructor;
	// zero-filled memory would read 0.
	EXPECT_EQ(reinterpret_cast<FFixtureSlot*>(Buffer)->Hidden, 7);
	Slot->CopyScriptStruct(Buffer, &Source);
	EXPECT_EQ(reinterpret_cast<FFixtureSlot*>(Buffer)->Volume, 0.25f);
	Slot->DestroyStruct(Buffer);
}

TEST(Registration, FunctionRecords)
{
	// Params lists the parameters in declaration order with the return value last, as it is stored
	// among the function's own properties.
	struct FRow { const TCHAR* Name; EFunctionFlags Flags; std::vector<std::pair<const TCHAR*, EPropertyFlags>> Params; };
	const EPropertyFlags In = EPropertyFlags(CPF_Parm | CPF_NativeAccessSpecifierPublic);
	// A return value is flagged as an out parameter as well, yet Twice and Blend do not have
	// FUNC_HasOutParms. Only a real out or reference parameter, as in Remember, sets that function
	// flag.
	const EPropertyFlags Ret = EPropertyFlags(CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_NativeAccessSpecifierPublic);
	const FRow Rows[] = {
		{TEXT("Twice"), EFunctionFlags(FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_BlueprintCallable), {{TEXT("x"), In}, {TEXT("ReturnValue"), Ret}}},
		{TEXT("Blend"), EFunctionFlags(FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_BlueprintCallable),
			{{TEXT("x"), In}, {TEXT("y"), In}, {TEXT("s"), In}, {TEXT("ReturnValue"), Ret}}},
		{TEXT("Remember"), EFunctionFlags(FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable),
			{{TEXT("newValue"), EPropertyFlags(CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReferenceParm | CPF_NativeAccessSpecifierPublic)}}},
		{TEXT("GetNameText"), EFunctionFlags(FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const),
			{{TEXT("ReturnValue"), Ret}}},
		{TEXT("SetFlag"), EFunctionFlags(FUNC_Final | FUNC_Native | FUNC_Public), {{TEXT("bOn"), In}}},
	};
	UClass* Class = AFixtureItem::StaticClass();
	// Guards the indexing below and also catches a reflected function that was added without a row
	// here.
	ASSERT_EQ(Class->GetOwnedFunctions().Num(), int32(UE_ARRAY_COUNT(Rows)));
	for (int32 i = 0; i < int32(UE_ARRAY_COUNT(Rows)); ++i)
	{
		const FRow& Row = Rows[i];
		SCOPED_TRACE(Row.Name);
		UFunction* Function = Class->GetOwnedFunctions()[i];
		EXPECT_EQ(Function->GetName(), Row.Name);
		// Lookup by name has to give the very object found by position, not an equal copy.
		EXPECT_EQ(Class->FindFunctionByName(Row.Name), Function);
		EXPECT_EQ(Function->FunctionFlags, Row.Flags);
		// Each function here is native, so a call ends in this pointer.
		EXPECT_NE(Function->Func, nullptr);
		// Counts the return value too: Blend has 4 entries for its three inputs, Remember 1
		// because it returns nothing.
		ASSERT_EQ(Function->GetOwnedProperties().Num(), int32(Row.Params.size()));
		for (int32 p = 0; p < int32(Row.Params.size()); ++p)
		{
			EXPECT_EQ(Function->GetOwnedProperties()[p]->GetName(), Row.Params[p].first);
			EXPECT_EQ(Function->GetOwnedProperties()[p]->PropertyFlags, Row.Params[p].second);
		}
	}
}
