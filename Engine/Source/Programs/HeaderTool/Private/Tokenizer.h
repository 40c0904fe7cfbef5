// Stage 1: turns header text into tokens, dropping comments and preprocessor lines but keeping #includes.
#pragma once

#include <string>
#include <vector>

namespace HeaderTool
{
enum class ETokenKind
{
	Identifier,
	Number,
	String,
	Char,
	Punct,
	End,
};

struct FToken
{
	ETokenKind Kind = ETokenKind::End;
	std::string Text; // string literals keep their quotes
	int Line = 0;

	bool Is(const char* P) const { return Kind == ETokenKind::Punct && Text == P; }
	bool IsIdent(const char* Id) const { return Kind == ETokenKind::Identifier && Text == Id; }
};

struct FIncludeDirective
{
	std::string Path;
	int Line = 0;
};

struct FTokenizedFile
{
	std::vector<FToken> Tokens; // always ends with one End token
	std::vector<FIncludeDirective> Includes;
};

// Punctuation comes out one character per token except "::", so "TArray<TSubclassOf<A>>" needs no
// special case for ">>". Throws FCompileError for an unterminated comment or literal.
FTokenizedFile Tokenize(const std::string& Source, const std::string& Path);
} // namespace HeaderTool
