// Structures, classes, functions and packages as records; the intrinsic classes of the object system.
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/Script.h"
#include "UObjectHash.h"

// ---- UStruct

UStruct::UStruct(EIntrinsicTag Tag, UClass* InClass, EObjectFlags InFlags, FName InName, UObject* InOuter, UStruct* InSuper, int32 InSize, int32 InAlignment)
	: UField(Tag, InClass, InFlags, InName, InOuter), SuperStruct(InSuper), PropertiesSize(InSize), MinAlignment(InAlignment)
{
}

// The structure owns its properties, so pointers obtained from FindPropertyByName or the link
// chain die with it. Only its own are deleted; inherited ones belong to the super structure.
UStruct::~UStruct()
{
	for (FProperty* Property : OwnedProperties)
	{
		delete Property;
	}
}

// A structure counts as a child of itself. A null SomeBase gives false, because the loop ends
// before null could be compared.
bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

void UStruct::AddOwnedProperty(FProperty* Property)
{
	OwnedProperties.Add(Property);
}

// Walks the chain built by StaticLink, so nothing is found before linking. Own properties come
// before inherited ones, so an own property hides an inherited one of the same name.
FProperty* UStruct::FindPropertyByName(FName InName) const
{
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->GetFName() == InName)
		{
			return Property;
		}
	}
	return nullptr;
}

// Joins own and inherited properties into one chain. The super structure must already be linked,
// because the tail of the chain is its chain, shared rather than copied.
void UStruct::StaticLink()
{
	FProperty* SuperLink = SuperStruct ? SuperStruct->PropertyLink : nullptr;
	FProperty* Next = SuperLink;
	// Going backwards keeps declaration order: with own properties A, B and an inherited chain P,
	// B is linked to P, then A to B, giving A, B, P.
	for (int32 i = OwnedProperties.Num() - 1; i >= 0; --i)
	{
		OwnedProperties[i]->PropertyLinkNext = Next;
		Next = OwnedProperties[i];
	}
	PropertyLink = Next;
	// Worked out afresh on each link over the whole chain, so a reference held only by an
	// inherited property counts too. SerializeReferences relies on it.
	bHasObjectReferences = false;
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		bHasObjectReferences |= Property->ContainsObjectReference();
	}
}

// Dest is the start of the container; each property finds its own value inside it. Inherited
// properties are covered as well, as in the other whole-structure walks below.
void UStruct::InitializeStructValue(void* Dest) const
{
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Property->InitializeValue(Property->ContainerPtrToValuePtr(Dest));
	}
}

void UStruct::DestroyStructValue(void* Dest) const
{
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Property->DestroyValue(Property->ContainerPtrToValuePtr(Dest));
	}
}

void UStruct::CopyStructValue(void* Dest, const void* Src) const
{
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Property->CopyCompleteValue(Property->ContainerPtrToValuePtr(Dest), Property->ContainerPtrToValuePtr(Src));
	}
}

// Stops at the first difference. With no linked properties, two values count as identical.
bool UStruct::IdenticalStructValue(const void* A, const void* B) const
{
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (!Property->Identical(Property->ContainerPtrToValuePtr(A), Property->ContainerPtrToValuePtr(B)))
		{
			return false;
		}
	}
	return true;
}

// Hands the collector the references found in reflected properties. The collector may write null
// through them, which is why Container is not const.
void UStruct::SerializeReferences(void* Container, FReferenceCollector& Collector) const
{
	if (!bHasObjectReferences)
	{
		return;
	}
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->ContainsObjectReference())
		{
			Property->AddReferencedObjects(Property->ContainerPtrToValuePtr(Container), Collector);
		}
	}
}

// ---- UScriptStruct

namespace
{
	// Never destroyed: structure records keep pointing at these operations until the process ends.
	TMap<FName, UScriptStruct::ICppStructOps*>& DeferredCppStructOps()
	{
		// Created on first use, so it is ready even for callers that run during static
		// initialisation, whatever their order.
		static TMap<FName, UScriptStruct::ICppStructOps*>* Map = new TMap<FName, UScriptStruct::ICppStructOps*>();
		return *Map;
	}
}

// Takes ownership of the operations. A second registration under the same name deletes the first
// and replaces it.
void UScriptStruct::DeferCppStructOps(FName Target, ICppStructOps* InCppStructOps)
{
	ICppStructOps*& Slot = DeferredCppStructOps().FindOrAdd(Target);
	delete Slot;
	Slot = InCppStructOps;
}

UScriptStruct::UScriptStruct(UObject* InOuter, FName InName, UScriptStruct* InSuper, int32 InSize, int32 InAlignment, EStructFlags InFlags)
	: UStruct(EIntrinsicTag::Tag, UScriptStruct::StaticClass(), RF_Public, InName, InOuter, InSuper, InSize, InAlignment), StructFlags(InFlags)
{
	// Looked up once, by bare name without the package, so operations must be registered before
	// the record is constructed. The size check catches a name that is tied to a different C++
	// type.
	if (ICppStructOps** Ops = DeferredCppStructOps().Find(InName))
	{
		CppStructOps = *Ops;
		check(CppStructOps->GetSize() == InSize);
	}
}

// Expects raw memory. With C++ operations the type's own constructor does the work; otherwise the
// reflected properties are initialised one by one.
void UScriptStruct::InitializeStruct(void* Dest) const
{
	if (CppStructOps)
	{
		CppStructOps->Construct(Dest);
	}
	else
	{
		// Clears padding and bytes that no property covers before the properties set their values.
		FMemory::Memzero(Dest, SIZE_T(PropertiesSize));
		InitializeStructValue(Dest);
	}
}

void UScriptStruct::DestroyStruct(void* Dest) const
{
	// Takes the same branch as InitializeStruct, so a value is torn down the way it was built.
	if (CppStructOps)
	{
		CppStructOps->Destruct(Dest);
	}
	else
	{
		DestroyStructValue(Dest);
	}
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src) const
{
	if (CppStructOps)
	{
		CppStructOps->Copy(Dest, Src);
	}
	else
	{
		CopyStructValue(Dest, Src);
	}
}

// Goes through the properties even when C++ operations exist, so a difference in a member that is
// not reflected goes unnoticed.
bool UScriptStruct::CompareScriptStruct(const void* A, const void* B) const
{
	return IdenticalStructValue(A, B);
}

// ---- UFunction

UFunction::UFunction(UObject* InOuter, FName InName, EFunctionFlags InFlags, int32 InParmsSize, int32 InAlignment)
	: UStruct(EIntrinsicTag::Tag, UFunction::StaticClass(), RF_Public, InName, InOuter, nullptr, InParmsSize, InAlignment), FunctionFlags(InFlags),
	  ParmsSize(uint16(InParmsSize))
{
}

// The cast is unchecked: a function must be created with its class as outer.
UClass* UFunction::GetOwnerClass() const
{
	return static_cast<UClass*>(GetOuter());
}

void UFunction::Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL)
{
	checkf(Func, TEXT("%s has no native code"), *GetName());
	Func(Obj, Stack, RESULT_PARAM);
}

// Besides linking, derives the parameter count and the return property, which ProcessEvent and
// CallFunction use to place the result.
void UFunction::StaticLink()
{
	UStruct::StaticLink();
	// Reset first so that linking again does not count parameters twice.
	NumParms = 0;
	ReturnProperty = nullptr;
	for (FProperty* Property : OwnedProperties)
	{
		if (Property->HasAnyPropertyFlags(CPF_Parm))
		{
			++NumParms;
		}
		// Tested separately from CPF_Parm: a return property carrying both flags is also included
		// in NumParms.
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			ReturnProperty = Property;
		}
	}
}

// ---- UClass

namespace
{
	// True only while GetIntrinsicClasses builds its set. The UClass constructor then leaves the
	// class pointer null, because calling UClass::StaticClass() would re-enter the static that is
	// still being initialised.
	bool GBootstrappingIntrinsics = false;
}

// The super class is passed on as null and has to be set afterwards with SetSuperStruct, before
// StaticLink reads it. RF_Standalone is set on each class, which matters when a collection is
// asked to keep that flag.
UClass::UClass(FName InName, UObject* InOuter, uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags, EClassCastFlags InCastFlags,
	const TCHAR* InConfigName, ClassConstructorType InConstructor, ClassAddReferencedObjectsType InAddReferencedObjects)
	: UStruct(EIntrinsicTag::Tag, GBootstrappingIntrinsics ? nullptr : UClass::StaticClass(), EObjectFlags(RF_Public | RF_Standalone), InName, InOuter,
		  nullptr, int32(InSize), int32(InAlignment)),
	  ClassConstructor(InConstructor), ClassAddReferencedObjects(InAddReferencedObjects), ClassFlags(InClassFlags), ClassCastFlags(InCastFlags),
	  ClassConfigName(InConfigName ? FName(InConfigName) : FName())
{
}

// The default object is held in a plain member rather than a reflected property, so it must be
// reported here or the collector would not see that the class uses it.
void UClass::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UClass* This = static_cast<UClass*>(InThis);
	Collector.AddReferencedObject(This->ClassDefaultObject);
	UObject::AddReferencedObjects(InThis, Collector);
}

// Returns the class itself when it is native, otherwise the nearest native ancestor, or null if
// there is none.
UClass* UClass::GetNativeClass() const
{
	const UClass* Class = this;
	while (Class && !Class->IsNative())
	{
		Class = Class->GetSuperClass();
	}
	return const_cast<UClass*>(Class);
}

// Creates the default object on first request. With bCreateIfNeeded false the result may be null.
UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		// The parent's default object comes first because it is the archetype of this one, as
		// UObject::GetArchetype shows.
		if (UClass* Super = GetSuperClass())
		{
			Super->GetDefaultObject();
		}
		// A class named Object gets Default__Object, placed beside the class in the same outer.
		const FName CDOName(*FString::Printf(TEXT("Default__%s"), *GetName()));
		ClassDefaultObject = StaticConstructObject_Internal(this, GetOuter(), CDOName, EObjectFlags(RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject));
	}
	return ClassDefaultObject;
}

void UClass::AddNativeFunction(const TCHAR* InName, FNativeFuncPtr InPointer)
{
	NativeFunctionLookup.Add(FName(InName), InPointer);
}

// Searches this class only, not its supers, and returns null for an unregistered name.
FNativeFuncPtr UClass::FindNativeFunction(FName InName) const
{
	const FNativeFuncPtr* Found = NativeFunctionLookup.Find(InName);
	return Found ? *Found : nullptr;
}

void UClass::AddFunctionToFunctionMap(UFunction* Function)
{
	FuncMap.Add(Function->GetFName(), Function);
	Functions.Add(Function);
}

// Searches from the most derived class upwards, so an override hides the inherited function.
// Without bIncludeSuper the loop ends after this class.
UFunction* UClass::FindFunctionByName(FName InName, bool bIncludeSuper) const
{
	for (const UClass* Class = this; Class; Class = bIncludeSuper ? Class->GetSuperClass() : nullptr)
	{
		if (UFunction* const* Found = Class->FuncMap.Find(InName))
		{
			return *Found;
		}
	}
	return nullptr;
}

void UClass::StaticLink()
{
	UStruct::StaticLink();
}

// ---- UPackage

UPackage::UPackage(FName InName, EPackageFlags InFlags, EObjectFlags InObjectFlags, UClass* InPackageClass)
	: UObject(EIntrinsicTag::Tag, InPackageClass ? InPackageClass : UPackage::StaticClass(), InObjectFlags, InName, nullptr), PackageFlags(InFlags)
{
}

// ---- Intrinsic classes: the object system's own types, described by hand.

namespace
{
	// Fills the constructor slot of the intrinsic classes other than Object, so an attempt to
	// create a record through NewObject reaches the check instead of building a half-described
	// one.
	template <typename T>
	void IntrinsicConstructor(const FObjectInitializer& X)
	{
		(void)X;
		checkf(false, TEXT("Reflection records are not created with NewObject"));
	}

	// Makes a class that is still without its own class and outer; GetIntrinsicClasses fills these
	// in once the objects they point to exist.
	UClass* MakeIntrinsicClass(const TCHAR* Name, uint32 Size, uint32 Alignment, UClass* Super, ClassConstructorType Constructor,
		ClassAddReferencedObjectsType AddReferencedObjects, EClassFlags ExtraFlags)
	{
		UClass* Class = new UClass(FName(Name), nullptr, Size, Alignment,
			EClassFlags(CLASS_Native | CLASS_MatchedSerializers | CLASS_RequiredAPI | CLASS_Constructed | ExtraFlags), CASTCLASS_None,
			TEXT("Engine"), Constructor, AddReferencedObjects);
		Class->SetSuperStruct(Super);
		return Class;
	}

}

// Builds the set once, on the first call, in two phases. The classes and their package refer to
// each other, so they are first created with null links, then patched together.
const UClass::FIntrinsicClasses& UClass::GetIntrinsicClasses()
{
	static const FIntrinsicClasses Classes = [] {
		GBootstrappingIntrinsics = true;
		FIntrinsicClasses C{};
		// Creation order matters: each call passes its super class, which must already exist.
		C.Object = MakeIntrinsicClass(TEXT("Object"), sizeof(UObject), alignof(UObject), nullptr, &UObject::__DefaultConstructor,
			&UObject::AddReferencedObjects, CLASS_None);
		C.Field = MakeIntrinsicClass(TEXT("Field"), sizeof(UField), alignof(UField), C.Object, &IntrinsicConstructor<UField>,
			&UObject::AddReferencedObjects, EClassFlags(CLASS_Abstract | CLASS_Intrinsic));
		C.Struct = MakeIntrinsicClass(TEXT("Struct"), sizeof(UStruct), alignof(UStruct), C.Field, &IntrinsicConstructor<UStruct>,
			&UObject::AddReferencedObjects, CLASS_Intrinsic);
		C.ScriptStruct = MakeIntrinsicClass(TEXT("ScriptStruct"), sizeof(UScriptStruct), alignof(UScriptStruct), C.Struct,
			&IntrinsicConstructor<UScriptStruct>, &UObject::AddReferencedObjects, CLASS_Intrinsic);
		C.Function = MakeIntrinsicClass(TEXT("Function"), sizeof(UFunction), alignof(UFunction), C.Struct, &IntrinsicConstructor<UFunction>,
			&UObject::AddReferencedObjects, CLASS_Intrinsic);
		// The only one here given UClass::AddReferencedObjects, so that default objects held by
		// classes are reported.
		C.Class = MakeIntrinsicClass(TEXT("Class"), sizeof(UClass), alignof(UClass), C.Struct, &IntrinsicConstructor<UClass>,
			&UClass::AddReferencedObjects, CLASS_Intrinsic);
		C.PackageClass = MakeIntrinsicClass(TEXT("Package"), sizeof(UPackage), alignof(UPackage), C.Object, &IntrinsicConstructor<UPackage>,
			&UObject::AddReferencedObjects, CLASS_Intrinsic);
		// The package class is passed explicitly, since falling back to UPackage::StaticClass()
		// would re-enter this initialiser.
		C.Package = new UPackage(FName(TEXT("/Script/CoreUObject")), PKG_CompiledIn, RF_Public, C.PackageClass);
		// Supers are listed before their subclasses because StaticLink takes over the super's
		// finished property chain.
		for (UClass* Class : {C.Object, C.Field, C.Struct, C.ScriptStruct, C.Function, C.Class, C.PackageClass})
		{
			// Applies to Class as well, which thereby becomes an instance of itself.
			Class->SetClassInternal(C.Class);
			Class->SetOuterInternal(C.Package);
			Class->ClassWithin = C.Object;
			Class->StaticLink();
		}
		// Cleared before returning, so classes created later get UClass::StaticClass() as their
		// class.
		GBootstrappingIntrinsics = false;
		return C;
	}();
	return Classes;
}

// The first call to one of these accessors builds the whole intrinsic set; later calls just read a
// member.
UClass* UObject::StaticClass() { return UClass::GetIntrinsicClasses().Object; }
UClass* UField::StaticClass() { return UClass::GetIntrinsicClasses().Field; }
UClass* UStruct::StaticClass() { return UClass::GetIntrinsicClasses().Struct; }
UClass* UScriptStruct::StaticClass() { return UClass::GetIntrinsicClasses().ScriptStruct; }
UClass* UFunction::StaticClass() { return UClass::GetIntrinsicClasses().Function; }
UClass* UClass::StaticClass() { return UClass::GetIntrinsicClasses().Class; }
UClass* UPackage::StaticClass() { return UClass::GetIntrinsicClasses().PackageClass; }

// Defines both construct functions for an intrinsic class. They give the same result, since
// StaticClass() already returns a complete class.
#define ZARN_DEFINE_INTRINSIC_CONSTRUCT(Class) \
	UClass* Z_Construct_UClass_##Class() { return Class::StaticClass(); } \
	UClass* Z_Construct_UClass_##Class##_NoRegister() { return Class::StaticClass(); }
ZARN_DEFINE_INTRINSIC_CONSTRUCT(UObject)
ZARN_DEFINE_INTRINSIC_CONSTRUCT(UField)
ZARN_DEFINE_INTRINSIC_CONSTRUCT(UStruct)
ZARN_DEFINE_INTRINSIC_CONSTRUCT(UScriptStruct)
ZARN_DEFINE_INTRINSIC_CONSTRUCT(UFunction)
ZARN_DEFINE_INTRINSIC_CONSTRUCT(UClass)
ZARN_DEFINE_INTRINSIC_CONSTRUCT(UPackage)
#undef ZARN_DEFINE_INTRINSIC_CONSTRUCT
