// FString: the engine's wide string. Comparisons with == / != / < ignore case (as in the engine);
// Equals and Compare default to case-sensitive; searches (Find, Contains, StartsWith, Replace...)
// default to IgnoreCase.
//
// Storage is a std::wstring (UTF-32 on Linux). operator* never returns null. Narrow input
// (const ANSICHAR*, std::string) is decoded as UTF-8; ToUtf8() encodes back. Invalid UTF-8 becomes U+FFFD.
#pragma once

#include "HAL/Platform.h"
#include "Misc/CoreMiscDefines.h"
#include "Misc/AssertionMacros.h"
#include "Misc/VarArgs.h"
#include "Misc/CString.h"
#include "Containers/Array.h"
#include "Templates/TypeHash.h"
#include <string>
#include <string_view>

namespace ESearchCase
{
	// Keeps text in a single std::wstring and puts case rules, searching, slicing, joining and
	// number conversion on top of it. Text enters through constructors, assignment or decoding,
	// and changes either in place through that buffer or by returning a new string. Most pointer
	// inputs shown here treat null as empty text before it reaches the standard library. Lengths
	// and positions are int32, with INDEX_NONE as the "not found" answer. The free Lex functions
	// give template code one spelling for turning values into text and back.
	enum Type { CaseSensitive, IgnoreCase };
}

namespace ESearchDir
{
	enum Type { FromStart, FromEnd };
}

// The object owns its characters through Data, so the defaulted copy duplicates the text and the
// defaulted move hands the buffer over. Length comes from the stored size and not from a
// terminator, so text built with an explicit count may hold NUL characters that C-style functions
// would stop at.
class CORE_API FString
{
public:
	FString() = default;
	FString(const FString&) = default;
	FString(FString&&) noexcept = default;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&&) noexcept = default;

	// The null test is needed because building a std::wstring from a null pointer is undefined.
	FString(const TCHAR* Str) : Data(Str ? Str : L"") {}
	FString(const ANSICHAR* Str);
	FString(const UTF8CHAR* Str);
	// Takes exactly Count characters without looking for a terminator, so Str must have that many
	// readable. FString(3, TEXT("abcdef")) holds "abc"; a null Str or a Count of zero or less
	// gives an empty string.
	FString(int32 Count, const TCHAR* Str) : Data(Str && Count > 0 ? std::wstring(Str, (size_t)Count) : std::wstring()) {}
	explicit FString(const std::wstring& Str) : Data(Str) {}
	explicit FString(std::wstring&& Str) : Data(std::move(Str)) {}
	explicit FString(std::wstring_view Str) : Data(Str) {}
	// Passing the size along keeps NUL bytes inside the input from ending the decoding early.
	explicit FString(const std::string& Utf8) { *this = FromUtf8(Utf8.data(), (int32)Utf8.size()); }
	explicit FString(const TArray<TCHAR>& Chars);

	FString& operator=(const TCHAR* Str) { Data = Str ? Str : L""; return *this; }

	// --- UTF-8 conversion helpers ---
	// Decodes Len bytes (or up to the terminator when Len < 0); embedded NULs are kept when Len >= 0.
	static FString FromUtf8(const ANSICHAR* Utf8, int32 Len = -1);
	std::string ToUtf8() const;

	// Gives the live storage, not a copy, so the reference follows later edits and must not
	// outlive this string.
	const std::wstring& GetStdString() const { return Data; }

	// --- access ---
	FORCEINLINE const TCHAR* operator*() const { return Data.c_str(); }
	FORCEINLINE int32 Len() const { return (int32)Data.size(); }
	FORCEINLINE bool IsEmpty() const { return Data.empty(); }
	// Len() itself is not a valid index, although operator* exposes a terminator at that position.
	FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }
	// The returned reference stays good until an edit reallocates or shortens the text.
	TCHAR& operator[](int32 Index) { checkf(IsValidIndex(Index), TEXT("String index out of bounds: %i of %i"), Index, Len()); return Data[(size_t)Index]; }
	const TCHAR& operator[](int32 Index) const { checkf(IsValidIndex(Index), TEXT("String index out of bounds: %i of %i"), Index, Len()); return Data[(size_t)Index]; }
	// Lets callers overwrite characters 0 to Len() - 1 in place. The length does not follow such
	// writes: storing a NUL at index 2 of a five-character string leaves Len() at 5.
	TCHAR* GetCharData() { return Data.data(); }
	TArray<TCHAR> GetCharArray() const;

	// Plain pointers are enough for range-based for. Appending inside such a loop may reallocate
	// and leave both pointers stale.
	TCHAR* begin() { return Data.data(); }
	TCHAR* end() { return Data.data() + Data.size(); }
	const TCHAR* begin() const { return Data.data(); }
	const TCHAR* end() const { return Data.data() + Data.size(); }

	// With no slack this asks the library to give the memory back, whereas Reset keeps the
	// capacity for refilling. Use Reset for a string that is filled again and again.
	void Empty(int32 Slack = 0) { Data.clear(); if (Slack > 0) { Data.reserve((size_t)Slack); } else { Data.shrink_to_fit(); } }
	void Reset(int32 NewReservedSize = 0) { Data.clear(); if (NewReservedSize > 0) { Data.reserve((size_t)NewReservedSize); } }
	void Reserve(int32 CharacterCount) { if (CharacterCount > 0) { Data.reserve((size_t)CharacterCount); } }
	void Shrink() { Data.shrink_to_fit(); }
	// Counts reserved characters in bytes, not used ones, and leaves out the terminator's slot.
	SIZE_T GetAllocatedSize() const { return Data.capacity() * sizeof(TCHAR); }

	// --- appending ---
	FString& AppendChar(TCHAR Char) { Data.push_back(Char); return *this; }
	// Copies Count characters even past a NUL, unlike Append(Str), which stops at the terminator.
	// A null Str or a non-positive Count changes nothing.
	FString& AppendChars(const TCHAR* Str, int32 Count) { if (Str && Count > 0) { Data.append(Str, (size_t)Count); } return *this; }
	FString& Append(const TCHAR* Str) { if (Str) { Data.append(Str); } return *this; }
	FString& Append(const TCHAR* Str, int32 Count) { return AppendChars(Str, Count); }
	FString& Append(const FString& Str) { Data.append(Str.Data); return *this; }
	void AppendInt(int32 Value);
	FString& operator+=(const TCHAR* Str) { return Append(Str); }
	FString& operator+=(const FString& Str) { return Append(Str); }
	FString& operator+=(TCHAR Char) { return AppendChar(Char); }
	FString& operator/=(const TCHAR* Str);
	// Hands over just the pointer, so the length of Str is not passed on.
	FString& operator/=(const FString& Str) { return *this /= *Str; }

	void InsertAt(int32 Index, TCHAR Character);
	void InsertAt(int32 Index, const FString& Characters);
	void RemoveAt(int32 Index, int32 Count = 1, bool bAllowShrinking = true);
	bool RemoveFromStart(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	bool RemoveFromEnd(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	// --- comparison ---
	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	// --- searching ---
	int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	// Passes the stored text with its length, so a NUL inside SubStr takes part in the match.
	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const
	{
		return FindImpl(SubStr.Data, SearchCase, SearchDir, StartPosition);
	}
	bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const { return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE; }
	bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const { return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE; }
	bool FindChar(TCHAR Char, int32& Index) const;
	bool FindLastChar(TCHAR Char, int32& Index) const;
	// Scans backwards from the smaller of Count and Len(), minus one. For "a/b/c" and a test for
	// '/', Count 3 looks at indexes 2 and 1 and returns 1, while Count 5 returns 3. A Count of
	// zero or less, or an empty string, never enters the loop and gives INDEX_NONE.
	template <typename Predicate>
	int32 FindLastCharByPredicate(Predicate Pred, int32 Count) const
	{
		for (int32 Index = (Count < Len() ? Count : Len()) - 1; Index >= 0; --Index)
		{
			if (Pred(Data[(size_t)Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	template <typename Predicate>
	int32 FindLastCharByPredicate(Predicate Pred) const { return FindLastCharByPredicate(Pred, Len()); }

	bool StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool MatchesWildcard(const FString& Wildcard, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	// --- substrings (counts are clamped, never out of bounds) ---
	FString Left(int32 Count) const;
	FString LeftChop(int32 Count) const;
	FString Right(int32 Count) const;
	FString RightChop(int32 Count) const;
	FString Mid(int32 Start, int32 Count = MAX_int32) const;
	// The inline forms build the shortened string and assign it over this one, so pointers taken
	// earlier from operator* must be fetched again. bAllowShrinking is accepted for callers' sake
	// and has no effect.
	void LeftInline(int32 Count, bool bAllowShrinking = true) { *this = Left(Count); (void)bAllowShrinking; }
	void LeftChopInline(int32 Count, bool bAllowShrinking = true) { *this = LeftChop(Count); (void)bAllowShrinking; }
	void RightInline(int32 Count, bool bAllowShrinking = true) { *this = Right(Count); (void)bAllowShrinking; }
	void RightChopInline(int32 Count, bool bAllowShrinking = true) { *this = RightChop(Count); (void)bAllowShrinking; }
	void MidInline(int32 Start, int32 Count = MAX_int32, bool bAllowShrinking = true) { *this = Mid(Start, Count); (void)bAllowShrinking; }

	bool Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	// --- transforms ---
	FString ToUpper() const;
	FString ToLower() const;
	void ToUpperInline();
	void ToLowerInline();
	FString TrimStart() const;
	FString TrimEnd() const;
	FString TrimStartAndEnd() const;
	void TrimStartInline();
	void TrimEndInline();
	void TrimStartAndEndInline();
	FString TrimQuotes(bool* bQuotesRemoved = nullptr) const;
	FString Reverse() const;
	void ReverseString();
	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	int32 ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	FString ReplaceCharWithEscapedChar() const;
	FString LeftPad(int32 ChCount) const;
	FString RightPad(int32 ChCount) const;

	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delim, bool bCullEmpty = true) const;
	int32 ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelim = nullptr, bool bCullEmpty = true) const;
	int32 ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty = true) const;

	// Empty text is rejected before the C-string test, which receives just a pointer and no
	// length.
	bool IsNumeric() const { return !IsEmpty() && FCString::IsNumeric(**this); }
	bool ToBool() const { return FCString::ToBool(**this); }

	// --- construction helpers ---
	template <typename... ArgTypes>
	static FString Printf(const TCHAR* Fmt, ArgTypes... Args)
	{
		// Arguments arrive by value, so an array such as a string literal has already become a
		// pointer here. The explicit constructor takes over the formatted result.
		return FString(UE::Core::Private::Format(Fmt, Args...));
	}
	static FString FromInt(int32 Num);
	// Shortest "%f" rendering with at least MinFractionalDigits digits after the point: 1.0, 0.5, -2.25.
	static FString SanitizeFloat(double InFloat, int32 MinFractionalDigits = 1);
	static FString Chr(TCHAR Ch) { FString Result; Result.AppendChar(Ch); return Result; }
	// The guard keeps a negative count from turning into a huge size_t. ChrN(3, TEXT('-')) gives
	// "---", and ChrN(-1, TEXT('-')) gives an empty string.
	static FString ChrN(int32 NumCharacters, TCHAR Char) { FString Result; if (NumCharacters > 0) { Result.Data.assign((size_t)NumCharacters, Char); } return Result; }

	// Works for any range whose elements can be added with +=. Joining "a", "b" and "c" with ", "
	// gives "a, b, c"; an empty range gives an empty string, and a null Separator adds nothing.
	template <typename RangeType>
	static FString Join(const RangeType& Range, const TCHAR* Separator)
	{
		FString Result;
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			// The flag, not the length of Result, decides on the separator, so an empty first
			// element still counts: "" and "b" joined with "," give ",b".
			if (!bFirst)
			{
				Result += Separator;
			}
			Result += Element;
			bFirst = false;
		}
		return Result;
	}

	friend FString operator+(const FString& Lhs, const FString& Rhs) { FString Result(Lhs); Result += Rhs; return Result; }
	// Appends into the temporary on the left and moves it out. In A + B + C only the first plus
	// copies its left side; the second reuses that result's buffer.
	friend FString operator+(FString&& Lhs, const FString& Rhs) { Lhs += Rhs; return std::move(Lhs); }
	friend FString operator+(const FString& Lhs, const TCHAR* Rhs) { FString Result(Lhs); Result += Rhs; return Result; }
	friend FString operator+(FString&& Lhs, const TCHAR* Rhs) { Lhs += Rhs; return std::move(Lhs); }
	friend FString operator+(const TCHAR* Lhs, const FString& Rhs) { FString Result(Lhs); Result += Rhs; return Result; }
	friend FString operator/(const FString& Lhs, const TCHAR* Rhs) { FString Result(Lhs); Result /= Rhs; return Result; }
	friend FString operator/(const FString& Lhs, const FString& Rhs) { FString Result(Lhs); Result /= Rhs; return Result; }

	// Case-insensitive, as in the engine.
	friend bool operator==(const FString& Lhs, const FString& Rhs) { return Lhs.Equals(Rhs, ESearchCase::IgnoreCase); }
	// Stricmp stops at the first NUL, so the second test rejects text that goes on after one. A
	// string holding "ab", a NUL and "cd" would otherwise equal "AB". A null Rhs compares as empty
	// text.
	friend bool operator==(const FString& Lhs, const TCHAR* Rhs) { return FCString::Stricmp(*Lhs, Rhs ? Rhs : L"") == 0 && (Lhs.Data.find(L'\0') == std::wstring::npos); }
	friend bool operator==(const TCHAR* Lhs, const FString& Rhs) { return Rhs == Lhs; }
	friend bool operator!=(const FString& Lhs, const FString& Rhs) { return !(Lhs == Rhs); }
	friend bool operator!=(const FString& Lhs, const TCHAR* Rhs) { return !(Lhs == Rhs); }
	friend bool operator!=(const TCHAR* Lhs, const FString& Rhs) { return !(Rhs == Lhs); }
	// The other three orderings are derived from this one, so a change to the case rule here
	// reaches all of them. Keep it in step with ==, or sorted containers and equality tests will
	// disagree.
	friend bool operator<(const FString& Lhs, const FString& Rhs) { return Lhs.Compare(Rhs, ESearchCase::IgnoreCase) < 0; }
	friend bool operator>(const FString& Lhs, const FString& Rhs) { return Rhs < Lhs; }
	friend bool operator<=(const FString& Lhs, const FString& Rhs) { return !(Rhs < Lhs); }
	friend bool operator>=(const FString& Lhs, const FString& Rhs) { return !(Lhs < Rhs); }

private:
	// Takes a view, so a caller can search for text with an explicit length and without making a
	// copy.
	int32 FindImpl(std::wstring_view SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const;

	// The only state of the class; size, capacity and terminator are all left to std::wstring.
	std::wstring Data;
};

// Case-insensitive, so that equal strings (by ==) hash equal.
CORE_API uint32 GetTypeHash(const FString& S);

// --- Lex helpers ---
inline FString LexToString(const FString& Value) { return Value; }
inline FString LexToString(const TCHAR* Value) { return FString(Value); }
// Returns the words in lower case, whereas a plain numeric conversion would give 1 or 0.
inline FString LexToString(bool Value) { return Value ? FString(TEXT("true")) : FString(TEXT("false")); }
CORE_API FString LexToString(int32 Value);
CORE_API FString LexToString(uint32 Value);
CORE_API FString LexToString(int64 Value);
CORE_API FString LexToString(uint64 Value);
CORE_API FString LexToString(float Value);
CORE_API FString LexToString(double Value);
inline FString LexToSanitizedString(float Value) { return FString::SanitizeFloat(Value); }

inline void LexFromString(FString& OutValue, const TCHAR* Buffer) { OutValue = Buffer; }
inline void LexFromString(int32& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atoi(Buffer); }
// Goes through 64 bits because values above 2147483647 do not fit a signed 32-bit result. The cast
// keeps the low 32 bits, so a parsed -1 becomes 4294967295.
inline void LexFromString(uint32& OutValue, const TCHAR* Buffer) { OutValue = (uint32)FCString::Atoi64(Buffer); }
inline void LexFromString(int64& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atoi64(Buffer); }
// Uses an unsigned parser in base 10, since the upper half of the uint64 range does not fit int64.
inline void LexFromString(uint64& OutValue, const TCHAR* Buffer) { OutValue = FCString::Strtoui64(Buffer, nullptr, 10); }
inline void LexFromString(float& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atof(Buffer); }
inline void LexFromString(double& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atod(Buffer); }
inline void LexFromString(bool& OutValue, const TCHAR* Buffer) { OutValue = FCString::ToBool(Buffer); }

// Parses the whole (trimmed) string; false and OutValue untouched when it is not a number of that kind.
CORE_API bool LexTryParseString(int32& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(float& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(bool& OutValue, const TCHAR* Buffer);

// With the overload below, template code can get a character pointer from either kind of string.
// This pointer depends on Str staying alive and unchanged; the other overload passes its argument
// through, null included.
inline const TCHAR* ToCStr(const FString& Str) { return *Str; }
inline const TCHAR* ToCStr(const TCHAR* Str) { return Str; }
