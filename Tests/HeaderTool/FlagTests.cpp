// The computed flags of the game's real declarations and of the class-level rules, read from the JSON dump.
#include "TestSupport.h"

using namespace HeaderToolTest;
using nlohmann::json;

namespace
{
// Runs one Game fixture through the generator and parses the JSON record it returns. It uses
// EXPECT because GoogleTest's ASSERT macros need a function returning void. If no record was
// produced it returns an empty object, and the caller's at("classes") then throws, which fails the
// test.
json GenerateRecords(const std::string& Fixture)
{
	const fs::path Root = FixtureDir() / "Game";
	const HeaderTool::FGeneratorOutput Output = HeaderTool::Generate(GameInput(Root, {Root / Fixture}));
	EXPECT_TRUE(Output.Errors.empty()) << ErrorsText(Output);
	const std::string* Json = FindOutput(Output, "Zarn_v005.reflection.json");
	return Json ? json::parse(*Json) : json::object();
}

// Returns a pointer into List, or nullptr if the name is absent. The caller has to keep the parsed
// JSON alive in a variable for as long as it uses the pointer.
const json* FindNamed(const json& List, const std::string& Name)
{
	for (const json& Item : List)
	{
		if (Item.at("name") == Name)
		{
			return &Item;
		}
	}
	return nullptr;
}

// Looks among the classes first and then the structs, so a case can name either kind as its owner.
const json* FindType(const json& Records, const std::string& Name)
{
	const json* Found = FindNamed(Records.at("classes"), Name);
	return Found ? Found : FindNamed(Records.at("structs"), Name);
}

// One expected flag string, for a property, a function or a function's parameter, depending on
// which fields are set.
struct FMemberCase
{
	const char* Owner;
	const char* Member; // a property, or a function
	const char* Param;  // nullptr: the member itself
	const char* Flags;
	// With nullptr the test also demands that the record has no "inner" entry.
	const char* InnerFlags; // nullptr: not an array
};
} // namespace

// Each case walks from owner to member to parameter, then compares the complete flag string. The
// order of the names within the string counts, so a missing, extra or moved flag fails the case.
TEST(HeaderToolFlags, GameDeclarationsGetTheEnginesFlags)
{
	const json Records = GenerateRecords("GameDeclarations.h");
	const FMemberCase Cases[] = {
		{"AChunkWorld", "SimpleCraftDB", nullptr, "CPF_Edit|CPF_DisableEditOnInstance|CPF_NativeAccessSpecifierPrivate", nullptr},
		{"AChunk", "ChunkComponent", nullptr,
			"CPF_Edit|CPF_ExportObject|CPF_EditConst|CPF_InstancedReference|CPF_Protected|CPF_NativeAccessSpecifierProtected", nullptr},
		{"AChunkWorld", "ChunkCollection", nullptr, "CPF_Edit|CPF_EditConst|CPF_Protected|CPF_NativeAccessSpecifierProtected", "CPF_EditConst"},
		{"AChunkWorld", "Class", nullptr, "CPF_Edit|CPF_BlueprintVisible|CPF_UObjectWrapper|CPF_NativeAccessSpecifierPublic", nullptr},
		{"AChunkWorld", "HandsInventory", nullptr, "CPF_Edit|CPF_BlueprintVisible|CPF_EditConst|CPF_NativeAccessSpecifierPublic", "CPF_EditConst"},
		{"USimplexNoiseLibrary", "setNoiseSeed", nullptr,
			"FUNC_Final|FUNC_Native|FUNC_Static|FUNC_Public|FUNC_HasOutParms|FUNC_BlueprintCallable", nullptr},
		{"USimplexNoiseLibrary", "setNoiseSeed", "newSeed",
			"CPF_ConstParm|CPF_Parm|CPF_OutParm|CPF_ReferenceParm|CPF_NativeAccessSpecifierPublic", nullptr},
		{"USimplexNoiseLibrary", "SimplexNoise2D", nullptr, "FUNC_Final|FUNC_Native|FUNC_Static|FUNC_Public|FUNC_BlueprintCallable", nullptr},
		{"USimplexNoiseLibrary", "SimplexNoise2D", "x", "CPF_Parm|CPF_NativeAccessSpecifierPublic", nullptr},
		{"USimplexNoiseLibrary", "SimplexNoise2D", "y", "CPF_Parm|CPF_NativeAccessSpecifierPublic", nullptr},
		{"USimplexNoiseLibrary", "SimplexNoise2D", "ReturnValue", "CPF_Parm|CPF_OutParm|CPF_ReturnParm|CPF_NativeAccessSpecifierPublic", nullptr},
		{"APickUp", "GetNameText", nullptr, "FUNC_Final|FUNC_Native|FUNC_Public|FUNC_BlueprintCallable|FUNC_BlueprintPure|FUNC_Const", nullptr},
		{"APickUp", "ToggleGlow", nullptr, "FUNC_Final|FUNC_Native|FUNC_Public", nullptr},
		{"APickUp", "ToggleGlow", "isGlowing", "CPF_Parm|CPF_NativeAccessSpecifierPublic", nullptr},
	};
	for (const FMemberCase& Case : Cases)
	{
		// Gives for example "USimplexNoiseLibrary::setNoiseSeed(newSeed)", or the same without the
		// brackets when the case is about the function itself.
		SCOPED_TRACE(std::string(Case.Owner) + "::" + Case.Member + (Case.Param ? std::string("(") + Case.Param + ")" : ""));
		const json* Owner = FindType(Records, Case.Owner);
		ASSERT_NE(Owner, nullptr);
		const json* Member = FindNamed(Owner->at("properties"), Case.Member);
		// Properties are searched first. The "functions" key is tested before use because at()
		// throws on a missing key.
		if (!Member && Owner->contains("functions"))
		{
			Member = FindNamed(Owner->at("functions"), Case.Member);
		}
		ASSERT_NE(Member, nullptr);
		// The return value is stored among the parameters under the name "ReturnValue", so it
		// needs no special path.
		const json* Subject = Case.Param ? FindNamed(Member->at("params"), Case.Param) : Member;
		ASSERT_NE(Subject, nullptr);
		EXPECT_EQ(Subject->at("flags"), Case.Flags);
		if (Case.InnerFlags)
		{
			// An ASSERT, so that the at("inner") below is not reached without the entry.
			ASSERT_TRUE(Subject->contains("inner"));
			EXPECT_EQ(Subject->at("inner").at("flags"), Case.InnerFlags);
		}
		else
		{
			EXPECT_FALSE(Subject->contains("inner"));
		}
	}
}

// CLASS_HasInstancedReference depends on a class's own properties. AChunk has it through its mesh
// component; AChunkWorld, which just holds pointers to AChunk, does not.
TEST(HeaderToolFlags, ClassFlagsComeFromSpecifiersApiMacroAndOwnProperties)
{
	const json Types = GenerateRecords("Types.h");
	const json Props = GenerateRecords("Properties.h");
	const json Game = GenerateRecords("GameDeclarations.h");
	struct FCase
	{
		// A reference, so the three parsed records above have to outlive the table.
		const json& Records;
		const char* Class;
		const char* Flags;
		// Flags the class switches off, recorded apart from those it sets; "CLASS_None" when there
		// are none.
		const char* ClearFlags;
	};
	const FCase Cases[] = {
		// No API macro: not CLASS_RequiredAPI. DefaultToInstanced is the class's own, not an instanced reference.
		{Types, "UInstancedThing",
			"CLASS_Native|CLASS_MatchedSerializers|CLASS_MinimalAPI|CLASS_Abstract|CLASS_Transient|CLASS_NotPlaceable|"
			"CLASS_EditInlineNew|CLASS_DefaultToInstanced",
			"CLASS_None"},
		{Types, "AHolder", "CLASS_Native|CLASS_MatchedSerializers|CLASS_RequiredAPI|CLASS_HasInstancedReference", "CLASS_NotPlaceable"},
		// Config properties make a config class; Instanced ones an instancing class.
		{Props, "UPropertyZoo", "CLASS_Native|CLASS_MatchedSerializers|CLASS_RequiredAPI|CLASS_Config|CLASS_HasInstancedReference", "CLASS_None"},
		{Game, "AChunk", "CLASS_Native|CLASS_MatchedSerializers|CLASS_RequiredAPI|CLASS_HasInstancedReference", "CLASS_None"},
		{Game, "AChunkWorld", "CLASS_Native|CLASS_MatchedSerializers|CLASS_RequiredAPI", "CLASS_None"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Class);
		const json* Class = FindNamed(Case.Records.at("classes"), Case.Class);
		ASSERT_NE(Class, nullptr);
		EXPECT_EQ(Class->at("flags"), Case.Flags);
		EXPECT_EQ(Class->at("clearFlags"), Case.ClearFlags);
	}
	const json* Thing = FindNamed(Types.at("classes"), "UInstancedThing");
	ASSERT_NE(Thing, nullptr);
	EXPECT_EQ(Thing->at("within"), "AActor");
	EXPECT_EQ(Thing->at("objectInitializerConstructor"), true);
	// The pointer can be used unchecked, because the loop above has already asserted that this
	// class exists.
	EXPECT_EQ(FindNamed(Props.at("classes"), "UPropertyZoo")->at("config"), "Game");
}

// Checks the two ways a class can be instanced without a specifier on the property: through its
// own DefaultToInstanced, and through a base class described in another module's record.
TEST(HeaderToolFlags, InstancingFollowsTheClassHierarchyAcrossModules)
{
	const json Records = GenerateRecords("Types.h");
	const json* Holder = FindNamed(Records.at("classes"), "AHolder");
	ASSERT_NE(Holder, nullptr);
	// UInstancedThing is DefaultToInstanced itself (this module); the array gets the "contains" mark.
	EXPECT_EQ(FindNamed(Holder->at("properties"), "Thing")->at("flags"),
		"CPF_Edit|CPF_ExportObject|CPF_InstancedReference|CPF_NativeAccessSpecifierPublic");
	const json& Things = *FindNamed(Holder->at("properties"), "Things");
	// The array is marked as containing instanced references, while the export and instancing
	// flags sit on its element. For the single pointer Thing they are on the property itself.
	EXPECT_EQ(Things.at("flags"), "CPF_ContainsInstancedReference|CPF_NativeAccessSpecifierPublic");
	EXPECT_EQ(Things.at("inner").at("flags"), "CPF_ExportObject|CPF_InstancedReference");

	// USceneComponent inherits DefaultToInstanced from UActorComponent in the engine's record.
	const json Props = GenerateRecords("Properties.h");
	const json& Components = *FindNamed(FindNamed(Props.at("classes"), "UPropertyZoo")->at("properties"), "Components");
	EXPECT_EQ(Components.at("inner").at("flags"), "CPF_ExportObject|CPF_InstancedReference");
	const json& Weak = *FindNamed(FindNamed(Props.at("classes"), "UPropertyZoo")->at("properties"), "WeakActors");
	// Weak pointers get no instancing flags, and an empty set is written as "CPF_None", not as an
	// empty string.
	EXPECT_EQ(Weak.at("inner").at("flags"), "CPF_None");
}
