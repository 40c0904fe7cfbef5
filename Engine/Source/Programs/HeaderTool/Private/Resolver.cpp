// Stage 3: knows every reflected type this module can see and computes the flags of every record.
#include "Resolver.h"

#include "Diagnostics.h"
#include "Flags.h"

#include <set>

namespace HeaderTool
{
namespace
{
// Exact, case-sensitive match, which relies on specifier names already having their canonical
// spelling.
bool HasSpecifier(const std::vector<FSpecifier>& Specs, const std::string& Name)
{
	for (const FSpecifier& S : Specs)
	{
		if (S.Name == Name)
		{
			return true;
		}
	}
	return false;
}

// Decides how a const reference parameter is flagged in ResolveParam: kinds listed here also get
// the out and reference flags, the others, such as strings, structs and arrays, get ConstParm
// alone.
bool IsPlainValueKind(ETypeKind Kind)
{
	switch (Kind)
	{
	case ETypeKind::Bool:
	case ETypeKind::Byte:
	case ETypeKind::Int:
	case ETypeKind::Int64:
	case ETypeKind::UInt32:
	case ETypeKind::UInt64:
	case ETypeKind::Float:
	case ETypeKind::Double:
	case ETypeKind::Name:
	case ETypeKind::Object:
		return true;
	default:
		return false;
	}
}

// Walks the module header by header, checking type names against the registry and writing flags
// into the records in place. Children are resolved before the flags that summarise them:
// parameters feed their function, properties feed their class. The resolve methods are const
// because they change the record passed in, not the resolver. The first problem throws, leaving
// later records unresolved.
class FResolver
{
public:
	FResolver(FModuleRecord& InModule, const FTypeRegistry& InRegistry) : Module(InModule), Registry(InRegistry) {}

	void Run()
	{
		for (FHeaderRecord& Header : Module.Headers)
		{
			// Set before any record of the header is resolved, since Fail dereferences it to name
			// the file in its message.
			Path = &Header.Path;
			for (FStructRecord& Struct : Header.Structs)
			{
				ResolveStruct(Struct);
			}
			for (FClassRecord& Class : Header.Classes)
			{
				ResolveClass(Class);
			}
		}
	}

private:
	FModuleRecord& Module;
	const FTypeRegistry& Registry;
	// Points at the current header's own Path string; null until Run enters its first header.
	const std::string* Path = nullptr;

	[[noreturn]] void Fail(int Line, const std::string& Message) const { throw FCompileError(*Path, Line, Message); }

	void CheckClassName(const std::string& Name, int Line) const
	{
		if (!Registry.FindClass(Name))
		{
			Fail(Line, "unknown class '" + Name + "': expected a UCLASS declared in this module or in a module it depends on");
		}
	}

	// Built-in kinds need no lookup. An array is checked through its element, so TArray<AFoo*>
	// fails on AFoo just as a plain AFoo* would; at(0) relies on the parser having filled Inner.
	void CheckType(const FTypeDesc& Type, int Line) const
	{
		switch (Type.Kind)
		{
		case ETypeKind::Object:
		case ETypeKind::Class:
		case ETypeKind::WeakObject:
			CheckClassName(Type.TypeName, Line);
			break;
		case ETypeKind::Struct:
			if (!Registry.FindStruct(Type.TypeName))
			{
				Fail(Line, "unknown type '" + Type.TypeName +
						"': expected a USTRUCT declared in this module or in a module it depends on, a UCLASS pointer, or a built-in type");
			}
			break;
		case ETypeKind::Array:
			CheckType(Type.Inner.at(0), Line);
			break;
		default:
			break;
		}
	}

	// The flags a type brings by itself, whatever the declaration says.
	uint64_t TypeFlags(const FTypeDesc& Type, bool bMember) const
	{
		uint64_t Flags = 0;
		// Only the TSubclassOf spelling is a wrapper; a class reference written as UClass* has the
		// same Kind but gets no flag.
		if (Type.Kind == ETypeKind::Class && Type.bSubclassOf)
		{
			Flags |= CPF::UObjectWrapper;
		}
		// Applies to members only, so a parameter or return value of the same class type stays
		// free of instancing flags. The lookup also covers base classes.
		if (bMember && Type.Kind == ETypeKind::Object && Registry.IsDefaultToInstanced(Type.TypeName))
		{
			Flags |= CPF::InstancedReference | CPF::ExportObject;
		}
		return Flags;
	}

	// Array inners take the masked outer flags; an instanced inner marks the array as containing one.
	void FinishArray(const FTypeDesc& Type, bool bMember, uint64_t& Flags, uint64_t& InnerFlags) const
	{
		if (!Type.IsArray())
		{
			Flags |= TypeFlags(Type, bMember);
			return;
		}
		InnerFlags = (Flags & CPF::ArrayInnerMask) | TypeFlags(Type.Inner.at(0), bMember);
		if (InnerFlags & (CPF::InstancedReference | CPF::ContainsInstancedReference))
		{
			Flags |= CPF::ContainsInstancedReference;
		}
	}

	void ResolveMember(FPropertyRecord& Prop) const
	{
		CheckType(Prop.Type, Prop.Line);
		struct FRule
		{
			const char* Name;
			uint64_t Flags;
			int Group; // 1: edit/visibility, 2: blueprint access
		};
		// Specifiers in the same non-zero group exclude each other; group 0 entries combine
		// freely. A new edit or blueprint access specifier must get the right group, or conflicts
		// will pass unnoticed.
		static const FRule Rules[] = {
			{"EditAnywhere", CPF::Edit, 1},
			{"EditDefaultsOnly", CPF::Edit | CPF::DisableEditOnInstance, 1},
			{"EditInstanceOnly", CPF::Edit | CPF::DisableEditOnTemplate, 1},
			{"VisibleAnywhere", CPF::Edit | CPF::EditConst, 1},
			{"VisibleDefaultsOnly", CPF::Edit | CPF::EditConst | CPF::DisableEditOnInstance, 1},
			{"VisibleInstanceOnly", CPF::Edit | CPF::EditConst | CPF::DisableEditOnTemplate, 1},
			{"BlueprintReadWrite", CPF::BlueprintVisible, 2},
			{"BlueprintReadOnly", CPF::BlueprintVisible | CPF::BlueprintReadOnly, 2},
			{"Transient", CPF::Transient, 0},
			{"Config", CPF::Config, 0},
			{"GlobalConfig", CPF::GlobalConfig | CPF::Config, 0},
			{"Instanced", CPF::PersistentInstance | CPF::ExportObject | CPF::InstancedReference, 0},
			{"SaveGame", CPF::SaveGame, 0},
			{"EditFixedSize", CPF::EditFixedSize, 0},
			{"NoClear", CPF::NoClear, 0},
			{"AdvancedDisplay", CPF::AdvancedDisplay, 0},
			{"SimpleDisplay", CPF::SimpleDisplay, 0},
		};
		uint64_t Flags = 0;
		// Indexed by group number, so it needs one more slot than the highest group; slot 0 stays
		// null.
		const char* Seen[3] = {nullptr, nullptr, nullptr};
		for (const FSpecifier& Specifier : Prop.Specifiers)
		{
			for (const FRule& Rule : Rules)
			{
				if (Specifier.Name != Rule.Name)
				{
					continue;
				}
				// EditAnywhere with BlueprintReadOnly passes, being groups 1 and 2. EditAnywhere
				// followed by VisibleAnywhere finds Seen[1] set and fails, as does repeating a
				// specifier of either group.
				if (Rule.Group && Seen[Rule.Group])
				{
					Fail(Prop.Line, "property '" + Prop.Name + "' has both " + Seen[Rule.Group] + " and " + Rule.Name + ": use only one");
				}
				if (Rule.Group)
				{
					Seen[Rule.Group] = Rule.Name;
				}
				// Names without a rule add nothing and raise no error here.
				Flags |= Rule.Flags;
			}
		}
		// Instanced describes the objects, so for an array the test looks at the element:
		// TArray<UFoo*> is accepted, TArray<int32> is not.
		const FTypeDesc& Element = Prop.Type.IsArray() ? Prop.Type.Inner.at(0) : Prop.Type;
		if (HasSpecifier(Prop.Specifiers, "Instanced") && Element.Kind != ETypeKind::Object)
		{
			Fail(Prop.Line, "Instanced is only allowed on object properties (UFoo* or TArray<UFoo*>), not on '" + Prop.Type.CppType() + "'");
		}
		switch (Prop.Access)
		{
		case EAccess::Public: Flags |= CPF::NativeAccessSpecifierPublic; break;
		case EAccess::Protected: Flags |= CPF::Protected | CPF::NativeAccessSpecifierProtected; break;
		case EAccess::Private: Flags |= CPF::NativeAccessSpecifierPrivate; break;
		}
		// Comes after the access flags are added, so the inner's mask is applied to the complete
		// set.
		FinishArray(Prop.Type, true, Flags, Prop.InnerFlags);
		Prop.Flags = Flags;
	}

	void ResolveParam(FPropertyRecord& Param, const std::string& FunctionName) const
	{
		CheckType(Param.Type, Param.Line);
		// The name is reserved because the JSON output lists the return value among the parameters
		// under it.
		if (Param.Name == "ReturnValue")
		{
			Fail(Param.Line, "parameter of '" + FunctionName + "' may not be called ReturnValue: that name is the return value's");
		}
		const FTypeDesc& Type = Param.Type;
		// The const forms pass this test, and so does a non-const reference to a UClass*, because
		// bSubclassOf is false for it.
		if (Type.bRef && !Type.bConst && (Type.Kind == ETypeKind::WeakObject || (Type.Kind == ETypeKind::Class && Type.bSubclassOf)))
		{
			Fail(Param.Line, "'" + Type.CppType() + "' parameters cannot be passed by non-const reference: pass them by value");
		}
		if (Type.bRef && Type.bConst && Type.Kind == ETypeKind::Object)
		{
			Fail(Param.Line, "object pointer parameter '" + Param.Name + "' cannot be a const reference: pass the pointer by value");
		}
		uint64_t Flags = CPF::Parm | CPF::NativeAccessSpecifierPublic;
		// A const int32 reference gets ConstParm, OutParm and ReferenceParm, while a const FString
		// reference gets only ConstParm. The first therefore also makes its function HasOutParms.
		if (Type.bRef && Type.bConst)
		{
			Flags |= IsPlainValueKind(Type.Kind) ? CPF::ConstParm | CPF::OutParm | CPF::ReferenceParm : CPF::ConstParm;
		}
		else if (Type.bRef)
		{
			// A plain FString& is an output only; UPARAM(ref) adds ReferenceParm. The marker has
			// no effect on parameters that are not non-const references.
			Flags |= CPF::OutParm | (Param.bUParamRef ? CPF::ReferenceParm : 0);
		}
		// Passing false for bMember keeps the DefaultToInstanced flags off parameters.
		FinishArray(Type, false, Flags, Param.InnerFlags);
		Param.Flags = Flags;
	}

	void ResolveFunction(FFunctionRecord& Func) const
	{
		uint32_t Flags = FUNC::Native;
		Flags |= Func.bVirtual ? 0 : FUNC::Final;
		Flags |= Func.bStatic ? FUNC::Static : 0;
		Flags |= Func.bConst ? FUNC::Const : 0;
		switch (Func.Access)
		{
		case EAccess::Public: Flags |= FUNC::Public; break;
		case EAccess::Protected: Flags |= FUNC::Protected; break;
		case EAccess::Private: Flags |= FUNC::Private; break;
		}
		// Two separate booleans are needed because an explicit false must also cancel the purity
		// that a const function would otherwise get by default.
		bool bPureFalse = false;
		bool bPure = false;
		for (const FSpecifier& Specifier : Func.Specifiers)
		{
			if (Specifier.Name == "BlueprintCallable")
			{
				Flags |= FUNC::BlueprintCallable;
			}
			else if (Specifier.Name == "BlueprintPure")
			{
				// A bare BlueprintPure has no value, so bFalse stays false and the function counts
				// as pure.
				const bool bFalse = Specifier.bHasValue && (Specifier.Value == "false" || Specifier.Value == "False" || Specifier.Value == "FALSE");
				if (Specifier.bHasValue && !bFalse && Specifier.Value != "true" && Specifier.Value != "True" && Specifier.Value != "TRUE")
				{
					Fail(Func.Line, "BlueprintPure takes true or false, not '" + Specifier.Value + "'");
				}
				Flags |= FUNC::BlueprintCallable;
				bPureFalse = bPureFalse || bFalse;
				bPure = bPure || !bFalse;
			}
			else if (Specifier.Name == "Exec")
			{
				Flags |= FUNC::Exec;
			}
			else if (Specifier.Name == "BlueprintAuthorityOnly")
			{
				Flags |= FUNC::BlueprintAuthorityOnly;
			}
			else if (Specifier.Name == "BlueprintCosmetic")
			{
				Flags |= FUNC::BlueprintCosmetic;
			}
		}
		// Decided after the whole list is read, so specifier order doesn't matter. A const
		// BlueprintCallable function becomes pure without asking; the same function with
		// BlueprintPure=false stays callable but not pure. If both true and false are given, false
		// wins.
		if (!bPureFalse && (bPure || (Func.bConst && (Flags & FUNC::BlueprintCallable))))
		{
			Flags |= FUNC::BlueprintPure;
		}
		for (FPropertyRecord& Param : Func.Params)
		{
			ResolveParam(Param, Func.Name);
			// Reads the flags that ResolveParam has just written, so the two lines cannot be
			// swapped. The return value also carries OutParm but is left out of this test, so it
			// does not set HasOutParms by itself.
			Flags |= (Param.Flags & CPF::OutParm) ? FUNC::HasOutParms : 0;
		}
		if (Func.bHasReturn)
		{
			CheckType(Func.ReturnType, Func.Line);
			// Assigned before FinishArray, which adds to these flags and derives the element's
			// flags from them.
			Func.ReturnFlags = CPF::Parm | CPF::OutParm | CPF::ReturnParm | CPF::NativeAccessSpecifierPublic;
			FinishArray(Func.ReturnType, false, Func.ReturnFlags, Func.ReturnInnerFlags);
		}
		Func.Flags = Flags;
	}

	void ResolveStruct(FStructRecord& Struct) const
	{
		// A struct may have no base, so an empty Super is skipped. ResolveClass makes no such
		// exception: a class always needs a base the registry knows.
		if (!Struct.Super.empty() && !Registry.FindStruct(Struct.Super))
		{
			Fail(Struct.Line, "unknown base struct '" + Struct.Super + "' of '" + Struct.Name +
					"': expected a USTRUCT declared in this module or in a module it depends on");
		}
		for (FPropertyRecord& Prop : Struct.Properties)
		{
			ResolveMember(Prop);
		}
	}

	void ResolveClass(FClassRecord& Class) const
	{
		if (!Registry.FindClass(Class.Super))
		{
			Fail(Class.Line, "unknown base class '" + Class.Super + "' of '" + Class.Name +
					"': expected a UCLASS declared in this module or in a module it depends on");
		}
		uint32_t Flags = CLASS::Native | CLASS::MatchedSerializers;
		// The empty check matters when the module has no macro either: two empty strings would
		// compare equal and mark each class as exported.
		Flags |= (!Class.ApiMacro.empty() && Class.ApiMacro == Module.ApiMacro) ? CLASS::RequiredAPI : 0;
		for (const FSpecifier& Specifier : Class.Specifiers)
		{
			if (Specifier.Name == "Abstract") Flags |= CLASS::Abstract;
			else if (Specifier.Name == "Transient") Flags |= CLASS::Transient;
			else if (Specifier.Name == "NotPlaceable") Flags |= CLASS::NotPlaceable;
			else if (Specifier.Name == "Placeable") Class.ClearFlags |= CLASS::NotPlaceable;
			else if (Specifier.Name == "DefaultToInstanced") Flags |= CLASS::DefaultToInstanced;
			else if (Specifier.Name == "EditInlineNew") Flags |= CLASS::EditInlineNew;
			else if (Specifier.Name == "MinimalAPI") Flags |= CLASS::MinimalAPI;
			else if (Specifier.Name == "Config") Class.ConfigName = Specifier.Value;
			else if (Specifier.Name == "Within")
			{
				// Validated first, so Within never holds an unknown class; without this specifier
				// it keeps its default of UObject.
				CheckClassName(Specifier.Value, Class.Line);
				Class.Within = Specifier.Value;
			}
		}
		// Placeable is recorded as a flag to clear, not as the absence of NotPlaceable, so a
		// contradiction shows up as the same bit in both sets. This runs after the loop to catch
		// either order.
		if ((Flags & CLASS::NotPlaceable) && (Class.ClearFlags & CLASS::NotPlaceable))
		{
			Fail(Class.Line, "class '" + Class.Name + "' is declared both Placeable and NotPlaceable");
		}
		for (FPropertyRecord& Prop : Class.Properties)
		{
			ResolveMember(Prop);
			// GlobalConfig properties count too, since their rule includes CPF::Config. The
			// class's own Config specifier only sets ConfigName and does not raise this flag.
			Flags |= (Prop.Flags & CPF::Config) ? CLASS::Config : 0;
			// The second flag covers arrays whose elements are instanced. Only properties declared
			// in this class are looked at, not those of its base.
			Flags |= (Prop.Flags & (CPF::InstancedReference | CPF::ContainsInstancedReference)) ? CLASS::HasInstancedReference : 0;
		}
		std::set<std::string> Names;
		for (FFunctionRecord& Func : Class.Functions)
		{
			// insert reports false for a name already present, so the second declaration is the
			// one blamed. Base class functions are not compared, which leaves overrides alone.
			if (!Names.insert(Func.Name).second)
			{
				Fail(Func.Line, "UFUNCTION '" + Func.Name + "' is declared twice in '" + Class.Name + "': reflected functions cannot be overloaded");
			}
			ResolveFunction(Func);
		}
		Class.Flags = Flags;
	}
};
} // namespace

// Fills the tables in three layers: intrinsics, then dependencies, then this module. Assignment by
// name means a later layer, or a later dependency, replaces an earlier entry. All headers are
// registered before any is resolved, so types may refer to each other regardless of header order.
FTypeRegistry::FTypeRegistry(const FModuleRecord& Module, const std::vector<FDependencyRecord>& Dependencies)
{
	const std::pair<const char*, const char*> Intrinsics[] = {{"UObject", ""}, {"UStruct", "UObject"}, {"UClass", "UStruct"},
		{"UScriptStruct", "UStruct"}, {"UFunction", "UStruct"}, {"UPackage", "UObject"}, {"UInterface", "UObject"}};
	for (const auto& [Name, Super] : Intrinsics)
	{
		// UObject has an empty Super, which ends the walk up the base classes, as no class is
		// found under that name.
		Classes[Name] = {Name, "CoreUObject", "COREUOBJECT_API", Super, false};
	}
	for (const char* Name : {"FVector", "FVector2D", "FRotator", "FQuat", "FTransform", "FColor", "FLinearColor"})
	{
		Structs[Name] = {Name, "CoreUObject", "COREUOBJECT_API"};
	}
	for (const FDependencyRecord& Dep : Dependencies)
	{
		for (const FKnownClass& Class : Dep.Classes)
		{
			Classes[Class.Name] = Class;
		}
		for (const FKnownStruct& Struct : Dep.Structs)
		{
			Structs[Struct.Name] = Struct;
		}
	}
	// Covers this module only, and is shared by structs and classes so that one name cannot serve
	// both. It stores pointers to the headers' Path strings, which stay valid because Module is
	// not changed here.
	std::map<std::string, std::pair<const std::string*, int>> Declared;
	auto Declare = [&](const std::string& Name, const std::string& Path, int Line) {
		// emplace leaves an existing entry untouched, so It gives the first declaration for the
		// message: a second AFoo reports the file and line of the first.
		const auto [It, bNew] = Declared.emplace(Name, std::make_pair(&Path, Line));
		if (!bNew)
		{
			throw FCompileError(Path, Line, "'" + Name + "' is already declared at " + *It->second.first + ":" + std::to_string(It->second.second));
		}
	};
	for (const FHeaderRecord& Header : Module.Headers)
	{
		for (const FStructRecord& Struct : Header.Structs)
		{
			// Declared before the table is written, so a duplicate throws instead of silently
			// replacing the first entry.
			Declare(Struct.Name, Header.Path, Struct.Line);
			Structs[Struct.Name] = {Struct.Name, Module.Name, Module.ApiMacro};
		}
		for (const FClassRecord& Class : Header.Classes)
		{
			Declare(Class.Name, Header.Path, Class.Line);
			Classes[Class.Name] = {Class.Name, Module.Name, Module.ApiMacro, Class.Super, HasSpecifier(Class.Specifiers, "DefaultToInstanced")};
		}
	}
}

// Returns null for an unknown name. Otherwise the pointer refers to the registry's own entry and
// must not outlive the registry.
const FKnownClass* FTypeRegistry::FindClass(const std::string& Name) const
{
	const auto It = Classes.find(Name);
	return It == Classes.end() ? nullptr : &It->second;
}

const FKnownStruct* FTypeRegistry::FindStruct(const std::string& Name) const
{
	const auto It = Structs.find(Name);
	return It == Structs.end() ? nullptr : &It->second;
}

// Checks the class, then each base by name, until one has the flag, a name is unknown or a class
// repeats. If UChild derives from UBase and only UBase is DefaultToInstanced, the second step
// returns true. An unknown class gives false.
bool FTypeRegistry::IsDefaultToInstanced(const std::string& ClassName) const
{
	std::set<std::string> Visited; // a cycle in hand-edited records must not hang the build
	for (const FKnownClass* Class = FindClass(ClassName); Class && Visited.insert(Class->Name).second; Class = FindClass(Class->Super))
	{
		if (Class->bDefaultToInstanced)
		{
			return true;
		}
	}
	return false;
}

// The registry must be built from this same module beforehand, otherwise its own types would be
// reported as unknown. Run it once on freshly parsed records: ClearFlags and the inner flags are
// not reset first.
void ResolveModule(FModuleRecord& Module, const FTypeRegistry& Registry)
{
	FResolver(Module, Registry).Run();
}
} // namespace HeaderTool
