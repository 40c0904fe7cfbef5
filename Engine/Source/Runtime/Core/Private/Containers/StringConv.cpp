// UTF-8 encoding and decoding for the TCHAR (UTF-32) strings.
#include "Containers/StringConv.h"

namespace
{
	// Converts between UTF-8 bytes and strings holding one code point per TCHAR, appending to the
	// caller's string. Neither direction reports errors: whatever has no valid form becomes U+FFFD
	// and the conversion goes on. In both, a null Str appends nothing and a negative Len means
	// reading up to the terminating zero.
	constexpr uint32 ReplacementChar = 0xFFFD;

	void EncodeCodePoint(std::string& Out, uint32 C)
	{
		// Surrogates and values above 0x10FFFF have no UTF-8 form. A negative TCHAR becomes a huge
		// uint32 and is caught here as well.
		if (C >= 0x110000 || (C >= 0xD800 && C <= 0xDFFF))
		{
			C = ReplacementChar;
		}
		if (C < 0x80)
		{
			Out.push_back((char)C);
		}
		else if (C < 0x800)
		{
			// U+00E9 becomes C3 A9: the upper bits go into the lead byte, the low six into the
			// continuation byte.
			Out.push_back((char)(0xC0 | (C >> 6)));
			Out.push_back((char)(0x80 | (C & 0x3F)));
		}
		else if (C < 0x10000)
		{
			Out.push_back((char)(0xE0 | (C >> 12)));
			Out.push_back((char)(0x80 | ((C >> 6) & 0x3F)));
			Out.push_back((char)(0x80 | (C & 0x3F)));
		}
		else
		{
			Out.push_back((char)(0xF0 | (C >> 18)));
			Out.push_back((char)(0x80 | ((C >> 12) & 0x3F)));
			Out.push_back((char)(0x80 | ((C >> 6) & 0x3F)));
			Out.push_back((char)(0x80 | (C & 0x3F)));
		}
	}
}

void UE::Core::AppendUtf8(std::string& Out, const TCHAR* Str, int32 Len)
{
	if (!Str)
	{
		return;
	}
	for (int32 Index = 0; Len < 0 ? Str[Index] != 0 : Index < Len; ++Index)
	{
		EncodeCodePoint(Out, (uint32)Str[Index]);
	}
}

void UE::Core::AppendUtf8Decoded(std::wstring& Out, const ANSICHAR* Str, int32 Len)
{
	if (!Str)
	{
		return;
	}
	const uint8* Bytes = reinterpret_cast<const uint8*>(Str);
	size_t Size = 0;
	if (Len < 0)
	{
		while (Bytes[Size])
		{
			++Size;
		}
	}
	else
	{
		Size = (size_t)Len;
	}
	size_t Index = 0;
	while (Index < Size)
	{
		const uint8 Lead = Bytes[Index];
		if (Lead < 0x80)
		{
			Out.push_back((TCHAR)Lead);
			++Index;
			continue;
		}
		int32 Extra;
		uint32 Code;
		uint32 Min;
		// Min is the smallest code point that needs this length, used to reject overlong forms: E0
		// 80 80 decodes to 0, below 0x800.
		if (Lead >= 0xC2 && Lead <= 0xDF) { Extra = 1; Code = Lead & 0x1F; Min = 0x80; }
		else if (Lead >= 0xE0 && Lead <= 0xEF) { Extra = 2; Code = Lead & 0x0F; Min = 0x800; }
		else if (Lead >= 0xF0 && Lead <= 0xF4) { Extra = 3; Code = Lead & 0x07; Min = 0x10000; }
		else
		{
			Out.push_back((TCHAR)ReplacementChar);
			++Index;
			continue;
		}
		size_t Cursor = Index + 1;
		bool bValid = true;
		for (int32 I = 0; I < Extra; ++I, ++Cursor)
		{
			if (Cursor >= Size || (Bytes[Cursor] & 0xC0) != 0x80)
			{
				bValid = false;
				break;
			}
			Code = (Code << 6) | (Bytes[Cursor] & 0x3F);
		}
		if (!bValid || Code < Min || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
		{
			// Resynchronise on the next byte that could start a sequence.
			Out.push_back((TCHAR)ReplacementChar);
			// After a broken sequence Cursor is on the offending byte, which is decoded afresh: E2
			// 82 41 gives U+FFFD, then 'A'. A complete but invalid sequence is skipped whole.
			Index = bValid ? Cursor : (Cursor > Index + 1 ? Cursor : Index + 1);
			continue;
		}
		Out.push_back((TCHAR)Code);
		Index = Cursor;
	}
}
