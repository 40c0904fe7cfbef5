// FString operations, Lex helpers and FCString's float parsing.
#include "Containers/UnrealString.h"
#include "Containers/StringConv.h"
#include "Misc/Char.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>

namespace
{
	// Implements FString over the wide string Data, together with its hash and the conversions
	// between text and numbers. UTF-8 passes through StringConv on the way in and out. The
	// trimming, case, reversing and replacing operations come in pairs, where the const method
	// copies the string and runs the in-place one on the copy. Searches that take a SearchCase
	// compare through CharsEqual or RangeEquals, and a failed search gives INDEX_NONE.
	bool CharsEqual(TCHAR A, TCHAR B, ESearchCase::Type SearchCase)
	{
		return SearchCase == ESearchCase::CaseSensitive ? A == B : FChar::ToLower(A) == FChar::ToLower(B);
	}

	// Does no bounds checks: callers must first make sure that both sides hold Count characters. A
	// Count of 0 is equal.
	bool RangeEquals(const TCHAR* A, const TCHAR* B, size_t Count, ESearchCase::Type SearchCase)
	{
		for (size_t I = 0; I < Count; ++I)
		{
			if (!CharsEqual(A[I], B[I], SearchCase))
			{
				return false;
			}
		}
		return true;
	}
}

FString::FString(const ANSICHAR* Str)
{
	UE::Core::AppendUtf8Decoded(Data, Str);
}

FString::FString(const UTF8CHAR* Str)
{
	UE::Core::AppendUtf8Decoded(Data, reinterpret_cast<const ANSICHAR*>(Str));
}

FString::FString(const TArray<TCHAR>& Chars)
{
	int32 Count = Chars.Num();
	// A char array usually carries its terminator.
	while (Count > 0 && Chars[Count - 1] == 0)
	{
		--Count;
	}
	// Copies by count, so zeros before the last non-zero character stay in the string.
	Data.assign(Chars.GetData(), (size_t)Count);
}

FString FString::FromUtf8(const ANSICHAR* Utf8, int32 Len)
{
	FString Result;
	UE::Core::AppendUtf8Decoded(Result.Data, Utf8, Len);
	return Result;
}

std::string FString::ToUtf8() const
{
	std::string Result;
	// Passing the length encodes embedded zeros too, where a negative length would stop at the
	// first.
	UE::Core::AppendUtf8(Result, Data.data(), (int32)Data.size());
	return Result;
}

TArray<TCHAR> FString::GetCharArray() const
{
	// The extra element is the terminator that c_str() guarantees, so an empty string gives an
	// array of one zero.
	TArray<TCHAR> Result(Data.c_str(), (int32)Data.size() + 1);
	return Result;
}

void FString::AppendInt(int32 Value)
{
	Append(FromInt(Value));
}

FString& FString::operator/=(const TCHAR* Str)
{
	if (!Str || !*Str)
	{
		return *this;
	}
	// Joins with a single separator: "a" and "b" give "a/b", and so do "a/" and "/b". An empty
	// left side gets no slash, so a relative path stays relative.
	if (!Data.empty() && Data.back() != '/' && Data.back() != '\\' && Str[0] != '/')
	{
		Data.push_back('/');
	}
	else if (!Data.empty() && (Data.back() == '/' || Data.back() == '\\') && Str[0] == '/')
	{
		++Str;
	}
	Data.append(Str);
	return *this;
}

void FString::InsertAt(int32 Index, TCHAR Character)
{
	// Index may equal Len(), which appends.
	check(Index >= 0 && Index <= Len());
	Data.insert((size_t)Index, 1, Character);
}

void FString::InsertAt(int32 Index, const FString& Characters)
{
	check(Index >= 0 && Index <= Len());
	Data.insert((size_t)Index, Characters.Data);
}

void FString::RemoveAt(int32 Index, int32 Count, bool bAllowShrinking)
{
	// Comparing with Len() - Count instead of adding Index and Count avoids int32 overflow for
	// large arguments.
	checkf(Index >= 0 && Count >= 0 && Index <= Len() - Count, TEXT("FString::RemoveAt(%i, %i) on a string of length %i"), Index, Count, Len());
	Data.erase((size_t)Index, (size_t)Count);
	// Memory is given back only when much of it is idle: at 100 characters the capacity must
	// exceed 264. This spares a reallocation on small removals.
	if (bAllowShrinking && Data.capacity() > 2 * Data.size() + 64)
	{
		Data.shrink_to_fit();
	}
}

bool FString::RemoveFromStart(const FString& Prefix, ESearchCase::Type SearchCase)
{
	// An empty Prefix returns false, so true means that characters were really removed.
	if (!Prefix.IsEmpty() && StartsWith(Prefix, SearchCase))
	{
		Data.erase(0, Prefix.Data.size());
		return true;
	}
	return false;
}

bool FString::RemoveFromEnd(const FString& Suffix, ESearchCase::Type SearchCase)
{
	if (!Suffix.IsEmpty() && EndsWith(Suffix, SearchCase))
	{
		Data.erase(Data.size() - Suffix.Data.size());
		return true;
	}
	return false;
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	// The size test comes first because RangeEquals reads that many characters from both sides.
	return Data.size() == Other.Data.size() && RangeEquals(Data.data(), Other.Data.data(), Data.size(), SearchCase);
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	const size_t Common = std::min(Data.size(), Other.Data.size());
	for (size_t I = 0; I < Common; ++I)
	{
		TCHAR A = Data[I];
		TCHAR B = Other.Data[I];
		if (SearchCase == ESearchCase::IgnoreCase)
		{
			// Folding to lower case affects order, not just equality: '_' sorts before "A" when
			// case is ignored, but after it when case counts.
			A = FChar::ToLower(A);
			B = FChar::ToLower(B);
		}
		if (A != B)
		{
			return (uint32)A < (uint32)B ? -1 : 1;
		}
	}
	// With the common part equal the shorter string sorts first, so "ab" against "abc" gives -1.
	return Data.size() == Other.Data.size() ? 0 : (Data.size() < Other.Data.size() ? -1 : 1);
}

int32 FString::Find(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	// A null SubStr becomes an empty view, which FindImpl reports as not found.
	return FindImpl(SubStr ? std::wstring_view(SubStr) : std::wstring_view(), SearchCase, SearchDir, StartPosition);
}

int32 FString::FindImpl(std::wstring_view SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	const int32 SubLen = (int32)SubStr.size();
	const int32 MyLen = Len();
	// Also keeps MyLen - SubLen from going negative in the loops below.
	if (SubLen == 0 || SubLen > MyLen)
	{
		return INDEX_NONE;
	}
	if (SearchDir == ESearchDir::FromStart)
	{
		// Negative starts count as 0, and a start beyond the last possible match skips the loop.
		const int32 First = StartPosition == INDEX_NONE ? 0 : std::max(StartPosition, 0);
		for (int32 I = First; I <= MyLen - SubLen; ++I)
		{
			if (RangeEquals(Data.data() + I, SubStr.data(), (size_t)SubLen, SearchCase))
			{
				return I;
			}
		}
	}
	else
	{
		// StartPosition is where the backwards search starts: matches must begin before it.
		int32 Last = MyLen - SubLen;
		if (StartPosition != INDEX_NONE)
		{
			// The whole match has to end at or before StartPosition. Looking for "ab" in "abab"
			// from 3 gives Last = 1, so the hit is at 0; from 4 it is at 2. A start smaller than
			// SubLen makes Last negative and finds nothing.
			Last = std::min(Last, StartPosition - SubLen);
		}
		for (int32 I = Last; I >= 0; --I)
		{
			if (RangeEquals(Data.data() + I, SubStr.data(), (size_t)SubLen, SearchCase))
			{
				return I;
			}
		}
	}
	return INDEX_NONE;
}

bool FString::FindChar(TCHAR Char, int32& Index) const
{
	const size_t Pos = Data.find(Char);
	// Index is written on failure too, as INDEX_NONE. The search is case-sensitive.
	Index = Pos == std::wstring::npos ? INDEX_NONE : (int32)Pos;
	return Index != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR Char, int32& Index) const
{
	const size_t Pos = Data.rfind(Char);
	Index = Pos == std::wstring::npos ? INDEX_NONE : (int32)Pos;
	return Index != INDEX_NONE;
}

bool FString::StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase) const
{
	// An empty or null prefix does not match, unlike the usual convention that each string starts
	// with the empty one. The other StartsWith and both EndsWith follow the same rule.
	if (!Prefix || !*Prefix)
	{
		return false;
	}
	const size_t PrefixLen = std::wcslen(Prefix);
	return PrefixLen <= Data.size() && RangeEquals(Data.data(), Prefix, PrefixLen, SearchCase);
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type SearchCase) const
{
	return !Prefix.IsEmpty() && Prefix.Data.size() <= Data.size() && RangeEquals(Data.data(), Prefix.Data.data(), Prefix.Data.size(), SearchCase);
}

bool FString::EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase) const
{
	if (!Suffix || !*Suffix)
	{
		return false;
	}
	const size_t SuffixLen = std::wcslen(Suffix);
	return SuffixLen <= Data.size() && RangeEquals(Data.data() + Data.size() - SuffixLen, Suffix, SuffixLen, SearchCase);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type SearchCase) const
{
	return !Suffix.IsEmpty() && Suffix.Data.size() <= Data.size()
		&& RangeEquals(Data.data() + Data.size() - Suffix.Data.size(), Suffix.Data.data(), Suffix.Data.size(), SearchCase);
}

bool FString::MatchesWildcard(const FString& Wildcard, ESearchCase::Type SearchCase) const
{
	// Iterative '*' / '?' matching with backtracking to the last star.
	size_t S = 0, W = 0, StarW = std::wstring::npos, StarS = 0;
	const std::wstring& Pattern = Wildcard.Data;
	while (S < Data.size())
	{
		// A '*' in the pattern is excluded here so that it acts as a wildcard even when the text
		// holds a '*' at this position.
		if (W < Pattern.size() && (Pattern[W] == '?' || (Pattern[W] != '*' && CharsEqual(Pattern[W], Data[S], SearchCase))))
		{
			++S;
			++W;
		}
		else if (W < Pattern.size() && Pattern[W] == '*')
		{
			// The star first matches nothing. StarW and StarS remember where to resume if that
			// fails.
			StarW = W++;
			StarS = S;
		}
		else if (StarW != std::wstring::npos)
		{
			// On a mismatch the last star takes one more character and the rest of the pattern is
			// retried. With "*.h" on "a.b.h", the first '.' matches but 'b' is not 'h', so the
			// star grows until it covers "a.b". Earlier stars never need another try.
			W = StarW + 1;
			S = ++StarS;
		}
		else
		{
			return false;
		}
	}
	// The text is used up, so only stars, which can match nothing, may remain. An empty pattern
	// therefore matches only an empty string.
	while (W < Pattern.size() && Pattern[W] == '*')
	{
		++W;
	}
	return W == Pattern.size();
}

FString FString::Left(int32 Count) const
{
	// Counts outside the string are clamped rather than rejected: a negative one gives an empty
	// string, one that is too large gives the whole.
	return FString(std::wstring(Data, 0, (size_t)std::clamp(Count, 0, Len())));
}

FString FString::LeftChop(int32 Count) const
{
	return FString(std::wstring(Data, 0, (size_t)std::clamp(Len() - Count, 0, Len())));
}

FString FString::Right(int32 Count) const
{
	const int32 Keep = std::clamp(Count, 0, Len());
	return FString(std::wstring(Data, (size_t)(Len() - Keep)));
}

FString FString::RightChop(int32 Count) const
{
	const int32 Skip = std::clamp(Count, 0, Len());
	return FString(std::wstring(Data, (size_t)Skip));
}

FString FString::Mid(int32 Start, int32 Count) const
{
	if (Count <= 0)
	{
		return FString();
	}
	// The 64-bit sum keeps a huge Count from overflowing. A negative Start uses up part of Count:
	// Mid(-2, 5) on "abcdef" covers -2 to 3 and returns "abc".
	int64 Begin = Start;
	int64 End = (int64)Start + Count;
	Begin = std::clamp<int64>(Begin, 0, Len());
	End = std::clamp<int64>(End, Begin, Len());
	return FString(std::wstring(Data, (size_t)Begin, (size_t)(End - Begin)));
}

bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	// When InS is not found, or is empty, both outputs keep their old values. Either pointer may
	// be null if that half is not wanted.
	const int32 Index = Find(InS, SearchCase, SearchDir);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	// Compute both halves before assigning: LeftS or RightS may be this string.
	FString NewLeft = Left(Index);
	FString NewRight = Mid(Index + InS.Len());
	if (LeftS) { *LeftS = std::move(NewLeft); }
	if (RightS) { *RightS = std::move(NewRight); }
	return true;
}

FString FString::ToUpper() const { FString Result(*this); Result.ToUpperInline(); return Result; }
FString FString::ToLower() const { FString Result(*this); Result.ToLowerInline(); return Result; }
// Maps character by character in place, so the length never changes.
void FString::ToUpperInline() { for (TCHAR& C : Data) { C = FChar::ToUpper(C); } }
void FString::ToLowerInline() { for (TCHAR& C : Data) { C = FChar::ToLower(C); } }

void FString::TrimStartInline()
{
	size_t First = 0;
	while (First < Data.size() && FChar::IsWhitespace(Data[First]))
	{
		++First;
	}
	Data.erase(0, First);
}

void FString::TrimEndInline()
{
	size_t End = Data.size();
	while (End > 0 && FChar::IsWhitespace(Data[End - 1]))
	{
		--End;
	}
	Data.erase(End);
}

// Either order gives the same text, but trimming the end first leaves fewer characters to shift
// when the front is erased.
void FString::TrimStartAndEndInline() { TrimEndInline(); TrimStartInline(); }
FString FString::TrimStart() const { FString Result(*this); Result.TrimStartInline(); return Result; }
FString FString::TrimEnd() const { FString Result(*this); Result.TrimEndInline(); return Result; }
FString FString::TrimStartAndEnd() const { FString Result(*this); Result.TrimStartAndEndInline(); return Result; }

FString FString::TrimQuotes(bool* bQuotesRemoved) const
{
	int32 Start = 0;
	int32 Count = Len();
	bool bRemoved = false;
	// Each side is handled on its own and loses at most one quote, so an unbalanced leading quote
	// is removed as well.
	if (Count > 0 && Data[0] == '"')
	{
		++Start;
		--Count;
		bRemoved = true;
	}
	// Testing Count, not Data, matters for a string that is a single quote: the first step has
	// already taken it, and Count is 0.
	if (Count > 0 && Data.back() == '"')
	{
		--Count;
		bRemoved = true;
	}
	if (bQuotesRemoved)
	{
		*bQuotesRemoved = bRemoved;
	}
	return Mid(Start, Count);
}

FString FString::Reverse() const { FString Result(*this); Result.ReverseString(); return Result; }
void FString::ReverseString() { std::reverse(Data.begin(), Data.end()); }

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
	FString Result(*this);
	Result.ReplaceInline(From, To, SearchCase);
	return Result;
}

int32 FString::ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase)
{
	if (!From || !*From || Data.empty())
	{
		return 0;
	}
	// From may point into this string, since Data stays unchanged until the scan is over.
	const std::wstring_view FromView(From);
	const std::wstring ToCopy(To ? To : L""); // To may point into this string
	std::wstring Result;
	int32 Count = 0;
	size_t I = 0;
	while (I < Data.size())
	{
		// Matching goes on after the matched text and never looks at the replacement, so replacing
		// "a" with "aa" in "aa" ends with "aaaa" and a count of 2.
		if (I + FromView.size() <= Data.size() && RangeEquals(Data.data() + I, FromView.data(), FromView.size(), SearchCase))
		{
			Result.append(ToCopy);
			I += FromView.size();
			++Count;
		}
		else
		{
			Result.push_back(Data[I++]);
		}
	}
	// Without a match Data is left alone, including its buffer.
	if (Count)
	{
		Data = std::move(Result);
	}
	return Count;
}

FString FString::ReplaceCharWithEscapedChar() const
{
	FString Result;
	for (TCHAR C : Data)
	{
		// Each source character is handled once, so the backslashes added here are not escaped
		// again.
		switch (C)
		{
		case '\\': Result += TEXT("\\\\"); break;
		case '\n': Result += TEXT("\\n"); break;
		case '\r': Result += TEXT("\\r"); break;
		case '\t': Result += TEXT("\\t"); break;
		case '"': Result += TEXT("\\\""); break;
		case '\'': Result += TEXT("\\'"); break;
		default: Result.AppendChar(C); break;
		}
	}
	return Result;
}

FString FString::LeftPad(int32 ChCount) const
{
	// ChCount is a minimum width: longer strings come back unchanged, not cut.
	const int32 Pad = ChCount - Len();
	return Pad > 0 ? ChrN(Pad, ' ') + *this : *this;
}

FString FString::RightPad(int32 ChCount) const
{
	const int32 Pad = ChCount - Len();
	return Pad > 0 ? *this + ChrN(Pad, ' ') : *this;
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delim, bool bCullEmpty) const
{
	OutArray.Reset();
	const size_t DelimLen = Delim ? std::wcslen(Delim) : 0;
	// Without a delimiter the whole string is the single piece, left out only if it is empty and
	// bCullEmpty is set.
	if (DelimLen == 0)
	{
		if (!bCullEmpty || !Data.empty())
		{
			OutArray.Add(*this);
		}
		return OutArray.Num();
	}
	size_t Start = 0;
	while (true)
	{
		const size_t Pos = Data.find(Delim, Start, DelimLen);
		// The last piece runs to the end of the string, even if empty: "a," split at "," gives "a"
		// and "" unless bCullEmpty is set. The delimiter is matched case-sensitively.
		const size_t End = Pos == std::wstring::npos ? Data.size() : Pos;
		if (!bCullEmpty || End > Start)
		{
			OutArray.Add(FString(std::wstring(Data, Start, End - Start)));
		}
		if (Pos == std::wstring::npos)
		{
			break;
		}
		Start = Pos + DelimLen;
	}
	return OutArray.Num();
}

int32 FString::ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelim, bool bCullEmpty) const
{
	OutArray.Reset();
	const std::wstring_view Extra = ExtraDelim ? std::wstring_view(ExtraDelim) : std::wstring_view();
	size_t Start = 0;
	size_t I = 0;
	// Adds the piece from Start to End. The loop calls it at each delimiter and must then move
	// Start past that delimiter.
	auto Flush = [&](size_t End)
	{
		if (!bCullEmpty || End > Start)
		{
			OutArray.Add(FString(std::wstring(Data, Start, End - Start)));
		}
	};
	while (I < Data.size())
	{
		size_t DelimLen = 0;
		if (FChar::IsWhitespace(Data[I]))
		{
			DelimLen = 1;
		}
		else if (!Extra.empty() && Data.compare(I, Extra.size(), Extra) == 0)
		{
			DelimLen = Extra.size();
		}
		// Each whitespace character is a delimiter of its own, so "a, b" with "," as ExtraDelim
		// gives "a", "" and "b" unless bCullEmpty is set.
		if (DelimLen)
		{
			Flush(I);
			I += DelimLen;
			Start = I;
		}
		else
		{
			++I;
		}
	}
	// The last piece has no delimiter after it, so the loop has not added it.
	Flush(Data.size());
	return OutArray.Num();
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty) const
{
	OutArray.Reset();
	size_t Start = 0;
	size_t I = 0;
	// Running up to and including size() lets the end of the string close the last line. "a\n"
	// therefore gives "a" and an empty line unless bCullEmpty is set.
	while (I <= Data.size())
	{
		if (I == Data.size() || Data[I] == '\n' || Data[I] == '\r')
		{
			if (!bCullEmpty || I > Start)
			{
				OutArray.Add(FString(std::wstring(Data, Start, I - Start)));
			}
			// Treats \r\n as one break; otherwise each such pair would add an empty line.
			if (I < Data.size() && Data[I] == '\r' && I + 1 < Data.size() && Data[I + 1] == '\n')
			{
				++I;
			}
			Start = I + 1;
		}
		++I;
	}
	return OutArray.Num();
}

FString FString::FromInt(int32 Num)
{
	return FString(std::to_wstring(Num));
}

FString FString::SanitizeFloat(double InFloat, int32 MinFractionalDigits)
{
	if (InFloat == 0.0)
	{
		InFloat = 0.0; // no "-0.0"
	}
	// %f prints six decimals, so smaller fractions are rounded away: 0.0000001 ends up as "0"
	// before any padding.
	FString Result = Printf(TEXT("%f"), InFloat);
	if (!Result.IsNumeric())
	{
		return Result; // inf/nan: leave as printed
	}
	int32 Dot = INDEX_NONE;
	if (!Result.FindChar('.', Dot))
	{
		return Result;
	}
	int32 End = Result.Len();
	// Cuts trailing zeros but stops at the point: "1.500000" becomes "1.5", while "2.000000"
	// reaches End == Dot + 1 and loses the point as well.
	while (End > Dot + 1 && Result.Data[(size_t)End - 1] == '0')
	{
		--End;
	}
	if (End == Dot + 1)
	{
		End = Dot; // all zeros: drop the point too, then pad back below
	}
	Result.Data.erase((size_t)End);
	if (MinFractionalDigits > 0)
	{
		if (End == Dot)
		{
			Result.AppendChar('.');
		}
		// Dot is still valid because the erase only touched text from there on. For "2" with one
		// required digit the point is restored, Fraction is 0 and one zero is added, giving "2.0".
		const int32 Fraction = Result.Len() - Dot - 1;
		for (int32 I = Fraction; I < MinFractionalDigits; ++I)
		{
			Result.AppendChar('0');
		}
	}
	return Result;
}

uint32 GetTypeHash(const FString& S)
{
	// FNV-1a over the lower-cased characters.
	uint32 Hash = 2166136261u;
	for (TCHAR C : S.GetStdString())
	{
		// Folding makes "Foo" and "foo" hash alike, which containers that compare keys without
		// regard to case depend on.
		Hash ^= (uint32)FChar::ToLower(C);
		Hash *= 16777619u;
	}
	return Hash;
}

FString LexToString(int32 Value) { return FString(std::to_wstring(Value)); }
FString LexToString(uint32 Value) { return FString(std::to_wstring(Value)); }
FString LexToString(int64 Value) { return FString(std::to_wstring(Value)); }
FString LexToString(uint64 Value) { return FString(std::to_wstring(Value)); }
// The float widens to double, but the six decimals of %f hide the extra digits, so 0.1f prints as
// "0.1".
FString LexToString(float Value) { return FString::SanitizeFloat(Value); }
FString LexToString(double Value) { return FString::SanitizeFloat(Value); }

bool LexTryParseString(int32& OutValue, const TCHAR* Buffer)
{
	// Has to be a named local, because End points into its buffer and is compared with it below.
	const FString Trimmed = FString(Buffer).TrimStartAndEnd();
	if (Trimmed.IsEmpty())
	{
		return false;
	}
	TCHAR* End = nullptr;
	const int32 Value = FCString::Strtoi(*Trimmed, &End, 10);
	// All of the trimmed text must be consumed: " 12 " parses, "12a" does not. OutValue is written
	// only on success.
	if (End != *Trimmed + Trimmed.Len())
	{
		return false;
	}
	OutValue = Value;
	return true;
}

bool LexTryParseString(float& OutValue, const TCHAR* Buffer)
{
	const FString Trimmed = FString(Buffer).TrimStartAndEnd();
	if (Trimmed.IsEmpty())
	{
		return false;
	}
	wchar_t* End = nullptr;
	// wcstof also takes forms such as "1e3" and "inf", and its decimal point follows the C locale.
	const float Value = std::wcstof(*Trimmed, &End);
	if (End != *Trimmed + Trimmed.Len())
	{
		return false;
	}
	OutValue = Value;
	return true;
}

bool LexTryParseString(bool& OutValue, const TCHAR* Buffer)
{
	const FString Trimmed = FString(Buffer).TrimStartAndEnd();
	if (Trimmed == TEXT("true") || Trimmed == TEXT("yes") || Trimmed == TEXT("on") || Trimmed == TEXT("1"))
	{
		OutValue = true;
		return true;
	}
	if (Trimmed == TEXT("false") || Trimmed == TEXT("no") || Trimmed == TEXT("off") || Trimmed == TEXT("0"))
	{
		OutValue = false;
		return true;
	}
	// Other text, including numbers such as "2", is rejected and leaves OutValue untouched.
	return false;
}

// With no end pointer these four cannot report failure: "1.5x" gives 1.5 and text without a number
// gives 0. LexTryParseString is the variant that tells bad input apart.
template <> float TCString<TCHAR>::Atof(const TCHAR* String) { return std::wcstof(String, nullptr); }
template <> float TCString<ANSICHAR>::Atof(const ANSICHAR* String) { return std::strtof(String, nullptr); }
template <> double TCString<TCHAR>::Atod(const TCHAR* String) { return std::wcstod(String, nullptr); }
template <> double TCString<ANSICHAR>::Atod(const ANSICHAR* String) { return std::strtod(String, nullptr); }
