// The engine's property, function and class flag bits the tool computes, and their names for output.
#pragma once

#include <cstdint>
#include <string>

namespace HeaderTool
{
namespace CPF
{
inline constexpr uint64_t Edit = 0x1;
inline constexpr uint64_t ConstParm = 0x2;
inline constexpr uint64_t BlueprintVisible = 0x4;
inline constexpr uint64_t ExportObject = 0x8;
inline constexpr uint64_t BlueprintReadOnly = 0x10;
inline constexpr uint64_t EditFixedSize = 0x40;
inline constexpr uint64_t Parm = 0x80;
inline constexpr uint64_t OutParm = 0x100;
inline constexpr uint64_t ReturnParm = 0x400;
inline constexpr uint64_t DisableEditOnTemplate = 0x800;
inline constexpr uint64_t Transient = 0x2000;
inline constexpr uint64_t Config = 0x4000;
inline constexpr uint64_t DisableEditOnInstance = 0x10000;
inline constexpr uint64_t EditConst = 0x20000;
inline constexpr uint64_t GlobalConfig = 0x40000;
inline constexpr uint64_t InstancedReference = 0x80000;
inline constexpr uint64_t SaveGame = 0x1000000;
inline constexpr uint64_t NoClear = 0x2000000;
inline constexpr uint64_t ReferenceParm = 0x8000000;
inline constexpr uint64_t Deprecated = 0x20000000;
inline constexpr uint64_t EditorOnly = 0x800000000;
inline constexpr uint64_t AutoWeak = 0x4000000000;
inline constexpr uint64_t ContainsInstancedReference = 0x8000000000;
inline constexpr uint64_t SimpleDisplay = 0x20000000000;
inline constexpr uint64_t AdvancedDisplay = 0x40000000000;
inline constexpr uint64_t Protected = 0x80000000000;
inline constexpr uint64_t PersistentInstance = 0x2000000000000;
inline constexpr uint64_t UObjectWrapper = 0x4000000000000;
inline constexpr uint64_t NativeAccessSpecifierPublic = 0x10000000000000;
inline constexpr uint64_t NativeAccessSpecifierProtected = 0x20000000000000;
inline constexpr uint64_t NativeAccessSpecifierPrivate = 0x40000000000000;

// What an array's inner property takes over from the array itself.
inline constexpr uint64_t ArrayInnerMask = ExportObject | PersistentInstance | InstancedReference |
	ContainsInstancedReference | Config | EditConst | Deprecated | EditorOnly | AutoWeak | UObjectWrapper;
} // namespace CPF

namespace FUNC
{
inline constexpr uint32_t Final = 0x1;
inline constexpr uint32_t BlueprintAuthorityOnly = 0x4;
inline constexpr uint32_t BlueprintCosmetic = 0x8;
inline constexpr uint32_t Exec = 0x200;
inline constexpr uint32_t Native = 0x400;
inline constexpr uint32_t Static = 0x2000;
inline constexpr uint32_t Public = 0x20000;
inline constexpr uint32_t Private = 0x40000;
inline constexpr uint32_t Protected = 0x80000;
inline constexpr uint32_t HasOutParms = 0x400000;
inline constexpr uint32_t BlueprintCallable = 0x4000000;
inline constexpr uint32_t BlueprintPure = 0x10000000;
inline constexpr uint32_t Const = 0x40000000;
} // namespace FUNC

namespace CLASS
{
inline constexpr uint32_t Abstract = 0x1;
inline constexpr uint32_t Config = 0x4;
inline constexpr uint32_t Transient = 0x8;
inline constexpr uint32_t MatchedSerializers = 0x20;
inline constexpr uint32_t Native = 0x80;
inline constexpr uint32_t NotPlaceable = 0x200;
inline constexpr uint32_t EditInlineNew = 0x1000;
inline constexpr uint32_t MinimalAPI = 0x80000;
inline constexpr uint32_t RequiredAPI = 0x100000;
inline constexpr uint32_t DefaultToInstanced = 0x200000;
inline constexpr uint32_t HasInstancedReference = 0x800000;
} // namespace CLASS

// "CPF_Edit|CPF_EditConst" in ascending bit order (class flags: always-present ones first); "CPF_None" for
// no flags. Same for FUNC_ and CLASS_.
std::string PropertyFlagNames(uint64_t Flags);
std::string FunctionFlagNames(uint32_t Flags);
std::string ClassFlagNames(uint32_t Flags);

// The C++ expression for generated code: "EPropertyFlags(CPF_Edit | CPF_EditConst)", "EPropertyFlags(0)".
std::string PropertyFlagsExpr(uint64_t Flags);
std::string FunctionFlagsExpr(uint32_t Flags);
std::string ClassFlagsExpr(uint32_t Flags);

// Inverse of the *FlagNames functions, for reading dependency records; unknown names are ignored.
uint32_t ParseClassFlagNames(const std::string& Names);
} // namespace HeaderTool
