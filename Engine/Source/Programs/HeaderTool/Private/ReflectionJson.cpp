// Stage 4c: the module's records as JSON, for golden tests and as the --deps input of dependent modules.
#include "Diagnostics.h"
#include "Emitters.h"
#include "Flags.h"
#include "CodeNames.h"

#include <nlohmann/json.hpp>

namespace HeaderTool
{
namespace
{
using FJson = nlohmann::ordered_json;

const char* AccessName(EAccess Access)
{
	switch (Access)
	{
	case EAccess::Public: return "public";
	case EAccess::Protected: return "protected";
	case EAccess::Private: return "private";
	}
	// Reached only by a value outside the three enumerators; with no default case, a compiler can
	// warn when a new access level is left out.
	return "";
}

FJson SpecifiersJson(const std::vector<FSpecifier>& Specs)
{
	FJson Out = FJson::array();
	for (const FSpecifier& S : Specs)
	{
		// Tests bHasValue rather than an empty Value, so a specifier written with an empty value
		// keeps its "=": Config with value Game gives "Config=Game", a bare Abstract gives
		// "Abstract".
		Out.push_back(S.bHasValue ? S.Name + "=" + S.Value : S.Name);
	}
	return Out;
}

// The ordered JSON type keeps keys in declaration order. A repeated key stays at its first
// position but ends up with the last value.
FJson MetaJson(const FMetaData& Meta)
{
	FJson Out = FJson::object();
	for (const auto& [Key, Value] : Meta)
	{
		Out[Key] = Value;
	}
	return Out;
}

// Adds to an object the caller has begun, so the same keys describe a property and an array's
// element. An array gets no class or struct key here; those appear under "inner".
void TypeJson(FJson& Out, const FTypeDesc& Type)
{
	Out["type"] = Type.CppType();
	Out["property"] = PropertyClassName(Type);
	switch (Type.Kind)
	{
	case ETypeKind::Object:
	case ETypeKind::WeakObject: Out["class"] = Type.TypeName; break;
	case ETypeKind::Class: Out["metaClass"] = Type.TypeName; break;
	case ETypeKind::Struct: Out["struct"] = Type.TypeName; break;
	default: break;
	}
}

// Shared by members, parameters and return values. Flags must already be resolved, and an array
// type must have its one Inner element, or at(0) throws. For a TArray of object pointers, "type"
// names the whole array while "inner" holds the element's own type, class and flags.
FJson PropertyJson(const std::string& Name, int Line, const FTypeDesc& Type, uint64_t Flags, uint64_t InnerFlags)
{
	FJson Out = FJson::object();
	Out["name"] = Name;
	Out["line"] = Line;
	TypeJson(Out, Type);
	Out["flags"] = PropertyFlagNames(Flags);
	if (Type.IsArray())
	{
		FJson Inner = FJson::object();
		TypeJson(Inner, Type.Inner.at(0));
		Inner["flags"] = PropertyFlagNames(InnerFlags);
		Out["inner"] = Inner;
	}
	return Out;
}

FJson MemberJson(const FPropertyRecord& Prop)
{
	FJson Out = PropertyJson(Prop.Name, Prop.Line, Prop.Type, Prop.Flags, Prop.InnerFlags);
	Out["access"] = AccessName(Prop.Access);
	Out["specifiers"] = SpecifiersJson(Prop.Specifiers);
	Out["metadata"] = MetaJson(Prop.Meta);
	return Out;
}

FJson FunctionJson(const FFunctionRecord& Func)
{
	FJson Out = FJson::object();
	Out["name"] = Func.Name;
	Out["line"] = Func.Line;
	Out["flags"] = FunctionFlagNames(Func.Flags);
	Out["specifiers"] = SpecifiersJson(Func.Specifiers);
	Out["metadata"] = MetaJson(Func.Meta);
	FJson Params = FJson::array();
	for (const FPropertyRecord& Param : Func.Params)
	{
		Params.push_back(PropertyJson(Param.Name, Param.Line, Param.Type, Param.Flags, Param.InnerFlags));
	}
	// The return value is kept outside Params, so it is appended last under a fixed name, with the
	// function's line. The resolver rejects parameters called ReturnValue, which keeps this entry
	// unambiguous.
	if (Func.bHasReturn)
	{
		Params.push_back(PropertyJson("ReturnValue", Func.Line, Func.ReturnType, Func.ReturnFlags, Func.ReturnInnerFlags));
	}
	Out["params"] = Params;
	return Out;
}

const FJson& Member(const FJson& Object, const char* Key, const std::string& Path)
{
	if (!Object.is_object() || !Object.contains(Key))
	{
		throw FCompileError(Path, 1, std::string("reflection record has no \"") + Key + "\"");
	}
	return Object.at(Key);
}

std::string StringMember(const FJson& Object, const char* Key, const std::string& Path)
{
	const FJson& Value = Member(Object, Key, Path);
	// Checked before get, which would otherwise throw the JSON library's own type error instead of
	// an FCompileError carrying the path.
	if (!Value.is_string())
	{
		throw FCompileError(Path, 1, std::string("reflection record: \"") + Key + "\" must be a string");
	}
	return Value.get<std::string>();
}
} // namespace

// Expects a module that ResolveModule has completed; before that, the flags would be written as
// their defaults. ReadReflectionJson depends on the keys module, api, classes and structs, and
// inside them on name, super and flags, so renaming any of these must be done on both sides.
std::string EmitReflectionJson(const FModuleRecord& Module)
{
	FJson Root = FJson::object();
	Root["module"] = Module.Name;
	Root["api"] = Module.ApiMacro;
	Root["package"] = Module.Package();
	// Types are split into two lists, each in header order; the interleaving of structs and
	// classes held in Header.Order is not recorded.
	FJson Structs = FJson::array();
	FJson Classes = FJson::array();
	for (const FHeaderRecord& Header : Module.Headers)
	{
		for (const FStructRecord& Struct : Header.Structs)
		{
			FJson S = FJson::object();
			S["name"] = Struct.Name;
			S["header"] = Header.RelativePath;
			S["line"] = Struct.Line;
			S["generatedBodyLine"] = Struct.GeneratedBodyLine;
			S["super"] = Struct.Super;
			S["specifiers"] = SpecifiersJson(Struct.Specifiers);
			S["metadata"] = MetaJson(Struct.Meta);
			FJson Props = FJson::array();
			for (const FPropertyRecord& Prop : Struct.Properties)
			{
				Props.push_back(MemberJson(Prop));
			}
			S["properties"] = Props;
			Structs.push_back(S);
		}
		for (const FClassRecord& Class : Header.Classes)
		{
			FJson C = FJson::object();
			C["name"] = Class.Name;
			C["header"] = Header.RelativePath;
			C["line"] = Class.Line;
			C["generatedBodyLine"] = Class.GeneratedBodyLine;
			C["super"] = Class.Super;
			C["api"] = Class.ApiMacro;
			C["flags"] = ClassFlagNames(Class.Flags);
			C["clearFlags"] = ClassFlagNames(Class.ClearFlags);
			C["config"] = Class.ConfigName;
			C["within"] = Class.Within;
			C["objectInitializerConstructor"] = Class.bObjectInitializerConstructor;
			C["specifiers"] = SpecifiersJson(Class.Specifiers);
			C["metadata"] = MetaJson(Class.Meta);
			FJson Props = FJson::array();
			for (const FPropertyRecord& Prop : Class.Properties)
			{
				Props.push_back(MemberJson(Prop));
			}
			C["properties"] = Props;
			FJson Funcs = FJson::array();
			for (const FFunctionRecord& Func : Class.Functions)
			{
				Funcs.push_back(FunctionJson(Func));
			}
			C["functions"] = Funcs;
			Classes.push_back(C);
		}
	}
	Root["structs"] = Structs;
	Root["classes"] = Classes;
	return Root.dump(2) + "\n";
}

// Reads back just what the type registry needs from a dependency; properties, functions and
// metadata are ignored.
FDependencyRecord ReadReflectionJson(const std::string& Text, const std::string& Path)
{
	FJson Root;
	try
	{
		Root = FJson::parse(Text);
	}
	catch (const nlohmann::json::parse_error& E)
	{
		// Translates the library's exception so that malformed text is reported like other compile
		// errors, against the record's path.
		throw FCompileError(Path, 1, std::string("cannot read the reflection record: ") + E.what());
	}
	FDependencyRecord Dep;
	Dep.Module = StringMember(Root, "module", Path);
	Dep.ApiMacro = StringMember(Root, "api", Path);
	for (const FJson& C : Member(Root, "classes", Path))
	{
		FKnownClass Class;
		Class.Name = StringMember(C, "name", Path);
		Class.Super = StringMember(C, "super", Path);
		Class.Module = Dep.Module;
		// The module's macro is used, not the class's own "api" value, matching how the registry
		// records classes of the current module.
		Class.ApiMacro = Dep.ApiMacro;
		// Flags hold only what the class itself declares. Inheritance is worked out later by
		// following Super, so that name has to be kept too.
		Class.bDefaultToInstanced = (ParseClassFlagNames(StringMember(C, "flags", Path)) & CLASS::DefaultToInstanced) != 0;
		Dep.Classes.push_back(Class);
	}
	for (const FJson& S : Member(Root, "structs", Path))
	{
		Dep.Structs.push_back({StringMember(S, "name", Path), Dep.Module, Dep.ApiMacro});
	}
	return Dep;
}
} // namespace HeaderTool
