// Names the emitted code agrees on with CoreUObject: construct functions, property classes, file ids.
#include "CodeNames.h"

#include <cctype>

namespace HeaderTool
{
// Builds the strings that emitted code uses to refer to property classes, construct functions and
// files. Class and struct names are appended as given, while module names and paths first pass
// through ToIdentifier.
std::string PropertyClassName(const FTypeDesc& Type)
{
	switch (Type.Kind)
	{
	case ETypeKind::Bool: return "FBoolProperty";
	case ETypeKind::Byte: return "FByteProperty";
	case ETypeKind::Int: return "FIntProperty";
	case ETypeKind::Int64: return "FInt64Property";
	case ETypeKind::UInt32: return "FUInt32Property";
	case ETypeKind::UInt64: return "FUInt64Property";
	case ETypeKind::Float: return "FFloatProperty";
	case ETypeKind::Double: return "FDoubleProperty";
	case ETypeKind::Str: return "FStrProperty";
	case ETypeKind::Name: return "FNameProperty";
	case ETypeKind::Object: return "FObjectProperty";
	case ETypeKind::Class: return "FClassProperty";
	case ETypeKind::WeakObject: return "FWeakObjectProperty";
	case ETypeKind::Struct: return "FStructProperty";
	case ETypeKind::Array: return "FArrayProperty";
	}
	// Reached only by a kind without a case above; the caller then gets an empty name.
	return "";
}

std::string ClassConstructFn(const std::string& ClassName) { return "Z_Construct_UClass_" + ClassName; }
std::string StructConstructFn(const std::string& StructName) { return "Z_Construct_UScriptStruct_" + StructName; }
std::string PackageConstructFn(const std::string& Module) { return "Z_Construct_UPackage__Script_" + ToIdentifier(Module); }
// Drops the first character whatever it is. The empty check is needed because substr(1) throws on
// an empty string.
std::string UnprefixedName(const std::string& TypeName) { return TypeName.empty() ? TypeName : TypeName.substr(1); }

std::string ToIdentifier(const std::string& Text)
{
	std::string Out = Text;
	for (char& C : Out)
	{
		// The cast matters: isalnum is undefined for negative values, which a plain char can hold
		// for non-ASCII bytes.
		if (!std::isalnum(static_cast<unsigned char>(C)) && C != '_')
		{
			C = '_';
		}
	}
	return Out;
}

std::string FileId(const std::string& Module, const std::string& RelativePath)
{
	// Joined before cleaning, so slashes and dots in the path become underscores as well.
	return ToIdentifier(Module + "_" + RelativePath);
}
} // namespace HeaderTool
