// Stage 4: the three outputs of a module, as text; the driver decides where they go.
#pragma once

#include "Records.h"
#include "Resolver.h"

#include <string>

namespace HeaderTool
{
// <Inc>/<BaseName>.generated.h of one header.
std::string EmitGeneratedHeader(const FModuleRecord& Module, const FHeaderRecord& Header);

// <Module>.gen.cpp: the package and every struct and class of the module, in header order.
std::string EmitGenCpp(const FModuleRecord& Module, const FTypeRegistry& Registry);

// <Module>.reflection.json: the resolved records, flags written as names.
std::string EmitReflectionJson(const FModuleRecord& Module);

// Reads what EmitReflectionJson wrote for a dependency. Throws FCompileError naming Path.
FDependencyRecord ReadReflectionJson(const std::string& Text, const std::string& Path);
} // namespace HeaderTool
