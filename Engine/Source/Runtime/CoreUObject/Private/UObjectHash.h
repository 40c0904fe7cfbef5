// Index of objects by (outer, name), the object system's lookup path.
#pragma once

#include "UObject/UObjectBase.h"
#include <unordered_map>
#include <vector>

// Maps each pair of outer and name to the objects carrying it, so an object must be removed before
// either changes and added again afterwards.
DECLARE_LOG_CATEGORY_EXTERN(LogUObject, Log, All);

class FObjectHash
{
public:
	static FObjectHash& Get();
	void Add(UObjectBase* Object);
	void Remove(UObjectBase* Object);
	const std::vector<UObjectBase*>* Find(const UObject* Outer, FName Name) const;

private:
	struct FKey
	{
		UObject* Outer;
		FName Name;
		bool operator==(const FKey& Other) const { return Outer == Other.Outer && Name == Other.Name; }
	};
	struct FKeyHash
	{
		size_t operator()(const FKey& Key) const
		{
			return std::hash<const void*>()(Key.Outer) ^ (size_t(GetTypeHash(Key.Name)) * 0x9E3779B97F4A7C15ull);
		}
	};
	// A bucket can hold several objects, as a pending-kill one may share its name with its
	// replacement.
	std::unordered_map<FKey, std::vector<UObjectBase*>, FKeyHash> Buckets;
};
