// Object identity, the global object array and the name index by outer.
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectHash.h"

DEFINE_LOG_CATEGORY(LogUObject);

// The object array and the name index live until the process ends: objects still alive at exit stay
// reachable through them rather than being torn down in an arbitrary static-destruction order.
FUObjectArray& GetUObjectArray()
{
	static FUObjectArray* Array = new FUObjectArray();
	return *Array;
}

int32 FUObjectArray::AllocateIndex(UObjectBase* Object)
{
	int32 Index;
	if (!FreeList.empty())
	{
		Index = FreeList.back();
		FreeList.pop_back();
	}
	else
	{
		Index = int32(Items.size());
		Items.emplace_back();
	}
	FUObjectItem& Item = Items[Index];
	Item = FUObjectItem();
	Item.Object = Object;
	Item.SerialNumber = NextSerial++;
	++LiveCount;
	return Index;
}

void FUObjectArray::FreeIndex(int32 Index)
{
	FUObjectItem& Item = Items[Index];
	// The serial number stays until the slot is reused, so weak references can still tell it apart.
	Item.Object = nullptr;
	Item.Flags = EInternalObjectFlags::None;
	Item.bMarked = false;
	Item.bAllocated = false;
	FreeList.push_back(Index);
	--LiveCount;
}

FUObjectItem* FUObjectArray::IndexToObject(int32 Index)
{
	return (Index >= 0 && Index < int32(Items.size())) ? &Items[Index] : nullptr;
}

FUObjectItem* FUObjectArray::ObjectToItem(const UObjectBase* Object)
{
	return Object ? IndexToObject(Object->GetUniqueID()) : nullptr;
}

// ---- Name index

FObjectHash& FObjectHash::Get()
{
	static FObjectHash* Hash = new FObjectHash();
	return *Hash;
}

void FObjectHash::Add(UObjectBase* Object)
{
	Buckets[FKey{Object->GetOuter(), Object->GetFName()}].push_back(Object);
}

void FObjectHash::Remove(UObjectBase* Object)
{
	auto It = Buckets.find(FKey{Object->GetOuter(), Object->GetFName()});
	if (It == Buckets.end())
	{
		return;
	}
	std::erase(It->second, Object);
	if (It->second.empty())
	{
		Buckets.erase(It);
	}
}

const std::vector<UObjectBase*>* FObjectHash::Find(const UObject* Outer, FName Name) const
{
	auto It = Buckets.find(FKey{const_cast<UObject*>(Outer), Name});
	return It == Buckets.end() ? nullptr : &It->second;
}

// ---- UObjectBase

UObjectBase::UObjectBase()
{
	FObjectInitializer* Init = FObjectInitializer::GetCurrent();
	checkf(Init && !Init->bIdentityTaken && Init->Obj == static_cast<void*>(this),
		TEXT("An object was constructed outside NewObject; objects must be created by the object system"));
	Init->bIdentityTaken = true;
	ClassPrivate = Init->Class;
	NamePrivate = Init->Name;
	OuterPrivate = Init->Outer;
	ObjectFlags = Init->Flags;
	InternalIndex = GUObjectArray.AllocateIndex(this);
	GUObjectArray.IndexToObject(InternalIndex)->bAllocated = true;
	FObjectHash::Get().Add(this);
}

UObjectBase::UObjectBase(UClass* InClass, EObjectFlags InFlags, FName InName, UObject* InOuter)
	: ObjectFlags(InFlags), ClassPrivate(InClass), NamePrivate(InName), OuterPrivate(InOuter)
{
	InternalIndex = GUObjectArray.AllocateIndex(this);
	FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex);
	// The reflection system's own records live for the whole process.
	Item->SetFlags(EInternalObjectFlags::RootSet | EInternalObjectFlags::Native);
	FObjectHash::Get().Add(this);
}

UObjectBase::~UObjectBase()
{
	FObjectHash::Get().Remove(this);
	GUObjectArray.FreeIndex(InternalIndex);
}

bool UObjectBase::IsValidLowLevel() const
{
	const FUObjectItem* Item = GUObjectArray.ObjectToItem(this);
	return Item && Item->Object == this;
}

void UObjectBase::SetNameInternal(FName NewName)
{
	FObjectHash::Get().Remove(this);
	NamePrivate = NewName;
	FObjectHash::Get().Add(this);
}

void UObjectBase::SetOuterInternal(UObject* NewOuter)
{
	FObjectHash::Get().Remove(this);
	OuterPrivate = NewOuter;
	FObjectHash::Get().Add(this);
}
