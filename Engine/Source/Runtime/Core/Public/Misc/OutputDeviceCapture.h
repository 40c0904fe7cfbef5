// Test helpers that capture log lines and debug output for as long as they live.
//
//   FLogCapture Capture;                      // adds itself to GLog; removed in the destructor
//   UE_LOG(LogTemp, Warning, TEXT("hi %d"), 3);
//   EXPECT_TRUE(Capture.Contains(TEXT("hi 3")));
//   FLogCapture Quiet(/*bSilenceStdErr=*/true); // also stops GLog echoing to stderr meanwhile
//
//   FDebugOutputCapture DebugCapture;         // captures FPlatformMisc::LowLevelOutputDebugString
#pragma once

#include "Misc/OutputDeviceRedirector.h"
#include "HAL/PlatformMisc.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

// Records log lines and debug output in arrays, hooking in during construction and unhooking in
// the destructor. FLogCapture registers itself with the redirector, whose calls arrive at
// Serialize; FDebugOutputCapture installs a hook and passes each message on to the one it
// replaced. Both hand out their own address, so they cannot be copied.
class FLogCapture : public FOutputDevice
{
public:
	struct FEntry
	{
		FString Message;
		ELogVerbosity::Type Verbosity;
		FName Category;
	};

	explicit FLogCapture(bool bSilenceStdErr = false)
	{
		if (bSilenceStdErr)
		{
			// The old setting is kept so that the destructor puts it back instead of turning the
			// echo on: a silencing capture nested in another leaves the outer one still silent.
			bPreviousEcho = FOutputDeviceRedirector::Get()->SetEchoToStdErr(false);
			bRestoreEcho = true;
		}
		FOutputDeviceRedirector::Get()->AddOutputDevice(this);
	}

	~FLogCapture() override
	{
		// The redirector was given a raw pointer to this object, so it has to be removed before
		// Lines and Entries are destroyed.
		FOutputDeviceRedirector::Get()->RemoveOutputDevice(this);
		if (bRestoreEcho)
		{
			FOutputDeviceRedirector::Get()->SetEchoToStdErr(bPreviousEcho);
		}
	}

	FLogCapture(const FLogCapture&) = delete;
	FLogCapture& operator=(const FLogCapture&) = delete;

	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
	{
		Lines.Add(FString(V));
		// The mask strips any flag bits carried beside the level, so CountVerbosity can compare
		// levels with plain equality.
		Entries.Add(FEntry{ FString(V), (ELogVerbosity::Type)(Verbosity & ELogVerbosity::VerbosityMask), Category });
	}

	// Case-sensitive substring test over the captured messages.
	bool Contains(const TCHAR* Text) const { return Count(Text) > 0; }

	// Counts matching lines, not occurrences: the line "a a" adds one for "a".
	int32 Count(const TCHAR* Text) const
	{
		int32 Result = 0;
		for (const FString& Line : Lines)
		{
			if (Line.Contains(Text, ESearchCase::CaseSensitive))
			{
				++Result;
			}
		}
		return Result;
	}

	// Matches one level exactly and is no threshold: asking for Warning leaves out Error lines.
	int32 CountVerbosity(ELogVerbosity::Type Verbosity) const
	{
		int32 Result = 0;
		for (const FEntry& Entry : Entries)
		{
			Result += Entry.Verbosity == Verbosity ? 1 : 0;
		}
		return Result;
	}

	void Clear()
	{
		Lines.Reset();
		Entries.Reset();
	}

	TArray<FString> Lines;
	TArray<FEntry> Entries;

private:
	bool bPreviousEcho = true;
	bool bRestoreEcho = false;
};

class FDebugOutputCapture
{
public:
	FDebugOutputCapture()
	{
		// The lambda reads Previous when a message arrives, not when it is created. Previous is
		// still empty until this assignment finishes, which the test before the chained call
		// covers.
		Previous = FPlatformMisc::SetDebugOutputHook([this](const TCHAR* Message)
		{
			Lines.Add(FString(Message));
			if (Previous)
			{
				Previous(Message);
			}
		});
	}

	// Puts back the hook found at construction, so nested captures must be destroyed in reverse
	// order of creation.
	~FDebugOutputCapture() { FPlatformMisc::SetDebugOutputHook(Previous); }

	FDebugOutputCapture(const FDebugOutputCapture&) = delete;
	FDebugOutputCapture& operator=(const FDebugOutputCapture&) = delete;

	bool Contains(const TCHAR* Text) const
	{
		for (const FString& Line : Lines)
		{
			if (Line.Contains(Text, ESearchCase::CaseSensitive))
			{
				return true;
			}
		}
		return false;
	}

	TArray<FString> Lines;

private:
	std::function<void(const TCHAR*)> Previous;
};
