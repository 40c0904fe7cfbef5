// Readable gtest output for Core types (found by argument-dependent lookup).
#pragma once

#include "Containers/UnrealString.h"
#include "Containers/StringConv.h"
#include "UObject/NameTypes.h"
#include <ostream>

inline void PrintTo(const FString& Value, std::ostream* Out)
{
	*Out << '"' << Value.ToUtf8() << '"';
}

inline void PrintTo(const FName& Value, std::ostream* Out)
{
	*Out << "FName(" << Value.ToString().ToUtf8() << ')';
}
