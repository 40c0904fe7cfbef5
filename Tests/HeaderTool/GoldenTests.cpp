// Golden tests: the records of one fixture header per language feature, and the full glue of the example.
#include "TestSupport.h"

using namespace HeaderToolTest;

// Runs the generator over fixture headers and compares what it writes, byte for byte, with stored
// goldens. The tests build their input with GameInput and require an empty error list before they
// look at the output, then pick files by name through FindOutput and hand them to
// ExpectMatchesGolden. One test makes a separate run for each header and checks its JSON records,
// one checks the header and glue of a single example, and the last passes several headers to one
// run.
TEST(HeaderToolGolden, EachFixtureHeaderDumpsTheExpectedRecords)
{
	for (const char* Name : {"Properties", "Functions", "Types", "Skipping", "GameDeclarations"})
	{
		SCOPED_TRACE(Name);
		const fs::path Root = FixtureDir() / "Game";
		const HeaderTool::FGeneratorOutput Output = HeaderTool::Generate(GameInput(Root, {Root / (std::string(Name) + ".h")}));
		ASSERT_TRUE(Output.Errors.empty()) << ErrorsText(Output);
		const std::string* Json = FindOutput(Output, "Zarn_v005.reflection.json");
		ASSERT_NE(Json, nullptr);
		ExpectMatchesGolden(*Json, std::string(Name) + ".reflection.json");
	}
}

TEST(HeaderToolGolden, ExampleHeaderGeneratesTheExpectedHeaderAndGlue)
{
	const fs::path Root = FixtureDir() / "Example";
	const HeaderTool::FGeneratorOutput Output = HeaderTool::Generate(GameInput(Root, {Root / "Interaction" / "Foo.h"}));
	ASSERT_TRUE(Output.Errors.empty()) << ErrorsText(Output);
	const std::string* Header = FindOutput(Output, "Inc/Foo.generated.h");
	const std::string* Glue = FindOutput(Output, "Zarn_v005.gen.cpp");
	ASSERT_NE(Header, nullptr);
	ASSERT_NE(Glue, nullptr);
	ExpectMatchesGolden(*Header, "Foo.generated.h.golden");
	ExpectMatchesGolden(*Glue, "Zarn_v005.gen.cpp.golden");
}

TEST(HeaderToolGolden, AllFixturesTogetherGenerateGlueForEveryHeader)
{
	const fs::path Root = FixtureDir() / "Game";
	std::vector<fs::path> Headers;
	for (const char* Name : {"Properties", "Functions", "Types", "Skipping", "GameDeclarations", "Plain"})
	{
		Headers.push_back(Root / (std::string(Name) + ".h"));
	}
	const HeaderTool::FGeneratorOutput Output = HeaderTool::Generate(GameInput(Root, Headers));
	ASSERT_TRUE(Output.Errors.empty()) << ErrorsText(Output);
	std::vector<std::string> Names;
	for (const auto& File : Output.Files)
	{
		Names.push_back(File.first);
	}
	// Comparing whole vectors fixes the order too: generated headers in input order, then the
	// glue, then the records. Six headers go in and five generated headers come out, as Plain gets
	// none.
	EXPECT_EQ(Names, (std::vector<std::string>{"Inc/Properties.generated.h", "Inc/Functions.generated.h", "Inc/Types.generated.h",
						 "Inc/Skipping.generated.h", "Inc/GameDeclarations.generated.h", "Zarn_v005.gen.cpp", "Zarn_v005.reflection.json"}));
	ExpectMatchesGolden(*FindOutput(Output, "Zarn_v005.gen.cpp"), "AllFixtures.gen.cpp.golden");
}
