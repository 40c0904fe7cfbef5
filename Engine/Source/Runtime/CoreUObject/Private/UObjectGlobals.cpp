// Object construction, unique names, finding and loading by path.
#include "UObject/UObjectGlobals.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectArray.h"
#include "UObjectHash.h"
#include <vector>

namespace
{
	// A stack rather than a single pointer, because a constructor that calls
	// CreateDefaultSubobject starts another construction before its own has finished. The top
	// entry belongs to the object being constructed right now.
	std::vector<FObjectInitializer*>& InitializerStack()
	{
		static std::vector<FObjectInitializer*> Stack;
		return Stack;
	}

	// Empty until SetObjectLoader is called, so StaticLoadObject tests it before calling it.
	FObjectLoader& ObjectLoader()
	{
		static FObjectLoader Loader;
		return Loader;
	}

	// A null Class accepts every object. With bExactClass, objects of derived classes are refused.
	bool ClassMatches(const UObject* Object, const UClass* Class, bool bExactClass)
	{
		return !Class || (bExactClass ? Object->GetClass() == Class : Object->IsA(Class));
	}
}

// ---- FObjectInitializer

FObjectInitializer::FObjectInitializer(void* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags)
	: Obj(InObj), Class(InClass), Outer(InOuter), Name(InName), Flags(InFlags)
{
	// ClassConstructor runs the UObjectBase constructor, which takes the object's class, name,
	// outer and flags from the top of this stack, so the push must come before it.
	InitializerStack().push_back(this);
}

FObjectInitializer::~FObjectInitializer()
{
	// Initializers must end in the reverse order of their creation; otherwise the pop would remove
	// another object's entry.
	check(!InitializerStack().empty() && InitializerStack().back() == this);
	InitializerStack().pop_back();
}

FObjectInitializer& FObjectInitializer::Get()
{
	FObjectInitializer* Current = GetCurrent();
	checkf(Current, TEXT("FObjectInitializer::Get() called outside of a constructor"));
	return *Current;
}

FObjectInitializer* FObjectInitializer::GetCurrent()
{
	return InitializerStack().empty() ? nullptr : InitializerStack().back();
}

// Builds the sub-object through StaticConstructObject_Internal with an initializer of its own,
// nested inside the owner's. ReturnType is the base the class must derive from, and is itself used
// when ClassToCreateByDefault is null.
UObject* FObjectInitializer::CreateDefaultSubobject(UObject* InOuter, FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault,
	bool bIsRequired, bool bTransient) const
{
	checkf(InOuter == GetObj(), TEXT("CreateDefaultSubobject('%s') must be called on the object under construction"), *SubobjectName.ToString());
	checkf(!SubobjectName.IsNone(), TEXT("A default sub-object needs a name"));
	(void)bIsRequired;
	UClass* ClassToCreate = ClassToCreateByDefault ? ClassToCreateByDefault : ReturnType;
	checkf(ClassToCreate && ClassToCreate->IsChildOf(ReturnType), TEXT("CreateDefaultSubobject('%s'): class mismatch"), *SubobjectName.ToString());
	EObjectFlags SubFlags = EObjectFlags(RF_DefaultSubObject | (Flags & (RF_Public | RF_Transient)));
	// Sub-objects of a default object become archetypes but don't get RF_ClassDefaultObject. An
	// abstract class is therefore refused here even under a class default object, and the check on
	// Result below fires.
	if (Flags & (RF_ClassDefaultObject | RF_ArchetypeObject))
	{
		SubFlags = EObjectFlags(SubFlags | RF_ArchetypeObject | RF_Public);
	}
	if (bTransient)
	{
		SubFlags = EObjectFlags(SubFlags | RF_Transient);
	}
	UObject* Result = StaticConstructObject_Internal(ClassToCreate, InOuter, SubobjectName, SubFlags);
	checkf(Result, TEXT("Failed to create the default sub-object '%s'"), *SubobjectName.ToString());
	// PostConstructInit goes through this list to copy archetype values into the sub-objects.
	CreatedSubobjects.Add(Result);
	return Result;
}

namespace
{
	// After a copy from an archetype, references into the archetype (itself or its sub-objects) must name the
	// corresponding objects of the new instance, found by the same chain of names.
	class FArchetypeFixup final : public FReferenceCollector
	{
	public:
		FArchetypeFixup(UObject* InArchetypeRoot, UObject* InInstanceRoot) : ArchetypeRoot(InArchetypeRoot), InstanceRoot(InInstanceRoot) {}

		// Rewrites the reference in place. References to objects outside the archetype stay as
		// they are, so shared assets remain shared.
		void HandleObjectReference(UObject*& Object) override
		{
			if (!Object)
			{
				return;
			}
			if (Object == ArchetypeRoot)
			{
				Object = InstanceRoot;
				return;
			}
			if (!Object->IsIn(ArchetypeRoot))
			{
				return;
			}
			// Names are gathered from the inside out and then followed from the outside in. For
			// archetype A holding B, which holds C, a reference to C gives the chain C, B; the
			// walk finds B in the instance, then C in that B.
			TArray<FName> Chain;
			for (UObject* Up = Object; Up && Up != ArchetypeRoot; Up = Up->GetOuter())
			{
				Chain.Add(Up->GetFName());
			}
			UObject* Mine = InstanceRoot;
			for (int32 i = Chain.Num() - 1; i >= 0 && Mine; --i)
			{
				Mine = StaticFindObjectFast(nullptr, Mine, Chain[i]);
			}
			// Null when some name in the chain has no counterpart, so the instance never keeps a
			// pointer into its archetype.
			Object = Mine;
		}

	private:
		UObject* ArchetypeRoot;
		UObject* InstanceRoot;
	};

	// Copies the values of every reflected property from the archetype.
	void CopyPropertiesFromArchetype(UObject* Obj, UObject* Archetype, UObject* ArchetypeRoot, UObject* InstanceRoot)
	{
		UClass* ArchetypeClass = Archetype->GetClass();
		// Walks the archetype's class, not the object's. For a class default object the archetype
		// belongs to the parent class, so the properties the child adds are left alone. Obj must
		// be of this class or derived from it for the offsets to hold.
		for (TFieldIterator<FProperty> It(ArchetypeClass); It; ++It)
		{
			FProperty* Property = *It;
			Property->CopyCompleteValue(Property->ContainerPtrToValuePtr(Obj), Property->ContainerPtrToValuePtr(static_cast<const void*>(Archetype)));
		}
		// Has to follow the copy, which has just brought the archetype's own pointers into Obj.
		FArchetypeFixup Fixup(ArchetypeRoot, InstanceRoot);
		ArchetypeClass->SerializeReferences(Obj, Fixup);
	}
}

// Runs once the constructor has returned, when CreatedSubobjects is complete. It picks the
// archetype, applies configured values, copies archetype values into the object and its
// sub-objects, and calls PostInitProperties last so that it sees the final values.
void FObjectInitializer::PostConstructInit()
{
	UObject* Object = GetObj();
	// Native constructors are authoritative; classes made by content take their designer's values from their
	// archetype: the class default object, or the parent's for the default object itself.
	UObject* Archetype = nullptr;
	if (Object->HasAnyFlags(RF_ClassDefaultObject))
	{
		UClass* Super = Class->GetSuperClass();
		if (Super && !Super->IsNative())
		{
			Archetype = Super->GetDefaultObject();
		}
	}
	else if (!Class->IsNative())
	{
		Archetype = Class->GetDefaultObject();
	}
	else if (Object->HasAnyFlags(RF_DefaultSubObject) && Outer && !Outer->GetClass()->IsNative())
	{
		// Default sub-objects of content classes are set up by their owner below.
	}
	if (Object->HasAnyFlags(RF_ClassDefaultObject) && Class->HasAnyClassFlags(CLASS_Config))
	{
		Object->LoadConfig();
	}
	else if (!Archetype && Class->HasAnyClassFlags(CLASS_Config) && !Object->HasAnyFlags(RF_ClassDefaultObject))
	{
		// Instances of native classes take their configured values from the class default object.
		if (UObject* CDO = Class->GetDefaultObject())
		{
			for (FProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext)
			{
				// Only configured properties are taken from the default object; the others keep
				// what the constructor set.
				if (Property->HasAnyPropertyFlags(CPF_Config))
				{
					Property->CopyCompleteValue(Property->ContainerPtrToValuePtr(Object), Property->ContainerPtrToValuePtr(static_cast<const void*>(CDO)));
				}
			}
		}
	}
	if (Archetype && Archetype != Object)
	{
		CopyPropertiesFromArchetype(Object, Archetype, Archetype, Object);
		for (UObject* Sub : CreatedSubobjects)
		{
			if (UObject* SubArchetype = StaticFindObjectFast(nullptr, Archetype, Sub->GetFName()))
			{
				// The copy uses the offsets of the archetype's class, so a sub-object created with
				// a different class keeps its own values.
				if (SubArchetype->GetClass() == Sub->GetClass())
				{
					// The roots passed are the owners, not the two sub-objects, so that a
					// reference to the owner or to a sibling is also redirected into the new
					// instance.
					CopyPropertiesFromArchetype(Sub, SubArchetype, Archetype, Object);
				}
			}
		}
	}
	Object->PostInitProperties();
}

// ---- Construction

FName MakeUniqueObjectName(UObject* Outer, UClass* Class, FName BaseName)
{
	static TMap<FName, int32> Counters;
	const FString Base = BaseName.IsNone() ? (Class ? Class->GetName() : FString(TEXT("Object"))) : BaseName.ToString();
	// Counters go by base name and are shared by all outers. For "Door" the first candidate is
	// Door_0; if that is taken, Door_1 is returned and the next call starts at Door_2, even in
	// another outer.
	int32& Counter = Counters.FindOrAdd(FName(*Base));
	for (;;)
	{
		FName Candidate(*FString::Printf(TEXT("%s_%d"), *Base, Counter++));
		if (!StaticFindObjectFast(nullptr, Outer, Candidate))
		{
			return Candidate;
		}
	}
}

// A missing class, an abstract class or a wrong outer is logged and gives null. A name already
// held by a live object, or a class without a constructor, fails a check instead.
UObject* StaticConstructObject_Internal(UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags, UObject* Template)
{
	(void)Template;
	if (!Class)
	{
		UE_LOG(LogUObject, Error, TEXT("NewObject: no class given"));
		return nullptr;
	}
	const bool bIsCDO = (SetFlags & RF_ClassDefaultObject) != 0;
	if (Class->HasAnyClassFlags(CLASS_Abstract) && !bIsCDO)
	{
		UE_LOG(LogUObject, Error, TEXT("NewObject: class %s is abstract"), *Class->GetName());
		return nullptr;
	}
	// Only packages may be without an outer; anything else goes into the transient package.
	if (!InOuter && Class != UPackage::StaticClass())
	{
		InOuter = GetTransientPackage();
	}
	if (!bIsCDO && Class->ClassWithin && InOuter && !InOuter->IsA(Class->ClassWithin))
	{
		UE_LOG(LogUObject, Error, TEXT("NewObject: an object of class %s must be inside a %s, not in %s"), *Class->GetName(),
			*Class->ClassWithin->GetName(), *InOuter->GetFullName());
		return nullptr;
	}
	if (Name.IsNone())
	{
		Name = MakeUniqueObjectName(InOuter, Class);
	}
	else if (UObject* Existing = StaticFindObjectFast(nullptr, InOuter, Name))
	{
		// FindInOuter prefers live objects, so a pending-kill result means no live object has this
		// name. The new object then shares the bucket with the dying one.
		checkf(Existing->IsPendingKill(), TEXT("NewObject: %s already holds an object named %s"),
			InOuter ? *InOuter->GetPathName() : TEXT("(none)"), *Name.ToString());
	}
	checkf(Class->ClassConstructor, TEXT("Class %s cannot be constructed"), *Class->GetName());

	const SIZE_T Size = SIZE_T(Class->GetPropertiesSize());
	// Raises the class's alignment to at least that of max_align_t: where that is 16, a class
	// needing 4 gets 16 and one needing 32 keeps 32.
	const SIZE_T Alignment = SIZE_T(FMath::Max(Class->GetMinAlignment(), int32(alignof(std::max_align_t))));
	void* Memory = FMemory::Malloc(Size, uint32(Alignment));
	// New objects start from zeroed memory, as engine objects always have.
	FMemory::Memzero(Memory, Size);
	UObject* Result;
	{
		FObjectInitializer Initializer(Memory, Class, InOuter, Name, SetFlags);
		Class->ClassConstructor(Initializer);
		Result = Initializer.GetObj();
		// Set by the UObjectBase constructor, so this confirms that the object has registered
		// itself in the array and the name index.
		check(Initializer.bIdentityTaken);
		Initializer.PostConstructInit();
	}
	return Result;
}

// ---- Finding and loading

namespace
{
	// Returns the first live match. A pending-kill object is returned only when no live one
	// matches, which lets callers notice that the name is still occupied.
	UObject* FindInOuter(UClass* Class, UObject* Outer, FName Name, bool bExactClass)
	{
		const std::vector<UObjectBase*>* Bucket = FObjectHash::Get().Find(Outer, Name);
		if (!Bucket)
		{
			return nullptr;
		}
		UObject* PendingKillMatch = nullptr;
		for (UObjectBase* Base : *Bucket)
		{
			UObject* Object = static_cast<UObject*>(Base);
			if (!ClassMatches(Object, Class, bExactClass))
			{
				continue;
			}
			if (!Object->IsPendingKill())
			{
				return Object;
			}
			PendingKillMatch = Object;
		}
		return PendingKillMatch;
	}

	// Resolves "Package.Object:Sub" (or "Package.Object.Sub") from the outermost package down.
	UObject* FindByPath(UClass* Class, const FString& Path, bool bExactClass)
	{
		int32 Dot = Path.Find(TEXT("."));
		const FString PackageName = Dot == INDEX_NONE ? Path : Path.Left(Dot);
		UObject* Current = FindInOuter(UPackage::StaticClass(), nullptr, FName(*PackageName), false);
		if (Dot == INDEX_NONE)
		{
			return (Current && ClassMatches(Current, Class, bExactClass)) ? Current : nullptr;
		}
		FString Rest = Path.Mid(Dot + 1);
		while (Current)
		{
			int32 Sep = INDEX_NONE;
			for (int32 i = 0; i < Rest.Len(); ++i)
			{
				if (Rest[i] == TEXT('.') || Rest[i] == TEXT(':'))
				{
					Sep = i;
					break;
				}
			}
			const FString Part = Sep == INDEX_NONE ? Rest : Rest.Left(Sep);
			if (Sep == INDEX_NONE)
			{
				return FindInOuter(Class, Current, FName(*Part), bExactClass);
			}
			Current = FindInOuter(nullptr, Current, FName(*Part), false);
			Rest = Rest.Mid(Sep + 1);
		}
		return nullptr;
	}
}

UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool bExactClass)
{
	return FindInOuter(Class, InOuter, InName, bExactClass);
}

// Strips surrounding double quotes, then the Class'Path' form. Class'/Game/A.B' has its quote at 5
// and a length of 16, so 9 characters from position 6 remain: /Game/A.B. OutClassName is written
// only when that form is found.
FString NormalizeObjectPath(const FString& InPath, FString* OutClassName)
{
	FString Path = InPath.TrimStartAndEnd();
	if (Path.Len() >= 2 && Path[0] == TEXT('"') && Path[Path.Len() - 1] == TEXT('"'))
	{
		Path = Path.Mid(1, Path.Len() - 2);
	}
	const int32 Quote = Path.Find(TEXT("'"));
	// The length test keeps a lone quote at the end from counting as both the opening and the
	// closing one.
	if (Quote != INDEX_NONE && Path.Len() >= Quote + 2 && Path[Path.Len() - 1] == TEXT('\''))
	{
		if (OutClassName)
		{
			*OutClassName = Path.Left(Quote);
		}
		Path = Path.Mid(Quote + 1, Path.Len() - Quote - 2);
	}
	return Path;
}

// With an outer, Name is a plain name looked up directly inside it. Without one it is a full path
// from the package down. ANY_PACKAGE also accepts a bare name, at the cost of walking the whole
// object array.
UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass)
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	if (InOuter == ANY_PACKAGE)
	{
		InOuter = nullptr;
		FString Text(Name);
		if (Text.Find(TEXT(".")) == INDEX_NONE && Text.Find(TEXT("/")) == INDEX_NONE)
		{
			// A bare name in any package: search every object of that name.
			UObject* Found = nullptr;
			ForEachObjectOfClass(Class ? Class : UObject::StaticClass(), [&](UObject* Object) {
				// The walk can't be stopped early, so the test on Found keeps the first match.
				// Pending-kill objects are skipped here, whereas the indexed lookups may return
				// them.
				if (!Found && Object->GetFName() == FName(Name) && ClassMatches(Object, Class, bExactClass) && !Object->IsPendingKill())
				{
					Found = Object;
				}
			});
			return Found;
		}
	}
	if (InOuter)
	{
		return FindInOuter(Class, InOuter, FName(Name), bExactClass);
	}
	return FindByPath(Class, NormalizeObjectPath(FString(Name)), bExactClass);
}

void SetObjectLoader(FObjectLoader Loader)
{
	ObjectLoader() = std::move(Loader);
}

// Objects already in memory win; the loader is asked only when no outer is given and the path
// isn't empty. A null Name finds nothing, becomes an empty path and ends in the warning.
UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bQuiet)
{
	if (UObject* Found = StaticFindObject(Class, InOuter, Name))
	{
		return Found;
	}
	const FString Path = NormalizeObjectPath(FString(Name ? Name : TEXT("")));
	UObject* Loaded = nullptr;
	if (!InOuter && ObjectLoader() && !Path.IsEmpty())
	{
		Loaded = ObjectLoader()(Class, Path);
		// The loader is handed Class but may return something else, so its result is checked
		// before callers cast it.
		if (Loaded && Class && !Loaded->IsA(Class))
		{
			if (!bQuiet)
			{
				UE_LOG(LogUObject, Warning, TEXT("'%s' is a %s, not a %s"), *Path, *Loaded->GetClass()->GetName(), *Class->GetName());
			}
			return nullptr;
		}
	}
	if (!Loaded && !bQuiet)
	{
		UE_LOG(LogUObject, Warning, TEXT("Failed to find object '%s %s'"), Class ? *Class->GetName() : TEXT("Object"), *Path);
	}
	return Loaded;
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, bool bQuiet)
{
	// The cast relies on StaticLoadObject returning only objects that match UClass.
	UClass* Class = static_cast<UClass*>(StaticLoadObject(UClass::StaticClass(), InOuter, Name, bQuiet));
	if (Class && BaseClass && !Class->IsChildOf(BaseClass))
	{
		if (!bQuiet)
		{
			UE_LOG(LogUObject, Warning, TEXT("'%s' is not a child class of %s"), Name, *BaseClass->GetName());
		}
		return nullptr;
	}
	return Class;
}

void ForEachObjectOfClass(UClass* Class, const std::function<void(UObject*)>& Callback, bool bIncludeDerived)
{
	FUObjectArray& Array = GUObjectArray;
	// The count is taken once, so slots appended by the callback aren't visited, though a new
	// object in a reused later slot is. Pending-kill objects are passed on too; callers filter
	// them if needed.
	const int32 Num = Array.GetObjectArrayNum();
	for (int32 i = 0; i < Num; ++i)
	{
		FUObjectItem* Item = Array.IndexToObject(i);
		// Freed slots stay in the array with a null object until they are reused.
		if (!Item->Object)
		{
			continue;
		}
		UObject* Object = static_cast<UObject*>(Item->Object);
		if (!Object->GetClass())
		{
			continue;
		}
		if (!Class || (bIncludeDerived ? Object->IsA(Class) : Object->GetClass() == Class))
		{
			Callback(Object);
		}
	}
}

int32 GetNumLiveObjects()
{
	return GUObjectArray.GetObjectArrayNumLive();
}

// ---- Packages

UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName)
{
	(void)InOuter;
	if (UPackage* Existing = static_cast<UPackage*>(FindInOuter(UPackage::StaticClass(), nullptr, FName(PackageName), false)))
	{
		return Existing;
	}
	// No FObjectInitializer is pushed for this object, so its constructor has to hand UObjectBase
	// its identity directly.
	return new UPackage(FName(PackageName), PKG_None, RF_Public);
}

UPackage* GetTransientPackage()
{
	// Looked up or created on the first call only; later calls return the same package.
	static UPackage* Transient = CreatePackage(nullptr, TEXT("/Engine/Transient"));
	return Transient;
}
