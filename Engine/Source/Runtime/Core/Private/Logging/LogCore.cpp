// Logging: categories, GLog, the stderr echo, the log file device, FMsg, the debug output and asserts.
#include "CoreGlobals.h"
#include "Containers/StringConv.h"
#include "HAL/PlatformMisc.h"
#include "Logging/LogCategory.h"
#include "Logging/LogMacros.h"
#include "Misc/AssertionMacros.h"
#include "Misc/OutputDeviceRedirector.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

DEFINE_LOG_CATEGORY(LogTemp);
DEFINE_LOG_CATEGORY(LogInit);
DEFINE_LOG_CATEGORY(LogExit);
DEFINE_LOG_CATEGORY(LogCore);
DEFINE_LOG_CATEGORY(LogConfig);
DEFINE_LOG_CATEGORY(LogModuleManager);
DEFINE_LOG_CATEGORY(LogOutputDevice);
DEFINE_LOG_CATEGORY(LogStreaming);

FOutputDeviceRedirector* GLog = FOutputDeviceRedirector::Get();

__attribute__((weak)) TCHAR GInternalProjectName[64] = TEXT("");
__attribute__((weak)) const TCHAR* GForeignEngineDir = nullptr;
bool GIsRequestingExit = false;
bool GIsRunning = false;
uint64 GFrameCounter = 0;

const TCHAR* ToString(ELogVerbosity::Type Verbosity)
{
	switch (Verbosity & ELogVerbosity::VerbosityMask)
	{
	case ELogVerbosity::NoLogging: return TEXT("NoLogging");
	case ELogVerbosity::Fatal: return TEXT("Fatal");
	case ELogVerbosity::Error: return TEXT("Error");
	case ELogVerbosity::Warning: return TEXT("Warning");
	case ELogVerbosity::Display: return TEXT("Display");
	case ELogVerbosity::Log: return TEXT("Log");
	case ELogVerbosity::Verbose: return TEXT("Verbose");
	case ELogVerbosity::VeryVerbose: return TEXT("VeryVerbose");
	default: return TEXT("UknownVerbosity");
	}
}

ELogVerbosity::Type ParseLogVerbosityFromString(const FString& VerbosityString)
{
	static const ELogVerbosity::Type All[] = { ELogVerbosity::NoLogging, ELogVerbosity::Fatal, ELogVerbosity::Error, ELogVerbosity::Warning,
		ELogVerbosity::Display, ELogVerbosity::Log, ELogVerbosity::Verbose, ELogVerbosity::VeryVerbose };
	for (ELogVerbosity::Type V : All)
	{
		if (VerbosityString == ToString(V))
		{
			return V;
		}
	}
	if (VerbosityString == TEXT("All"))
	{
		return ELogVerbosity::All;
	}
	return ELogVerbosity::Log;
}

FLogCategoryBase::FLogCategoryBase(const TCHAR* CategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity)
	: Verbosity(ELogVerbosity::Log)
	, DefaultVerbosity(InDefaultVerbosity)
	, CompileTimeVerbosity(InCompileTimeVerbosity)
	, CategoryFName(CategoryName)
{
	ResetToDefault();
}

void FLogCategoryBase::SetVerbosity(ELogVerbosity::Type NewVerbosity)
{
	const uint8 Requested = NewVerbosity & ELogVerbosity::VerbosityMask;
	Verbosity = Requested > CompileTimeVerbosity ? (uint8)CompileTimeVerbosity : Requested;
}

// --- GLog ---

FOutputDeviceRedirector* FOutputDeviceRedirector::Get()
{
	static FOutputDeviceRedirector* Singleton = new FOutputDeviceRedirector();
	return Singleton;
}

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* OutputDevice)
{
	if (OutputDevice)
	{
		OutputDevices.AddUnique(OutputDevice);
	}
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* OutputDevice)
{
	OutputDevices.RemoveSingle(OutputDevice);
}

bool FOutputDeviceRedirector::IsRedirectingTo(FOutputDevice* OutputDevice) const
{
	return OutputDevices.Contains(OutputDevice);
}

bool FOutputDeviceRedirector::SetEchoToStdErr(bool bEcho)
{
	const bool bPrevious = bEchoToStdErr;
	bEchoToStdErr = bEcho;
	return bPrevious;
}

FString FOutputDeviceRedirector::FormatLogLine(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	FString Line;
	if (!Category.IsNone())
	{
		Line += Category.ToString();
		Line += TEXT(": ");
	}
	const ELogVerbosity::Type Level = (ELogVerbosity::Type)(Verbosity & ELogVerbosity::VerbosityMask);
	if (Level != ELogVerbosity::Log)
	{
		Line += ToString(Level);
		Line += TEXT(": ");
	}
	Line += V ? V : TEXT("");
	return Line;
}

void FOutputDeviceRedirector::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	if (bEchoToStdErr)
	{
		const FString Line = FormatLogLine(V, Verbosity, Category);
		std::fprintf(stderr, "%s\n", TCHAR_TO_UTF8(*Line));
	}
	// A device may add or remove devices while it handles the line: iterate over a snapshot.
	const TArray<FOutputDevice*> Snapshot = OutputDevices;
	for (FOutputDevice* Device : Snapshot)
	{
		if (OutputDevices.Contains(Device))
		{
			Device->Serialize(V, Verbosity, Category);
		}
	}
}

void FOutputDeviceRedirector::Flush()
{
	std::fflush(stderr);
	const TArray<FOutputDevice*> Snapshot = OutputDevices;
	for (FOutputDevice* Device : Snapshot)
	{
		Device->Flush();
	}
}

void FOutputDeviceRedirector::TearDown()
{
	Flush();
	const TArray<FOutputDevice*> Snapshot = OutputDevices;
	OutputDevices.Empty();
	for (FOutputDevice* Device : Snapshot)
	{
		Device->TearDown();
	}
}

// --- log file ---

struct FOutputDeviceFile::FImpl
{
	FString Filename;
	std::ofstream Stream;
	bool bOpenFailed = false;
};

FOutputDeviceFile::FOutputDeviceFile(const TCHAR* InFilename)
	: Impl(new FImpl())
{
	Impl->Filename = InFilename;
}

FOutputDeviceFile::~FOutputDeviceFile()
{
	TearDown();
	delete Impl;
}

void FOutputDeviceFile::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	if (!Impl->Stream.is_open())
	{
		if (Impl->bOpenFailed)
		{
			return;
		}
		const std::filesystem::path Path(Impl->Filename.ToUtf8());
		std::error_code Error;
		if (Path.has_parent_path())
		{
			std::filesystem::create_directories(Path.parent_path(), Error);
		}
		Impl->Stream.open(Path, std::ios::binary | std::ios::trunc);
		if (!Impl->Stream.is_open())
		{
			Impl->bOpenFailed = true;
			return;
		}
	}
	const FString Line = FOutputDeviceRedirector::FormatLogLine(V, Verbosity, Category);
	Impl->Stream << Line.ToUtf8() << '\n';
}

void FOutputDeviceFile::Flush()
{
	if (Impl->Stream.is_open())
	{
		Impl->Stream.flush();
	}
}

void FOutputDeviceFile::TearDown()
{
	if (Impl->Stream.is_open())
	{
		Impl->Stream.close();
	}
}

const FString& FOutputDeviceFile::GetFilename() const
{
	return Impl->Filename;
}

// --- FMsg ---

void FMsg::LogString(const ANSICHAR* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity, const std::wstring& Message)
{
	(void)File;
	(void)Line;
	FOutputDeviceRedirector::Get()->Serialize(Message.c_str(), Verbosity, Category);
}

void FMsg::FatalAbort(const ANSICHAR* File, int32 Line, const FName& Category, const std::wstring& Message)
{
	const std::wstring Text = Message + UE::Core::Private::Format(TEXT(" [%s:%d]"), File, Line);
	FOutputDeviceRedirector* Log = FOutputDeviceRedirector::Get();
	Log->Serialize(Text.c_str(), ELogVerbosity::Fatal, Category);
	if (!Log->IsEchoingToStdErr())
	{
		std::fprintf(stderr, "%s\n", TCHAR_TO_UTF8(Text.c_str()));
	}
	Log->Flush();
	std::abort();
}

// --- debug output ---

namespace
{
	std::function<void(const TCHAR*)>& DebugOutputHook()
	{
		static std::function<void(const TCHAR*)>* Hook = new std::function<void(const TCHAR*)>();
		return *Hook;
	}

	bool GIsHandlingAssert = false;
}

void FPlatformMisc::LowLevelOutputDebugString(const TCHAR* Message)
{
	if (!Message)
	{
		return;
	}
	std::fputs(TCHAR_TO_UTF8(Message), stderr);
	std::function<void(const TCHAR*)>& Hook = DebugOutputHook();
	if (Hook)
	{
		Hook(Message);
	}
}

std::function<void(const TCHAR*)> FPlatformMisc::SetDebugOutputHook(std::function<void(const TCHAR*)> Hook)
{
	std::function<void(const TCHAR*)> Previous = std::move(DebugOutputHook());
	DebugOutputHook() = std::move(Hook);
	return Previous;
}

void FPlatformMisc::RequestExit(bool bForce)
{
	GIsRequestingExit = true;
	if (bForce)
	{
		FOutputDeviceRedirector::Get()->Flush();
		std::exit(0);
	}
}

int32 FPlatformMisc::NumberOfCores()
{
	const unsigned Count = std::thread::hardware_concurrency();
	return Count ? (int32)Count : 1;
}

FString FPlatformMisc::GetEnvironmentVariable(const TCHAR* VariableName)
{
	const char* Value = std::getenv(TCHAR_TO_UTF8(VariableName));
	return Value ? FString(Value) : FString();
}

// --- assertions ---

void FDebug::AbortWithMessage(const ANSICHAR* Message)
{
	std::fprintf(stderr, "%s\n", Message);
	std::fflush(stderr);
	std::abort();
}

void FDebug::CheckFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const std::wstring& Message)
{
	if (GIsHandlingAssert)
	{
		AbortWithMessage("Assertion failed while reporting an assertion failure");
	}
	GIsHandlingAssert = true;
	std::wstring Text = UE::Core::Private::Format(TEXT("Assertion failed: %s [%s:%d]"), Expr, File, Line);
	if (!Message.empty())
	{
		Text += TEXT(" ");
		Text += Message;
	}
	FOutputDeviceRedirector* Log = FOutputDeviceRedirector::Get();
	Log->Serialize(Text.c_str(), ELogVerbosity::Error, LogCore.GetCategoryName());
	if (!Log->IsEchoingToStdErr())
	{
		std::fprintf(stderr, "%s\n", TCHAR_TO_UTF8(Text.c_str()));
	}
	Log->Flush();
	std::abort();
}

void FDebug::EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const std::wstring& Message)
{
	std::wstring Text = UE::Core::Private::Format(TEXT("Ensure condition failed: %s [%s:%d]"), Expr, File, Line);
	if (!Message.empty())
	{
		Text += TEXT(" ");
		Text += Message;
	}
	FOutputDeviceRedirector::Get()->Serialize(Text.c_str(), ELogVerbosity::Error, LogCore.GetCategoryName());
}
