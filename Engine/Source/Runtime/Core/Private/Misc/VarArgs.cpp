// The printf-style formatter behind FString::Printf: parses each conversion and renders the captured
// argument, delegating numbers to snprintf so rounding and flags behave as in C.
#include "Misc/VarArgs.h"
#include "Containers/StringConv.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
	using UE::Core::Private::FFormatArg;
	// Both the enum and its owner get short local names, so the switches below read as EKind::SInt
	// rather than a fully qualified path.
	typedef FFormatArg::EKind EKind;

	// Ceiling of 1048576 for a width or precision taken from an argument. Digits written in the
	// format stop accumulating once they reach it, so their int32 cannot overflow.
	constexpr int32 MaxWidth = 1 << 20;

	// '0' counts as a flag only because flags are read before the width: in "%05d" the zero lands
	// in Flags and 5 becomes the width.
	bool IsFlag(TCHAR C) { return C == '-' || C == '+' || C == ' ' || C == '#' || C == '0'; }

	// Directive must match the promoted types of Values exactly, since snprintf cannot check them.
	// The callers guarantee this by rebuilding the directive with their own length modifier
	// instead of passing on the one in the format.
	template <typename... T>
	void AppendSnprintf(std::wstring& Out, const char* Directive, T... Values)
	{
		char Stack[128];
		// snprintf returns the full length without the terminator, even when the buffer was too
		// small. One call therefore both formats short results and measures long ones.
		const int Needed = std::snprintf(Stack, sizeof(Stack), Directive, Values...);
		// A negative result is an encoding or format error; nothing is appended and the rest of
		// the format still runs.
		if (Needed < 0)
		{
			return;
		}
		// Strictly less, because the terminator needs a byte too: 127 characters fit in the 128
		// bytes, 128 do not.
		if ((size_t)Needed < sizeof(Stack))
		{
			for (int I = 0; I < Needed; ++I)
			{
				// Going through uint8 keeps a byte above 127 from being sign-extended into a huge
				// wide character.
				Out.push_back((TCHAR)(uint8)Stack[I]);
			}
			return;
		}
		// The extra byte holds the terminator that the second snprintf writes; the loop below
		// stops before it.
		std::string Heap((size_t)Needed + 1, '\0');
		std::snprintf(Heap.data(), Heap.size(), Directive, Values...);
		for (int I = 0; I < Needed; ++I)
		{
			Out.push_back((TCHAR)(uint8)Heap[(size_t)I]);
		}
	}

	// Pads wide text with spaces for the conversions that do not hand their width to snprintf.
	// Width 5 with "abc" adds two spaces; a Width of -1, meaning none was given, or one shorter
	// than the text adds nothing and never cuts.
	void AppendPadded(std::wstring& Out, const std::wstring& Text, int32 Width, bool bLeftAlign)
	{
		const int32 Pad = Width > (int32)Text.size() ? Width - (int32)Text.size() : 0;
		if (!bLeftAlign)
		{
			Out.append((size_t)Pad, L' ');
		}
		Out.append(Text);
		if (bLeftAlign)
		{
			Out.append((size_t)Pad, L' ');
		}
	}

	// Reads any argument as a signed integer, so a mismatched conversion gives a defined value
	// instead of misreading memory. It also supplies '*' widths and precisions.
	int64 AsSigned(const FFormatArg& Arg)
	{
		switch (Arg.Kind)
		{
		case EKind::SInt: return Arg.I;
		// A 32-bit unsigned value is reinterpreted at its own size first: 0xFFFFFFFF prints as -1
		// under %d, as it would in C, and not as 4294967295.
		case EKind::UInt: return Arg.Size <= 4 ? (int64)(int32)(uint32)Arg.U : (int64)Arg.U;
		// Converting an out-of-range double to an integer is undefined in C++, so NaN, infinities
		// and magnitudes from 9.2e18 up, just under 2^63, become 0.
		case EKind::Float: return std::isfinite(Arg.D) && std::fabs(Arg.D) < 9.2e18 ? (int64)Arg.D : 0;
		default: return (int64)(UPTRINT)Arg.P;
		}
	}

	// Counterpart of AsSigned for %u, %o, %x and %X, and for %p given a number.
	uint64 AsUnsigned(const FFormatArg& Arg)
	{
		switch (Arg.Kind)
		{
		// Narrowing to 32 bits before widening stops sign extension: an int of -1 prints as
		// ffffffff under %x, not as sixteen f digits.
		case EKind::SInt: return Arg.Size <= 4 ? (uint64)(uint32)(int32)Arg.I : (uint64)Arg.I;
		case EKind::UInt: return Arg.U;
		// The upper limit lies just below 2^64; negative, too large and non-finite values give 0.
		case EKind::Float: return std::isfinite(Arg.D) && Arg.D >= 0 && Arg.D < 1.8e19 ? (uint64)Arg.D : 0;
		default: return (uint64)(UPTRINT)Arg.P;
		}
	}

	// Integers are converted by value, so %f with the int 3 prints 3.000000. Pointers and strings
	// have no numeric reading here and give 0.
	double AsDouble(const FFormatArg& Arg)
	{
		switch (Arg.Kind)
		{
		case EKind::SInt: return (double)Arg.I;
		case EKind::UInt: return (double)Arg.U;
		case EKind::Float: return Arg.D;
		default: return 0.0;
		}
	}
}

// Walks the format once, copying plain text and handling each directive in the order C defines:
// flags, width, precision, length modifiers, conversion letter. Arguments are consumed strictly
// left to right, with '*' taking its own before the value it applies to. A directive that cannot
// be honoured is echoed as written, and surplus arguments are ignored.
std::wstring UE::Core::Private::FormatWithArgs(const TCHAR* Fmt, const FFormatArg* Args, int32 NumArgs)
{
	std::wstring Out;
	if (!Fmt)
	{
		return Out;
	}
	int32 NextArg = 0;
	// Hands out the next argument and advances. When none is left it returns false and leaves
	// Result untouched, which is what bounds every read of Args.
	auto TakeArg = [&](const FFormatArg*& Result) -> bool
	{
		if (NextArg >= NumArgs)
		{
			return false;
		}
		Result = &Args[NextArg++];
		return true;
	};

	const TCHAR* P = Fmt;
	while (*P)
	{
		if (*P != '%')
		{
			Out.push_back(*P++);
			continue;
		}
		// Remembers the position of the '%' so the raw directive can be echoed later.
		const TCHAR* DirectiveStart = P++;
		if (*P == '%')
		{
			Out.push_back('%');
			++P;
			continue;
		}

		std::string Flags;
		while (IsFlag(*P))
		{
			Flags.push_back((char)*P++);
		}
		bool bMissingArg = false;
		int32 Width = -1;
		// A '*' width uses up an argument even if the directive is later rejected as unknown.
		if (*P == '*')
		{
			++P;
			const FFormatArg* WidthArg = nullptr;
			if (TakeArg(WidthArg))
			{
				int64 W = AsSigned(*WidthArg);
				if (W < 0)
				{
					// As in C, a negative '*' width means left alignment: -5 turns "%*d" into the
					// flag '-' and width 5.
					Flags.push_back('-');
					W = -W;
				}
				Width = (int32)(W > MaxWidth ? MaxWidth : W);
			}
			else
			{
				// Parsing goes on to the conversion letter so that the whole directive can be
				// echoed, not just its start.
				bMissingArg = true;
			}
		}
		else
		{
			while (*P >= '0' && *P <= '9')
			{
				// The first digit turns "no width" (-1) into 0 before accumulating.
				Width = (Width < 0 ? 0 : Width);
				if (Width < MaxWidth)
				{
					// The check before multiplying bounds the result: the largest value that still
					// grows is 1048575, giving at most 10485759, which fits an int32.
					Width = Width * 10 + (*P - '0');
				}
				++P;
			}
		}
		int32 Precision = -1;
		if (*P == '.')
		{
			++P;
			// A point without digits means precision 0, so "%.f" prints 2.7 as 3.
			Precision = 0;
			if (*P == '*')
			{
				++P;
				const FFormatArg* PrecArg = nullptr;
				if (TakeArg(PrecArg))
				{
					const int64 Pr = AsSigned(*PrecArg);
					// A negative '*' precision counts as no precision at all, which is the C rule.
					Precision = Pr < 0 ? -1 : (int32)(Pr > MaxWidth ? MaxWidth : Pr);
				}
				else
				{
					bMissingArg = true;
				}
			}
			else
			{
				while (*P >= '0' && *P <= '9')
				{
					if (Precision < MaxWidth)
					{
						Precision = Precision * 10 + (*P - '0');
					}
					++P;
				}
			}
		}
		int32 IntBits = 0; // 8/16 when an h/hh modifier truncates
		// Length modifiers are accepted in any number and then dropped, because the captured
		// argument knows its own kind and size; only h and hh leave a mark in IntBits. The
		// lookahead for I64 and I32 stops at the first mismatch, so it never reads past the
		// terminator.
		for (;;)
		{
			if (*P == 'h') { IntBits = IntBits == 16 ? 8 : 16; ++P; }
			else if (*P == 'l' || *P == 'L' || *P == 'z' || *P == 'j' || *P == 't' || *P == 'q') { ++P; }
			else if (*P == 'I' && P[1] == '6' && P[2] == '4') { P += 3; }
			else if (*P == 'I' && P[1] == '3' && P[2] == '2') { P += 3; }
			else { break; }
		}
		const TCHAR Conv = *P;
		if (!Conv)
		{
			// The format ended inside a directive: "50%-5" keeps its trailing "%-5" literally.
			Out.append(DirectiveStart);
			break;
		}
		++P;

		const FFormatArg* Arg = nullptr;
		// This list and the switch below must stay in step. A letter added only here would consume
		// an argument and print nothing.
		const bool bKnown = std::wstring_view(L"diuoxXcsSpfFeEgGaA").find(Conv) != std::wstring_view::npos;
		// TakeArg comes last, so an unknown letter does not use up a value and later directives
		// still meet their own arguments.
		if (!bKnown || bMissingArg || !TakeArg(Arg))
		{
			// Unknown conversion or no argument left: keep the text as written.
			Out.append(DirectiveStart, (size_t)(P - DirectiveStart));
			continue;
		}

		// A fresh narrow directive is built from the parsed pieces. "%-8.3hd" becomes "%-8.3lld",
		// matching the 64-bit value that is actually passed.
		std::string Directive = "%" + Flags;
		if (Width >= 0)
		{
			Directive += std::to_string(Width);
		}
		if (Precision >= 0)
		{
			Directive += '.';
			Directive += std::to_string(Precision);
		}
		const bool bLeftAlign = Flags.find('-') != std::string::npos;

		switch (Conv)
		{
		case 'd':
		case 'i':
		{
			int64 Value = AsSigned(*Arg);
			// Truncation happens here since the directive always says ll: %hd with 65535 prints
			// -1.
			if (IntBits == 16) { Value = (int16)Value; }
			else if (IntBits == 8) { Value = (int8)Value; }
			AppendSnprintf(Out, (Directive + "lld").c_str(), (long long)Value);
			break;
		}
		case 'u':
		case 'o':
		case 'x':
		case 'X':
		{
			uint64 Value = AsUnsigned(*Arg);
			// The unsigned case wraps the same way: %hhu with 300 prints 44.
			if (IntBits == 16) { Value = (uint16)Value; }
			else if (IntBits == 8) { Value = (uint8)Value; }
			AppendSnprintf(Out, (Directive + "ll" + (char)Conv).c_str(), (unsigned long long)Value);
			break;
		}
		case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
			AppendSnprintf(Out, (Directive + (char)Conv).c_str(), AsDouble(*Arg));
			break;
		case 'c':
		{
			// An argument that is neither a signed nor an unsigned integer prints as '?'.
			const TCHAR Char = (Arg->Kind == EKind::SInt || Arg->Kind == EKind::UInt) ? (TCHAR)Arg->U : L'?';
			AppendPadded(Out, std::wstring(1, Char), Width, bLeftAlign);
			break;
		}
		case 's':
		case 'S':
		{
			// Strings are widened and padded here rather than by snprintf, so width and precision
			// count TCHARs and not UTF-8 bytes.
			std::wstring Text;
			if (Arg->Kind == EKind::WideString)
			{
				// The whole string is copied before any precision is applied, so a wide argument
				// must be null-terminated even under "%.3s".
				Text = Arg->W ? Arg->W : L"(null)";
			}
			else if (Arg->Kind == EKind::AnsiString)
			{
				if (Arg->A) { UE::Core::AppendUtf8Decoded(Text, Arg->A); }
				else { Text = L"(null)"; }
			}
			else if (Arg->Kind == EKind::Pointer && Arg->P == nullptr)
			{
				// Covers a null pointer captured without a string type; a non-null one is never
				// read as text.
				Text = L"(null)";
			}
			else
			{
				Text = L"(not a string)";
			}
			if (Precision >= 0 && (size_t)Precision < Text.size())
			{
				// "%.3s" with "hello" leaves "hel", and the padding is then computed from the
				// shortened text.
				Text.resize((size_t)Precision);
			}
			AppendPadded(Out, Text, Width, bLeftAlign);
			break;
		}
		case 'p':
		{
			std::wstring Text;
			const UPTRINT Value = Arg->Kind == EKind::Pointer || Arg->Kind == EKind::WideString || Arg->Kind == EKind::AnsiString
				? (UPTRINT)Arg->P : (UPTRINT)AsUnsigned(*Arg);
			// Formatted into a temporary first so the width covers the "0x" prefix as well. The
			// output is the same on every platform, unlike C's own %p, and null gives 0x0.
			AppendSnprintf(Text, "0x%llx", (unsigned long long)Value);
			AppendPadded(Out, Text, Width, bLeftAlign);
			break;
		}
		default:
			break;
		}
	}
	return Out;
}
