// INI parsing: the array operators, quoting, section names, malformed-line reports and robustness.
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/OutputDeviceCapture.h"
#include "Misc/Paths.h"
#include "Math/RandomStream.h"
#include "CoreTestPrinters.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <unistd.h>

namespace
{
	// Hands the text straight to the parser under the fixed name Test.ini, which is the prefix the
	// expected warning messages carry. The parsed file is returned by value, so each test inspects
	// its own sections and warnings.
	FConfigFile Parse(const TCHAR* Text)
	{
		FConfigFile File;
		File.ProcessInputFileContents(FString(Text), TEXT("Test.ini"));
		return File;
	}

	// The result of GetArray is ignored, so a missing section or key shows up only in the contents
	// of the returned array.
	TArray<FString> ArrayOf(const FConfigFile& File, const TCHAR* Section, const TCHAR* Key)
	{
		TArray<FString> Values;
		File.GetArray(Section, Key, Values);
		return Values;
	}

	// The process id in the path keeps test processes that run at the same time out of each
	// other's files. Nothing is created here, only the name is built. The trailing slash lets
	// callers append a relative name directly.
	FString ScratchDir(const TCHAR* Leaf)
	{
		const FString Dir = FString(std::filesystem::temp_directory_path().string()) / FString::Printf(TEXT("ZarnCoreTests_%d"), (int32)::getpid()) / Leaf;
		return Dir + TEXT("/");
	}
}

// Each row lists lines for one key, applied from top to bottom. A plus adds a value unless an
// equal one is present, a dot adds even a duplicate, a minus removes, and an exclamation mark
// empties the array. A plain line replaces the first element and keeps the rest, so a, b followed
// by K=z gives z, b. Values differ by case, while keys do not.
TEST(ConfigParse, ArrayOperatorsInOrder)
{
	const struct
	{
		const TCHAR* Lines;
		TArray<FString> Expected;
	} Rows[] = {
		{ TEXT("+K=a\n+K=b\n+K=a"), { TEXT("a"), TEXT("b") } },
		{ TEXT("+K=a\n+K=A"), { TEXT("a"), TEXT("A") } },
		{ TEXT("+K=a\n.K=a"), { TEXT("a"), TEXT("a") } },
		{ TEXT("+K=a\n+K=b\n+K=c\n-K=b"), { TEXT("a"), TEXT("c") } },
		{ TEXT("+K=a\n-K=zzz"), { TEXT("a") } },
		{ TEXT(".K=a\n.K=a\n-K=a"), { TEXT("a") } },
		{ TEXT("+K=a\n+K=b\n!K=ClearArray\n+K=c"), { TEXT("c") } },
		{ TEXT("K=a\nK=b"), { TEXT("b") } },
		{ TEXT("+K=a\n+K=b\nK=z"), { TEXT("z"), TEXT("b") } },
		{ TEXT("+k=a\n+K=b"), { TEXT("a"), TEXT("b") } },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Lines);
		// The section header is added here so that the rows hold nothing but key lines.
		const FConfigFile File = Parse(*(FString(TEXT("[S]\n")) + Row.Lines));
		EXPECT_EQ(ArrayOf(File, TEXT("S"), TEXT("K")), Row.Expected);
		// Removing a value that is not there, as -K=zzz does, is legal and must not be reported.
		EXPECT_EQ(File.GetWarnings().Num(), 0);
	}
}

TEST(ConfigParse, ValuesSectionsAndComments)
{
	// The text mixes both line endings. A line is split at its first equals sign, and blanks
	// around key and value are trimmed. Quotes protect inner blanks and are dropped only when they
	// enclose one complete string, so TwoStrings and Unterminated keep theirs. The last header
	// repeats the first one in lower case, so Late must join the earlier section.
	const FConfigFile File = Parse(TEXT(
		"; leading comment\n"
		"[/Script/EngineSettings.GameMapsSettings]\r\n"
		"GameDefaultMap=/Game/Maps/Main.Main\r\n"
		"  Spaced  =   padded value   \n"
		"# hash comment\n"
		"Equation=a=b=c\n"
		"Quoted=\"  keep spaces  \"\n"
		"Escaped=\"say \\\"hi\\\" \\\\ ok\"\n"
		"TwoStrings=\"a\" \"b\"\n"
		"Unterminated=\"abc\n"
		"Empty=\n"
		"\n"
		"[Other]\n"
		"Flag=True\n"
		"Count=42\n"
		"Ratio=0.25\n"
		"[/script/enginesettings.gamemapssettings]\n"
		"Late=yes\n"));
	const TCHAR* Maps = TEXT("/Script/EngineSettings.GameMapsSettings");
	const struct
	{
		const TCHAR* Key;
		const TCHAR* Expected;
	} Rows[] = {
		{ TEXT("GameDefaultMap"), TEXT("/Game/Maps/Main.Main") },
		{ TEXT("spaced"), TEXT("padded value") },
		{ TEXT("Equation"), TEXT("a=b=c") },
		{ TEXT("Quoted"), TEXT("  keep spaces  ") },
		{ TEXT("Escaped"), TEXT("say \"hi\" \\ ok") },
		{ TEXT("TwoStrings"), TEXT("\"a\" \"b\"") },
		{ TEXT("Unterminated"), TEXT("\"abc") },
		{ TEXT("Empty"), TEXT("") },
		{ TEXT("Late"), TEXT("yes") },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Key);
		FString Value;
		// An empty value still counts as present: the row for Empty needs a true result together
		// with an empty string.
		ASSERT_TRUE(File.GetString(Maps, Row.Key, Value));
		// Case sensitivity is requested explicitly, so a value whose letters changed case fails
		// the row.
		EXPECT_TRUE(Value.Equals(Row.Expected, ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*Value);
	}
	bool bFlag = false;
	int32 Count = 0;
	float Ratio = 0.f;
	EXPECT_TRUE(File.GetBool(TEXT("Other"), TEXT("Flag"), bFlag));
	EXPECT_TRUE(bFlag);
	EXPECT_TRUE(File.GetInt(TEXT("other"), TEXT("count"), Count));
	EXPECT_EQ(Count, 42);
	EXPECT_TRUE(File.GetFloat(TEXT("Other"), TEXT("Ratio"), Ratio));
	// 0.25 has an exact binary form, so exact comparison is valid here.
	EXPECT_EQ(Ratio, 0.25f);
	FString Missing;
	EXPECT_FALSE(File.GetString(TEXT("Other"), TEXT("Nope"), Missing));
	EXPECT_FALSE(File.GetString(TEXT("Nope"), TEXT("Flag"), Missing));
	TArray<FString> Sections;
	File.GetSectionNames(Sections);
	// Three headers yield two names, because the repeated one adds no entry, and the names come in
	// order of first appearance.
	EXPECT_EQ(Sections, (TArray<FString>{ Maps, TEXT("Other") }));
	EXPECT_EQ(File.GetWarnings().Num(), 0);
}

TEST(ConfigParse, BoolSpellings)
{
	// An unrecognised word such as banana reads as false, yet the lookup succeeds because the key
	// exists.
	const FConfigFile File = Parse(TEXT("[B]\na=True\nb=true\nc=1\nd=yes\ne=On\nf=False\ng=0\nh=no\ni=banana\n"));
	const struct
	{
		const TCHAR* Key;
		bool bExpected;
	} Rows[] = { { TEXT("a"), true }, { TEXT("b"), true }, { TEXT("c"), true }, { TEXT("d"), true }, { TEXT("e"), true }, { TEXT("f"), false }, { TEXT("g"), false }, { TEXT("h"), false }, { TEXT("i"), false } };
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Key);
		// Starting from the opposite value proves that GetBool writes its output, also when the
		// result is false.
		bool bValue = !Row.bExpected;
		EXPECT_TRUE(File.GetBool(TEXT("B"), Row.Key, bValue));
		EXPECT_EQ(bValue, Row.bExpected);
	}
}

TEST(ConfigParse, MalformedLinesAreReportedOnceWithFileAndLineAndTheRestIsKept)
{
	FLogCapture Capture(true);
	const FConfigFile File = Parse(TEXT(
		"Orphan=1\n"           // 1: before any section
		"[Good]\n"             // 2
		"A=1\n"                // 3
		"no equals sign\n"     // 4
		"=novalue\n"           // 5
		"[Broken\n"            // 6
		"B=2\n"                // 7: its section header was malformed
		"[]\n"                 // 8
		"[Good]\n"             // 9
		"C=3\n"));             // 10
	const TArray<FString> Expected = {
		TEXT("Test.ini:1: expected a [Section] header before the first key"),
		TEXT("Test.ini:4: expected Key=Value"),
		TEXT("Test.ini:5: expected a key before '='"),
		TEXT("Test.ini:6: expected ']' at the end of the section header"),
		TEXT("Test.ini:7: expected a valid [Section] header before this key (the previous header was malformed)"),
		TEXT("Test.ini:8: expected a section name between '[' and ']'"),
	};
	EXPECT_EQ(File.GetWarnings(), Expected);
	// Stops the test on a count mismatch, since the loop below indexes both lists. Equal counts
	// also show that no problem was logged twice.
	ASSERT_EQ(Capture.Entries.Num(), Expected.Num());
	for (int32 I = 0; I < Expected.Num(); ++I)
	{
		SCOPED_TRACE(I);
		EXPECT_EQ(Capture.Entries[I].Message, Expected[I]);
		EXPECT_EQ(Capture.Entries[I].Verbosity, ELogVerbosity::Warning);
		EXPECT_EQ(Capture.Entries[I].Category, FName(TEXT("LogConfig")));
	}
	FString Value;
	EXPECT_TRUE(File.GetString(TEXT("Good"), TEXT("A"), Value));
	EXPECT_EQ(Value, TEXT("1"));
	EXPECT_TRUE(File.GetString(TEXT("Good"), TEXT("C"), Value));
	EXPECT_EQ(Value, TEXT("3"));
	// B must be absent from the last valid section as well as from the one whose header was
	// broken.
	EXPECT_FALSE(File.GetString(TEXT("Good"), TEXT("B"), Value));
	EXPECT_FALSE(File.GetString(TEXT("Broken"), TEXT("B"), Value));
}

TEST(ConfigParse, ArbitraryBytesNeverCrash)
{
	FLogCapture Quiet(true);
	// A fixed seed makes the byte sequences repeat from run to run, so a failing case can be
	// reproduced.
	FRandomStream Random(20240101);
	// Characters with a meaning in the syntax, plus a NUL and bytes that are incomplete or invalid
	// as UTF-8 when they stand alone.
	const char Interesting[] = { '[', ']', '=', '+', '-', '.', '!', ';', '#', '"', '\\', '\n', '\r', '\0', ' ', 'a', 'K', '\xC3', '\xFF', '\xE2' };
	for (int32 Case = 0; Case < 300; ++Case)
	{
		TArray<uint8> Bytes;
		const int32 Length = Random.RandRange(0, 400);
		for (int32 I = 0; I < Length; ++I)
		{
			// About 70 percent of the bytes come from the table, so syntax combinations are
			// frequent, and the rest cover the full byte range. The table holds single-byte
			// elements, so sizeof is also its element count.
			Bytes.Add(Random.FRand() < 0.7f ? (uint8)Interesting[Random.RandHelper((int32)sizeof(Interesting))] : (uint8)Random.RandRange(0, 255));
		}
		FString Text;
		FFileHelper::BufferToString(Text, Bytes.GetData(), Bytes.Num());
		FConfigFile File;
		File.ProcessInputFileContents(Text, TEXT("Fuzz.ini"));
		TArray<FString> Names;
		File.GetSectionNames(Names);
		for (const FString& Name : Names)
		{
			// Beyond surviving the input, the parser must keep its names consistent: a section it
			// lists has to be found again under that name.
			ASSERT_NE(File.FindSection(Name), nullptr);
		}
	}
}

TEST(ConfigCache, LoadsProjectFilesByNameAndFilesByPath)
{
	const FString Dir = ScratchDir(TEXT("ConfigProject"));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("[/Script/Engine.Engine]\nGameName=Zarn\n+Paths=a\n+Paths=b\n"), *(Dir + TEXT("Config/DefaultEngine.ini"))));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("[Input]\nSpeed=2.5\n"), *(Dir + TEXT("Config/DefaultInput.ini"))));
	// The directory must be set before the config system is initialised, so that the names
	// GEngineIni, GInputIni and GGameIni resolve to the files just written.
	FPaths::SetProjectDir(Dir);
	FConfigCacheIni::InitializeConfigSystem();

	FString Value;
	EXPECT_TRUE(GConfig->GetString(TEXT("/Script/Engine.Engine"), TEXT("GameName"), Value, GEngineIni));
	EXPECT_EQ(Value, TEXT("Zarn"));
	TArray<FString> Paths;
	EXPECT_EQ(GConfig->GetArray(TEXT("/Script/Engine.Engine"), TEXT("Paths"), Paths, GEngineIni), 2);
	float Speed = 0.f;
	EXPECT_TRUE(GConfig->GetFloat(TEXT("Input"), TEXT("Speed"), Speed, GInputIni));
	EXPECT_EQ(Speed, 2.5f);
	EXPECT_FALSE(GConfig->GetString(TEXT("Any"), TEXT("Thing"), Value, GGameIni)) << "a missing DefaultGame.ini is an empty file";
	EXPECT_NE(GConfig->Find(GGameIni), nullptr);
	TArray<FString> Section;
	EXPECT_TRUE(GConfig->GetSection(TEXT("/Script/Engine.Engine"), Section, GEngineIni));
	// A section is returned as Key=Value text with one entry per array element, and the plus signs
	// from the file are gone.
	EXPECT_EQ(Section, (TArray<FString>{ TEXT("GameName=Zarn"), TEXT("Paths=a"), TEXT("Paths=b") }));

	const FString Standalone = Dir + TEXT("Standalone.ini");
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("[S]\nN=7\n"), *Standalone));
	int32 N = 0;
	// Here the file argument is a full path instead of one of the project's config names.
	EXPECT_TRUE(GConfig->GetInt(TEXT("S"), TEXT("N"), N, Standalone));
	EXPECT_EQ(N, 7);
	EXPECT_FALSE(GConfig->GetInt(TEXT("S"), TEXT("N"), N, Dir + TEXT("Missing.ini")));
	// The new value is read back through GConfig; the contents of the file on disk are not
	// checked.
	GConfig->SetInt(TEXT("S"), TEXT("N"), 8, Standalone);
	EXPECT_EQ(GConfig->GetIntOrDefault(TEXT("S"), TEXT("N"), 0, Standalone), 8);

	// The project directory and GConfig are shared by the whole process, so both are set up afresh
	// before the scratch files go. Otherwise later tests would keep using this project.
	FPaths::SetProjectDir(FString());
	FConfigCacheIni::InitializeConfigSystem();
	std::error_code Error;
	// The overload with an error code reports a failed cleanup through Error instead of throwing.
	std::filesystem::remove_all(std::filesystem::path(Dir.ToUtf8()), Error);
}
