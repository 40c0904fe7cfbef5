// UTF-8 <-> TCHAR converters and the engine's conversion macros.
//
// TCHAR_TO_UTF8(Str) / UTF8_TO_TCHAR(Str) (and the ANSI variants, which are UTF-8 too here) build a
// temporary converter, so the returned pointer lives until the end of the full expression:
//     printf("%s", TCHAR_TO_UTF8(*Name));      // fine
//     const char* P = TCHAR_TO_UTF8(*Name);     // dangling after this line: copy it, or keep a FTCHARToUTF8.
#pragma once

#include "HAL/Platform.h"
#include <string>

namespace UE::Core
{
	// Appends the UTF-8 encoding of Len code points (Len < 0: up to the terminator). Invalid code points
	// (surrogates, > U+10FFFF) become U+FFFD.
	CORE_API void AppendUtf8(std::string& Out, const TCHAR* Str, int32 Len = -1);
	// Appends the decoding of Len bytes (Len < 0: up to the terminator). Malformed sequences become U+FFFD.
	CORE_API void AppendUtf8Decoded(std::wstring& Out, const ANSICHAR* Str, int32 Len = -1);
}

class FTCHARToUTF8
{
public:
	explicit FTCHARToUTF8(const TCHAR* Source, int32 SourceLen = -1)
	{
		if (Source)
		{
			UE::Core::AppendUtf8(Buffer, Source, SourceLen);
		}
	}
	const ANSICHAR* Get() const { return Buffer.c_str(); }
	// Bytes, without the terminator.
	int32 Length() const { return (int32)Buffer.size(); }
	operator const ANSICHAR*() const { return Get(); }

private:
	std::string Buffer;
};

class FUTF8ToTCHAR
{
public:
	explicit FUTF8ToTCHAR(const ANSICHAR* Source, int32 SourceLen = -1)
	{
		if (Source)
		{
			UE::Core::AppendUtf8Decoded(Buffer, Source, SourceLen);
		}
	}
	const TCHAR* Get() const { return Buffer.c_str(); }
	int32 Length() const { return (int32)Buffer.size(); }
	operator const TCHAR*() const { return Get(); }

private:
	std::wstring Buffer;
};

typedef FTCHARToUTF8 FTCHARToANSI;
typedef FUTF8ToTCHAR FANSIToTCHAR;

#define TCHAR_TO_UTF8(str) ((ANSICHAR*)FTCHARToUTF8((const TCHAR*)(str)).Get())
#define UTF8_TO_TCHAR(str) ((TCHAR*)FUTF8ToTCHAR((const ANSICHAR*)(str)).Get())
#define TCHAR_TO_ANSI(str) ((ANSICHAR*)FTCHARToUTF8((const TCHAR*)(str)).Get())
#define ANSI_TO_TCHAR(str) ((TCHAR*)FUTF8ToTCHAR((const ANSICHAR*)(str)).Get())
