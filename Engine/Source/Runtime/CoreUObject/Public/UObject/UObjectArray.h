// The global array of live objects: one slot per object with its internal flags and a serial number that
// weak references compare against, so a reused slot never answers for the object that held it before.
#pragma once

#include "UObject/ObjectMacros.h"
#include <vector>

class UObjectBase;

struct FUObjectItem
{
	UObjectBase* Object = nullptr;
	EInternalObjectFlags Flags = EInternalObjectFlags::None;
	int32 SerialNumber = 0;
	bool bMarked = false;
	// Memory from the object allocator (freed by the collector), as opposed to the intrinsic records.
	bool bAllocated = false;

	bool HasAnyFlags(EInternalObjectFlags In) const { return EnumHasAnyFlags(Flags, In); }
	void SetFlags(EInternalObjectFlags In) { Flags |= In; }
	void ClearFlags(EInternalObjectFlags In) { Flags &= ~In; }
};

class COREUOBJECT_API FUObjectArray
{
public:
	int32 AllocateIndex(UObjectBase* Object);
	void FreeIndex(int32 Index);
	FUObjectItem* IndexToObject(int32 Index);
	FUObjectItem* ObjectToItem(const UObjectBase* Object);
	int32 GetObjectArrayNum() const { return int32(Items.size()); }
	int32 GetObjectArrayNumLive() const { return LiveCount; }

private:
	std::vector<FUObjectItem> Items;
	std::vector<int32> FreeList;
	int32 NextSerial = 1;
	int32 LiveCount = 0;
};

COREUOBJECT_API FUObjectArray& GetUObjectArray();
#define GUObjectArray GetUObjectArray()
