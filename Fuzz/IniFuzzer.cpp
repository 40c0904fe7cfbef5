// Fuzz target: Core's INI parser (FConfigFile) and its typed getters on arbitrary bytes.
//
// Input: the bytes of an .ini file. A well-formed section is added after them: whatever came before, the
// parser must still read it, and every warning must name the file and a line that exists.
#include "FuzzSupport.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include <cwctype>
#include <vector>

namespace
{
	const TCHAR* const FileName = TEXT("Fuzz.ini");
	const char Trailer[] = "\n[FuzzTrailer]\nTrailerKey = \"kept\"\n";
	const TCHAR* const TrailerWide = TEXT("\n[FuzzTrailer]\nTrailerKey = \"kept\"\n");

	int32 CountLines(const FString& Text)
	{
		// Line breaks as the parser counts them: \n, \r, and \r\n as one.
		int32 Lines = 1;
		const std::wstring& S = Text.GetStdString();
		for (size_t i = 0; i < S.size(); ++i)
		{
			if (S[i] == '\r' && i + 1 < S.size() && S[i + 1] == '\n')
			{
				++i;
			}
			if (S[i] == '\n' || S[i] == '\r')
			{
				++Lines;
			}
		}
		return Lines;
	}

	// "Fuzz.ini:<line>: expected ..." with a line inside the text.
	void CheckWarning(const FString& Warning, int32 Lines)
	{
		const FString Prefix = FString(FileName) + TEXT(":");
		ZARN_FUZZ_CHECK(Warning.StartsWith(Prefix, ESearchCase::CaseSensitive), "a warning that doesn't name the file: %s", Warning.ToUtf8().c_str());
		const std::wstring& S = Warning.GetStdString();
		size_t i = size_t(Prefix.Len());
		int64_t Line = 0;
		while (i < S.size() && std::iswdigit(S[i]) && Line < (int64_t(1) << 40))
		{
			Line = Line * 10 + (S[i] - '0');
			++i;
		}
		ZARN_FUZZ_CHECK(Line >= 1 && Line <= Lines, "a warning with line %lld of %d: %s", (long long)Line, Lines, Warning.ToUtf8().c_str());
		ZARN_FUZZ_CHECK(Warning.Mid(int32(i)).StartsWith(TEXT(": expected "), ESearchCase::CaseSensitive), "a warning that doesn't say what was expected: %s",
			Warning.ToUtf8().c_str());
	}
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
	ZarnFuzz::SilenceLogEcho();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	if (Size > (1u << 20))
	{
		return 0;
	}
	// Decoded as the file reader decodes; a UTF-16 file would garble the trailer's bytes, so it is added
	// after decoding there.
	const bool bUtf16 = Size >= 2 && ((Data[0] == 0xFF && Data[1] == 0xFE) || (Data[0] == 0xFE && Data[1] == 0xFF));
	FString Text;
	if (bUtf16)
	{
		FFileHelper::BufferToString(Text, Data, int32(Size));
		Text += TrailerWide;
	}
	else
	{
		std::vector<uint8> Bytes(Data, Data + Size);
		Bytes.insert(Bytes.end(), Trailer, Trailer + sizeof(Trailer) - 1);
		FFileHelper::BufferToString(Text, Bytes.data(), int32(Bytes.size()));
		// Whatever the bytes before it, the decoder must not swallow the trailer.
		ZARN_FUZZ_CHECK(Text.EndsWith(TrailerWide, ESearchCase::CaseSensitive), "decoding swallowed the bytes after the input");
	}

	FConfigFile Config;
	Config.ProcessInputFileContents(Text, FileName);

	FString Kept;
	ZARN_FUZZ_CHECK(Config.GetString(TEXT("FuzzTrailer"), TEXT("TrailerKey"), Kept) && Kept == TEXT("kept"),
		"the well-formed section after the input was not read as written");
	const int32 Lines = CountLines(Text);
	for (const FString& Warning : Config.GetWarnings())
	{
		CheckWarning(Warning, Lines);
	}

	// Every value through every typed getter, as settings code reads them.
	TArray<FString> Sections;
	Config.GetSectionNames(Sections);
	for (const FString& Name : Sections)
	{
		ZARN_FUZZ_CHECK(!Name.IsEmpty() && Name.TrimStartAndEnd() == Name, "a section named '%s'", Name.ToUtf8().c_str());
		const FConfigSection* Section = Config.FindSection(Name);
		ZARN_FUZZ_CHECK(Section != nullptr, "section '%s' is listed but can't be found", Name.ToUtf8().c_str());
		for (const FConfigSection::FEntry& Entry : Section->GetEntries())
		{
			ZARN_FUZZ_CHECK(!Entry.Key.IsEmpty(), "an empty key in section '%s'", Name.ToUtf8().c_str());
			int32 Int = 0;
			float Float = 0.f;
			bool Bool = false;
			TArray<FString> Values;
			Config.GetInt(*Name, *Entry.Key, Int);
			Config.GetFloat(*Name, *Entry.Key, Float);
			Config.GetBool(*Name, *Entry.Key, Bool);
			ZARN_FUZZ_CHECK(Config.GetArray(*Name, *Entry.Key, Values) >= 1, "key '%s' is in section '%s' but has no values", Entry.Key.ToUtf8().c_str(),
				Name.ToUtf8().c_str());
		}
	}
	return 0;
}
