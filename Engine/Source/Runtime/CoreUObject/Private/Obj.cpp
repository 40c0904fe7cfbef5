// UObject: names and paths, class tests, destruction marks and calls of reflected functions.
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectArray.h"
#include "UObject/Script.h"
#include "UObjectHash.h"

// Implements the behaviour shared by all objects. Names, paths and containment come from walking
// the outer chain, while type tests, archetypes and function lookup go through the object's class.
// Root and pending-kill marks live in the object's item in GUObjectArray, where the garbage
// collector reads them. Reflected calls start in ProcessEvent or CallFunction, which work out
// where the result goes and then pass control to UFunction::Invoke.
UObject::UObject() = default;

UObject::UObject(const FObjectInitializer& ObjectInitializer)
{
	(void)ObjectInitializer;
}

UObject::~UObject() = default;

void UObject::__DefaultConstructor(const FObjectInitializer& X)
{
	::new (X.GetObj()) UObject(X);
}

void UObject::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	(void)InThis;
	(void)Collector;
}

FString UObject::GetName() const
{
	return GetFName().ToString();
}

// Builds the path recursively from the outermost object inwards, leaving out StopOuter and what
// lies above it. Asking for a path relative to the object itself gives an empty string.
FString UObject::GetPathName(const UObject* StopOuter) const
{
	if (this == StopOuter)
	{
		return FString();
	}
	const UObject* Outer = GetOuter();
	if (!Outer || Outer == StopOuter)
	{
		return GetName();
	}
	// A sub-object of something that is not a package is separated by ':' from its outer's path.
	const bool bOuterIsPackage = Outer->IsA(UPackage::StaticClass());
	// The colon appears once, below the top-level object: with package /Game/Map, object Map, then
	// Level, then Cube, the path is /Game/Map.Map:Level.Cube.
	const bool bOuterOuterIsPackage = Outer->GetOuter() && Outer->GetOuter()->IsA(UPackage::StaticClass());
	const TCHAR* Separator = (bOuterIsPackage || !bOuterOuterIsPackage) ? TEXT(".") : TEXT(":");
	return Outer->GetPathName(StopOuter) + Separator + GetName();
}

FString UObject::GetFullName() const
{
	return FString::Printf(TEXT("%s %s"), GetClass() ? *GetClass()->GetName() : TEXT("None"), *GetPathName());
}

// A package returns itself. The cast is unchecked, so the outer chain must end in a package.
UPackage* UObject::GetOutermost() const
{
	const UObject* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	return const_cast<UPackage*>(static_cast<const UPackage*>(Top));
}

bool UObject::IsA(const UClass* SomeBase) const
{
	return SomeBase && GetClass() && GetClass()->IsChildOf(SomeBase);
}

// Starts at the outer, so an object is not in itself.
bool UObject::IsIn(const UObject* SomeOuter) const
{
	for (const UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer == SomeOuter)
		{
			return true;
		}
	}
	return false;
}

bool UObject::IsPendingKill() const
{
	const FUObjectItem* Item = GUObjectArray.ObjectToItem(this);
	return Item && Item->HasAnyFlags(EInternalObjectFlags::PendingKill);
}

// Only sets a mark. The next collection clears references to the object and frees it once nothing
// keeps it; a rooted object is refused because the collector would keep it anyway.
void UObject::MarkPendingKill()
{
	checkf(!IsRooted(), TEXT("%s is in the root set and cannot be destroyed"), *GetFullName());
	GUObjectArray.ObjectToItem(this)->SetFlags(EInternalObjectFlags::PendingKill);
}

void UObject::ClearPendingKill()
{
	GUObjectArray.ObjectToItem(this)->ClearFlags(EInternalObjectFlags::PendingKill);
}

void UObject::AddToRoot()
{
	GUObjectArray.ObjectToItem(this)->SetFlags(EInternalObjectFlags::RootSet);
}

void UObject::RemoveFromRoot()
{
	GUObjectArray.ObjectToItem(this)->ClearFlags(EInternalObjectFlags::RootSet);
}

bool UObject::IsRooted() const
{
	const FUObjectItem* Item = GUObjectArray.ObjectToItem(this);
	return Item && Item->HasAnyFlags(EInternalObjectFlags::RootSet);
}

// An ordinary object's archetype is its class's default object; a default object's is that of the
// super class, or null at the top. The call may create the default object.
UObject* UObject::GetArchetype() const
{
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		UClass* Super = GetClass()->GetSuperClass();
		return Super ? Super->GetDefaultObject() : nullptr;
	}
	return GetClass()->GetDefaultObject();
}

// Passes the question outwards and gives null when no outer answers.
UWorld* UObject::GetWorld() const
{
	if (UObject* Outer = GetOuter())
	{
		return Outer->GetWorld();
	}
	return nullptr;
}

void UObject::BeginDestroy()
{
	SetFlags(RF_BeginDestroyed);
}

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass() ? GetClass()->FindFunctionByName(InName) : nullptr;
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Function = FindFunction(InName);
	checkf(Function, TEXT("Failed to find function %s in %s"), *InName.ToString(), *GetFullName());
	return Function;
}

// Parms is one buffer laid out by the function's properties, holding both arguments and result, so
// it must not be null when the function has either.
void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	check(Function);
	checkf(Function->Func, TEXT("%s has no native code to run"), *Function->GetName());
	FFrame Stack(this, Function, Parms, nullptr, Function->PropertyLink);
	void* ReturnValueAddress = Function->ReturnProperty ? Function->ReturnProperty->ContainerPtrToValuePtr(Parms) : nullptr;
	Function->Invoke(this, Stack, ReturnValueAddress);
}

void UObject::CallFunction(FFrame& Stack, RESULT_DECL, UFunction* Function)
{
	checkf(Function->HasAnyFunctionFlags(FUNC_Native) && Function->Func, TEXT("Script function %s can't be run: only native functions are"),
		*Function->GetName());
	// Runs directly when the caller gave a result slot or there is no result to store.
	if (RESULT_PARAM || !Function->ReturnProperty)
	{
		Function->Invoke(this, Stack, RESULT_PARAM);
		return;
	}
	// A call whose result nobody reads still needs a slot to write it to.
	FProperty* Return = Function->ReturnProperty;
	// Alignment is raised to at least 8: a return value aligned to 4 gets 8, one aligned to 16
	// keeps 16.
	void* Scratch = FMemory::Malloc(SIZE_T(Return->ElementSize), uint32(FMath::Max(Return->Alignment, 8)));
	// The slot must hold a valid value before the call, and that value is destroyed before the
	// memory is freed so that anything it owns is released.
	Return->InitializeValue(Scratch);
	Function->Invoke(this, Stack, Scratch);
	Return->DestroyValue(Scratch);
	FMemory::Free(Scratch);
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bTransient)
{
	FObjectInitializer* Current = FObjectInitializer::GetCurrent();
	// The current initializer must belong to this very object; being inside another object's
	// constructor is not enough.
	checkf(Current && Current->GetObj() == this, TEXT("CreateDefaultSubobject('%s') can only be used inside a constructor"), *SubobjectName.ToString());
	return Current->CreateDefaultSubobject(this, SubobjectName, ReturnType, ClassToCreateByDefault, bIsRequired, bTransient);
}
