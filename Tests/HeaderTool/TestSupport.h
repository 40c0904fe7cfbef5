// Shared helpers of the HeaderTool tests: fixture paths, scratch directories, golden comparison.
#pragma once

#include "Driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace HeaderToolTest
{
namespace fs = std::filesystem;

// Gives the tests their paths, file access, generator input and golden comparison. Fixture and
// golden paths hang off DataDir, which is set when the tests are compiled. A test usually passes
// GameInput to the generator, shows ErrorsText if that failed, finds a file with FindOutput and
// ends in ExpectMatchesGolden.
inline fs::path DataDir() { return fs::path(ZARN_TEST_DATA_DIR); }
inline fs::path FixtureDir() { return DataDir() / "Fixtures"; }

inline std::string ReadText(const fs::path& Path)
{
	// Binary mode leaves line endings as they are, so comparisons are exact. A file that can't be
	// opened reads as an empty string.
	std::ifstream In(Path, std::ios::binary);
	std::ostringstream Text;
	Text << In.rdbuf();
	return Text.str();
}

inline void WriteText(const fs::path& Path, const std::string& Text)
{
	fs::create_directories(Path.parent_path());
	std::ofstream(Path, std::ios::binary) << Text;
}

// A fresh directory of its own for the running test.
inline fs::path ScratchDir()
{
	// Null outside a running test, so this must be called from within one.
	const auto* Info = ::testing::UnitTest::GetInstance()->current_test_info();
	const fs::path Dir = fs::path(::testing::TempDir()) / "HeaderToolTests" / (std::string(Info->test_suite_name()) + "." + Info->name());
	// A second call in the same test also wipes what the first one's directory held.
	fs::remove_all(Dir);
	fs::create_directories(Dir);
	return Dir;
}

// The game module over fixture headers, seeing the engine and procedural-mesh records.
inline HeaderTool::FGeneratorInput GameInput(const fs::path& Root, const std::vector<fs::path>& Headers)
{
	HeaderTool::FGeneratorInput Input;
	Input.Module = "Zarn_v005";
	Input.ApiMacro = "ZARN_V005_API";
	Input.Root = Root.string();
	for (const fs::path& H : Headers)
	{
		Input.Headers.push_back(H.string());
	}
	Input.DependencyFiles = {(FixtureDir() / "Deps" / "Engine.reflection.json").string(),
		(FixtureDir() / "Deps" / "ProceduralMeshComponent.reflection.json").string()};
	return Input;
}

// The result points into Output, so it lasts only as long as Output does; null when no file has
// that name.
inline const std::string* FindOutput(const HeaderTool::FGeneratorOutput& Output, const std::string& Name)
{
	for (const auto& [FileName, Content] : Output.Files)
	{
		if (FileName == Name)
		{
			return &Content;
		}
	}
	return nullptr;
}

inline std::string ErrorsText(const HeaderTool::FGeneratorOutput& Output)
{
	std::string Text;
	for (const std::string& E : Output.Errors)
	{
		Text += E + "\n";
	}
	return Text;
}

// ZARN_UPDATE_GOLDEN=1 rewrites the golden file instead; review the diff before keeping it.
inline void ExpectMatchesGolden(const std::string& Actual, const std::string& GoldenName)
{
	const fs::path Golden = DataDir() / "Golden" / GoldenName;
	if (const char* Update = std::getenv("ZARN_UPDATE_GOLDEN"); Update && std::string(Update) == "1")
	{
		WriteText(Golden, Actual);
		return;
	}
	// A failed assertion leaves only this helper; the calling test carries on.
	ASSERT_TRUE(fs::exists(Golden)) << Golden << " is missing (run with ZARN_UPDATE_GOLDEN=1 to create it)";
	EXPECT_EQ(ReadText(Golden), Actual) << "output differs from " << Golden;
}
} // namespace HeaderToolTest
