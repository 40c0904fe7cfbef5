// The plain records the parser fills and the resolver completes with flags; the emitters only read them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace HeaderTool
{
enum class EAccess
{
	Public,
	Protected,
	Private,
};

enum class ETypeKind
{
	Bool,
	Byte,
	Int,
	Int64,
	UInt32,
	UInt64,
	Float,
	Double,
	Str,
	Name,
	Object,     // UFoo*
	Class,      // TSubclassOf<AFoo> or UClass*
	WeakObject, // TWeakObjectPtr<AFoo>
	Struct,     // FFoo
	Array,      // TArray<T>
};

struct FTypeDesc
{
	ETypeKind Kind = ETypeKind::Int;
	// Object/WeakObject: the class; Class: the meta class; Struct: the struct. Empty otherwise.
	std::string TypeName;
	bool bSubclassOf = false; // Class written as TSubclassOf<> rather than UClass*
	bool bConst = false;
	bool bRef = false;
	std::vector<FTypeDesc> Inner; // exactly one element for arrays

	// The C++ value type: no const, no reference ("TArray<AChunk*>", "TSubclassOf<APickUp>").
	std::string CppType() const;
	bool IsArray() const { return Kind == ETypeKind::Array; }
};

using FMetaData = std::vector<std::pair<std::string, std::string>>;

struct FSpecifier
{
	std::string Name;  // canonical spelling
	std::string Value; // unquoted; a parenthesised list is joined with ","
	bool bHasValue = false;
};

struct FPropertyRecord
{
	std::string Name;
	FTypeDesc Type;
	int Line = 0;
	EAccess Access = EAccess::Public;
	std::vector<FSpecifier> Specifiers;
	FMetaData Meta;
	bool bUParamRef = false; // parameters only: UPARAM(ref)

	// Filled by the resolver.
	uint64_t Flags = 0;
	uint64_t InnerFlags = 0;
};

struct FFunctionRecord
{
	std::string Name;
	int Line = 0;
	EAccess Access = EAccess::Public;
	std::vector<FSpecifier> Specifiers;
	FMetaData Meta;
	bool bStatic = false;
	bool bVirtual = false;
	bool bConst = false;
	bool bHasReturn = false;
	FTypeDesc ReturnType;
	std::vector<FPropertyRecord> Params; // the return value is not in here

	// Filled by the resolver.
	uint32_t Flags = 0;
	uint64_t ReturnFlags = 0;
	uint64_t ReturnInnerFlags = 0;
};

struct FStructRecord
{
	std::string Name;
	std::string Super; // empty when none
	int Line = 0;
	int GeneratedBodyLine = 0;
	std::vector<FSpecifier> Specifiers;
	FMetaData Meta;
	std::vector<FPropertyRecord> Properties;
};

struct FClassRecord
{
	std::string Name;
	std::string Super;
	std::string ApiMacro; // empty when the class is declared without one
	int Line = 0;
	int GeneratedBodyLine = 0;
	std::vector<FSpecifier> Specifiers;
	FMetaData Meta;
	std::vector<FPropertyRecord> Properties;
	std::vector<FFunctionRecord> Functions;
	bool bObjectInitializerConstructor = false;

	// Filled by the resolver.
	uint32_t Flags = 0;
	uint32_t ClearFlags = 0;
	std::string ConfigName; // empty: inherited
	std::string Within = "UObject";
};

enum class EDeclKind
{
	Struct,
	Class,
};

struct FHeaderRecord
{
	std::string Path;         // as given on the command line
	std::string RelativePath; // to --root, with '/' separators
	std::string IncludePath;  // what gen.cpp writes in #include "..."
	std::string BaseName;     // file name without extension
	bool bIncludesGenerated = false;
	std::vector<FStructRecord> Structs;
	std::vector<FClassRecord> Classes;
	std::vector<std::pair<EDeclKind, size_t>> Order; // declaration order across both lists

	bool HasReflectedTypes() const { return !Structs.empty() || !Classes.empty(); }
};

struct FModuleRecord
{
	std::string Name;
	std::string ApiMacro;
	std::vector<FHeaderRecord> Headers;

	std::string Package() const { return "/Script/" + Name; }
};
} // namespace HeaderTool
