// FString: Printf, comparison rules, searching/slicing, parsing, numbers and UTF-8 conversion.
#include "Containers/UnrealString.h"
#include "Containers/StringConv.h"
#include "Misc/CString.h"
#include "CoreTestPrinters.h"
#include <gtest/gtest.h>
#include <cstring>

// Pins down the string class from formatting through comparison, searching, slicing and parsing to
// UTF-8 conversion. The tests share no state and can run in any order. Tables pair a computed
// string with its expected text and compare them with Equals, because == ignores case and would
// accept a result in the wrong case. Many rows concern odd input, such as null, empty, out of
// range or malformed text, where the result must be defined and not a crash.
TEST(StringPrintf, FormatsLikeCPrintf)
{
	struct FRow
	{
		FString Actual;
		const TCHAR* Expected;
	};
	// A typed variable, so that %s receives a null string pointer and not a bare nullptr.
	const TCHAR* Null = nullptr;
	// Several rows go beyond C, where they would be undefined: an int passed to %f prints
	// 3.000000, a 64-bit value passed to %d is not cut off, and a null string prints "(null)". A
	// specifier without an argument or with an unknown letter is copied as it stands. Narrow
	// strings are read as UTF-8.
	const FRow Rows[] = {
		{ FString::Printf(TEXT("%d|%i|%5d|%-5d|%05d"), 42, -7, 3, 3, -3), TEXT("42|-7|    3|3    |-0003") },
		{ FString::Printf(TEXT("%u %x %X %#x %o"), 4000000000u, 255, 255, 255, 8), TEXT("4000000000 ff FF 0xff 10") },
		{ FString::Printf(TEXT("%u"), -1), TEXT("4294967295") },
		{ FString::Printf(TEXT("%lld %llu"), -9000000000LL, 18000000000000000000ULL), TEXT("-9000000000 18000000000000000000") },
		{ FString::Printf(TEXT("%d"), (int64)5000000000LL), TEXT("5000000000") },
		{ FString::Printf(TEXT("%f|%.3f|%8.2f|%-8.1f|%+.1f"), 1.5f, 3.14159, 2.5, 2.5, 1.0), TEXT("1.500000|3.142|    2.50|2.5     |+1.0") },
		{ FString::Printf(TEXT("%g %g %e"), 0.0001, 1e20, 12345.678), TEXT("0.0001 1e+20 1.234568e+04") },
		{ FString::Printf(TEXT("%f"), 3), TEXT("3.000000") },
		{ FString::Printf(TEXT("[%s] [%5s] [%-5s] [%.2s]"), TEXT("abc"), TEXT("ab"), TEXT("ab"), TEXT("abc")), TEXT("[abc] [   ab] [ab   ] [ab]") },
		{ FString::Printf(TEXT("%s"), Null), TEXT("(null)") },
		{ FString::Printf(TEXT("%s"), "narrow \xC3\xA9"), TEXT("narrow \u00e9") },
		{ FString::Printf(TEXT("%c%c"), TEXT('h'), 'i'), TEXT("hi") },
		{ FString::Printf(TEXT("100%% %d%%"), 5), TEXT("100% 5%") },
		{ FString::Printf(TEXT("%*d|%.*f"), 4, 7, 2, 1.0), TEXT("   7|1.00") },
		{ FString::Printf(TEXT("%d %d"), 1), TEXT("1 %d") },
		{ FString::Printf(TEXT("%q")), TEXT("%q") },
		{ FString::Printf(TEXT("%d"), true), TEXT("1") },
		{ FString::Printf(TEXT("no args")), TEXT("no args") },
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Expected);
		// Case matters here, since %x and %X differ in nothing else.
		EXPECT_TRUE(Row.Actual.Equals(Row.Expected, ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*Row.Actual);
	}
	EXPECT_TRUE(FString::Printf(TEXT("%p"), (void*)0x1234).Equals(TEXT("0x1234")));
}

TEST(StringPrintf, ProducesOutputOfAnyLength)
{
	const FString Long = FString::ChrN(10000, TEXT('x'));
	const FString Result = FString::Printf(TEXT("<%s>%d"), *Long, 7);
	// 1 + 10000 + 1 + 1 = 10003 characters; a fixed-size buffer would cut this short.
	ASSERT_EQ(Result.Len(), 10003);
	EXPECT_TRUE(Result.StartsWith(TEXT("<xxx")));
	EXPECT_TRUE(Result.EndsWith(TEXT("x>7")));
	const FString Padded = FString::Printf(TEXT("%20000d"), 1);
	EXPECT_EQ(Padded.Len(), 20000);
	// "1." plus 200 decimals makes 202.
	EXPECT_EQ(FString::Printf(TEXT("%.200f"), 1.0).Len(), 202);
}

TEST(String, EqualityIgnoresCaseButEqualsAndCompareDefaultToExact)
{
	const FString A(TEXT("Hello World"));
	EXPECT_TRUE(A == TEXT("hello world"));
	EXPECT_TRUE(A == FString(TEXT("HELLO WORLD")));
	EXPECT_FALSE(A != TEXT("HELLO world"));
	EXPECT_FALSE(A.Equals(TEXT("hello world")));
	EXPECT_TRUE(A.Equals(TEXT("hello world"), ESearchCase::IgnoreCase));
	EXPECT_NE(A.Compare(TEXT("hello world")), 0);
	EXPECT_EQ(A.Compare(TEXT("hello world"), ESearchCase::IgnoreCase), 0);
	// Ordering ignores case as well: by character code 'B' (66) would come before 'a' (97).
	EXPECT_TRUE(FString(TEXT("apple")) < FString(TEXT("Banana")));
	EXPECT_TRUE(FString(TEXT("ab")) < FString(TEXT("abc")));
	// The two are equal when case is ignored, so neither is less than the other.
	EXPECT_FALSE(FString(TEXT("ABC")) < FString(TEXT("abc")));
	EXPECT_FALSE(FString(TEXT("ab")) == TEXT("abc"));
}

TEST(String, EmptyStringIsNeverNull)
{
	const FString Empty;
	// ASSERT, because the next line reads through this pointer.
	ASSERT_NE(*Empty, nullptr);
	EXPECT_EQ((*Empty)[0], 0);
	EXPECT_TRUE(Empty.IsEmpty());
	EXPECT_EQ(Empty.Len(), 0);
	EXPECT_EQ(FString((const TCHAR*)nullptr).Len(), 0);
}

TEST(String, SearchesDefaultToIgnoreCase)
{
	const FString S(TEXT("Path/To/File.Ext.ext"));
	EXPECT_EQ(S.Find(TEXT("to")), 5);
	// The text holds "To", so an exact search for "to" finds nothing.
	EXPECT_EQ(S.Find(TEXT("to"), ESearchCase::CaseSensitive), INDEX_NONE);
	// Searching from the end finds the last match but still returns its index from the start. With
	// case respected, ".Ext" is found at 12 instead.
	EXPECT_EQ(S.Find(TEXT(".ext"), ESearchCase::IgnoreCase, ESearchDir::FromEnd), 16);
	EXPECT_EQ(S.Find(TEXT(".ext"), ESearchCase::CaseSensitive, ESearchDir::FromEnd), 16);
	EXPECT_EQ(S.Find(TEXT(".Ext"), ESearchCase::CaseSensitive, ESearchDir::FromEnd), 12);
	// Starting at 5 skips the slash at index 4 and finds the one at 7.
	EXPECT_EQ(S.Find(TEXT("/"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 5), 7);
	EXPECT_TRUE(S.StartsWith(TEXT("path")));
	EXPECT_FALSE(S.StartsWith(TEXT("path"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(S.EndsWith(TEXT("EXT")));
	EXPECT_TRUE(S.Contains(TEXT("file")));
	EXPECT_FALSE(S.Contains(TEXT("file"), ESearchCase::CaseSensitive));
	// An empty search text counts as not found, not as a match at 0.
	EXPECT_EQ(S.Find(TEXT("")), INDEX_NONE);
}

TEST(String, SlicesClampToTheString)
{
	const FString S(TEXT("abcdef"));
	struct FRow
	{
		FString Actual;
		const TCHAR* Expected;
	};
	// The Chop variants remove characters: LeftChop keeps the left part and RightChop the right
	// part. Out-of-range counts are clamped, and Mid(-2, 4) covers positions -2 to 1, of which
	// just "ab" exists.
	const FRow Rows[] = {
		{ S.Left(2), TEXT("ab") }, { S.Left(99), TEXT("abcdef") }, { S.Left(-1), TEXT("") },
		{ S.LeftChop(2), TEXT("abcd") }, { S.LeftChop(10), TEXT("") },
		{ S.Right(2), TEXT("ef") }, { S.Right(10), TEXT("abcdef") },
		{ S.RightChop(2), TEXT("cdef") }, { S.RightChop(10), TEXT("") },
		{ S.Mid(2, 3), TEXT("cde") }, { S.Mid(4), TEXT("ef") }, { S.Mid(-2, 4), TEXT("ab") }, { S.Mid(10, 2), TEXT("") },
		{ FString(TEXT("  \t pad \n")).TrimStartAndEnd(), TEXT("pad") },
		{ FString(TEXT("  pad ")).TrimStart(), TEXT("pad ") },
		{ FString(TEXT("  pad ")).TrimEnd(), TEXT("  pad") },
		{ FString(TEXT("MiXeD")).ToUpper(), TEXT("MIXED") },
		{ FString(TEXT("MiXeD")).ToLower(), TEXT("mixed") },
		{ FString(TEXT("a.b.A.b")).Replace(TEXT("a"), TEXT("xy")), TEXT("xy.b.xy.b") },
		{ FString(TEXT("a.b.A.b")).Replace(TEXT("a"), TEXT("xy"), ESearchCase::CaseSensitive), TEXT("xy.b.A.b") },
		{ FString::Join(TArray<FString>{ TEXT("a"), TEXT("b"), TEXT("c") }, TEXT(", ")), TEXT("a, b, c") },
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Expected);
		EXPECT_TRUE(Row.Actual.Equals(Row.Expected)) << TCHAR_TO_UTF8(*Row.Actual);
	}
	FString R(TEXT("aaa"));
	// Inserted text is not searched again, so three matches give six letters and the loop ends.
	EXPECT_EQ(R.ReplaceInline(TEXT("a"), TEXT("aa")), 3);
	EXPECT_EQ(R, TEXT("aaaaaa"));
}

TEST(String, SplitAndParseIntoArray)
{
	FString Left, Right;
	// Splits at the first separator by default and at the last with FromEnd; the remaining
	// separator stays in its half.
	EXPECT_TRUE(FString(TEXT("key=value=more")).Split(TEXT("="), &Left, &Right));
	EXPECT_EQ(Left, TEXT("key"));
	EXPECT_EQ(Right, TEXT("value=more"));
	EXPECT_TRUE(FString(TEXT("key=value=more")).Split(TEXT("="), &Left, &Right, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
	EXPECT_EQ(Left, TEXT("key=value"));
	EXPECT_EQ(Right, TEXT("more"));
	EXPECT_FALSE(FString(TEXT("novalue")).Split(TEXT("="), &Left, &Right));

	TArray<FString> Parts;
	// With culling on, the gap between the commas and the one after the last comma are dropped.
	// Without it both are kept, giving four parts. A new call replaces the array's old contents.
	EXPECT_EQ(FString(TEXT("a,,b,")).ParseIntoArray(Parts, TEXT(","), true), 2);
	EXPECT_EQ(Parts, (TArray<FString>{ TEXT("a"), TEXT("b") }));
	EXPECT_EQ(FString(TEXT("a,,b,")).ParseIntoArray(Parts, TEXT(","), false), 4);
	EXPECT_EQ(Parts, (TArray<FString>{ TEXT("a"), TEXT(""), TEXT("b"), TEXT("") }));
	EXPECT_EQ(FString(TEXT("one::two")).ParseIntoArray(Parts, TEXT("::")), 2);
	EXPECT_EQ(FString(TEXT(" x  y\tz ")).ParseIntoArrayWS(Parts), 3);
	// "\r\n" is a single break; counted as two, it would put an empty string at index 1.
	EXPECT_EQ(FString(TEXT("l1\r\nl2\nl3")).ParseIntoArrayLines(Parts), 3);
	EXPECT_EQ(Parts[1], TEXT("l2"));
}

TEST(String, NumbersAndLex)
{
	EXPECT_EQ(FString::FromInt(-42), TEXT("-42"));
	const struct
	{
		double Value;
		const TCHAR* Expected;
	} Floats[] = { { 1.0, TEXT("1.0") }, { 0.5, TEXT("0.5") }, { -2.25, TEXT("-2.25") }, { 0.0, TEXT("0.0") }, { -0.0, TEXT("0.0") }, { 100.0, TEXT("100.0") }, { 1.125, TEXT("1.125") } };
	for (const auto& Row : Floats)
	{
		SCOPED_TRACE(Row.Expected);
		EXPECT_TRUE(FString::SanitizeFloat(Row.Value).Equals(Row.Expected)) << TCHAR_TO_UTF8(*FString::SanitizeFloat(Row.Value));
	}
	// The second argument is the least number of decimals to keep, so 0 allows "2" and 3 pads to
	// "2.500".
	EXPECT_EQ(FString::SanitizeFloat(2.0, 0), TEXT("2"));
	EXPECT_EQ(FString::SanitizeFloat(2.5, 3), TEXT("2.500"));

	const struct
	{
		const TCHAR* Text;
		bool bNumeric;
	} Numeric[] = { { TEXT("12"), true }, { TEXT("-1.5"), true }, { TEXT("+3"), true }, { TEXT(""), false }, { TEXT("1e5"), false }, { TEXT("1.2.3"), false }, { TEXT("-"), false }, { TEXT(" 1"), false } };
	for (const auto& Row : Numeric)
	{
		SCOPED_TRACE(Row.Text);
		EXPECT_EQ(FString(Row.Text).IsNumeric(), Row.bNumeric);
	}

	EXPECT_EQ(LexToString(7), TEXT("7"));
	EXPECT_EQ(LexToString(1.5f), TEXT("1.5"));
	EXPECT_EQ(LexToString(true), TEXT("true"));
	int32 I = 0;
	float F = 0.f;
	bool B = false;
	LexFromString(I, TEXT("-12"));
	LexFromString(F, TEXT("2.5"));
	LexFromString(B, TEXT("True"));
	EXPECT_EQ(I, -12);
	EXPECT_EQ(F, 2.5f);
	EXPECT_TRUE(B);
	// The strict parser rejects trailing text and keeps the old value, whereas Atoi in the next
	// test reads the leading number and ignores the rest.
	EXPECT_FALSE(LexTryParseString(I, TEXT("12abc")));
	EXPECT_EQ(I, -12);
}

TEST(CString, ParsingAndComparison)
{
	EXPECT_EQ(FCString::Atoi(TEXT("  -17xyz")), -17);
	// Too large a number stops at the limit instead of wrapping round.
	EXPECT_EQ(FCString::Atoi(TEXT("99999999999")), MAX_int32);
	EXPECT_EQ(FCString::Atoi64(TEXT("-9000000000")), -9000000000LL);
	EXPECT_FLOAT_EQ(FCString::Atof(TEXT("3.25")), 3.25f);
	TCHAR* End = nullptr;
	// Base 16 accepts the 0x prefix: 1*16 + 15 = 31. End is left on the first character not used,
	// the space.
	EXPECT_EQ(FCString::Strtoi(TEXT("0x1F rest"), &End, 16), 31);
	EXPECT_EQ(*End, TEXT(' '));
	// 7*64 + 7*8 + 7 = 511.
	EXPECT_EQ(FCString::Strtoi(TEXT("777"), nullptr, 8), 511);
	EXPECT_EQ(FCString::Stricmp(TEXT("abc"), TEXT("ABC")), 0);
	EXPECT_LT(FCString::Strcmp(TEXT("ABC"), TEXT("abc")), 0);
	EXPECT_EQ(FCString::Strnicmp(TEXT("abcdef"), TEXT("ABCxyz"), 3), 0);
	// The result points into the searched text, so it runs on to the end of that text.
	EXPECT_STREQ(FCString::Strstr(TEXT("haystack"), TEXT("st")), TEXT("stack"));
	EXPECT_EQ(FCString::Strlen(TEXT("four")), 4);
	EXPECT_TRUE(FChar::IsWhitespace(TEXT('\t')));
	EXPECT_TRUE(FChar::IsAlpha(TEXT('Q')));
	EXPECT_FALSE(FChar::IsDigit(TEXT('a')));
	EXPECT_EQ(FChar::ToUpper(TEXT('z')), TEXT('Z'));
	EXPECT_EQ(FChar::ToLower(TEXT('\u00C9')), TEXT('\u00E9'));
}

TEST(StringConversion, Utf8RoundTripsAndRepairsInvalidInput)
{
	const FString Original(TEXT("A\u00e9\u20ac\U0001F600"));
	const std::string Utf8 = Original.ToUtf8();
	EXPECT_EQ(Utf8, std::string("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"));
	EXPECT_TRUE(FString::FromUtf8(Utf8.c_str()).Equals(Original));
	EXPECT_TRUE(FString(UTF8_TO_TCHAR(Utf8.c_str())).Equals(Original));
	// The converted buffer is a temporary that lasts until the end of this statement, so it is
	// used in place and not stored.
	EXPECT_EQ(std::strcmp(TCHAR_TO_UTF8(*Original), Utf8.c_str()), 0);
	// The characters take 1 + 2 + 3 + 4 = 10 bytes.
	EXPECT_EQ(FTCHARToUTF8(*Original).Length(), 10);

	// Bad bytes become U+FFFD and decoding goes on. A sequence cut short gives one mark, and so
	// does an encoded surrogate, while the overlong pair gives one per byte. The "a\xFF" literal
	// is split because a following b would be read as another hex digit.
	const struct
	{
		std::string Bytes;
		const TCHAR* Expected;
	} Invalid[] = {
		{ std::string("a\xFF" "b"), TEXT("a\uFFFDb") },
		{ std::string("\xC3"), TEXT("\uFFFD") },
		{ std::string("\xE2\x82" "x"), TEXT("\uFFFDx") },
		{ std::string("\xC0\xAF"), TEXT("\uFFFD\uFFFD") },
		{ std::string("\xED\xA0\x80"), TEXT("\uFFFD") },
	};
	for (const auto& Row : Invalid)
	{
		SCOPED_TRACE(Row.Bytes);
		EXPECT_TRUE(FString::FromUtf8(Row.Bytes.data(), (int32)Row.Bytes.size()).Equals(Row.Expected));
	}
	const char WithNul[] = { 'a', '\0', 'b' };
	// The explicit length is obeyed, so the zero byte is kept as a character and does not end the
	// string.
	EXPECT_EQ(FString::FromUtf8(WithNul, 3).Len(), 3);
}
