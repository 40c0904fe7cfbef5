// Reflected properties: typed views of one member of a structure, class or parameter block.
#pragma once

#include "UObject/Class.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtr.h"

class FArrayProperty;
class FOutputDevice;

// Finds a member inside its container (an object, a structure value or a parameter block); the generated
// code supplies one per member, so no byte offsets of non-standard-layout classes are ever needed.
using FPropertyAccessor = void* (*)(void* Container);

// Flags an inner property of an array inherits from the array.
constexpr EPropertyFlags CPF_PropagateToArrayInner = EPropertyFlags(CPF_ExportObject | CPF_PersistentInstance | CPF_InstancedReference |
	CPF_ContainsInstancedReference | CPF_Config | CPF_EditConst | CPF_Deprecated | CPF_EditorOnly | CPF_AutoWeak | CPF_UObjectWrapper);

class COREUOBJECT_API FProperty
{
public:
	// Owner is the structure, class or function that declares the member; the property adds itself to it.
	FProperty(UStruct* InOwner, const TCHAR* InName, EPropertyFlags InFlags, FPropertyAccessor InAccessor, int32 InElementSize, int32 InAlignment);
	// The element property of an array; its container is the element itself.
	FProperty(FArrayProperty* InOwner, const TCHAR* InName, EPropertyFlags InFlags, int32 InElementSize, int32 InAlignment);
	virtual ~FProperty() = default;
	FProperty(const FProperty&) = delete;
	FProperty& operator=(const FProperty&) = delete;

	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	UStruct* GetOwnerStruct() const { return OwnerStruct; }
	FArrayProperty* GetOwnerArray() const { return OwnerArray; }
	EPropertyFlags PropertyFlags = CPF_None;
	int32 ArrayDim = 1;
	int32 ElementSize = 0;
	int32 Alignment = 1;
	// Next in the owner's property chain (UStruct::PropertyLink).
	FProperty* PropertyLinkNext = nullptr;

	bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) != 0; }
	bool HasAllPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) == Flags; }

	void* ContainerPtrToValuePtr(void* Container) const { return Accessor ? Accessor(Container) : Container; }
	const void* ContainerPtrToValuePtr(const void* Container) const { return ContainerPtrToValuePtr(const_cast<void*>(Container)); }
	template <typename T>
	T* ContainerPtrToValuePtr(void* Container) const { return static_cast<T*>(ContainerPtrToValuePtr(Container)); }
	template <typename T>
	const T* ContainerPtrToValuePtr(const void* Container) const { return static_cast<const T*>(ContainerPtrToValuePtr(Container)); }

	// The property's type as the engine names it ("FloatProperty") and as C++ spells it ("float").
	virtual const TCHAR* GetTypeName() const = 0;
	virtual FString GetCPPType() const = 0;

	virtual void InitializeValue(void* Dest) const = 0;
	virtual void DestroyValue(void* Dest) const = 0;
	virtual void CopyCompleteValue(void* Dest, const void* Src) const = 0;
	virtual bool Identical(const void* A, const void* B) const = 0;
	// Text form of a value as configuration and content write it.
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue) const = 0;
	// Reads a value from text; returns the text after it, or null with a message in Error saying what was
	// expected. Object references are resolved (and loaded) through the object system.
	virtual const TCHAR* ImportText(const TCHAR* Buffer, void* Data, FString& Error) const = 0;
	// Object references held in one value, for the garbage collector.
	virtual bool ContainsObjectReference() const { return false; }
	virtual void AddReferencedObjects(void* Value, FReferenceCollector& Collector) const { (void)Value; (void)Collector; }

	void CopyCompleteValueFromScriptVM(void* Dest, const void* Src) const { CopyCompleteValue(Dest, Src); }

private:
	FName NamePrivate;
	UStruct* OwnerStruct = nullptr;
	FArrayProperty* OwnerArray = nullptr;
	FPropertyAccessor Accessor = nullptr;
};

// Numbers, bools and other values that copy bit for bit.
template <typename InTCppType>
class TPropertyValue : public FProperty
{
public:
	using TCppType = InTCppType;
	TPropertyValue(UStruct* InOwner, const TCHAR* InName, EPropertyFlags InFlags, FPropertyAccessor InAccessor)
		: FProperty(InOwner, InName, InFlags, InAccessor, sizeof(TCppType), alignof(TCppType)) {}
	// The element of an array has no accessor of its own: the element is its container.
	TPropertyValue(FArrayProperty* InOwner, const TCHAR* InName, EPropertyFlags InFlags, FPropertyAccessor /*none*/)
		: FProperty(InOwner, InName, InFlags, sizeof(TCppType), alignof(TCppType)) {}
	static TCppType GetDefaultPropertyValue() { return TCppType(); }
	static TCppType& GetPropertyValue(void* A) { return *static_cast<TCppType*>(A); }
	static const TCppType& GetPropertyValue(const void* A) { return *static_cast<const TCppType*>(A); }
	static void SetPropertyValue(void* A, const TCppType& Value) { *static_cast<TCppType*>(A) = Value; }
	TCppType GetPropertyValue_InContainer(const void* Container) const { return *ContainerPtrToValuePtr<TCppType>(Container); }
	void SetPropertyValue_InContainer(void* Container, const TCppType& Value) const { *ContainerPtrToValuePtr<TCppType>(Container) = Value; }

	void InitializeValue(void* Dest) const override { ::new (Dest) TCppType(); }
	void DestroyValue(void* Dest) const override { static_cast<TCppType*>(Dest)->~TCppType(); }
	void CopyCompleteValue(void* Dest, const void* Src) const override { *static_cast<TCppType*>(Dest) = *static_cast<const TCppType*>(Src); }
	bool Identical(const void* A, const void* B) const override { return *static_cast<const TCppType*>(A) == *static_cast<const TCppType*>(B); }
};

#define ZARN_DECLARE_VALUE_PROPERTY(Class, CppType) \
	class COREUOBJECT_API Class : public TPropertyValue<CppType> \
	{ \
	public: \
		using TPropertyValue<CppType>::TPropertyValue; \
		const TCHAR* GetTypeName() const override; \
		FString GetCPPType() const override; \
		void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override; \
		const TCHAR* ImportText(const TCHAR* Buffer, void* Data, FString& Error) const override; \
	};

// A native one-byte bool. Values are moved as bytes: any non-zero byte reads as true and no load of a bool
// ever sees a byte other than 0 or 1.
class COREUOBJECT_API FBoolProperty : public TPropertyValue<bool>
{
public:
	using TPropertyValue<bool>::TPropertyValue;
	const TCHAR* GetTypeName() const override;
	FString GetCPPType() const override;
	void CopyCompleteValue(void* Dest, const void* Src) const override;
	bool Identical(const void* A, const void* B) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	const TCHAR* ImportText(const TCHAR* Buffer, void* Data, FString& Error) const override;
	static bool GetPropertyValue(const void* A) { return *static_cast<const uint8*>(A) != 0; }
	static void SetPropertyValue(void* A, bool Value) { *static_cast<uint8*>(A) = Value ? 1 : 0; }
	bool GetPropertyValue_InContainer(const void* Container) const { return GetPropertyValue(ContainerPtrToValuePtr(Container)); }
	void SetPropertyValue_InContainer(void* Container, bool Value) const { SetPropertyValue(ContainerPtrToValuePtr(Container), Value); }
};
ZARN_DECLARE_VALUE_PROPERTY(FByteProperty, uint8)
ZARN_DECLARE_VALUE_PROPERTY(FIntProperty, int32)
ZARN_DECLARE_VALUE_PROPERTY(FInt64Property, int64)
ZARN_DECLARE_VALUE_PROPERTY(FUInt32Property, uint32)
ZARN_DECLARE_VALUE_PROPERTY(FUInt64Property, uint64)
ZARN_DECLARE_VALUE_PROPERTY(FFloatProperty, float)
ZARN_DECLARE_VALUE_PROPERTY(FDoubleProperty, double)
ZARN_DECLARE_VALUE_PROPERTY(FStrProperty, FString)
ZARN_DECLARE_VALUE_PROPERTY(FNameProperty, FName)
#undef ZARN_DECLARE_VALUE_PROPERTY

// A strong reference to an object of PropertyClass or a class derived from it.
class COREUOBJECT_API FObjectProperty : public TPropertyValue<UObject*>
{
public:
	FObjectProperty(UStruct* InOwner, const TCHAR* InName, EPropertyFlags InFlags, FPropertyAccessor InAccessor, UClass* InPropertyClass)
		: TPropertyValue(InOwner, InName, InFlags, InAccessor), PropertyClass(InPropertyClass) {}
	FObjectProperty(FArrayProperty* InOwner, const TCHAR* InName, EPropertyFlags InFlags, FPropertyAccessor /*unused*/, UClass* InPropertyClass)
		: TPropertyValue(InOwner, InName, InFlags, nullptr), PropertyClass(InPropertyClass) {}
	UClass* PropertyClass;

	UObject* GetObjectPropertyValue(const void* Value) const { return *static_cast<UObject* const*>(Value); }
	void SetObjectPropertyValue(void* Value, UObject* Object) const { *static_cast<UObject**>(Value) = Object; }

	const TCHAR* GetTypeName() const override;
	FString GetCPPType() const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	const TCHAR* ImportText(const TCHAR* Buffer, void* Data, FString& Error) const override;
	bool ContainsObjectReference() const override { return true; }
	void AddReferencedObjects(void* Value, FReferenceCollector& Collector) const override;

protected:
	// The object must be of this class; a class property narrows it further.
	virtual bool AllowObject(UObject* Object, FString& Error) const;
};

// A reference to a class: TSubclassOf<MetaClass> or UClass*.
class COREUOBJECT_API FClassProperty : public FObjectProperty
{
public:
	FClassProperty(UStruct* InOwner, const TCHAR* InName, EPropertyFlags InFlags, FPropertyAccessor InAccessor, UClass* InMetaClass, UClass* InPropertyClass)
		: FObjectProperty(InOwner, InName, InFlags, InAccessor, InPropertyClass), MetaClass(InMetaClass) {}
	FClassProperty(FArrayProperty* InOwner, const TCHAR* InName, EPropertyFlags InFlags, FPropertyAccessor InAccessor, UClass* InMetaClass, UClass* InPropertyClass)
		: FObjectProperty(InOwner, InName, InFlags, InAccessor, InPropertyClass), MetaClass(InMetaClass) {}
	UClass* MetaClass;
	const TCHAR* GetTypeName() const override;
	FString GetCPPType() const override;

protected:
	bool AllowObject(UObject* Object, FString& Error) const override;
};

class COREUOBJECT_API FWeakObjectProperty : public TPropertyValue<FWeakObjectPtr>
{
public:
	FWeakObjectProperty(UStruct* InOwner, const TCHAR* InName, EPropertyFlags InFlags, FPropertyAccessor InAccessor, UClass* InPropertyClass)
		: TPropertyValue(InOwner, InName, InFlags, InAccessor), PropertyClass(InPropertyClass) {}
	FWeakObjectProperty(FArrayProperty* InOwner, const TCHAR* InName, EPropertyFlags InFlags, FPropertyAccessor /*unused*/, UClass* InPropertyClass)
		: TPropertyValue(InOwner, InName, InFlags, nullptr), PropertyClass(InPropertyClass) {}
	UClass* PropertyClass;
	const TCHAR* GetTypeName() const override;
	FString GetCPPType() const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	const TCHAR* ImportText(const TCHAR* Buffer, void* Data, FString& Error) const override;
};

class COREUOBJECT_API FStructProperty : public FProperty
{
public:
	FStructProperty(UStruct* InOwner, const TCHAR* InName, EPropertyFlags InFlags, FPropertyAccessor InAccessor, UScriptStruct* InStruct);
	FStructProperty(FArrayProperty* InOwner, const TCHAR* InName, EPropertyFlags InFlags, FPropertyAccessor InAccessor, UScriptStruct* InStruct);
	UScriptStruct* Struct;

	const TCHAR* GetTypeName() const override;
	FString GetCPPType() const override;
	void InitializeValue(void* Dest) const override;
	void DestroyValue(void* Dest) const override;
	void CopyCompleteValue(void* Dest, const void* Src) const override;
	bool Identical(const void* A, const void* B) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	const TCHAR* ImportText(const TCHAR* Buffer, void* Data, FString& Error) const override;
	bool ContainsObjectReference() const override;
	void AddReferencedObjects(void* Value, FReferenceCollector& Collector) const override;
};

// Type-erased operations on one TArray<T>, so an array property can work on any element type.
struct FScriptArrayOps
{
	int32 (*Num)(const void* Array);
	void* (*GetData)(void* Array);
	// Resizes; new elements are default-constructed, removed ones destroyed.
	void (*SetNum)(void* Array, int32 NewNum);
	void (*Copy)(void* Dest, const void* Src);
	void (*Construct)(void* Dest);
	void (*Destruct)(void* Dest);
	int32 ElementSize;
};

class COREUOBJECT_API FArrayProperty : public FProperty
{
public:
	FArrayProperty(UStruct* InOwner, const TCHAR* InName, EPropertyFlags InFlags, FPropertyAccessor InAccessor, const FScriptArrayOps* InOps);
	virtual ~FArrayProperty() override;
	FProperty* Inner = nullptr;
	const FScriptArrayOps* Ops;

	int32 Num(const void* ArrayValue) const { return Ops->Num(ArrayValue); }
	void* GetElement(void* ArrayValue, int32 Index) const { return static_cast<uint8*>(Ops->GetData(ArrayValue)) + Index * Ops->ElementSize; }
	void SetNum(void* ArrayValue, int32 NewNum) const { Ops->SetNum(ArrayValue, NewNum); }

	const TCHAR* GetTypeName() const override;
	FString GetCPPType() const override;
	void InitializeValue(void* Dest) const override;
	void DestroyValue(void* Dest) const override;
	void CopyCompleteValue(void* Dest, const void* Src) const override;
	bool Identical(const void* A, const void* B) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	const TCHAR* ImportText(const TCHAR* Buffer, void* Data, FString& Error) const override;
	bool ContainsObjectReference() const override;
	void AddReferencedObjects(void* Value, FReferenceCollector& Collector) const override;
};

// Walks the properties of a structure, derived members first, then each base's.
template <typename T = FProperty>
class TFieldIterator
{
public:
	explicit TFieldIterator(const UStruct* InStruct) : Current(InStruct ? InStruct->PropertyLink : nullptr) { SkipOthers(); }
	explicit operator bool() const { return Current != nullptr; }
	T* operator*() const { return static_cast<T*>(Current); }
	T* operator->() const { return static_cast<T*>(Current); }
	TFieldIterator& operator++() { Current = Current->PropertyLinkNext; SkipOthers(); return *this; }

private:
	void SkipOthers()
	{
		while (Current && !dynamic_cast<T*>(Current))
		{
			Current = Current->PropertyLinkNext;
		}
	}
	FProperty* Current;
};

template <typename T>
T* CastField(FProperty* Property) { return dynamic_cast<T*>(Property); }
template <typename T>
const T* CastField(const FProperty* Property) { return dynamic_cast<const T*>(Property); }

// Skips spaces and tabs in text being imported.
COREUOBJECT_API const TCHAR* SkipImportWhitespace(const TCHAR* Buffer);
// Reads one token of unquoted or quoted text up to a delimiter (',' ')' or end); quoted text unescapes \" and \\.
COREUOBJECT_API const TCHAR* ReadImportToken(const TCHAR* Buffer, FString& Out, bool& bWasQuoted);
