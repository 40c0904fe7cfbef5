// Reflected types: structures, classes and functions as records of their properties.
#pragma once

#include "UObject/Object.h"
#include <memory>
#include <vector>

class COREUOBJECT_API UField : public UObject
{
public:
	using Super = UObject;
	using ThisClass = UField;
	static UClass* StaticClass();
	UField(EIntrinsicTag Tag, UClass* InClass, EObjectFlags InFlags, FName InName, UObject* InOuter)
		: UObject(Tag, InClass, InFlags, InName, InOuter)
	{
	}
};

// A record of properties laid out in native memory, with an optional base record.
class COREUOBJECT_API UStruct : public UField
{
public:
	using Super = UField;
	using ThisClass = UStruct;
	static UClass* StaticClass();
	UStruct(EIntrinsicTag Tag, UClass* InClass, EObjectFlags InFlags, FName InName, UObject* InOuter, UStruct* InSuper, int32 InSize, int32 InAlignment);
	virtual ~UStruct() override;

	UStruct* GetSuperStruct() const { return SuperStruct; }
	void SetSuperStruct(UStruct* NewSuper) { SuperStruct = NewSuper; }
	bool IsChildOf(const UStruct* SomeBase) const;
	int32 GetPropertiesSize() const { return PropertiesSize; }
	int32 GetMinAlignment() const { return MinAlignment; }

	// Properties declared by this record itself, in declaration order; the record owns them.
	const TArray<FProperty*>& GetOwnedProperties() const { return OwnedProperties; }
	void AddOwnedProperty(FProperty* Property);
	// This record's properties followed by its bases', derived first; built by StaticLink.
	FProperty* PropertyLink = nullptr;
	FProperty* FindPropertyByName(FName InName) const;
	// Finishes the record: chains the properties and computes what the object system needs of them.
	virtual void StaticLink();

	// Value operations member by member, for records without native operations.
	void InitializeStructValue(void* Dest) const;
	void DestroyStructValue(void* Dest) const;
	void CopyStructValue(void* Dest, const void* Src) const;
	bool IdenticalStructValue(const void* A, const void* B) const;
	// Reports every object reference held in a value of this record.
	void SerializeReferences(void* Container, FReferenceCollector& Collector) const;

protected:
	UStruct* SuperStruct = nullptr;
	TArray<FProperty*> OwnedProperties;
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;
	bool bHasObjectReferences = false;
	friend class UClass;
};

// A native structure: its operations come from C++, its members from the reflection generator.
class COREUOBJECT_API UScriptStruct : public UStruct
{
public:
	using Super = UStruct;
	using ThisClass = UScriptStruct;
	static UClass* StaticClass();

	struct ICppStructOps
	{
		ICppStructOps(int32 InSize, int32 InAlignment) : Size(InSize), Alignment(InAlignment) {}
		virtual ~ICppStructOps() = default;
		virtual void Construct(void* Dest) = 0;
		virtual void Destruct(void* Dest) = 0;
		virtual void Copy(void* Dest, const void* Src) = 0;
		int32 GetSize() const { return Size; }
		int32 GetAlignment() const { return Alignment; }
	private:
		int32 Size;
		int32 Alignment;
	};

	template <typename T>
	struct TCppStructOps final : ICppStructOps
	{
		TCppStructOps() : ICppStructOps(sizeof(T), alignof(T)) {}
		void Construct(void* Dest) override { ::new (Dest) T(); }
		void Destruct(void* Dest) override { static_cast<T*>(Dest)->~T(); }
		void Copy(void* Dest, const void* Src) override { *static_cast<T*>(Dest) = *static_cast<const T*>(Src); }
	};

	// Native operations register by the structure's reflected name during static initialisation, before the
	// structure record itself exists.
	static void DeferCppStructOps(FName Target, ICppStructOps* InCppStructOps);

	UScriptStruct(UObject* InOuter, FName InName, UScriptStruct* InSuper, int32 InSize, int32 InAlignment, EStructFlags InFlags);

	EStructFlags StructFlags = STRUCT_NoFlags;
	ICppStructOps* GetCppStructOps() const { return CppStructOps; }

	void InitializeStruct(void* Dest) const;
	void DestroyStruct(void* Dest) const;
	void CopyScriptStruct(void* Dest, const void* Src) const;
	bool CompareScriptStruct(const void* A, const void* B) const;

private:
	ICppStructOps* CppStructOps = nullptr;
};

// A reflected function: its parameters are its properties, laid out as one parameter block.
class COREUOBJECT_API UFunction : public UStruct
{
public:
	using Super = UStruct;
	using ThisClass = UFunction;
	static UClass* StaticClass();
	UFunction(UObject* InOuter, FName InName, EFunctionFlags InFlags, int32 InParmsSize, int32 InAlignment);

	EFunctionFlags FunctionFlags = FUNC_None;
	uint8 NumParms = 0;
	uint16 ParmsSize = 0;
	FProperty* ReturnProperty = nullptr;
	FNativeFuncPtr Func = nullptr;

	bool HasAnyFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) != 0; }
	bool HasAllFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) == Flags; }
	UClass* GetOwnerClass() const;
	void Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL);
	void StaticLink() override;
};

struct FNameNativePtrPair
{
	const char* NameUTF8;
	FNativeFuncPtr Pointer;
};

class COREUOBJECT_API UClass : public UStruct
{
public:
	using Super = UStruct;
	using ThisClass = UClass;
	static UClass* StaticClass();
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	UClass(FName InName, UObject* InOuter, uint32 InSize, uint32 InAlignment, EClassFlags InClassFlags, EClassCastFlags InCastFlags,
		const TCHAR* InConfigName, ClassConstructorType InConstructor, ClassAddReferencedObjectsType InAddReferencedObjects);

	ClassConstructorType ClassConstructor = nullptr;
	ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;
	EClassFlags ClassFlags = CLASS_None;
	EClassCastFlags ClassCastFlags = CASTCLASS_None;
	UClass* ClassWithin = nullptr;
	FName ClassConfigName;

	UClass* GetSuperClass() const { return static_cast<UClass*>(GetSuperStruct()); }
	bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != 0; }
	bool HasAllClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) == Flags; }
	bool IsNative() const { return HasAnyClassFlags(CLASS_Native); }
	FName GetConfigName() const { return ClassConfigName; }
	// The first class up the chain whose code is native; a content class keeps its parent's constructor.
	UClass* GetNativeClass() const;

	UObject* GetDefaultObject(bool bCreateIfNeeded = true);
	template <typename T>
	T* GetDefaultObject() { return static_cast<T*>(GetDefaultObject(true)); }
	UObject* GetDefaultObjectIfExists() const { return ClassDefaultObject; }

	void AddNativeFunction(const TCHAR* InName, FNativeFuncPtr InPointer);
	FNativeFuncPtr FindNativeFunction(FName InName) const;
	void AddFunctionToFunctionMap(UFunction* Function);
	UFunction* FindFunctionByName(FName InName, bool bIncludeSuper = true) const;
	// The class's own functions in declaration order.
	const TArray<UFunction*>& GetOwnedFunctions() const { return Functions; }

	void StaticLink() override;

	// Creates the records of the object system's own classes and of "/Script/CoreUObject", once, in an order
	// that needs none of them to exist yet. Every intrinsic StaticClass goes through here.
	struct FIntrinsicClasses
	{
		UPackage* Package;
		UClass* Object;
		UClass* Field;
		UClass* Struct;
		UClass* ScriptStruct;
		UClass* Function;
		UClass* Class;
		UClass* PackageClass;
	};
	static const FIntrinsicClasses& GetIntrinsicClasses();

private:
	friend class UObject;
	UObject* ClassDefaultObject = nullptr;
	TMap<FName, FNativeFuncPtr> NativeFunctionLookup;
	TMap<FName, UFunction*> FuncMap;
	TArray<UFunction*> Functions;
};

// The registration of the intrinsic classes that no generated code describes, under the names generated
// code uses for any class.
#define ZARN_DECLARE_INTRINSIC_CONSTRUCT(Class) \
	COREUOBJECT_API UClass* Z_Construct_UClass_##Class(); \
	COREUOBJECT_API UClass* Z_Construct_UClass_##Class##_NoRegister();
ZARN_DECLARE_INTRINSIC_CONSTRUCT(UObject)
ZARN_DECLARE_INTRINSIC_CONSTRUCT(UField)
ZARN_DECLARE_INTRINSIC_CONSTRUCT(UStruct)
ZARN_DECLARE_INTRINSIC_CONSTRUCT(UScriptStruct)
ZARN_DECLARE_INTRINSIC_CONSTRUCT(UFunction)
ZARN_DECLARE_INTRINSIC_CONSTRUCT(UClass)
ZARN_DECLARE_INTRINSIC_CONSTRUCT(UPackage)
#undef ZARN_DECLARE_INTRINSIC_CONSTRUCT
