// Creating, finding, loading and collecting objects.
#pragma once

#include "UObject/Class.h"
#include <functional>

// The object under construction, with its identity. The object system keeps a stack of them so that
// constructors can create default sub-objects and find their own initializer (FObjectInitializer::Get).
class COREUOBJECT_API FObjectInitializer
{
public:
	FObjectInitializer(void* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags);
	~FObjectInitializer();
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	UObject* GetObj() const { return static_cast<UObject*>(Obj); }
	UClass* GetClass() const { return Class; }
	UObject* GetOuter() const { return Outer; }
	FName GetName() const { return Name; }
	EObjectFlags GetFlags() const { return Flags; }

	// The initializer of the innermost object under construction; fatal outside a constructor.
	static FObjectInitializer& Get();
	static FObjectInitializer* GetCurrent();

	UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bTransient) const;
	template <typename T>
	T* CreateDefaultSubobject(UObject* InOuter, FName SubobjectName, bool bTransient = false) const
	{
		return static_cast<T*>(CreateDefaultSubobject(InOuter, SubobjectName, T::StaticClass(), T::StaticClass(), true, bTransient));
	}

private:
	friend class UObjectBase;
	friend UObject* StaticConstructObject_Internal(UClass*, UObject*, FName, EObjectFlags, UObject*);
	void PostConstructInit();
	void* Obj;
	UClass* Class;
	UObject* Outer;
	FName Name;
	EObjectFlags Flags;
	bool bIdentityTaken = false;
	// Filled while the constructor runs, through the const interface constructors see.
	mutable TArray<UObject*> CreatedSubobjects;
};

// Creates an object of Class (or a class derived from it) inside Outer. A None name makes one unique in the
// outer ("ClassName_N"). Returns null (with a log line) when the class can't be instantiated there.
COREUOBJECT_API UObject* StaticConstructObject_Internal(UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags = RF_NoFlags, UObject* Template = nullptr);
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, UClass* Class, FName BaseName = NAME_None);

template <typename T>
T* NewObject(UObject* Outer = nullptr, UClass* Class = nullptr, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
	if (!Class)
	{
		Class = T::StaticClass();
	}
	if (!Class->IsChildOf(T::StaticClass()))
	{
		return nullptr;
	}
	return static_cast<T*>(StaticConstructObject_Internal(Class, Outer, Name, Flags));
}
template <typename T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags)
{
	return NewObject<T>(Outer, T::StaticClass(), Name, Flags);
}

// Finds an object by name inside Outer, or by path ("/Script/Pkg.Name", "/Game/Dir/Asset.Asset:Sub") when
// Outer is null or ANY_PACKAGE. The class must match (or be a base when bExactClass is false).
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass = false);
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool bExactClass = false);
// Finds, and when absent loads, an object by path. The path may be wrapped as Class'Path'. Reports a
// failure to the log unless asked not to.
COREUOBJECT_API UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bQuiet = false);
COREUOBJECT_API UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, bool bQuiet = false);
// Strips the Class'...' wrapper of an object path and returns the plain path.
COREUOBJECT_API FString NormalizeObjectPath(const FString& InPath, FString* OutClassName = nullptr);

// What the object system asks when a path names nothing in memory: the engine installs its content loader.
using FObjectLoader = std::function<UObject*(UClass* Class, const FString& Path)>;
COREUOBJECT_API void SetObjectLoader(FObjectLoader Loader);

// The class default object of T, the values a new T starts from.
template <typename T>
const T* GetDefault()
{
	return static_cast<const T*>(T::StaticClass()->GetDefaultObject());
}
template <typename T>
T* GetMutableDefault()
{
	return static_cast<T*>(T::StaticClass()->GetDefaultObject());
}

template <typename T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool bExactClass = false)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name, bExactClass));
}
template <typename T>
T* LoadObject(UObject* Outer, const TCHAR* Name, bool bQuiet = false)
{
	return static_cast<T*>(StaticLoadObject(T::StaticClass(), Outer, Name, bQuiet));
}
template <typename T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name, bool bQuiet = false)
{
	return StaticLoadClass(T::StaticClass(), Outer, Name, bQuiet);
}

// Visits every live object (optionally of a class); the callback may not create or free objects.
COREUOBJECT_API void ForEachObjectOfClass(UClass* Class, const std::function<void(UObject*)>& Callback, bool bIncludeDerived = true);
COREUOBJECT_API int32 GetNumLiveObjects();

// ---- Garbage collection

// The collector's view of one reference: a destroyed object's reference is cleared, a live one is kept alive.
class COREUOBJECT_API FReferenceCollector
{
public:
	virtual ~FReferenceCollector() = default;
	virtual void HandleObjectReference(UObject*& Object) = 0;
	template <typename T>
	void AddReferencedObject(T*& Object)
	{
		UObject* Obj = Object;
		HandleObjectReference(Obj);
		Object = static_cast<T*>(Obj);
	}
	template <typename T>
	void AddReferencedObjects(TArray<T*>& Objects)
	{
		for (T*& Object : Objects)
		{
			AddReferencedObject(Object);
		}
	}
};

// A holder of object references outside the object system; registers itself for the collector's mark phase.
class COREUOBJECT_API FGCObject
{
public:
	FGCObject();
	virtual ~FGCObject();
	FGCObject(const FGCObject&);
	FGCObject& operator=(const FGCObject&) { return *this; }
	virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;
};

// Frees every object that is neither reachable from the root set (nor flagged with KeepFlags) through
// reflected references and the objects' own reported ones, and clears references to destroyed objects.
COREUOBJECT_API void CollectGarbage(EObjectFlags KeepFlags = RF_NoFlags);
COREUOBJECT_API bool IsGarbageCollecting();

// Engine start-up: creates every class, structure and package that static initialisation registered, builds
// their reflection and creates the class default objects. Safe to call again for later registrations.
COREUOBJECT_API void ProcessNewlyLoadedUObjects();
// The registrations processed so far (for the tests that walk the registry).
COREUOBJECT_API void GetRegisteredClasses(TArray<UClass*>& OutClasses);
COREUOBJECT_API void GetRegisteredStructs(TArray<UScriptStruct*>& OutStructs);

// ---- Casts

template <typename To, typename From>
To* Cast(From* Src)
{
	return (Src && ((const UObject*)Src)->IsA(To::StaticClass())) ? static_cast<To*>(Src) : nullptr;
}
template <typename To, typename From>
const To* Cast(const From* Src)
{
	return (Src && ((const UObject*)Src)->IsA(To::StaticClass())) ? static_cast<const To*>(Src) : nullptr;
}
template <typename To, typename From>
To* CastChecked(From* Src)
{
	To* Result = Cast<To>(Src);
	checkf(Result || !Src, TEXT("Cast of %s to %s failed"), *((const UObject*)Src)->GetFullName(), *To::StaticClass()->GetName());
	return Result;
}
inline bool IsValid(const UObject* Test)
{
	return Test && !Test->IsPendingKill();
}
