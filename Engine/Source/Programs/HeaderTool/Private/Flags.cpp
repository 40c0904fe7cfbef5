// The engine's property, function and class flag bits the tool computes, and their names for output.
#include "Flags.h"

#include <utility>
#include <vector>

namespace HeaderTool
{
namespace
{
using FFlagTable = std::vector<std::pair<uint64_t, const char*>>;

// Join writes names in row order, so the rows must stay in ascending bit order to keep the output
// as promised. A newly added bit also needs a row here, otherwise it disappears from the output
// without an error. The table is built on the first call and shared afterwards.
const FFlagTable& PropertyTable()
{
	static const FFlagTable Table = {
		{CPF::Edit, "CPF_Edit"},
		{CPF::ConstParm, "CPF_ConstParm"},
		{CPF::BlueprintVisible, "CPF_BlueprintVisible"},
		{CPF::ExportObject, "CPF_ExportObject"},
		{CPF::BlueprintReadOnly, "CPF_BlueprintReadOnly"},
		{CPF::EditFixedSize, "CPF_EditFixedSize"},
		{CPF::Parm, "CPF_Parm"},
		{CPF::OutParm, "CPF_OutParm"},
		{CPF::ReturnParm, "CPF_ReturnParm"},
		{CPF::DisableEditOnTemplate, "CPF_DisableEditOnTemplate"},
		{CPF::Transient, "CPF_Transient"},
		{CPF::Config, "CPF_Config"},
		{CPF::DisableEditOnInstance, "CPF_DisableEditOnInstance"},
		{CPF::EditConst, "CPF_EditConst"},
		{CPF::GlobalConfig, "CPF_GlobalConfig"},
		{CPF::InstancedReference, "CPF_InstancedReference"},
		{CPF::SaveGame, "CPF_SaveGame"},
		{CPF::NoClear, "CPF_NoClear"},
		{CPF::ReferenceParm, "CPF_ReferenceParm"},
		{CPF::Deprecated, "CPF_Deprecated"},
		{CPF::EditorOnly, "CPF_EditorOnly"},
		{CPF::AutoWeak, "CPF_AutoWeak"},
		{CPF::ContainsInstancedReference, "CPF_ContainsInstancedReference"},
		{CPF::SimpleDisplay, "CPF_SimpleDisplay"},
		{CPF::AdvancedDisplay, "CPF_AdvancedDisplay"},
		{CPF::Protected, "CPF_Protected"},
		{CPF::PersistentInstance, "CPF_PersistentInstance"},
		{CPF::UObjectWrapper, "CPF_UObjectWrapper"},
		{CPF::NativeAccessSpecifierPublic, "CPF_NativeAccessSpecifierPublic"},
		{CPF::NativeAccessSpecifierProtected, "CPF_NativeAccessSpecifierProtected"},
		{CPF::NativeAccessSpecifierPrivate, "CPF_NativeAccessSpecifierPrivate"},
	};
	return Table;
}

// Rows follow the same rule as in PropertyTable: ascending bits, one row for each bit that should
// appear in the output.
const FFlagTable& FunctionTable()
{
	static const FFlagTable Table = {
		{FUNC::Final, "FUNC_Final"},
		{FUNC::BlueprintAuthorityOnly, "FUNC_BlueprintAuthorityOnly"},
		{FUNC::BlueprintCosmetic, "FUNC_BlueprintCosmetic"},
		{FUNC::Exec, "FUNC_Exec"},
		{FUNC::Native, "FUNC_Native"},
		{FUNC::Static, "FUNC_Static"},
		{FUNC::Public, "FUNC_Public"},
		{FUNC::Private, "FUNC_Private"},
		{FUNC::Protected, "FUNC_Protected"},
		{FUNC::HasOutParms, "FUNC_HasOutParms"},
		{FUNC::BlueprintCallable, "FUNC_BlueprintCallable"},
		{FUNC::BlueprintPure, "FUNC_BlueprintPure"},
		{FUNC::Const, "FUNC_Const"},
	};
	return Table;
}

// Listed in the order generated code reads best (always-present flags first); bit values are the engine's.
const FFlagTable& ClassTable()
{
	static const FFlagTable Table = {
		{CLASS::Native, "CLASS_Native"},
		{CLASS::MatchedSerializers, "CLASS_MatchedSerializers"},
		{CLASS::RequiredAPI, "CLASS_RequiredAPI"},
		{CLASS::MinimalAPI, "CLASS_MinimalAPI"},
		{CLASS::Abstract, "CLASS_Abstract"},
		{CLASS::Config, "CLASS_Config"},
		{CLASS::Transient, "CLASS_Transient"},
		{CLASS::NotPlaceable, "CLASS_NotPlaceable"},
		{CLASS::EditInlineNew, "CLASS_EditInlineNew"},
		{CLASS::DefaultToInstanced, "CLASS_DefaultToInstanced"},
		{CLASS::HasInstancedReference, "CLASS_HasInstancedReference"},
	};
	return Table;
}

// Walks the table, not the bits, so the order of the result comes from the table and set bits
// without a row are dropped. The 32-bit function and class flags widen to 64 bits without change,
// which lets one routine serve the three tables.
std::string Join(const FFlagTable& Table, uint64_t Flags, const char* Separator)
{
	std::string Out;
	for (const auto& [Bit, Name] : Table)
	{
		if (Flags & Bit)
		{
			// The separator goes in front of each name but the first, so there is none at either
			// end.
			Out += Out.empty() ? "" : Separator;
			Out += Name;
		}
	}
	return Out;
}

std::string Names(const FFlagTable& Table, uint64_t Flags, const char* None)
{
	const std::string Out = Join(Table, Flags, "|");
	// None is also the answer when bits are set but the table knows none of them.
	return Out.empty() ? None : Out;
}

std::string Expr(const FFlagTable& Table, uint64_t Flags, const char* Type)
{
	const std::string Out = Join(Table, Flags, " | ");
	// Edit and EditConst, 0x20001, give "EPropertyFlags(CPF_Edit | CPF_EditConst)". The cast
	// around the names is needed because | on plain enumerators yields an integer in C++.
	return std::string(Type) + "(" + (Out.empty() ? "0" : Out) + ")";
}
} // namespace

std::string PropertyFlagNames(uint64_t Flags) { return Names(PropertyTable(), Flags, "CPF_None"); }
std::string FunctionFlagNames(uint32_t Flags) { return Names(FunctionTable(), Flags, "FUNC_None"); }
std::string ClassFlagNames(uint32_t Flags) { return Names(ClassTable(), Flags, "CLASS_None"); }

std::string PropertyFlagsExpr(uint64_t Flags) { return Expr(PropertyTable(), Flags, "EPropertyFlags"); }
std::string FunctionFlagsExpr(uint32_t Flags) { return Expr(FunctionTable(), Flags, "EFunctionFlags"); }
std::string ClassFlagsExpr(uint32_t Flags) { return Expr(ClassTable(), Flags, "EClassFlags"); }

// Splits at '|' and ORs together the bits of the names found in ClassTable.
// "CLASS_Native|CLASS_Abstract" gives 0x80 | 0x1 = 0x81. "CLASS_None" has no row and so gives 0,
// which makes it read back correctly without a special case.
uint32_t ParseClassFlagNames(const std::string& Names)
{
	uint32_t Flags = 0;
	size_t Start = 0;
	// With <= an empty string still gets one pass, which matches no name. After the last name End
	// is the size, so Start becomes size + 1 and the loop ends.
	while (Start <= Names.size())
	{
		size_t End = Names.find('|', Start);
		if (End == std::string::npos)
		{
			End = Names.size();
		}
		const std::string Name = Names.substr(Start, End - Start);
		for (const auto& [Bit, TableName] : ClassTable())
		{
			if (Name == TableName)
			{
				// The cast loses nothing, as the values in this table come from 32-bit constants.
				Flags |= static_cast<uint32_t>(Bit);
			}
		}
		Start = End + 1;
	}
	return Flags;
}
} // namespace HeaderTool
