// FCommandLine: the process command line (without the executable name), as one string.
#pragma once

#include "HAL/Platform.h"

struct CORE_API FCommandLine
{
	static const TCHAR* Get();
	static bool Set(const TCHAR* NewCommandLine);
	static void Append(const TCHAR* AppendString);
	static bool IsInitialized();
	// Joins argv[1..] with spaces, quoting arguments that contain spaces (engine style).
	static class FString BuildFromArgV(const TCHAR* Prefix, int32 ArgC, ANSICHAR* ArgV[], const TCHAR* Suffix);
};
