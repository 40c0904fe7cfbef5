// FChar/FCharAnsi: character classification and case mapping (ASCII and Latin-1; locale-independent).
#pragma once

#include "HAL/Platform.h"
#include <type_traits>

// Classifies and maps single characters by fixed numeric ranges, so results never depend on the
// locale. The letter tests are built on the case mappings: a character is a letter if ToLower or
// ToUpper changes it, so altering a mapping alters IsAlpha and IsAlnum too. One-byte types get
// only the ASCII rules in mapping, whitespace and line breaks.
template <typename CharType>
struct TChar
{
	static constexpr CharType ToUpper(CharType Char)
	{
		// Going through the unsigned type stops a negative char from sign-extending into a huge
		// value.
		const uint32 C = (uint32)(std::make_unsigned_t<CharType>)Char;
		if ((C >= 'a' && C <= 'z') || (sizeof(CharType) > 1 && C >= 0xE0 && C <= 0xFE && C != 0xF7))
		{
			return (CharType)(C - 32);
		}
		return Char;
	}
	static constexpr CharType ToLower(CharType Char)
	{
		const uint32 C = (uint32)(std::make_unsigned_t<CharType>)Char;
		// 0xD7 is the multiplication sign, not a letter; ToUpper leaves out the division sign,
		// 0xF7, likewise.
		if ((C >= 'A' && C <= 'Z') || (sizeof(CharType) > 1 && C >= 0xC0 && C <= 0xDE && C != 0xD7))
		{
			return (CharType)(C + 32);
		}
		return Char;
	}
	static constexpr bool IsUpper(CharType Char) { return ToLower(Char) != Char; }
	static constexpr bool IsLower(CharType Char) { return ToUpper(Char) != Char; }
	// Letters without a case partner in these ranges, such as 0xDF, do not count.
	static constexpr bool IsAlpha(CharType Char) { return IsUpper(Char) || IsLower(Char); }
	static constexpr bool IsDigit(CharType Char) { return Char >= '0' && Char <= '9'; }
	static constexpr bool IsAlnum(CharType Char) { return IsAlpha(Char) || IsDigit(Char); }
	static constexpr bool IsHexDigit(CharType Char) { return IsDigit(Char) || (Char >= 'a' && Char <= 'f') || (Char >= 'A' && Char <= 'F'); }
	static constexpr bool IsOctDigit(CharType Char) { return Char >= '0' && Char <= '7'; }
	static constexpr bool IsPunct(CharType Char)
	{
		return (Char >= '!' && Char <= '/') || (Char >= ':' && Char <= '@') || (Char >= '[' && Char <= '`') || (Char >= '{' && Char <= '~');
	}
	static constexpr bool IsWhitespace(CharType Char)
	{
		const uint32 C = (uint32)(std::make_unsigned_t<CharType>)Char;
		if (C == ' ' || (C >= 0x09 && C <= 0x0D))
		{
			return true;
		}
		return sizeof(CharType) > 1 && (C == 0x85 || C == 0xA0 || C == 0x1680 || (C >= 0x2000 && C <= 0x200A) || C == 0x2028 || C == 0x2029 || C == 0x202F || C == 0x205F || C == 0x3000);
	}
	static constexpr bool IsLinebreak(CharType Char) { return (Char >= 0x0A && Char <= 0x0D) || (sizeof(CharType) > 1 && ((uint32)Char == 0x85 || (uint32)Char == 0x2028 || (uint32)Char == 0x2029)); }
	// Requires '0' to '9'; nothing is checked, and 'A' would give 17.
	static constexpr int32 ConvertCharDigitToInt(CharType Char) { return (int32)Char - '0'; }
};

typedef TChar<TCHAR> FChar;
typedef TChar<ANSICHAR> FCharAnsi;
