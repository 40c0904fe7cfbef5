// The identity every object carries: class, name, outer, flags and its slot in the global object array.
#pragma once

#include "UObject/ObjectMacros.h"

// Selects the constructors of the reflection system's own records, which exist before NewObject can run.
enum class EIntrinsicTag { Tag };

class COREUOBJECT_API UObjectBase
{
public:
	// Ordinary objects take their identity from the object initializer under construction (NewObject and the
	// class default objects); they are never created with plain new.
	UObjectBase();
	// Intrinsic objects of the reflection system itself (classes, packages, functions) that exist before any
	// initializer can run.
	UObjectBase(UClass* InClass, EObjectFlags InFlags, FName InName, UObject* InOuter);
	virtual ~UObjectBase();

	UObjectBase(const UObjectBase&) = delete;
	UObjectBase& operator=(const UObjectBase&) = delete;

	UClass* GetClass() const { return ClassPrivate; }
	FName GetFName() const { return NamePrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	EObjectFlags GetFlags() const { return ObjectFlags; }
	void SetFlags(EObjectFlags NewFlags) { ObjectFlags = EObjectFlags(ObjectFlags | NewFlags); }
	void ClearFlags(EObjectFlags Flags) { ObjectFlags = EObjectFlags(ObjectFlags & ~Flags); }
	bool HasAnyFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) != 0; }
	bool HasAllFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) == Flags; }
	int32 GetUniqueID() const { return InternalIndex; }
	bool IsValidLowLevel() const;

protected:
	// Renames within the same outer; only for the object system's own bookkeeping.
	void SetNameInternal(FName NewName);
	void SetClassInternal(UClass* NewClass) { ClassPrivate = NewClass; }
	void SetOuterInternal(UObject* NewOuter);

private:
	friend class FUObjectArray;
	friend class UClass;
	EObjectFlags ObjectFlags = RF_NoFlags;
	int32 InternalIndex = -1;
	UClass* ClassPrivate = nullptr;
	FName NamePrivate;
	UObject* OuterPrivate = nullptr;
};
