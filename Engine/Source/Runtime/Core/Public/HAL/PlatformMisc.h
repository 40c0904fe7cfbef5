// FPlatformMisc: low-level debug output and small platform queries.
//
// LowLevelOutputDebugString writes to "the debug output": stderr, and also to the hook installed with
// SetDebugOutputHook (tests capture with it; FDebugOutputCapture in Misc/OutputDeviceCapture.h wraps it).
#pragma once

#include "HAL/Platform.h"
#include "Misc/VarArgs.h"
#include <functional>

struct CORE_API FPlatformMisc
{
	static void LowLevelOutputDebugString(const TCHAR* Message);

	template <typename... ArgTypes>
	static void LowLevelOutputDebugStringf(const TCHAR* Fmt, ArgTypes... Args)
	{
		LowLevelOutputDebugString(UE::Core::Private::Format(Fmt, Args...).c_str());
	}

	// Called with each debug-output message (as passed, no newline added). Returns the previous hook;
	// an empty function removes it. Writing to stderr continues either way.
	static std::function<void(const TCHAR*)> SetDebugOutputHook(std::function<void(const TCHAR*)> Hook);

	static void RequestExit(bool bForce);
	static bool IsDebuggerPresent() { return false; }
	static const TCHAR* GetPlatformName() { return TEXT("Linux"); }
	static int32 NumberOfCores();
	// Reads an environment variable ("" when unset).
	static class FString GetEnvironmentVariable(const TCHAR* VariableName);
};

typedef FPlatformMisc FGenericPlatformMisc;
