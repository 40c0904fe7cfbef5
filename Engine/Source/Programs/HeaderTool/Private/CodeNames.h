// Names the emitted code agrees on with CoreUObject: construct functions, property classes, file ids.
#pragma once

#include "Records.h"

#include <string>

namespace HeaderTool
{
std::string PropertyClassName(const FTypeDesc& Type); // "FObjectProperty"
std::string ClassConstructFn(const std::string& ClassName);   // "Z_Construct_UClass_AFoo"
std::string StructConstructFn(const std::string& StructName); // "Z_Construct_UScriptStruct_FSlot"
std::string PackageConstructFn(const std::string& Module);    // "Z_Construct_UPackage__Script_Zarn_v005"
std::string UnprefixedName(const std::string& TypeName);      // "AFoo" -> "Foo"
std::string FileId(const std::string& Module, const std::string& RelativePath); // "Zarn_v005_Interaction_Foo_h"
std::string ToIdentifier(const std::string& Text); // every non-identifier character becomes '_'
} // namespace HeaderTool
