// FCString/FCStringAnsi: C-string helpers on null-terminated TCHAR/ANSICHAR strings (case-insensitive
// variants use FChar's locale-independent case mapping).
#pragma once

#include "HAL/Platform.h"
#include "Misc/Char.h"

// Compares, searches and parses null-terminated strings for one character type, taking case
// mapping and classification from TChar. The searches are built on the bounded compares, and the
// integer parsers all end in Strtoi64, which ToBool also reaches through Atoi. Nothing is
// allocated: searches return pointers into the caller's string, valid only as long as it is.
// String arguments must not be null, except in Strifind, which tests for it.
template <typename CharType>
struct TCString
{
	typedef TChar<CharType> CharFuncs;

	static int32 Strlen(const CharType* String)
	{
		int32 Len = 0;
		while (String[Len])
		{
			++Len;
		}
		return Len;
	}

	static int32 Strcmp(const CharType* A, const CharType* B)
	{
		for (;; ++A, ++B)
		{
			if (*A != *B)
			{
				// The unsigned cast makes characters above 0x7F sort after ASCII even where
				// CharType is signed, because the negative value becomes a large one.
				return (uint32)*A < (uint32)*B ? -1 : 1;
			}
			if (!*A)
			{
				return 0;
			}
		}
	}

	// Compares at most Count characters and stops early at a shared terminator, so "abcd" and
	// "abxy" are equal for Count 2. A Count of 0 gives 0 without reading either string.
	static int32 Strncmp(const CharType* A, const CharType* B, SIZE_T Count)
	{
		for (; Count > 0; --Count, ++A, ++B)
		{
			if (*A != *B)
			{
				return (uint32)*A < (uint32)*B ? -1 : 1;
			}
			if (!*A)
			{
				return 0;
			}
		}
		return 0;
	}

	// Orders by the lower-case forms, so the order can differ from Strcmp: '_' comes after 'A'
	// there but before it here, as 'A' is compared as 'a'.
	static int32 Stricmp(const CharType* A, const CharType* B)
	{
		for (;; ++A, ++B)
		{
			const CharType LA = CharFuncs::ToLower(*A);
			const CharType LB = CharFuncs::ToLower(*B);
			if (LA != LB)
			{
				return (uint32)LA < (uint32)LB ? -1 : 1;
			}
			if (!LA)
			{
				return 0;
			}
		}
	}

	static int32 Strnicmp(const CharType* A, const CharType* B, SIZE_T Count)
	{
		for (; Count > 0; --Count, ++A, ++B)
		{
			const CharType LA = CharFuncs::ToLower(*A);
			const CharType LB = CharFuncs::ToLower(*B);
			if (LA != LB)
			{
				return (uint32)LA < (uint32)LB ? -1 : 1;
			}
			if (!LA)
			{
				return 0;
			}
		}
		return 0;
	}

	// An empty Find matches at the start of String, even when String is empty too: the loop then
	// never runs and the last line returns String.
	static const CharType* Strstr(const CharType* String, const CharType* Find)
	{
		const int32 FindLen = Strlen(Find);
		for (; *String; ++String)
		{
			if (Strncmp(String, Find, FindLen) == 0)
			{
				return String;
			}
		}
		return FindLen == 0 ? String : nullptr;
	}
	// The inner const_cast selects the const overload; without it this function would call itself
	// forever.
	static CharType* Strstr(CharType* String, const CharType* Find) { return const_cast<CharType*>(Strstr(const_cast<const CharType*>(String), Find)); }

	static const CharType* Stristr(const CharType* String, const CharType* Find)
	{
		const int32 FindLen = Strlen(Find);
		for (; *String; ++String)
		{
			if (Strnicmp(String, Find, FindLen) == 0)
			{
				return String;
			}
		}
		return FindLen == 0 ? String : nullptr;
	}

	// Case-insensitive search for Find starting a word: the character before a match is not alphanumeric.
	// Text between double quotes is skipped when bSkipQuotedChars.
	static const CharType* Strifind(const CharType* String, const CharType* Find, bool bSkipQuotedChars = false)
	{
		if (!String || !Find)
		{
			return nullptr;
		}
		const int32 FindLen = Strlen(Find);
		bool bInQuotes = false;
		// Starts false so that a match at the very first character counts as a word start.
		bool bPrevAlnum = false;
		for (const CharType* Cursor = String; *Cursor; ++Cursor)
		{
			if (bSkipQuotedChars && *Cursor == '"')
			{
				bInQuotes = !bInQuotes;
				// A quote ends the previous word, so a match may begin right after a closing
				// quote.
				bPrevAlnum = false;
				continue;
			}
			// Only the start of the word is tested, not its end: "log" in "catalog log" is found
			// at index 8, but it would also match "logs".
			if (!bInQuotes && !bPrevAlnum && Strnicmp(Cursor, Find, FindLen) == 0)
			{
				return Cursor;
			}
			bPrevAlnum = CharFuncs::IsAlnum(*Cursor);
		}
		return nullptr;
	}

	static const CharType* Strchr(const CharType* String, CharType C)
	{
		for (; *String; ++String)
		{
			if (*String == C)
			{
				return String;
			}
		}
		// As in strchr, searching for 0 finds the terminator, where String now points.
		return C == 0 ? String : nullptr;
	}

	static const CharType* Strrchr(const CharType* String, CharType C)
	{
		const CharType* Last = nullptr;
		for (; *String; ++String)
		{
			if (*String == C)
			{
				Last = String;
			}
		}
		return C == 0 ? String : Last;
	}

	// Parses like strtoll with base 0/2..36; clamps on overflow. End receives the first unparsed char.
	static int64 Strtoi64(const CharType* Start, CharType** End, int32 Base)
	{
		const CharType* Cursor = Start;
		while (CharFuncs::IsWhitespace(*Cursor))
		{
			++Cursor;
		}
		bool bNegative = false;
		if (*Cursor == '-' || *Cursor == '+')
		{
			bNegative = *Cursor == '-';
			++Cursor;
		}
		// Skips "0x" only when a hex digit follows. For "0xg" the prefix stays, so just the "0" is
		// parsed and End points at the 'x'.
		if ((Base == 0 || Base == 16) && Cursor[0] == '0' && (Cursor[1] == 'x' || Cursor[1] == 'X') && DigitValue(Cursor[2]) < 16)
		{
			Base = 16;
			Cursor += 2;
		}
		else if (Base == 0)
		{
			Base = Cursor[0] == '0' ? 8 : 10;
		}
		if (Base < 2 || Base > 36)
		{
			if (End) { *End = const_cast<CharType*>(Start); }
			return 0;
		}
		uint64 Value = 0;
		bool bAny = false;
		bool bOverflow = false;
		// The negative range reaches one further than the positive, so the magnitude may be
		// MAX_int64_ + 1 after a minus sign.
		const uint64 Limit = bNegative ? (uint64)MAX_int64_ + 1 : (uint64)MAX_int64_;
		for (;; ++Cursor)
		{
			const int32 Digit = DigitValue(*Cursor);
			if (Digit >= Base)
			{
				break;
			}
			bAny = true;
			if (!bOverflow)
			{
				// Tests before multiplying, so Value itself cannot wrap. In base 10 without a
				// sign, 922337203685477580 followed by 7 still fits, while followed by 8 it
				// clamps. After that the loop keeps consuming digits, so End lands past the whole
				// number.
				if (Value > (Limit - (uint64)Digit) / (uint64)Base)
				{
					bOverflow = true;
					Value = Limit;
				}
				else
				{
					Value = Value * (uint64)Base + (uint64)Digit;
				}
			}
		}
		// With no digits at all, End returns to Start, before any skipped whitespace or sign,
		// which lets callers detect that nothing was parsed.
		if (End)
		{
			*End = const_cast<CharType*>(bAny ? Cursor : Start);
		}
		if (bNegative)
		{
			// This magnitude does not fit in int64, so it cannot go through the cast and negation
			// used for the others.
			return Value == (uint64)MAX_int64_ + 1 ? (-MAX_int64_ - 1) : -(int64)Value;
		}
		return (int64)Value;
	}

	// Parses in 64 bits and then clamps to the int32 range: "3000000000" gives 2147483647.
	static int32 Strtoi(const CharType* Start, CharType** End, int32 Base)
	{
		const int64 Value = Strtoi64(Start, End, Base);
		return Value > MAX_int32_ ? MAX_int32_ : (Value < -MAX_int32_ - 1 ? -MAX_int32_ - 1 : (int32)Value);
	}

	static uint64 Strtoui64(const CharType* Start, CharType** End, int32 Base) { return (uint64)Strtoi64(Start, End, Base); }

	static int32 Atoi(const CharType* String) { return Strtoi(String, nullptr, 10); }
	static int64 Atoi64(const CharType* String) { return Strtoi64(String, nullptr, 10); }
	static float Atof(const CharType* String);
	static double Atod(const CharType* String);

	// "True"/"Yes"/"On" (any case) and nonzero numbers are true.
	static bool ToBool(const CharType* String)
	{
		static const CharType TrueWord[] = { 't', 'r', 'u', 'e', 0 };
		static const CharType YesWord[] = { 'y', 'e', 's', 0 };
		static const CharType OnWord[] = { 'o', 'n', 0 };
		while (CharFuncs::IsWhitespace(*String))
		{
			++String;
		}
		// The words must match up to the terminator, so "one" is not taken for "on". Other text
		// goes to Atoi, which gives 0 when no digits lead.
		if (Stricmp(String, TrueWord) == 0 || Stricmp(String, YesWord) == 0 || Stricmp(String, OnWord) == 0)
		{
			return true;
		}
		return Atoi(String) != 0;
	}

	// Optional sign, digits, at most one '.'; the empty string is not numeric.
	static bool IsNumeric(const CharType* String)
	{
		if (*String == '-' || *String == '+')
		{
			++String;
		}
		// Tested after the sign is skipped, so a lone "-" or "+" is rejected as well.
		if (!*String)
		{
			return false;
		}
		bool bHasDot = false;
		for (; *String; ++String)
		{
			if (*String == '.')
			{
				if (bHasDot)
				{
					return false;
				}
				bHasDot = true;
			}
			else if (!CharFuncs::IsDigit(*String))
			{
				return false;
			}
		}
		return true;
	}


private:
	static constexpr int64 MAX_int64_ = 0x7fffffffffffffffLL;
	static constexpr int32 MAX_int32_ = 0x7fffffff;

	// Letters count from 10 in either case, so 'z' is 35, the top digit of base 36. The 99 exceeds
	// every permitted base, which makes the terminator and other characters end the digit loop.
	static int32 DigitValue(CharType C)
	{
		if (C >= '0' && C <= '9') { return C - '0'; }
		if (C >= 'a' && C <= 'z') { return C - 'a' + 10; }
		if (C >= 'A' && C <= 'Z') { return C - 'A' + 10; }
		return 99;
	}
};

// An explicit specialisation must be declared before any use that would instantiate the general
// member.
template <> CORE_API float TCString<TCHAR>::Atof(const TCHAR* String);
template <> CORE_API float TCString<ANSICHAR>::Atof(const ANSICHAR* String);
template <> CORE_API double TCString<TCHAR>::Atod(const TCHAR* String);
template <> CORE_API double TCString<ANSICHAR>::Atod(const ANSICHAR* String);

typedef TCString<TCHAR> FCString;
typedef TCString<ANSICHAR> FCStringAnsi;
