// Command line parsing, paths, file helpers, small utilities.
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"
#include "Misc/FileHelper.h"
#include "Misc/App.h"
#include "Misc/EnumClassFlags.h"
#include "Misc/Optional.h"
#include "Templates/SharedPointer.h"
#include "Templates/UniquePtr.h"
#include "Templates/Function.h"
#include "HAL/PlatformTime.h"
#include "CoreTestPrinters.h"
#include <gtest/gtest.h>
#include <filesystem>

// Exercises the helpers a program leans on at start-up and for file access: switch parsing,
// project paths, path text, reading and writing files, and small utility types. Parsing works on
// literal strings, but the command line, the project directory override and the frame delta time
// belong to the whole process. The command line test therefore puts back what it changes before it
// ends. The file test works in its own directory under the system's temporary path, and its loads
// depend on the saves just before them.
TEST(Parse, ValuesParamsAndTokens)
{
	const TCHAR* Line = TEXT("-nullrhi -frames=120 -speed=1.5 -name=\"Two Words\" -maxframes=9 -Windowed /log -flag=true");
	int32 Frames = 0;
	float Speed = 0.f;
	FString Name;
	bool bFlag = false;
	EXPECT_TRUE(FParse::Value(Line, TEXT("frames="), Frames));
	EXPECT_EQ(Frames, 120) << "maxframes= must not match frames=";
	// Keys match in any case, so SPEED= finds -speed=.
	EXPECT_TRUE(FParse::Value(Line, TEXT("SPEED="), Speed));
	EXPECT_EQ(Speed, 1.5f);
	EXPECT_TRUE(FParse::Value(Line, TEXT("name="), Name));
	EXPECT_EQ(Name, TEXT("Two Words"));
	EXPECT_TRUE(FParse::Bool(Line, TEXT("flag="), bFlag));
	EXPECT_TRUE(bFlag);
	// A missing key returns false and leaves the variable alone, so callers can preset a default
	// and ignore the result.
	EXPECT_FALSE(FParse::Value(Line, TEXT("missing="), Frames));
	EXPECT_EQ(Frames, 120);

	// Param matches a whole switch in any case, after either - or /. "null" is just the start of
	// nullrhi, and "frames" is followed by a value, so neither counts.
	const struct
	{
		const TCHAR* Param;
		bool bExpected;
	} Params[] = { { TEXT("nullrhi"), true }, { TEXT("NULLRHI"), true }, { TEXT("windowed"), true }, { TEXT("log"), true }, { TEXT("null"), false }, { TEXT("frames"), false }, { TEXT("game"), false } };
	for (const auto& Row : Params)
	{
		SCOPED_TRACE(Row.Param);
		EXPECT_EQ(FParse::Param(Line, Row.Param), Row.bExpected);
	}

	// Token moves Cursor past what it reads, so the order of the calls matters. Leading spaces are
	// skipped and quotes removed, and "second token" stays in one piece.
	const TCHAR* Cursor = TEXT("  first \"second token\" third");
	EXPECT_EQ(FParse::Token(Cursor, false), TEXT("first"));
	EXPECT_EQ(FParse::Token(Cursor, false), TEXT("second token"));
	EXPECT_EQ(FParse::Token(Cursor, false), TEXT("third"));
	FString Last;
	// This overload reports the end of the line through its return value instead of an empty
	// string.
	EXPECT_FALSE(FParse::Token(Cursor, Last, false));
}

TEST(CommandLine, SetGetAndProjectDirOverride)
{
	// Copied into an FString because the Set call below replaces the current command line.
	const FString Saved = FCommandLine::Get();
	FCommandLine::Set(TEXT("-game -projectdir=/tmp/SomeProject"));
	EXPECT_STREQ(FCommandLine::Get(), TEXT("-game -projectdir=/tmp/SomeProject"));
	// The switch has no trailing slash; ProjectDir adds it, so callers can append names directly.
	EXPECT_EQ(FPaths::ProjectDir(), TEXT("/tmp/SomeProject/"));
	EXPECT_EQ(FPaths::ProjectConfigDir(), TEXT("/tmp/SomeProject/Config/"));
	// The explicit override must win over the -projectdir= switch, which is still on the command
	// line at this point.
	FPaths::SetProjectDir(TEXT("/override"));
	EXPECT_EQ(FPaths::ProjectContentDir(), TEXT("/override/Content/"));
	// An empty string clears the override. Both this and the saved command line have to be put
	// back before the built-in project directory shows again.
	FPaths::SetProjectDir(FString());
	FCommandLine::Set(*Saved);
	EXPECT_EQ(FPaths::ProjectDir(), FString(ZARN_PROJECT_DIR) + TEXT("/"));
	EXPECT_TRUE(FPaths::DirectoryExists(FPaths::ProjectDir()));
}

TEST(Paths, StringHelpers)
{
	// Extensions are looked for after the last slash and from the last dot, so "dir.v2/file" has
	// none and "file.tar.gz" gives "gz". Combine keeps one slash at a join and skips empty parts.
	// The extension setters take the new extension with or without its dot.
	const struct
	{
		FString Actual;
		const TCHAR* Expected;
	} Rows[] = {
		{ FPaths::Combine(TEXT("a"), TEXT("b"), TEXT("c.txt")), TEXT("a/b/c.txt") },
		{ FPaths::Combine(TEXT("a/"), TEXT("/b")), TEXT("a/b") },
		{ FPaths::Combine(FString(TEXT("a")), TEXT(""), TEXT("b")), TEXT("a/b") },
		{ FPaths::GetExtension(TEXT("dir.v2/file.tar.gz")), TEXT("gz") },
		{ FPaths::GetExtension(TEXT("dir/file.ini"), true), TEXT(".ini") },
		{ FPaths::GetExtension(TEXT("dir.v2/file")), TEXT("") },
		{ FPaths::GetCleanFilename(TEXT("a/b/c.txt")), TEXT("c.txt") },
		{ FPaths::GetCleanFilename(TEXT("a\\b\\c.txt")), TEXT("c.txt") },
		{ FPaths::GetBaseFilename(TEXT("a/b/c.txt")), TEXT("c") },
		{ FPaths::GetBaseFilename(TEXT("a/b/c.txt"), false), TEXT("a/b/c") },
		{ FPaths::GetPath(TEXT("a/b/c.txt")), TEXT("a/b") },
		{ FPaths::GetPath(TEXT("c.txt")), TEXT("") },
		{ FPaths::ChangeExtension(TEXT("a/b.txt"), TEXT("ini")), TEXT("a/b.ini") },
		{ FPaths::SetExtension(TEXT("a/b"), TEXT(".ini")), TEXT("a/b.ini") },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Expected);
		EXPECT_TRUE(Row.Actual.Equals(Row.Expected)) << TCHAR_TO_UTF8(*Row.Actual);
	}
	FString P(TEXT("a\\b\\..\\c/./d"));
	// Normalising changes the slashes and leaves the dots. Collapsing then cancels "b/.." and
	// drops ".", leaving a/c/d.
	FPaths::NormalizeFilename(P);
	EXPECT_EQ(P, TEXT("a/b/../c/./d"));
	EXPECT_TRUE(FPaths::CollapseRelativeDirectories(P));
	EXPECT_EQ(P, TEXT("a/c/d"));
	FString Up(TEXT("../x"));
	// There is no parent name in front of ".." to cancel, so the call reports failure.
	EXPECT_FALSE(FPaths::CollapseRelativeDirectories(Up));
	FString Dir(TEXT("a/b/"));
	FPaths::NormalizeDirectoryName(Dir);
	EXPECT_EQ(Dir, TEXT("a/b"));
	FString Standard(TEXT("x/../y"));
	FPaths::MakeStandardFilename(Standard);
	// The absolute prefix depends on where the test runs, so just the form and the ending are
	// checked.
	EXPECT_FALSE(FPaths::IsRelative(Standard));
	EXPECT_TRUE(Standard.EndsWith(TEXT("/y")));
}

TEST(FileHelper, RoundTripsTextAndBytes)
{
	const std::filesystem::path Dir = std::filesystem::temp_directory_path() / "ZarnCoreFileTest";
	// The nested folders have not been created by the test, so saving must make the missing
	// directories.
	const FString TextPath = FString((Dir / "nested/dir/text.txt").string());
	const FString BinPath = FString((Dir / "bin.dat").string());
	// Holds characters of 2, 3 and 4 UTF-8 bytes, so a fault in any of these lengths breaks the
	// round trip.
	const FString Text(TEXT("line one\n\u00e9\u20ac\U0001F600 two\n"));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *TextPath));
	EXPECT_TRUE(FPaths::FileExists(TextPath));
	FString Loaded;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *TextPath));
	EXPECT_TRUE(Loaded.Equals(Text));
	TArray<uint8> Raw;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Raw, *TextPath));
	// The text takes 9 + 9 + 5 = 23 bytes; a byte order mark would add three.
	EXPECT_EQ(Raw.Num(), (int32)Text.ToUtf8().size()) << "UTF-8 without a BOM";
	TArray<FString> Lines;
	ASSERT_TRUE(FFileHelper::LoadFileToStringArray(Lines, *TextPath));
	// The final newline ends the second line and does not start an empty third one.
	EXPECT_EQ(Lines.Num(), 2);

	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("bom"), *TextPath, FFileHelper::EEncodingOptions::ForceUTF8));
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *TextPath));
	EXPECT_EQ(Loaded, TEXT("bom")) << "the BOM is skipped";

	// FF FE marks little-endian UTF-16, two bytes per unit with the low byte first. The last two
	// units are a surrogate pair that must become one character.
	const TArray<uint8> Bytes = { 0xFF, 0xFE, 'h', 0, 'i', 0, 0x3D, 0xD8, 0x00, 0xDE };
	ASSERT_TRUE(FFileHelper::SaveArrayToFile(Bytes, *BinPath));
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *BinPath));
	EXPECT_TRUE(Loaded.Equals(TEXT("hi\U0001F600"))) << "UTF-16 with a BOM";
	TArray<uint8> BytesBack;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(BytesBack, *BinPath));
	EXPECT_EQ(BytesBack, Bytes);

	EXPECT_FALSE(FFileHelper::LoadFileToString(Loaded, *(TextPath + TEXT(".missing"))));
	EXPECT_FALSE(FPaths::FileExists(TextPath + TEXT(".missing")));
	std::error_code Error;
	// The error_code overload keeps a failed clean-up from throwing out of the test.
	std::filesystem::remove_all(Dir, Error);
}

enum class ETestFlags : uint8
{
	None = 0,
	A = 1 << 0,
	B = 1 << 1,
	C = 1 << 2,
};
// An enum class has no bitwise operators of its own; this supplies the ones used in the test
// below.
ENUM_CLASS_FLAGS(ETestFlags);

TEST(Utilities, EnumFlagsOptionalSmartPointersAndTime)
{
	ETestFlags Flags = ETestFlags::A | ETestFlags::C;
	// Flags is binary 101. It shares C with the first mask, which is enough for Any, but lacks B,
	// so All fails.
	EXPECT_TRUE(EnumHasAnyFlags(Flags, ETestFlags::B | ETestFlags::C));
	EXPECT_FALSE(EnumHasAllFlags(Flags, ETestFlags::A | ETestFlags::B));
	Flags &= ~ETestFlags::A;
	EXPECT_EQ(Flags, ETestFlags::C);
	EXPECT_TRUE(!(Flags & ETestFlags::A));

	TOptional<int32> Maybe;
	EXPECT_FALSE(Maybe.IsSet());
	// Get with an argument works as a fallback while nothing is set; GetValue is called once a
	// value is there.
	EXPECT_EQ(Maybe.Get(5), 5);
	Maybe = 3;
	EXPECT_EQ(Maybe.GetValue(), 3);

	TUniquePtr<int32> Unique = MakeUnique<int32>(4);
	EXPECT_TRUE(Unique.IsValid());
	EXPECT_EQ(*Unique.Get(), 4);
	Unique.Reset();
	EXPECT_FALSE(Unique.IsValid());

	TSharedPtr<int32> Shared = MakeShared<int32>(9);
	// A weak pointer does not keep the object alive. The pointer from Pin dies at the end of its
	// statement, so resetting Shared drops the last owner.
	TWeakPtr<int32> Weak = Shared;
	EXPECT_TRUE(Weak.Pin().IsValid());
	Shared.Reset();
	EXPECT_FALSE(Weak.IsValid());

	int32 Calls = 0;
	// Calls is captured by reference, so both wrappers add to the same counter: 2 after the first
	// call, then 2 + 3 = 5. The lambda is a named variable because TFunctionRef merely refers to
	// it.
	auto Lambda = [&Calls](int32 V) { Calls += V; return Calls; };
	TFunctionRef<int32(int32)> Ref(Lambda);
	EXPECT_EQ(Ref(2), 2);
	TFunction<int32(int32)> Owned = Lambda;
	EXPECT_EQ(Owned(3), 5);

	const double Start = FPlatformTime::Seconds();
	// Two quick readings may be equal, so the clock is required not to run backwards rather than
	// to advance.
	EXPECT_GE(FPlatformTime::Seconds(), Start);
	EXPECT_GE(FPlatformTime::Cycles64(), 0u);
	FApp::SetDeltaTime(0.25);
	EXPECT_EQ(FApp::GetDeltaTime(), 0.25);
	EXPECT_TRUE(FApp::IsGame());
	int32 Arr[7];
	EXPECT_EQ(UE_ARRAY_COUNT(Arr), 7u);
	EXPECT_EQ(ARRAY_COUNT(Arr), 7u);
}
