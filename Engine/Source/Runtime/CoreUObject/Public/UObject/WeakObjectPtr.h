// Weak references: they never keep an object alive and read null once it is destroyed or freed.
#pragma once

#include "UObject/ObjectMacros.h"

class COREUOBJECT_API FWeakObjectPtr
{
public:
	FWeakObjectPtr() = default;
	FWeakObjectPtr(const UObject* Object) { *this = Object; }
	FWeakObjectPtr& operator=(const UObject* Object);

	// Null when the object was destroyed (pending kill) or its slot has been freed or reused.
	UObject* Get() const;
	// The object even when it is pending kill, while its memory still exists.
	UObject* GetEvenIfUnreachable() const;
	bool IsValid() const { return Get() != nullptr; }
	// True when this pointed at an object that is gone now.
	bool IsStale() const;
	void Reset() { ObjectIndex = -1; ObjectSerialNumber = 0; }
	bool HasSameIndexAndSerialNumber(const FWeakObjectPtr& Other) const
	{
		return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
	}
	bool operator==(const FWeakObjectPtr& Other) const { return HasSameIndexAndSerialNumber(Other); }
	bool operator!=(const FWeakObjectPtr& Other) const { return !(*this == Other); }

private:
	UObject* Internal(bool bEvenIfPendingKill) const;
	int32 ObjectIndex = -1;
	int32 ObjectSerialNumber = 0;
};

template <typename T>
class TWeakObjectPtr
{
public:
	TWeakObjectPtr() = default;
	TWeakObjectPtr(std::nullptr_t) {}
	TWeakObjectPtr(const T* Object) : Weak((const UObject*)Object) {}
	template <typename U>
	TWeakObjectPtr(const TWeakObjectPtr<U>& Other) : Weak(Other.GetWeak()) { static_assert(std::is_convertible_v<U*, T*>); }
	TWeakObjectPtr& operator=(const T* Object) { Weak = (const UObject*)Object; return *this; }

	T* Get() const { return (T*)Weak.Get(); }
	T* operator->() const { return Get(); }
	T& operator*() const { return *Get(); }
	bool IsValid() const { return Weak.IsValid(); }
	bool IsStale() const { return Weak.IsStale(); }
	void Reset() { Weak.Reset(); }
	explicit operator bool() const { return IsValid(); }
	bool operator==(const TWeakObjectPtr& Other) const { return Weak == Other.Weak; }
	bool operator!=(const TWeakObjectPtr& Other) const { return Weak != Other.Weak; }
	const FWeakObjectPtr& GetWeak() const { return Weak; }

private:
	FWeakObjectPtr Weak;
};
