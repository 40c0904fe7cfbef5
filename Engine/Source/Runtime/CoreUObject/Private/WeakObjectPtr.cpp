// Weak references by slot and serial number.
#include "UObject/WeakObjectPtr.h"
#include "UObject/UObjectArray.h"
#include "UObject/Object.h"

// Stores an object's slot index with the slot's serial number and gives the pointer back only
// while the slot still holds that serial, so a freed or reused slot reads as null.
FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	if (Object)
	{
		const FUObjectItem* Item = GUObjectArray.ObjectToItem(Object);
		ObjectIndex = Object->GetUniqueID();
		ObjectSerialNumber = Item->SerialNumber;
	}
	else
	{
		Reset();
	}
	return *this;
}

UObject* FWeakObjectPtr::Internal(bool bEvenIfPendingKill) const
{
	if (ObjectSerialNumber == 0)
	{
		return nullptr;
	}
	const FUObjectItem* Item = GUObjectArray.IndexToObject(ObjectIndex);
	// If slot 7 was stored with serial 40 and now holds a new object with serial 52, the mismatch
	// gives null.
	if (!Item || !Item->Object || Item->SerialNumber != ObjectSerialNumber)
	{
		return nullptr;
	}
	if (!bEvenIfPendingKill && Item->HasAnyFlags(EInternalObjectFlags::PendingKill | EInternalObjectFlags::Unreachable))
	{
		return nullptr;
	}
	return static_cast<UObject*>(Item->Object);
}

UObject* FWeakObjectPtr::Get() const
{
	return Internal(false);
}

UObject* FWeakObjectPtr::GetEvenIfUnreachable() const
{
	return Internal(true);
}

bool FWeakObjectPtr::IsStale() const
{
	// A reference that was never set is null but not stale.
	return ObjectSerialNumber != 0 && Get() == nullptr;
}
