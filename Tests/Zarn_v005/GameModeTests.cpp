// The game mode and the recipe row: their reflection, and a level run under the game mode and its content.
#include <gtest/gtest.h>
#include "GameTestSupport.h"
#include "ZarnGameMode.h"
#include "Interaction/Interactable.h"
#include "Engine/ContentLoader.h"
#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/Info.h"
#include "GameFramework/PlayerController.h"
#include "Misc/FileHelper.h"
#include "Misc/OutputDeviceCapture.h"
#include "Misc/Paths.h"

namespace
{
	using GameModeTest = FGameTest;
}

TEST(GameModeReflection, ClassRecordMatchesItsDeclaration)
{
	UClass* Class = AZarnGameMode::StaticClass();
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/Zarn_v005.ZarnGameMode")), Class);
	EXPECT_EQ(Class->GetName(), TEXT("ZarnGameMode"));
	EXPECT_EQ(Class->GetSuperClass(), AGameMode::StaticClass());
	EXPECT_EQ(Class->GetConfigName(), FName(TEXT("Game")));
	EXPECT_TRUE(Class->HasAllClassFlags(EClassFlags(CLASS_Transient | CLASS_Config | CLASS_NotPlaceable | CLASS_HasInstancedReference | CLASS_Native)));
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_EQ(Class->GetOwnedFunctions().Num(), 0);
	ASSERT_EQ(Class->GetOwnedProperties().Num(), 1);
	FObjectProperty* Table = CastField<FObjectProperty>(Class->GetOwnedProperties()[0]);
	ASSERT_NE(Table, nullptr);
	EXPECT_EQ(Table->GetName(), TEXT("SimpleCraftDB"));
	EXPECT_EQ(Table->PropertyClass, UDataTable::StaticClass());
	EXPECT_EQ(Table->PropertyFlags, EPropertyFlags(CPF_Edit | CPF_DisableEditOnInstance | CPF_NativeAccessSpecifierPrivate));
}

TEST(GameModeReflection, RecipeRowIsADataTableRow)
{
	UScriptStruct* Row = FSimpleCraftData::StaticStruct();
	EXPECT_EQ(FindObject<UScriptStruct>(nullptr, TEXT("/Script/Zarn_v005.SimpleCraftData")), Row);
	EXPECT_EQ(Row->GetSuperStruct(), FTableRowBase::StaticStruct());
	struct FMember { const TCHAR* Name; const TCHAR* Type; EPropertyFlags Flags; };
	const EPropertyFlags Plain = EPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic);
	const EPropertyFlags Class = EPropertyFlags(Plain | CPF_UObjectWrapper);
	const FMember Members[] = {
		{TEXT("ComponentA"), TEXT("ClassProperty"), Class}, {TEXT("ComponentB"), TEXT("ClassProperty"), Class},
		{TEXT("Product"), TEXT("ClassProperty"), Class}, {TEXT("ProductionValue"), TEXT("IntProperty"), Plain},
		{TEXT("DostroyIngredientA"), TEXT("BoolProperty"), Plain}, {TEXT("DostroyIngredientB"), TEXT("BoolProperty"), Plain},
	};
	ASSERT_EQ(Row->GetOwnedProperties().Num(), int32(UE_ARRAY_COUNT(Members)));
	for (int32 i = 0; i < int32(UE_ARRAY_COUNT(Members)); ++i)
	{
		SCOPED_TRACE(Members[i].Name);
		FProperty* Property = Row->GetOwnedProperties()[i];
		EXPECT_EQ(Property->GetName(), Members[i].Name);
		EXPECT_STREQ(Property->GetTypeName(), Members[i].Type);
		EXPECT_EQ(Property->PropertyFlags, Members[i].Flags);
		if (FClassProperty* ClassMember = CastField<FClassProperty>(Property))
		{
			EXPECT_EQ(ClassMember->MetaClass, AInteractable::StaticClass());
		}
	}
	const FSimpleCraftData Fresh;
	EXPECT_EQ(*Fresh.ComponentA, nullptr);
	EXPECT_EQ(Fresh.ProductionValue, 0);
	EXPECT_FALSE(Fresh.DostroyIngredientA);
	EXPECT_FALSE(Fresh.DostroyIngredientB);

	UDataTable* Table = NewObject<UDataTable>();
	Table->RowStruct = Row;
	FSimpleCraftData Recipe;
	Recipe.ProductionValue = 2;
	Table->AddRow(TEXT("Recipe"), Recipe);
	TArray<FSimpleCraftData*> Rows;
	Table->GetAllRows(TEXT(""), Rows);
	ASSERT_EQ(Rows.Num(), 1);
	EXPECT_EQ(Rows[0]->ProductionValue, 2);
	CollectGarbage();
}

TEST_F(GameModeTest, ALevelUnderTheGameModeItselfKeepsTheBaseClassesAndNoTable)
{
	UWorld* World = UWorld::CreateWorld(Engine->GameInstance);
	AZarnGameMode* GameMode = Cast<AZarnGameMode>(World->SetGameMode(AZarnGameMode::StaticClass()));
	ASSERT_NE(GameMode, nullptr);
	EXPECT_EQ(*GameMode->DefaultPawnClass, ADefaultPawn::StaticClass());
	EXPECT_EQ(*GameMode->PlayerControllerClass, APlayerController::StaticClass());
	EXPECT_EQ(*GameMode->HUDClass, AHUD::StaticClass());
	EXPECT_EQ(GameMode->GetSimpleCraftDB(), nullptr);
	EXPECT_TRUE(GameMode->HasAnyFlags(RF_Transient));
}

TEST_F(GameModeTest, TheDefaultMapRunsUnderTheContentGameModeWithItsRecipeTable)
{
	ASSERT_TRUE(Engine->LoadDefaultMap());
	UWorld* World = Engine->GetGameWorld();
	AZarnGameMode* GameMode = Cast<AZarnGameMode>(World->GetAuthGameMode());
	ASSERT_NE(GameMode, nullptr);
	EXPECT_FALSE(GameMode->GetClass()->IsNative()) << "the content's subclass";
	UDataTable* Recipes = LoadObject<UDataTable>(nullptr, TEXT("/Game/Data/DT_Recipes.DT_Recipes"));
	ASSERT_NE(Recipes, nullptr);
	EXPECT_EQ(GameMode->GetSimpleCraftDB(), Recipes);
	EXPECT_EQ(Recipes->RowStruct, FSimpleCraftData::StaticStruct());
	APlayerController* Controller = World->GetFirstPlayerController();
	ASSERT_NE(Controller, nullptr);
	EXPECT_NE(Controller->GetPawn(), nullptr);
	for (int32 Frame = 0; Frame < 120; ++Frame)
	{
		Engine->Tick(1.f / 60.f);
	}
	CollectGarbage();
	EXPECT_EQ(World->GetAuthGameMode(), GameMode) << "the game mode stays referenced while the world runs";
}

TEST_F(GameModeTest, BadMapsAndContentAreReportedWithTheFileAndTheKey)
{
	const FString Dir = FPaths::ProjectSavedDir() + TEXT("Tests/BadContent/");
	FFileHelper::SaveStringToFile(TEXT(R"({
	"Type": "World",
	"GameMode": "/Script/Zarn_v005.NoSuchMode",
	"Actors": [
		{ "Class": "/Script/Zarn_v005.ZarnGameMode" },
		{ "Class": "/Script/Engine.NoSuchActor" },
		{ "Class": "/Script/Engine.PlayerStart", "Properties": { "NoSuchProperty": 1, "RootComponent": 5 } }
	]
})"), *(Dir + TEXT("Maps/Bad.json")));
	FContentLoader::Initialize(Dir);
	FLogCapture Log(true);
	EXPECT_FALSE(Engine->LoadMap(TEXT("/Game/Maps/Missing")));
	EXPECT_TRUE(Log.Contains(TEXT("Failed to load map '/Game/Maps/Missing'")));
	ASSERT_TRUE(Engine->LoadMap(TEXT("/Game/Maps/Bad")));
	const FString File = Dir + TEXT("Maps/Bad.json");
	const FString Expected[] = {
		FString::Printf(TEXT("%s: Actors[0]: ZarnGameMode can't be placed in a level"), *File),
		FString::Printf(TEXT("%s: Actors[1].Class: '/Script/Engine.NoSuchActor' is no actor class"), *File),
		FString::Printf(TEXT("%s: Actors[2].Properties.NoSuchProperty: PlayerStart has no property named 'NoSuchProperty'"), *File),
		FString::Printf(TEXT("%s: Actors[2].Properties.RootComponent: "), *File),
		FString(TEXT("The game mode '/Script/Zarn_v005.NoSuchMode' is no game mode class")),
	};
	for (const FString& Line : Expected)
	{
		EXPECT_TRUE(Log.Contains(*Line)) << *Line;
	}
	for (const FString& Line : Log.Lines)
	{
		if (Line.Contains(TEXT("RootComponent")))
		{
			EXPECT_TRUE(Line.Contains(TEXT("a number"))) << "a number where an object path belongs is named as such: " << *Line;
		}
	}
	EXPECT_NE(Engine->GetGameWorld()->GetAuthGameMode(), nullptr) << "the level still runs, under the base game mode";
}
