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
#include "GameFramework/PlayerStart.h"
#include "Components/SceneComponent.h"
#include "Engine/Level.h"
#include "Misc/FileHelper.h"
#include "Misc/OutputDeviceCapture.h"
#include "Misc/Paths.h"
#include <functional>
#include <vector>

namespace
{
	using GameModeTest = FGameTest;

	// Maps under Tests/Zarn_v005/Content/Maps/Bad/, each wrong in one way.
	class BadMapTest : public FGameTest
	{
	protected:
		// Used twice: the base fixture loads content from here, and the test builds the file names
		// it expects in the messages from the same path, so the two can't drift apart.
		FString GetContentDir() const override { return FString(TEXT(ZARN_TEST_DATA_DIR)) + TEXT("/Zarn_v005/Content/"); }
	};

	// Collects the player starts in the order the level lists its actors. The checks index the
	// result, so Starts[0] and Starts[1] depend on that order.
	TArray<APlayerStart*> PlayerStartsOf(UWorld* World)
	{
		TArray<APlayerStart*> Starts;
		for (AActor* Actor : World->PersistentLevel->Actors)
		{
			if (APlayerStart* Start = Cast<APlayerStart>(Actor))
			{
				Starts.Add(Start);
			}
		}
		return Starts;
	}
}

TEST(GameModeReflection, ClassRecordMatchesItsDeclaration)
{
	UClass* Class = AZarnGameMode::StaticClass();
	// Looking the class up by its script path shows that it is registered under the name content
	// files use to refer to it.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/Zarn_v005.ZarnGameMode")), Class);
	EXPECT_EQ(Class->GetName(), TEXT("ZarnGameMode"));
	EXPECT_EQ(Class->GetSuperClass(), AGameMode::StaticClass());
	EXPECT_EQ(Class->GetConfigName(), FName(TEXT("Game")));
	// This asks that all of these flags be set and lets others be set as well. The property flags
	// further down are compared for equality, so there an additional flag fails the test.
	EXPECT_TRUE(Class->HasAllClassFlags(EClassFlags(CLASS_Transient | CLASS_Config | CLASS_NotPlaceable | CLASS_HasInstancedReference | CLASS_Native)));
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_EQ(Class->GetOwnedFunctions().Num(), 0);
	// Fatal on a mismatch, because the next line takes element 0.
	ASSERT_EQ(Class->GetOwnedProperties().Num(), 1);
	// CastField gives null when the property is of another kind, so the check below also proves
	// that this is an object reference.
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
	// Members that hold a class carry one flag more than plain values, as they wrap an object
	// pointer.
	const EPropertyFlags Class = EPropertyFlags(Plain | CPF_UObjectWrapper);
	const FMember Members[] = {
		{TEXT("ComponentA"), TEXT("ClassProperty"), Class}, {TEXT("ComponentB"), TEXT("ClassProperty"), Class},
		{TEXT("Product"), TEXT("ClassProperty"), Class}, {TEXT("ProductionValue"), TEXT("IntProperty"), Plain},
		{TEXT("DostroyIngredientA"), TEXT("BoolProperty"), Plain}, {TEXT("DostroyIngredientB"), TEXT("BoolProperty"), Plain},
	};
	// The loop pairs members with properties by index, so the counts have to agree first. It also
	// means that the order of declaration is part of what is tested.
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
			// The three class members accept AInteractable and its subclasses, so a recipe can't
			// name an unrelated class.
			EXPECT_EQ(ClassMember->MetaClass, AInteractable::StaticClass());
		}
	}
	// A row that leaves fields out keeps these defaults, so they must be defined values: no class,
	// a count of 0 and both flags off.
	const FSimpleCraftData Fresh;
	EXPECT_EQ(*Fresh.ComponentA, nullptr);
	EXPECT_EQ(Fresh.ProductionValue, 0);
	EXPECT_FALSE(Fresh.DostroyIngredientA);
	EXPECT_FALSE(Fresh.DostroyIngredientB);

	UDataTable* Table = NewObject<UDataTable>();
	// The row struct is set before a row is added, since the table needs it to know the type and
	// size of what it stores.
	Table->RowStruct = Row;
	FSimpleCraftData Recipe;
	Recipe.ProductionValue = 2;
	Table->AddRow(TEXT("Recipe"), Recipe);
	TArray<FSimpleCraftData*> Rows;
	// Rows receives pointers into the table's own storage, not copies, so they are good only while
	// the table lives.
	Table->GetAllRows(TEXT(""), Rows);
	ASSERT_EQ(Rows.Num(), 1);
	EXPECT_EQ(Rows[0]->ProductionValue, 2);
	// Nothing roots the table, so this collection may take it along with the row that Rows points
	// to. It stays last for that reason.
	CollectGarbage();
}

TEST_F(GameModeTest, ALevelUnderTheGameModeItselfKeepsTheBaseClassesAndNoTable)
{
	// This local hides the fixture's World, which stays null here, so the fixture's Tick and
	// StartPlay can't be used in this test.
	UWorld* World = UWorld::CreateWorld(Engine->GameInstance);
	AZarnGameMode* GameMode = Cast<AZarnGameMode>(World->SetGameMode(AZarnGameMode::StaticClass()));
	ASSERT_NE(GameMode, nullptr);
	// The native game mode sets no classes of its own, so these three are what it inherits. A
	// content subclass is where they, and the recipe table, are filled in.
	EXPECT_EQ(*GameMode->DefaultPawnClass, ADefaultPawn::StaticClass());
	EXPECT_EQ(*GameMode->PlayerControllerClass, APlayerController::StaticClass());
	EXPECT_EQ(*GameMode->HUDClass, AHUD::StaticClass());
	EXPECT_EQ(GameMode->GetSimpleCraftDB(), nullptr);
	EXPECT_TRUE(GameMode->HasAnyFlags(RF_Transient));
}

TEST_F(GameModeTest, TheDefaultMapRunsUnderTheContentGameModeWithItsRecipeTable)
{
	// Here the engine creates and owns the world, so the test fetches it from the engine and ticks
	// the engine rather than the world.
	ASSERT_TRUE(Engine->LoadDefaultMap());
	UWorld* World = Engine->GetGameWorld();
	AZarnGameMode* GameMode = Cast<AZarnGameMode>(World->GetAuthGameMode());
	ASSERT_NE(GameMode, nullptr);
	EXPECT_FALSE(GameMode->GetClass()->IsNative()) << "the content's subclass";
	// Loading an object that is already loaded returns the same object, so comparing pointers
	// below shows that the game mode refers to this very asset.
	UDataTable* Recipes = LoadObject<UDataTable>(nullptr, TEXT("/Game/Data/DT_Recipes.DT_Recipes"));
	ASSERT_NE(Recipes, nullptr);
	EXPECT_EQ(GameMode->GetSimpleCraftDB(), Recipes);
	EXPECT_EQ(Recipes->RowStruct, FSimpleCraftData::StaticStruct());
	APlayerController* Controller = World->GetFirstPlayerController();
	ASSERT_NE(Controller, nullptr);
	EXPECT_NE(Controller->GetPawn(), nullptr);
	// 120 frames are two seconds of play. The counter hides the fixture's Frame constant, which is
	// why the step is written out below.
	for (int32 Frame = 0; Frame < 120; ++Frame)
	{
		Engine->Tick(1.f / 60.f);
	}
	// Collecting while the world is running would remove a game mode that nothing referenced.
	CollectGarbage();
	EXPECT_EQ(World->GetAuthGameMode(), GameMode) << "the game mode stays referenced while the world runs";
}

TEST_F(GameModeTest, BadMapsAndContentAreReportedWithTheFileAndTheKey)
{
	// The map is written to the saved directory at run time, which keeps this deliberately wrong
	// file out of the project's content.
	const FString Dir = FPaths::ProjectSavedDir() + TEXT("Tests/BadContent/");
	FFileHelper::SaveStringToFile(TEXT(R"({
	"Type": "World",
	"GameMode": "/Script/Zarn_v005.NoSuchMode",
	"Actors": [
		{ "Class": "/Script/Zarn_v005.ZarnGameMode" },
		{ "Class": "/Script/Engine.NoSuchActor" },
		{ "Class": "/Script/Engine.PlayerStart", "Properties": { "NoSuchProperty": 1, "RootComponent": 5 } },
		{ "Class": "/Script/Zarn_v005.PickUp", "Properties": { "Thumnmail": 5 } }
	]
})"), *(Dir + TEXT("Maps/Bad.json")));
	// Moves the content root after the engine has started, so /Game/Maps/Bad now means
	// Maps/Bad.json under Dir. TearDown sets it back to the project's content.
	FContentLoader::Initialize(Dir);
	// Has to exist before the maps are loaded, as it gathers the messages they log.
	FLogCapture Log(true);
	// A map that isn't there makes LoadMap fail, whereas the one below loads although its game
	// mode and all its actor entries have something wrong.
	EXPECT_FALSE(Engine->LoadMap(TEXT("/Game/Maps/Missing")));
	EXPECT_TRUE(Log.Contains(TEXT("Failed to load map '/Game/Maps/Missing'")));
	ASSERT_TRUE(Engine->LoadMap(TEXT("/Game/Maps/Bad")));
	const FString File = Dir + TEXT("Maps/Bad.json");
	// Each line is searched for as part of the log. The one for Actors[3] stops after the place,
	// and the loop over the log lines checks how it describes the bad value.
	const FString Expected[] = {
		FString::Printf(TEXT("%s: Actors[0]: ZarnGameMode can't be placed in a level"), *File),
		FString::Printf(TEXT("%s: Actors[1].Class: '/Script/Engine.NoSuchActor' is no actor class"), *File),
		FString::Printf(TEXT("%s: Actors[2].Properties.NoSuchProperty: PlayerStart has no property named 'NoSuchProperty'"), *File),
		FString::Printf(TEXT("%s: Actors[2].Properties.RootComponent: PlayerStart.RootComponent can't be set on a placed actor"), *File),
		FString::Printf(TEXT("%s: Actors[3].Properties.Thumnmail: "), *File),
		FString(TEXT("The game mode '/Script/Zarn_v005.NoSuchMode' is no game mode class")),
	};
	for (const FString& Line : Expected)
	{
		EXPECT_TRUE(Log.Contains(*Line)) << *Line;
	}
	// Every line that mentions the misspelt key has to say what was found, so a second, vaguer
	// message about it fails too.
	for (const FString& Line : Log.Lines)
	{
		if (Line.Contains(TEXT("Thumnmail")))
		{
			EXPECT_TRUE(Line.Contains(TEXT("a number"))) << "a number where an object path belongs is named as such: " << *Line;
		}
	}
	EXPECT_NE(Engine->GetGameWorld()->GetAuthGameMode(), nullptr) << "the level still runs, under the base game mode";
}

TEST_F(BadMapTest, EachBadMapIsReportedOnceWithTheFileAndThePlaceAndTheRestStillPlays)
{
	const FString Dir = GetContentDir() + TEXT("Maps/Bad/");
	// One map and what should come of it. CheckRest may be null, and runs only for a map that
	// plays, after the number of starts has been confirmed.
	struct FCase
	{
		const TCHAR* Map;
		// Both the expected result of LoadMap and whether a game world exists afterwards.
		bool bPlays;
		// The map loader's errors, each from its start: the file, then the place in it.
		std::vector<FString> Errors;
		// Counts the starts actually placed, so it shows whether a bad entry was dropped or kept
		// with its good fields.
		int32 PlayerStarts;
		std::function<void(const TArray<APlayerStart*>&)> CheckRest;
	};
	// Where a start stands when its location was read properly. Finding it there shows that an
	// error in another field didn't cost the actor its place. The lambdas capture it by reference,
	// so it has to outlive Cases.
	const FVector Up(0.f, 0.f, 100.f);
	// Errors in the JSON itself give a line and column, such as :4:40, and stop the map from
	// loading, as does a wrong top level. Later errors name the path of keys, such as
	// Actors[0].Rotation[1], and the map still plays. Each text is what follows the file name, so
	// it begins with a colon.
	const std::vector<FCase> Cases = {
		{TEXT("Malformed"), false, {TEXT(":4:40: malformed JSON: syntax error while parsing object separator - unexpected string literal; expected ':'")}, 0, nullptr},
		{TEXT("HugeNumber"), false, {TEXT(":3:72: malformed JSON: number overflow parsing '1e400'; expected a number a double can hold")}, 0, nullptr},
		{TEXT("NotAnObject"), false, {TEXT(": expected an object with \"Type\": \"World\" at the top, not a list")}, 0, nullptr},
		{TEXT("WrongType"), false, {TEXT(": Type: expected \"World\", not 'Level'")}, 0, nullptr},
		{TEXT("GameModeNumber"), true, {TEXT(": GameMode: expected a string (the path of a game mode class), not a number")}, 1, nullptr},
		{TEXT("ActorsObject"), true, {TEXT(": Actors: expected a list of placed actors, not an object")}, 0, nullptr},
		{TEXT("UnknownKey"), true, {TEXT(": Actor: unknown key (expected one of Type, GameMode, Actors)")}, 1, nullptr},
		{TEXT("ActorNotObject"), true, {TEXT(": Actors[0]: expected an object with the actor's \"Class\", not a string")}, 1, nullptr},
		{TEXT("NoClass"), true, {TEXT(": Actors[0]: missing key 'Class' (the path of the actor's class)")}, 1, nullptr},
		{TEXT("ClassNumber"), true, {TEXT(": Actors[0].Class: expected a string (the path of the actor's class), not a number")}, 1, nullptr},
		// Entries that can't be read don't shift the places later messages name.
		{TEXT("IndexAfterSkipped"), true,
			{TEXT(": Actors[0]: expected an object with the actor's \"Class\", not a number"),
				TEXT(": Actors[1].Class: '/Script/Engine.NoSuchActor' is no actor class")},
			1, nullptr},
		{TEXT("NameNotString"), true, {TEXT(": Actors[0].Name: expected a string (the actor's name), not a list")}, 1,
			[&](const TArray<APlayerStart*>& Starts) { EXPECT_EQ(Starts[0]->GetActorLocation(), Up) << "a bad name costs the actor its name only"; }},
		{TEXT("NameIsAPath"), true, {TEXT(": Actors[0].Name: 'Start.Root' is no actor name")}, 1,
			[&](const TArray<APlayerStart*>& Starts) {
				// A dot separates the parts of an object path, so a name containing one is refused
				// and the actor gets another.
				EXPECT_NE(Starts[0]->GetName(), TEXT("Start.Root"));
				EXPECT_EQ(Starts[0]->GetActorLocation(), Up);
			}},
		{TEXT("NameTwice"), true, {TEXT(": Actors[1].Name: Actors[0] is already named 'Start'; this one is placed under another name")}, 2,
			[&](const TArray<APlayerStart*>& Starts) {
				EXPECT_EQ(Starts[0]->GetName(), TEXT("Start"));
				// Names are compared without regard to case, so START counts as the same name as
				// Start and can't be given to the second actor.
				EXPECT_NE(Starts[1]->GetName(), TEXT("START"));
				EXPECT_EQ(Starts[1]->GetActorLocation(), Up);
			}},
		{TEXT("KeyTwice"), true, {TEXT(": Actors[0].Name: the key is given twice in one object; only the last value is used")}, 1,
			[](const TArray<APlayerStart*>& Starts) { EXPECT_EQ(Starts[0]->GetName(), TEXT("Second")); }},
		// A number no float holds, and one that is a float but outside the world: the actor stays where it
		// would stand without the field, and its other fields apply.
		{TEXT("LocationPastFloat"), true,
			{TEXT(": Actors[0].Location[0]: 1e+39 is out of range (expected -1048576 to 1048576, inside the world)")}, 1,
			[](const TArray<APlayerStart*>& Starts) {
				// 1e+39 is past the largest float, about 3.4e+38, so it has to be caught as a
				// double, before narrowing turns it into infinity.
				EXPECT_EQ(Starts[0]->GetActorLocation(), FVector::ZeroVector);
				// The rotation comes from the same entry, which shows that the refused location
				// didn't end the reading of its other fields.
				EXPECT_NEAR(Starts[0]->GetActorRotation().Yaw, 90.f, 1e-3f);
			}},
		{TEXT("LocationOutsideWorld"), true, {TEXT(": Actors[0].Location[1]: -2e+06 is out of range (expected -1048576 to 1048576, inside the world)")}, 1,
			[](const TArray<APlayerStart*>& Starts) { EXPECT_EQ(Starts[0]->GetActorLocation(), FVector::ZeroVector); }},
		{TEXT("RotationText"), true, {TEXT(": Actors[0].Rotation[1]: expected a number, not a string")}, 1,
			[&](const TArray<APlayerStart*>& Starts) {
				// One bad angle leaves the actor unrotated, while its location is still applied.
				EXPECT_TRUE(Starts[0]->GetActorRotation().IsNearlyZero(1e-3f));
				EXPECT_EQ(Starts[0]->GetActorLocation(), Up);
			}},
		{TEXT("ScaleTwoNumbers"), true, {TEXT(": Actors[0].Scale: expected [X, Y, Z], not a list of 2 values")}, 1,
			[](const TArray<APlayerStart*>& Starts) { EXPECT_EQ(Starts[0]->GetActorScale3D(), FVector(1.f, 1.f, 1.f)); }},
		{TEXT("ScalePastFloat"), true, {TEXT(": Actors[0].Scale[1]: 1e+39 is out of range (expected a factor a float can hold)")}, 1,
			[](const TArray<APlayerStart*>& Starts) { EXPECT_EQ(Starts[0]->GetActorScale3D(), FVector(1.f, 1.f, 1.f)); }},
		{TEXT("MisspeltLocation"), true,
			{TEXT(": Actors[0].Locaton: unknown key (expected one of Class, Name, Location, Rotation, Scale, Properties)")}, 1, nullptr},
		{TEXT("PropertiesList"), true,
			{TEXT(": Actors[0].Properties: expected an object of property values (\"Property\" or \"Component.Property\": value), not a list")}, 1,
			[&](const TArray<APlayerStart*>& Starts) { EXPECT_EQ(Starts[0]->GetActorLocation(), Up); }},
		{TEXT("PropertyNotEditable"), true,
			{TEXT(": Actors[0].Properties.RootComponent: PlayerStart.RootComponent can't be set on a placed actor: it isn't EditAnywhere or EditInstanceOnly")},
			1,
			[&](const TArray<APlayerStart*>& Starts) {
				// A fatal check inside a lambda leaves just the lambda, so the loop goes on to the
				// next case.
				ASSERT_NE(Starts[0]->GetRootComponent(), nullptr);
				EXPECT_EQ(Starts[0]->GetActorLocation(), Up);
			}},
		{TEXT("PropertyMember"), true, {TEXT(": Actors[0].Properties.Root.RelativeScale3D.X: expected a number, not 'wide'")}, 1,
			[](const TArray<APlayerStart*>& Starts) {
				const FVector Scale = Starts[0]->GetRootComponent()->RelativeScale3D;
				// X keeps the default 1 because 'wide' was refused, while Y takes the 2 from the
				// file: a struct value is applied member by member.
				EXPECT_EQ(Scale.X, 1.f);
				EXPECT_EQ(Scale.Y, 2.f) << "the good member of the value still applies";
			}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << FString(Case.Map).ToUtf8());
		const FString File = Dir + Case.Map + TEXT(".json");
		// A new capture for every case, so that messages from one map aren't counted against the
		// next.
		FLogCapture Log(true);
		EXPECT_EQ(Engine->LoadMap(FString(TEXT("/Game/Maps/Bad/")) + Case.Map), Case.bPlays);
		TArray<FString> Errors;
		for (const FLogCapture::FEntry& Entry : Log.Entries)
		{
			// Lower verbosity values are more severe, so this keeps warnings and errors and drops
			// plain progress messages. Other categories don't count towards the total.
			if (Entry.Category == FName(TEXT("LogMap")) && Entry.Verbosity <= ELogVerbosity::Warning)
			{
				Errors.Add(Entry.Message);
			}
		}
		EXPECT_EQ(Errors.Num(), int32(Case.Errors.size())) << "nothing but the expected errors";
		// The total and the single counts work together: if the totals agree and each expected
		// text occurs once, no unexpected message is left over.
		bool bAsExpected = Errors.Num() == int32(Case.Errors.size());
		for (const FString& Expected : Case.Errors)
		{
			int32 Count = 0;
			for (const FString& Error : Errors)
			{
				// Compares the start only, so a message may go on after the expected text, but the
				// file and the place must match to the letter, case included.
				Count += Error.StartsWith(File + Expected, ESearchCase::CaseSensitive) ? 1 : 0;
			}
			EXPECT_EQ(Count, 1) << "expected once: " << (File + Expected).ToUtf8();
			bAsExpected &= Count == 1;
		}
		// Lists what was really logged when something differs, since a count alone wouldn't show
		// which wording changed.
		if (!bAsExpected)
		{
			for (const FString& Error : Errors)
			{
				ADD_FAILURE() << "logged: " << Error.ToUtf8();
			}
		}
		UWorld* World = Engine->GetGameWorld();
		// Refused maps must leave no game world. They come first in the list, before any map has
		// played, so this doesn't show what a refused load does to a running world. A failure here
		// ends the whole test, including the cases not yet run.
		ASSERT_EQ(World != nullptr, Case.bPlays);
		if (!World)
		{
			continue;
		}
		EXPECT_NE(World->GetAuthGameMode(), nullptr) << "the level plays";
		const TArray<APlayerStart*> Starts = PlayerStartsOf(World);
		// Fatal, because the CheckRest functions index Starts without looking at its size.
		ASSERT_EQ(Starts.Num(), Case.PlayerStarts) << "the entries that could be read are placed";
		if (Case.CheckRest)
		{
			Case.CheckRest(Starts);
		}
	}
}
