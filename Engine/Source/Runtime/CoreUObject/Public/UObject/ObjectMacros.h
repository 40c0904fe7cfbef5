// Reflection annotations, flag enumerations and the glue macros that generated code expands into.
#pragma once

#include "CoreMinimal.h"

// Revision of the code the reflection generator writes; generated headers refuse to compile against another.
#define ZARN_REFLECTION_FORMAT 1

// Annotations are read by the reflection generator and mean nothing to the compiler.
#define UCLASS(...)
#define USTRUCT(...)
#define UENUM(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UPARAM(...)
#define UMETA(...)

#define ZARN_BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define ZARN_BODY_MACRO_COMBINE(A, B, C, D) ZARN_BODY_MACRO_COMBINE_INNER(A, B, C, D)
// Expands to the body macro that the generated header defined for this very line.
#define GENERATED_BODY(...) ZARN_BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)

// Forward declarations are enough here, since the types are used below only through pointers and
// references; this keeps the header free of the object headers that include it.
class UObject;
class UClass;
class UStruct;
class UScriptStruct;
class UFunction;
class UPackage;
class FProperty;
struct FFrame;
class FObjectInitializer;
class FReferenceCollector;

// Objects: the engine's object flags (persistent state of one object).
enum EObjectFlags : uint32
{
	// Each named value other than zero is a single bit, so states combine with | and are tested
	// with &. UObject::IsTemplate, for instance, tests RF_ClassDefaultObject and
	// RF_ArchetypeObject together, a mask of 0x30, and either bit is enough.
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_MarkAsNative = 0x00000004,
	RF_Transactional = 0x00000008,
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_MarkAsRootSet = 0x00000080,
	RF_TagGarbageTemp = 0x00000100,
	RF_NeedInitialization = 0x00000200,
	RF_NeedLoad = 0x00000400,
	RF_BeginDestroyed = 0x00008000,
	RF_FinishDestroyed = 0x00010000,
	RF_DefaultSubObject = 0x00040000,
	RF_WasLoaded = 0x00080000,
	RF_LoadCompleted = 0x00200000,
};
// Supplies the bitwise operators for the enum type. Without them, | on two values gives a plain
// integer, which C++ doesn't convert back to the enum implicitly.
ENUM_CLASS_FLAGS(EObjectFlags)

// Flags the garbage collector and the object array keep beside each object.
enum class EInternalObjectFlags : int32
{
	// Kept in FUObjectItem::Flags, in the object's slot of the array, and not interchangeable with
	// EObjectFlags: this is a scoped enum, so mixing the two sets doesn't compile.
	None = 0,
	ReachableInCluster = 1 << 23,
	Native = 1 << 25,
	Async = 1 << 26,
	Unreachable = 1 << 28,
	PendingKill = 1 << 29,
	// The highest bit below the sign bit of int32; a further flag has to take one of the free
	// lower bits.
	RootSet = 1 << 30,
};
ENUM_CLASS_FLAGS(EInternalObjectFlags)

enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
	// Not part of CLASS_Inherit, so a class derived from an abstract one is not abstract unless it
	// says so itself. A base with CLASS_Abstract | CLASS_Config, 0x5, passes on just CLASS_Config,
	// 0x4.
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	CLASS_Parsed = 0x00000010u,
	CLASS_MatchedSerializers = 0x00000020u,
	CLASS_ProjectUserConfig = 0x00000040u,
	CLASS_Native = 0x00000080u,
	CLASS_NoExport = 0x00000100u,
	CLASS_NotPlaceable = 0x00000200u,
	CLASS_PerObjectConfig = 0x00000400u,
	CLASS_ReplicationDataIsSetUp = 0x00000800u,
	CLASS_EditInlineNew = 0x00001000u,
	CLASS_CollapseCategories = 0x00002000u,
	CLASS_Interface = 0x00004000u,
	CLASS_CustomConstructor = 0x00008000u,
	CLASS_Const = 0x00010000u,
	CLASS_LayoutChanging = 0x00020000u,
	CLASS_CompiledFromBlueprint = 0x00040000u,
	CLASS_MinimalAPI = 0x00080000u,
	CLASS_RequiredAPI = 0x00100000u,
	CLASS_DefaultToInstanced = 0x00200000u,
	CLASS_TokenStreamAssembled = 0x00400000u,
	CLASS_HasInstancedReference = 0x00800000u,
	CLASS_Hidden = 0x01000000u,
	CLASS_Deprecated = 0x02000000u,
	CLASS_HideDropDown = 0x04000000u,
	CLASS_GlobalUserConfig = 0x08000000u,
	CLASS_Intrinsic = 0x10000000u,
	CLASS_Constructed = 0x20000000u,
	CLASS_ConfigDoNotCheckDefaults = 0x40000000u,
	// Uses the top bit, which is why the underlying type is unsigned; no bit is left above it for
	// a new flag.
	CLASS_NewerVersionExists = 0x80000000u,

	// What a class passes on to the classes derived from it.
	CLASS_Inherit = CLASS_Transient | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig |
		CLASS_ConfigDoNotCheckDefaults | CLASS_NotPlaceable | CLASS_Const | CLASS_HasInstancedReference |
		CLASS_Deprecated | CLASS_DefaultToInstanced | CLASS_GlobalUserConfig | CLASS_ProjectUserConfig,
};
ENUM_CLASS_FLAGS(EClassFlags)

enum EClassCastFlags : uint64
{
	// Zero is the one named value, so the CastFlags argument of GetPrivateStaticClassBody has no
	// named bit to carry.
	CASTCLASS_None = 0,
};

// ConstructFunction takes these as one mask: a public native function, FUNC_Native | FUNC_Public,
// is 0x20400.
enum EFunctionFlags : uint32
{
	FUNC_None = 0x00000000,
	FUNC_Final = 0x00000001,
	FUNC_RequiredAPI = 0x00000002,
	FUNC_BlueprintAuthorityOnly = 0x00000004,
	FUNC_BlueprintCosmetic = 0x00000008,
	FUNC_Net = 0x00000040,
	FUNC_NetReliable = 0x00000080,
	FUNC_NetRequest = 0x00000100,
	FUNC_Exec = 0x00000200,
	FUNC_Native = 0x00000400,
	FUNC_Event = 0x00000800,
	FUNC_NetResponse = 0x00001000,
	FUNC_Static = 0x00002000,
	FUNC_NetMulticast = 0x00004000,
	FUNC_UbergraphFunction = 0x00008000,
	FUNC_MulticastDelegate = 0x00010000,
	FUNC_Public = 0x00020000,
	FUNC_Private = 0x00040000,
	FUNC_Protected = 0x00080000,
	FUNC_Delegate = 0x00100000,
	FUNC_NetServer = 0x00200000,
	FUNC_HasOutParms = 0x00400000,
	FUNC_HasDefaults = 0x00800000,
	FUNC_NetClient = 0x01000000,
	FUNC_DLLImport = 0x02000000,
	FUNC_BlueprintCallable = 0x04000000,
	FUNC_BlueprintEvent = 0x08000000,
	FUNC_BlueprintPure = 0x10000000,
	FUNC_EditorOnly = 0x20000000,
	FUNC_Const = 0x40000000,
	FUNC_NetValidate = 0x80000000,
};
ENUM_CLASS_FLAGS(EFunctionFlags)

enum EPropertyFlags : uint64
{
	CPF_None = 0,
	CPF_Edit = 0x0000000000000001,
	CPF_ConstParm = 0x0000000000000002,
	CPF_BlueprintVisible = 0x0000000000000004,
	CPF_ExportObject = 0x0000000000000008,
	CPF_BlueprintReadOnly = 0x0000000000000010,
	CPF_Net = 0x0000000000000020,
	CPF_EditFixedSize = 0x0000000000000040,
	// Parameter bits add to each other instead of replacing one another: an output parameter with
	// both CPF_Parm and CPF_OutParm set holds 0x180, so test single bits and don't compare the
	// whole value.
	CPF_Parm = 0x0000000000000080,
	CPF_OutParm = 0x0000000000000100,
	CPF_ZeroConstructor = 0x0000000000000200,
	CPF_ReturnParm = 0x0000000000000400,
	CPF_DisableEditOnTemplate = 0x0000000000000800,
	CPF_Transient = 0x0000000000002000,
	CPF_Config = 0x0000000000004000,
	CPF_DisableEditOnInstance = 0x0000000000010000,
	CPF_EditConst = 0x0000000000020000,
	CPF_GlobalConfig = 0x0000000000040000,
	CPF_InstancedReference = 0x0000000000080000,
	CPF_DuplicateTransient = 0x0000000000200000,
	CPF_SubobjectReference = 0x0000000000400000,
	CPF_SaveGame = 0x0000000001000000,
	CPF_NoClear = 0x0000000002000000,
	CPF_ReferenceParm = 0x0000000008000000,
	CPF_BlueprintAssignable = 0x0000000010000000,
	CPF_Deprecated = 0x0000000020000000,
	CPF_IsPlainOldData = 0x0000000040000000,
	CPF_RepSkip = 0x0000000080000000,
	// From this bit, 1 << 32, the flags no longer fit 32 bits. Storing them in a uint32 would
	// silently drop this one and those above it.
	CPF_RepNotify = 0x0000000100000000,
	CPF_Interp = 0x0000000200000000,
	CPF_NonTransactional = 0x0000000400000000,
	CPF_EditorOnly = 0x0000000800000000,
	CPF_NoDestructor = 0x0000001000000000,
	CPF_AutoWeak = 0x0000004000000000,
	CPF_ContainsInstancedReference = 0x0000008000000000,
	CPF_AssetRegistrySearchable = 0x0000010000000000,
	CPF_SimpleDisplay = 0x0000020000000000,
	CPF_AdvancedDisplay = 0x0000040000000000,
	CPF_Protected = 0x0000080000000000,
	CPF_BlueprintCallable = 0x0000100000000000,
	CPF_BlueprintAuthorityOnly = 0x0000200000000000,
	CPF_TextExportTransient = 0x0000400000000000,
	CPF_NonPIEDuplicateTransient = 0x0000800000000000,
	CPF_ExposeOnSpawn = 0x0001000000000000,
	CPF_PersistentInstance = 0x0002000000000000,
	CPF_UObjectWrapper = 0x0004000000000000,
	CPF_HasGetValueTypeHash = 0x0008000000000000,
	// The access specifiers are three separate bits and not a small number; the mask that covers
	// them is 0x0070000000000000.
	CPF_NativeAccessSpecifierPublic = 0x0010000000000000,
	CPF_NativeAccessSpecifierProtected = 0x0020000000000000,
	CPF_NativeAccessSpecifierPrivate = 0x0040000000000000,
	CPF_SkipSerialization = 0x0080000000000000,
};
ENUM_CLASS_FLAGS(EPropertyFlags)

enum EStructFlags : uint32
{
	STRUCT_NoFlags = 0x00000000,
	STRUCT_Native = 0x00000001,
};
ENUM_CLASS_FLAGS(EStructFlags)

enum EPackageFlags : uint32
{
	// Zero can't be tested for with UPackage::HasAnyPackageFlags, which answers false for an empty
	// mask. SetPackageFlags adds bits to those already there, so PKG_CompiledIn followed by
	// PKG_ContainsScript leaves 0x00200010.
	PKG_None = 0x00000000,
	PKG_CompiledIn = 0x00000010,
	PKG_ContainsScript = 0x00200000,
};
ENUM_CLASS_FLAGS(EPackageFlags)

// A native thunk: the context object, the script frame of the call and the slot that takes the result.
#define RESULT_PARAM Z_Param__Result
#define RESULT_DECL void* const RESULT_PARAM
using FNativeFuncPtr = void (*)(UObject* Context, FFrame& TheStack, RESULT_DECL);
// Static, so that the function converts to the plain pointer type FNativeFuncPtr and can be stored
// in a table such as GNatives. With no this pointer, the object arrives as Context.
#define DECLARE_FUNCTION(func) static void func([[maybe_unused]] UObject* Context, FFrame& Stack, [[maybe_unused]] RESULT_DECL)
// Leaves out static, which C++ doesn't allow on a member's definition outside its class; func is
// therefore the qualified name, such as UObject::execSelf. The parameter types must stay the same
// as in DECLARE_FUNCTION.
#define DEFINE_FUNCTION(func) void func([[maybe_unused]] UObject* Context, [[maybe_unused]] FFrame& Stack, [[maybe_unused]] RESULT_DECL)

using ClassConstructorType = void (*)(const FObjectInitializer&);
using ClassAddReferencedObjectsType = void (*)(UObject*, FReferenceCollector&);
using StaticClassFunctionType = UClass* (*)();

// Passed where the engine means "any package". Typed as the outer parameters it is passed to: converting a
// pointer that points at no object from a derived class to its base is undefined behaviour.
#define ANY_PACKAGE ((UObject*)-1)
