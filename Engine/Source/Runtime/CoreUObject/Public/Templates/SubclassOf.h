// TSubclassOf: a class reference whose read yields no class unless the stored class derives from T.
#pragma once

#include "UObject/Class.h"

template <typename T>
class TSubclassOf
{
public:
	TSubclassOf() = default;
	TSubclassOf(UClass* From) : Class(From) {}
	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TSubclassOf(const TSubclassOf<U>& From) : Class(*From) {}
	TSubclassOf& operator=(UClass* From) { Class = From; return *this; }

	// The class, or null when unset or when it is not T or derived from T.
	UClass* Get() const
	{
		return (Class && Class->IsChildOf(T::StaticClass())) ? Class : nullptr;
	}
	UClass* operator*() const { return Get(); }
	UClass* operator->() const { return Get(); }
	operator UClass*() const { return Get(); }
	T* GetDefaultObject() const
	{
		UClass* C = Get();
		return C ? static_cast<T*>(C->GetDefaultObject()) : nullptr;
	}

private:
	// Layout matters: reflection reads and writes this as a plain class pointer.
	UClass* Class = nullptr;
};
