// Logging: UE_LOG routing and suppression, line format, Fatal/check/ensure behaviour, the debug output hook.
#include "CoreGlobals.h"
#include "Logging/LogMacros.h"
#include "Misc/OutputDeviceCapture.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/FileHelper.h"
#include "CoreTestPrinters.h"
#include <gtest/gtest.h>
#include <filesystem>

// Sends messages through the logging macros and checks what comes out at the other end. A line
// must pass its category's compile-time and run-time limits before the redirector passes it to the
// attached devices, here mostly scoped captures and once a file. Failed checks and ensures are
// tested for their text and for whether they abort. The low-level debug output has its own hook,
// tested separately. Categories and devices are global, so tests undo what they change.
DECLARE_LOG_CATEGORY_EXTERN(LogCoreTestExtern, Log, All);
DEFINE_LOG_CATEGORY(LogCoreTestExtern);
// Shows warnings and above by default, but compiles in every level, so a test can reveal more at
// run time.
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestStatic, Warning, All);
// The compile-time limit is stricter than the default, so Log lines are dropped whatever the
// run-time setting.
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestCompiledOut, Log, Warning);

TEST(Log, LinesReachCaptureWithCategoryAndVerbosity)
{
	FLogCapture Capture(true);
	UE_LOG(LogTemp, Warning, TEXT("value %d of %s"), 3, TEXT("x"));
	UE_LOG(LogCoreTestExtern, Log, TEXT("plain"));
	ASSERT_EQ(Capture.Entries.Num(), 2);
	EXPECT_EQ(Capture.Entries[0].Message, TEXT("value 3 of x"));
	EXPECT_EQ(Capture.Entries[0].Verbosity, ELogVerbosity::Warning);
	EXPECT_EQ(Capture.Entries[0].Category, FName(TEXT("LogTemp")));
	EXPECT_EQ(Capture.Entries[1].Category, FName(TEXT("LogCoreTestExtern")));
	EXPECT_TRUE(Capture.Contains(TEXT("value 3")));
	EXPECT_FALSE(Capture.Contains(TEXT("VALUE 3")));
	// Both captured messages contain the letter once.
	EXPECT_EQ(Capture.Count(TEXT("a")), 2);
}

TEST(Log, VerbosityFiltersAtRunTimeAndCompileTime)
{
	FLogCapture Capture(true);
	UE_LOG(LogCoreTestStatic, Log, TEXT("below the default"));
	UE_LOG(LogCoreTestStatic, Warning, TEXT("at the default"));
	UE_LOG(LogCoreTestCompiledOut, Log, TEXT("compiled out"));
	UE_LOG(LogCoreTestCompiledOut, Error, TEXT("kept"));
	LogCoreTestStatic.SetVerbosity(ELogVerbosity::VeryVerbose);
	UE_LOG(LogCoreTestStatic, Verbose, TEXT("now shown"));
	LogCoreTestCompiledOut.SetVerbosity(ELogVerbosity::VeryVerbose);
	EXPECT_EQ(LogCoreTestCompiledOut.GetVerbosity(), ELogVerbosity::Warning) << "runtime verbosity is capped by the compile-time one";
	// The category outlives this test, so its raised level is put back.
	LogCoreTestStatic.ResetToDefault();
	// The exact list also proves that the two suppressed lines never arrived.
	EXPECT_EQ(Capture.Lines, (TArray<FString>{ TEXT("at the default"), TEXT("kept"), TEXT("now shown") }));
	UE_CLOG(false, LogTemp, Error, TEXT("not logged"));
	UE_CLOG(true, LogTemp, Error, TEXT("logged"));
	// This search would also match inside "not logged", so it proves the point only together with
	// the next check.
	EXPECT_TRUE(Capture.Contains(TEXT("logged")));
	EXPECT_FALSE(Capture.Contains(TEXT("not logged")));
}

TEST(Log, LineFormatLeavesOutTheWordLog)
{
	const FName Category(TEXT("LogTemp"));
	EXPECT_EQ(FOutputDeviceRedirector::FormatLogLine(TEXT("m"), ELogVerbosity::Warning, Category), TEXT("LogTemp: Warning: m"));
	EXPECT_EQ(FOutputDeviceRedirector::FormatLogLine(TEXT("m"), ELogVerbosity::Error, Category), TEXT("LogTemp: Error: m"));
	// Log is the one level whose name is left out. An empty category name drops the prefix as
	// well, as the last case shows.
	EXPECT_EQ(FOutputDeviceRedirector::FormatLogLine(TEXT("m"), ELogVerbosity::Log, Category), TEXT("LogTemp: m"));
	EXPECT_EQ(FOutputDeviceRedirector::FormatLogLine(TEXT("m"), ELogVerbosity::Display, Category), TEXT("LogTemp: Display: m"));
	EXPECT_EQ(FOutputDeviceRedirector::FormatLogLine(TEXT("m"), ELogVerbosity::Verbose, Category), TEXT("LogTemp: Verbose: m"));
	EXPECT_EQ(FOutputDeviceRedirector::FormatLogLine(TEXT("m"), ELogVerbosity::Log, FName()), TEXT("m"));
}

TEST(Log, CaptureStopsWhenDestroyedAndGLogIsTheRedirector)
{
	EXPECT_EQ(GLog, FOutputDeviceRedirector::Get());
	FLogCapture Outer(true);
	{
		// A capture listens only during its lifetime and does not take messages away from others,
		// so Outer receives both lines and Inner just the first.
		FLogCapture Inner;
		UE_LOG(LogTemp, Display, TEXT("both"));
		EXPECT_EQ(Inner.Lines.Num(), 1);
	}
	UE_LOG(LogTemp, Display, TEXT("outer only"));
	EXPECT_EQ(Outer.Lines, (TArray<FString>{ TEXT("both"), TEXT("outer only") }));
}

TEST(Log, FileDeviceWritesFormattedLines)
{
	const std::filesystem::path Dir = std::filesystem::temp_directory_path() / "ZarnCoreLogTest";
	// The test does not create the nested folders, so it relies on the file device to do so.
	const FString Path = FString((Dir / "Saved/Logs/Test.log").string());
	{
		FOutputDeviceFile File(*Path);
		FLogCapture Quiet(true);
		GLog->AddOutputDevice(&File);
		UE_LOG(LogTemp, Warning, TEXT("to file \u00e9"));
		// The device is a local object registered by address, so it must be detached before it is
		// destroyed. The end of this scope also closes it before the file is read.
		GLog->RemoveOutputDevice(&File);
	}
	FString Contents;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Contents, *Path));
	// The accented letter checks that text survives the encoding on the way out and back, and the
	// equality that nothing else was written.
	EXPECT_EQ(Contents, TEXT("LogTemp: Warning: to file \u00e9\n"));
	std::error_code Error;
	std::filesystem::remove_all(Dir, Error);
}

TEST(Log, EnsureReportsOncePerCallSiteAndReturnsTheCondition)
{
	FLogCapture Capture(true);
	int32 Failures = 0;
	for (int32 I = 0; I < 3; ++I)
	{
		// The condition is false for 0, 1 and 2, so the branch runs three times, but the shared
		// call site produces one report.
		if (!ensure(I < 0))
		{
			++Failures;
		}
		EXPECT_TRUE(ensureMsgf(I >= 0, TEXT("never")));
	}
	EXPECT_EQ(Failures, 3);
	EXPECT_EQ(Capture.Count(TEXT("Ensure condition failed: I < 0")), 1);
	EXPECT_TRUE(Capture.Contains(TEXT("LoggingTest.cpp:")));
	for (int32 I = 0; I < 2; ++I)
	{
		// Unlike the ensure above, this variant reports on each pass, so both messages must
		// appear.
		ensureAlwaysMsgf(false, TEXT("always %d"), I);
	}
	EXPECT_TRUE(Capture.Contains(TEXT("always 0")));
	EXPECT_TRUE(Capture.Contains(TEXT("always 1")));
}

TEST(LogDeathTest, FatalAndFailedChecksAbortWithFileAndLine)
{
	// The expected text is a regular expression matched against the child's error output, hence
	// the escaped brackets and plus signs, and the digits pattern in place of a fixed line number.
	EXPECT_DEATH(UE_LOG(LogTemp, Fatal, TEXT("fatal %d"), 7), "LogTemp: Fatal: fatal 7 \\[.*LoggingTest.cpp:[0-9]+\\]");
	EXPECT_DEATH(check(1 + 1 == 3), "Assertion failed: 1 \\+ 1 == 3 \\[.*LoggingTest.cpp:[0-9]+\\]");
	EXPECT_DEATH(checkf(false, TEXT("because %s"), TEXT("reasons")), "LoggingTest.cpp:[0-9]+\\] because reasons");
	// The assertion text must reach the error output even with the log echo turned off. The
	// setting changes in the child process only.
	EXPECT_DEATH(
		{
			FOutputDeviceRedirector::Get()->SetEchoToStdErr(false);
			check(false);
		},
		"Assertion failed: false");
	int32 Evaluated = 0;
	// The expression has a side effect on purpose, since verify must run it exactly once.
	verify(++Evaluated == 1);
	EXPECT_EQ(Evaluated, 1) << "verify evaluates its expression once";
}

TEST(DebugOutput, HookSeesMessagesAndIsRestored)
{
	{
		FDebugOutputCapture Capture;
		FPlatformMisc::LowLevelOutputDebugString(TEXT("raw line\n"));
		FPlatformMisc::LowLevelOutputDebugStringf(TEXT("formatted %d\n"), 12);
		EXPECT_EQ(Capture.Lines, (TArray<FString>{ TEXT("raw line\n"), TEXT("formatted 12\n") }));
		{
			FDebugOutputCapture Nested;
			FPlatformMisc::LowLevelOutputDebugString(TEXT("nested\n"));
			EXPECT_TRUE(Nested.Contains(TEXT("nested")));
		}
		EXPECT_TRUE(Capture.Contains(TEXT("nested"))) << "an inner capture passes messages on";
	}
	// Installing a hook returns the one before it, which must be empty now that both captures have
	// been destroyed.
	const std::function<void(const TCHAR*)> Previous = FPlatformMisc::SetDebugOutputHook(nullptr);
	EXPECT_FALSE(Previous) << "the hook is removed again";
}
