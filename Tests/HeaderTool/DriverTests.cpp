// The program around the stages: command line, exit codes, unchanged files left alone, --deps round trip.
#include "TestSupport.h"

#include <chrono>

using namespace HeaderToolTest;

namespace
{
// Calls the tool's entry point in-process with the same arguments a command line would give, and
// returns its exit code. Err is replaced on each call, so it holds the messages of the latest run.
int RunTool(const fs::path& Root, const std::vector<fs::path>& Headers, const fs::path& Out, const std::vector<std::string>& Extra,
	std::string& Err, const std::string& Module = "Zarn_v005", const std::string& Api = "ZARN_V005_API")
{
	// Placed beside Out, not inside it, and named after the module, so that two modules built in
	// the same scratch directory keep separate lists.
	const fs::path List = Out.parent_path() / (Module + ".headers.txt");
	std::string Lines;
	for (const fs::path& H : Headers)
	{
		// One path per line is the format the --headers file is written in.
		Lines += H.string() + "\n";
	}
	WriteText(List, Lines);
	std::vector<std::string> Args = {"--module", Module, "--api", Api, "--root", Root.string(), "--headers", List.string(), "--out", Out.string()};
	// Extra options such as --deps go after the required ones.
	Args.insert(Args.end(), Extra.begin(), Extra.end());
	std::ostringstream ErrStream;
	const int Code = HeaderTool::RunHeaderTool(Args, ErrStream);
	Err = ErrStream.str();
	return Code;
}

// A small engine module for the two-module test. USceneComponent does not carry DefaultToInstanced
// itself but derives from UActorComponent, which does, so a dependent module has to follow the
// base class to learn it.
const char* const ActorHeader = "#pragma once\n#include \"Actor.generated.h\"\n"
								"UCLASS()\nclass ENGINE_API AActor : public UObject\n{\n\tGENERATED_BODY()\n};\n"
								"UCLASS(DefaultToInstanced)\nclass ENGINE_API UActorComponent : public UObject\n{\n\tGENERATED_BODY()\n};\n"
								"UCLASS()\nclass ENGINE_API USceneComponent : public UActorComponent\n{\n\tGENERATED_BODY()\n};\n"
								"USTRUCT()\nstruct ENGINE_API FHitResult\n{\n\tGENERATED_BODY()\n};\n";
} // namespace

// Three runs with the same input: the first creates the outputs, the second must not touch them,
// and the third must repair one that was altered in between.
TEST(HeaderToolDriver, UnchangedOutputsKeepTheirTimeStampsAndChangedOnesAreRewritten)
{
	const fs::path Dir = ScratchDir();
	const fs::path Root = FixtureDir() / "Example";
	const fs::path Out = Dir / "Out";
	const std::vector<std::string> Deps = {"--deps", (FixtureDir() / "Deps" / "Engine.reflection.json").string()};
	std::string Err;
	ASSERT_EQ(RunTool(Root, {Root / "Interaction" / "Foo.h"}, Out, Deps, Err), 0) << Err;
	const std::vector<fs::path> Outputs = {Out / "Inc" / "Foo.generated.h", Out / "Zarn_v005.gen.cpp", Out / "Zarn_v005.reflection.json"};
	// A whole day back, so that a rewrite shows even where file times are coarse; two runs within
	// the same tick could otherwise look alike.
	const auto Old = fs::file_time_type::clock::now() - std::chrono::hours(24);
	for (const fs::path& P : Outputs)
	{
		ASSERT_TRUE(fs::exists(P)) << P;
		fs::last_write_time(P, Old);
	}
	ASSERT_EQ(RunTool(Root, {Root / "Interaction" / "Foo.h"}, Out, Deps, Err), 0) << Err;
	for (const fs::path& P : Outputs)
	{
		EXPECT_EQ(fs::last_write_time(P), Old) << P << " was rewritten with the same content";
	}

	// The altered file is now newer than the header, so comparing dates would leave it in place.
	// Comparing contents is what gets it rewritten.
	WriteText(Out / "Zarn_v005.gen.cpp", "stale\n");
	ASSERT_EQ(RunTool(Root, {Root / "Interaction" / "Foo.h"}, Out, Deps, Err), 0) << Err;
	EXPECT_EQ(ReadText(Out / "Zarn_v005.gen.cpp"), ReadText(DataDir() / "Golden" / "Zarn_v005.gen.cpp.golden"));
}

TEST(HeaderToolDriver, ErrorsGoToStderrWithANonZeroExitAndNoOutputs)
{
	const fs::path Dir = ScratchDir();
	WriteText(Dir / "Bad.h", "#include \"Bad.generated.h\"\nUSTRUCT()\nstruct Bad\n{\n\tGENERATED_BODY()\n};\n");
	std::string Err;
	// Exit code 1 stands for errors in the input; the command-line test below expects 2.
	EXPECT_EQ(RunTool(Dir, {Dir / "Bad.h"}, Dir / "Out", {}, Err), 1);
	EXPECT_EQ(Err, (Dir / "Bad.h").string() + ":3: error: struct name 'Bad' must start with F\n");
	EXPECT_FALSE(fs::exists(Dir / "Out" / "Zarn_v005.gen.cpp"));

	EXPECT_EQ(RunTool(Dir, {Dir / "Missing.h"}, Dir / "Out", {}, Err), 1);
	EXPECT_EQ(Err, (Dir / "Missing.h").string() + ":1: error: cannot read the header\n");

	// The header list is empty here, so the error can come from the dependency record alone.
	EXPECT_EQ(RunTool(Dir, {}, Dir / "Out", {"--deps", (Dir / "None.json").string()}, Err), 1);
	EXPECT_EQ(Err, (Dir / "None.json").string() + ":1: error: cannot read the reflection record of a dependency\n");
}

TEST(HeaderToolDriver, BadCommandLinesAreRejectedWithUsage)
{
	// In order: a required option left out, an unknown option, and an option without its value.
	// The last arguments differ, which lets Args.back() identify the case in the trace.
	const std::vector<std::vector<std::string>> Cases = {
		{"--module", "M", "--api", "M_API", "--root", "/r", "--headers", "/h"}, // no --out
		{"--module", "M", "--bogus", "x"},
		{"--module"},
	};
	for (const auto& Args : Cases)
	{
		SCOPED_TRACE(Args.back());
		std::ostringstream Err;
		EXPECT_EQ(HeaderTool::RunHeaderTool(Args, Err), 2);
		EXPECT_NE(Err.str().find("usage: HeaderTool"), std::string::npos) << Err.str();
	}
}

TEST(HeaderToolDriver, ModulesWithoutReflectedTypesStillGetThePackageAndNoGeneratedHeaders)
{
	const fs::path Root = FixtureDir() / "Game";
	const HeaderTool::FGeneratorOutput Output = HeaderTool::Generate(GameInput(Root, {Root / "Plain.h"}));
	ASSERT_TRUE(Output.Errors.empty()) << ErrorsText(Output);
	// Two files and no third: a generated header for Plain.h would raise the count.
	ASSERT_EQ(Output.Files.size(), 2u);
	EXPECT_EQ(Output.Files[0].first, "Zarn_v005.gen.cpp");
	EXPECT_NE(Output.Files[0].second.find("ZarnReflection::ConstructPackage(TEXT(\"/Script/Zarn_v005\"), PKG_CompiledIn)"), std::string::npos);
	EXPECT_EQ(Output.Files[0].second.find("#include \"Plain.h\""), std::string::npos);
}

// Builds an engine module, then feeds the record it wrote to a game module. Nothing else tells the
// second run about AActor, USceneComponent or FHitResult.
TEST(HeaderToolDriver, ADependencysOwnRecordTellsModuleApiAndInstancingToTheNextModule)
{
	const fs::path Dir = ScratchDir();
	// An engine-layout module: includes are relative to Public/, the file id to the module directory.
	const fs::path EngineRoot = Dir / "Engine";
	WriteText(EngineRoot / "Public" / "GameFramework" / "Actor.h", ActorHeader);
	std::string Err;
	ASSERT_EQ(RunTool(EngineRoot, {EngineRoot / "Public" / "GameFramework" / "Actor.h"}, Dir / "EngineOut", {}, Err, "Engine", "ENGINE_API"), 0) << Err;
	const std::string EngineGlue = ReadText(Dir / "EngineOut" / "Engine.gen.cpp");
	EXPECT_NE(EngineGlue.find("#include \"GameFramework/Actor.h\"\n"), std::string::npos);
	// No --deps is passed in this run, yet UObject is declared with its own module's API macro.
	EXPECT_NE(EngineGlue.find("COREUOBJECT_API UClass* Z_Construct_UClass_UObject();\n"), std::string::npos);
	// The id is the module name plus the path from the module directory, with '/' and '.' turned
	// into '_'. Unlike the #include above, it keeps Public.
	EXPECT_NE(ReadText(Dir / "EngineOut" / "Inc" / "Actor.generated.h").find("#define CURRENT_FILE_ID Engine_Public_GameFramework_Actor_h\n"),
		std::string::npos);

	const fs::path GameRoot = Dir / "Game";
	WriteText(GameRoot / "Chunk.h", "#pragma once\n#include \"Chunk.generated.h\"\nUCLASS()\nclass ZARN_V005_API AChunk : public AActor\n{\n"
									"\tGENERATED_BODY()\n\tUPROPERTY() USceneComponent* Root;\n\tUPROPERTY() FHitResult Hit;\n};\n");
	ASSERT_EQ(RunTool(GameRoot, {GameRoot / "Chunk.h"}, Dir / "GameOut", {"--deps", (Dir / "EngineOut" / "Engine.reflection.json").string()}, Err), 0)
		<< Err;
	const nlohmann::json Records = nlohmann::json::parse(ReadText(Dir / "GameOut" / "Zarn_v005.reflection.json"));
	const nlohmann::json& Props = Records.at("classes").at(0).at("properties");
	// Root has no Instanced specifier; its instancing flags come from USceneComponent's base class
	// in the engine's record. It is private because no access label precedes it in the class.
	EXPECT_EQ(Props.at(0).at("flags"), "CPF_ExportObject|CPF_InstancedReference|CPF_NativeAccessSpecifierPrivate");
	EXPECT_EQ(Props.at(1).at("struct"), "FHitResult");
	const std::string GameGlue = ReadText(Dir / "GameOut" / "Zarn_v005.gen.cpp");
	// The base class and the struct member need the full construct functions, while a class that
	// is merely pointed to is declared through its _NoRegister form. ENGINE_API must come from the
	// record, as this run was given ZARN_V005_API.
	for (const char* Decl : {"ENGINE_API UClass* Z_Construct_UClass_AActor();\n", "ENGINE_API UClass* Z_Construct_UClass_USceneComponent_NoRegister();\n",
			 "ENGINE_API UScriptStruct* Z_Construct_UScriptStruct_FHitResult();\n"})
	{
		EXPECT_NE(GameGlue.find(Decl), std::string::npos) << Decl;
	}
}
