// Stage 1: turns header text into tokens, dropping comments and preprocessor lines but keeping #includes.
#include "Tokenizer.h"

#include "Diagnostics.h"

#include <cctype>

namespace HeaderTool
{
namespace
{
// Scans header text once from front to back, collecting tokens and #include paths into one
// FTokenizedFile. Tokenize builds an FLexer over the caller's strings, and Run picks a reader by
// the character at Pos. The readers share Pos and Line: each starts at Pos, leaves it just past
// what it consumed and counts the newlines it swallows. Malformed comments, literals or includes
// end the scan with FCompileError.
bool IsIdentStart(char C) { return std::isalpha(static_cast<unsigned char>(C)) || C == '_'; }
// The cast matters because the <cctype> functions are undefined for negative values, which a plain
// char holding a non-ASCII byte can have.
bool IsIdentChar(char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_'; }
bool IsDigit(char C) { return std::isdigit(static_cast<unsigned char>(C)) != 0; }

class FLexer
{
public:
	FLexer(const std::string& InSource, const std::string& InPath) : Src(InSource), Path(InPath) {}

	FTokenizedFile Run()
	{
		FTokenizedFile Out;
		// Only a token or a newline changes this flag, so an indented '#' or one after a block
		// comment still opens a directive, while a '#' after a token becomes punctuation.
		bool AtLineStart = true;
		while (Pos < Src.size())
		{
			const char C = Src[Pos];
			if (C == '\n')
			{
				++Line;
				++Pos;
				AtLineStart = true;
				continue;
			}
			if (C == ' ' || C == '\t' || C == '\r' || C == '\f' || C == '\v')
			{
				++Pos;
				continue;
			}
			if (C == '/' && Peek(1) == '/')
			{
				SkipLineComment();
				continue;
			}
			if (C == '/' && Peek(1) == '*')
			{
				SkipBlockComment();
				continue;
			}
			if (C == '#' && AtLineStart)
			{
				ReadDirective(Out);
				continue;
			}
			AtLineStart = false;
			// Has to come before the identifier test, or u8"x" would split into the identifier u8
			// and a separate string.
			if (IsStringStart())
			{
				Out.Tokens.push_back(ReadString());
				continue;
			}
			if (IsIdentStart(C))
			{
				const size_t Start = Pos;
				while (Pos < Src.size() && IsIdentChar(Src[Pos]))
				{
					++Pos;
				}
				Out.Tokens.push_back({ETokenKind::Identifier, Src.substr(Start, Pos - Start), Line});
				continue;
			}
			// ".5" starts a number, but a '.' with no digit after it falls through to punctuation.
			if (IsDigit(C) || (C == '.' && IsDigit(Peek(1))))
			{
				Out.Tokens.push_back(ReadNumber());
				continue;
			}
			if (C == ':' && Peek(1) == ':')
			{
				Out.Tokens.push_back({ETokenKind::Punct, "::", Line});
				Pos += 2;
				continue;
			}
			Out.Tokens.push_back({ETokenKind::Punct, std::string(1, C), Line});
			++Pos;
		}
		Out.Tokens.push_back({ETokenKind::End, "", Line});
		return Out;
	}

private:
	// Both members are references, so the caller's strings must outlive the lexer.
	const std::string& Src;
	const std::string& Path;
	size_t Pos = 0;
	int Line = 1;

	// Yields '\0' past the end, which lets callers look ahead without a bounds check.
	char Peek(size_t Offset) const { return Pos + Offset < Src.size() ? Src[Pos + Offset] : '\0'; }

	void SkipLineComment()
	{
		// The newline stays unread so that the caller's loop counts the line and ends a directive
		// there.
		while (Pos < Src.size() && Src[Pos] != '\n')
		{
			++Pos;
		}
	}

	void SkipBlockComment()
	{
		// Kept because Line moves on during the scan, and the error should name the line where the
		// comment opens.
		const int StartLine = Line;
		Pos += 2;
		while (Pos < Src.size() && !(Src[Pos] == '*' && Peek(1) == '/'))
		{
			if (Src[Pos] == '\n')
			{
				++Line;
			}
			++Pos;
		}
		if (Pos >= Src.size())
		{
			throw FCompileError(Path, StartLine, "unterminated /* comment");
		}
		Pos += 2;
	}

	// Prefixes: L, u, U, u8, R and their combinations, directly followed by a quote.
	bool IsStringStart() const
	{
		size_t P = Pos;
		// Three characters is the length of the longest prefix, u8R. An identifier such as Run
		// stops at 'n', which is no quote, and so is not a string.
		while (P < Src.size() && (Src[P] == 'L' || Src[P] == 'u' || Src[P] == 'U' || Src[P] == '8' || Src[P] == 'R') && P - Pos < 3)
		{
			++P;
		}
		if (P >= Src.size() || (Src[P] != '"' && Src[P] != '\''))
		{
			return false;
		}
		// "u8" alone is the only prefix allowed to contain a digit, and only after 'u'.
		const std::string Prefix = Src.substr(Pos, P - Pos);
		return Prefix.empty() || Prefix == "L" || Prefix == "u" || Prefix == "U" || Prefix == "u8" || Prefix == "R" ||
			Prefix == "LR" || Prefix == "uR" || Prefix == "UR" || Prefix == "u8R";
	}

	FToken ReadString()
	{
		const int StartLine = Line;
		const size_t Start = Pos;
		bool Raw = false;
		// Needs no bounds check because IsStringStart has already found a quote after the prefix.
		while (Src[Pos] != '"' && Src[Pos] != '\'')
		{
			Raw = Raw || Src[Pos] == 'R';
			++Pos;
		}
		const char Quote = Src[Pos];
		if (Raw && Quote == '"')
		{
			const size_t Open = Src.find('(', Pos);
			if (Open == std::string::npos)
			{
				throw FCompileError(Path, StartLine, "malformed raw string literal");
			}
			// For R"x(a)x" the delimiter is x, so Close is )x" and quotes or backslashes in the
			// body do not end the literal.
			const std::string Close = ")" + Src.substr(Pos + 1, Open - Pos - 1) + "\"";
			const size_t End = Src.find(Close, Open);
			if (End == std::string::npos)
			{
				throw FCompileError(Path, StartLine, "unterminated raw string literal");
			}
			// A raw literal may span lines, so its newlines are added to Line here, while the
			// token keeps StartLine.
			for (size_t I = Pos; I < End; ++I)
			{
				Line += Src[I] == '\n' ? 1 : 0;
			}
			Pos = End + Close.size();
			return {ETokenKind::String, Src.substr(Start, Pos - Start), StartLine};
		}
		++Pos;
		while (Pos < Src.size() && Src[Pos] != Quote)
		{
			if (Src[Pos] == '\n')
			{
				throw FCompileError(Path, StartLine, Quote == '"' ? "unterminated string literal" : "unterminated character literal");
			}
			// A backslash takes the next character with it, so \" does not close the literal. The
			// jump can pass the end of the text, hence the >= test after the loop.
			Pos += Src[Pos] == '\\' ? 2 : 1;
		}
		if (Pos >= Src.size())
		{
			throw FCompileError(Path, StartLine, Quote == '"' ? "unterminated string literal" : "unterminated character literal");
		}
		++Pos;
		return {Quote == '"' ? ETokenKind::String : ETokenKind::Char, Src.substr(Start, Pos - Start), StartLine};
	}

	FToken ReadNumber()
	{
		const size_t Start = Pos;
		while (Pos < Src.size())
		{
			const char C = Src[Pos];
			if ((C == '+' || C == '-') && Pos > Start)
			{
				const char Prev = static_cast<char>(std::tolower(static_cast<unsigned char>(Src[Pos - 1])));
				const bool Hex = Src.size() > Start + 1 && (Src[Start + 1] == 'x' || Src[Start + 1] == 'X');
				// A sign belongs to the number only after an exponent letter. 1e-5 and 0x1p-3 are
				// one token each, but 0x1E+2 gives 0x1E, + and 2 because there E is a hex digit.
				if ((Prev == 'e' && !Hex) || Prev == 'p')
				{
					++Pos;
					continue;
				}
				break;
			}
			// Accepts suffixes and digit separators too; otherwise the quote in 1'000 would be
			// read as the start of a character literal.
			if (IsIdentChar(C) || C == '.' || C == '\'')
			{
				++Pos;
				continue;
			}
			break;
		}
		return {ETokenKind::Number, Src.substr(Start, Pos - Start), Line};
	}

	// A directive runs to the end of the line, continued by a trailing backslash; comments inside it
	// end or pause it like anywhere else.
	void ReadDirective(FTokenizedFile& Out)
	{
		const int StartLine = Line;
		std::string Text;
		++Pos;
		while (Pos < Src.size() && Src[Pos] != '\n')
		{
			if (Src[Pos] == '\\' && (Peek(1) == '\n' || (Peek(1) == '\r' && Peek(2) == '\n')))
			{
				// Steps over the newline itself, so Line must be raised here. The space keeps
				// words on both sides apart.
				Pos += Peek(1) == '\r' ? 3 : 2;
				++Line;
				Text += ' ';
				continue;
			}
			if (Src[Pos] == '/' && Peek(1) == '/')
			{
				SkipLineComment();
				break;
			}
			if (Src[Pos] == '/' && Peek(1) == '*')
			{
				SkipBlockComment();
				Text += ' ';
				continue;
			}
			Text += Src[Pos++];
		}
		size_t I = 0;
		auto SkipSpace = [&] {
			while (I < Text.size() && (Text[I] == ' ' || Text[I] == '\t' || Text[I] == '\r'))
			{
				++I;
			}
		};
		SkipSpace();
		if (Text.compare(I, 7, "include") != 0)
		{
			return;
		}
		I += 7;
		SkipSpace();
		// Other directives have already returned; an include whose operand is a macro name is
		// dropped here without an error.
		if (I >= Text.size() || (Text[I] != '"' && Text[I] != '<'))
		{
			return;
		}
		const char Close = Text[I] == '"' ? '"' : '>';
		const size_t End = Text.find(Close, I + 1);
		if (End == std::string::npos)
		{
			throw FCompileError(Path, StartLine, "malformed #include: expected a closing " + std::string(1, Close));
		}
		Out.Includes.push_back({Text.substr(I + 1, End - I - 1), StartLine});
	}
};
} // namespace

FTokenizedFile Tokenize(const std::string& Source, const std::string& Path)
{
	return FLexer(Source, Path).Run();
}
} // namespace HeaderTool
