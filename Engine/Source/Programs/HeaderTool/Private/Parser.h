// Stage 2: reads the annotated declarations of one header into records; types are checked for shape only.
#pragma once

#include "Records.h"
#include "Tokenizer.h"

namespace HeaderTool
{
// Fills Header.Structs/Classes/Order/bIncludesGenerated. Header.Path and BaseName must be set.
// Throws FCompileError at the first problem.
void ParseHeader(const FTokenizedFile& File, FHeaderRecord& Header);

// Parses a type written in C++ ("const TArray<class AFoo*>&"); used for properties and parameters.
FTypeDesc ParseType(const std::vector<FToken>& Tokens, const std::string& Path, int Line);
} // namespace HeaderTool
