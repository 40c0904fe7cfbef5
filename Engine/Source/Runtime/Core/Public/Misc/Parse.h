// FParse: reading "-Switch", "Key=Value" and tokens out of a command line or any text.
//
// Value(Stream, TEXT("frames="), Out): finds "frames=" case-insensitively at a word start (the character
// before is not a letter/digit) and parses what follows; a quoted value may contain spaces.
// Param(Stream, TEXT("nullrhi")): true when "-nullrhi" or "/nullrhi" appears as a whole argument.
#pragma once

#include "HAL/Platform.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

struct CORE_API FParse
{
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator = true);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int32& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint32& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int64& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint64& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint8& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int16& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, float& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, double& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FName& Name);
	// "Match=true/false/1/0/yes/no/on/off"
	static bool Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff);
	static bool Param(const TCHAR* Stream, const TCHAR* Param);
	// Reads the next whitespace-separated token (quotes group, and are removed); advances Str.
	static bool Token(const TCHAR*& Str, FString& Arg, bool bUseEscape);
	static FString Token(const TCHAR*& Str, bool bUseEscape);
	// Reads up to the end of the line; advances Str past the line break.
	static bool Line(const TCHAR** Stream, FString& Result, bool bExact = false);
	// Skips Match (case-insensitive) when the stream starts with it.
	static bool Command(const TCHAR** Stream, const TCHAR* Match, bool bParseMightTriggerExecution = true);
	static bool QuotedString(const TCHAR* Buffer, FString& Value, int32* OutNumCharsRead = nullptr);
};
