// Stage 3: knows every reflected type this module can see and computes the flags of every record.
#pragma once

#include "Records.h"

#include <map>
#include <string>
#include <vector>

namespace HeaderTool
{
struct FKnownClass
{
	std::string Name;
	std::string Module;
	std::string ApiMacro;
	std::string Super; // empty for UObject
	bool bDefaultToInstanced = false; // declared with the specifier itself; ancestors are walked separately
};

struct FKnownStruct
{
	std::string Name;
	std::string Module;
	std::string ApiMacro;
};

// What a dependency module's reflection.json tells about it.
struct FDependencyRecord
{
	std::string Module;
	std::string ApiMacro;
	std::vector<FKnownClass> Classes;
	std::vector<FKnownStruct> Structs;
};

class FTypeRegistry
{
public:
	// CoreUObject's intrinsic classes and math structs, the dependencies, then the module itself (which
	// wins over both). Throws FCompileError when the module declares a type twice.
	FTypeRegistry(const FModuleRecord& Module, const std::vector<FDependencyRecord>& Dependencies);

	const FKnownClass* FindClass(const std::string& Name) const;
	const FKnownStruct* FindStruct(const std::string& Name) const;
	// The class or one of its ancestors is declared DefaultToInstanced.
	bool IsDefaultToInstanced(const std::string& ClassName) const;

private:
	std::map<std::string, FKnownClass> Classes;
	std::map<std::string, FKnownStruct> Structs;
};

// Checks every type reference and fills the Flags fields. Throws FCompileError at the first problem.
void ResolveModule(FModuleRecord& Module, const FTypeRegistry& Registry);
} // namespace HeaderTool
