// TMap: a hashed key -> value map; iteration yields TPair<Key, Value>& (.Key/.Value), in slot order
// (insertion order until elements are removed; a later Add may reuse a removed element's slot).
#pragma once

#include "Containers/SparseHashTable.h"
#include "Containers/Array.h"
#include "Containers/Set.h"
#include "Templates/Tuple.h"
#include "Templates/UnrealTemplate.h"
#include <initializer_list>

// Stores key/value pairs in a shared hash table and finds them by key alone, so each key has one
// value. Keyed calls first turn the key into a slot index, then read, replace or remove the pair
// in that slot. Adding goes through Emplace, which overwrites a matching pair, while FindOrAdd
// leaves it as it is. Returned pointers and references lead into the slot array, so they can't be
// used once an add makes that array grow, or after sorting or compacting. Iterators walk the same
// slots and skip holes.
template <typename InKeyType, typename InValueType, typename SetAllocator = FDefaultSetAllocator, typename KeyFuncs = void>
class TMap
{
public:
	typedef InKeyType KeyType;
	typedef InValueType ValueType;
	typedef TPair<KeyType, ValueType> ElementType;

private:
	struct FPairKeyFuncs
	{
		static const KeyType& GetKey(const ElementType& Pair) { return Pair.Key; }
	};
	typedef UE::Core::Private::TSparseHashTable<ElementType, FPairKeyFuncs> TableType;

public:
	TMap() = default;
	// Pairs are added in list order and a repeated key replaces the earlier value: {A,1}, {B,2},
	// {A,3} gives two entries, with A holding 3 and still iterated first.
	TMap(std::initializer_list<ElementType> InitList) { for (const ElementType& Pair : InitList) { Add(Pair.Key, Pair.Value); } }

	int32 Num() const { return Table.Num(); }
	bool IsEmpty() const { return Table.Num() == 0; }
	void Empty(int32 ExpectedNumElements = 0) { Table.Empty(ExpectedNumElements); }
	void Reset() { Table.Reset(); }
	void Reserve(int32 Number) { Table.Reserve(Number); }
	void Shrink() {}
	void Compact() { Table.Compact(); }

	// Adds or replaces; returns the stored value.
	ValueType& Add(const KeyType& Key, const ValueType& Value) { return Emplace(Key, Value); }
	ValueType& Add(const KeyType& Key, ValueType&& Value) { return Emplace(Key, MoveTemp(Value)); }
	ValueType& Add(KeyType&& Key, const ValueType& Value) { return Emplace(MoveTemp(Key), Value); }
	ValueType& Add(KeyType&& Key, ValueType&& Value) { return Emplace(MoveTemp(Key), MoveTemp(Value)); }
	// With no value given, Emplace builds a default ValueType, so calling this for a key already
	// present resets its value. FindOrAdd keeps the stored one.
	ValueType& Add(const KeyType& Key) { return Emplace(Key); }
	ValueType& Add(KeyType&& Key) { return Emplace(MoveTemp(Key)); }
	ValueType& Add(const ElementType& Pair) { return Emplace(Pair.Key, Pair.Value); }

	template <typename InitKeyType, typename... InitValueTypes>
	ValueType& Emplace(InitKeyType&& InKey, InitValueTypes&&... InValue)
	{
		KeyType Key(std::forward<InitKeyType>(InKey));
		const int32 Existing = Table.FindIndex(Key);
		if (Existing != INDEX_NONE)
		{
			ElementType& Pair = Table.At(Existing);
			// A match has the same hash as the new key, so the key can be replaced in place
			// without relinking the slot.
			Pair.Key = MoveTemp(Key);
			Pair.Value = ValueType(std::forward<InitValueTypes>(InValue)...);
			return Pair.Value;
		}
		// The value is complete before EmplaceNew can grow the slots, so an argument that refers
		// to a value inside this map is still readable when it is used.
		const int32 Index = Table.EmplaceNew(MoveTemp(Key), ValueType(std::forward<InitValueTypes>(InValue)...));
		return Table.At(Index).Value;
	}

	ValueType& FindOrAdd(const KeyType& Key)
	{
		const int32 Existing = Table.FindIndex(Key);
		// The default value is built only when the key is missing; an existing value is returned
		// untouched.
		return Existing != INDEX_NONE ? Table.At(Existing).Value : Table.At(Table.EmplaceNew(Key, ValueType())).Value;
	}

	ValueType& FindOrAdd(KeyType&& Key)
	{
		const int32 Existing = Table.FindIndex(Key);
		return Existing != INDEX_NONE ? Table.At(Existing).Value : Table.At(Table.EmplaceNew(MoveTemp(Key), ValueType())).Value;
	}

	template <typename InitValueType>
	ValueType& FindOrAdd(const KeyType& Key, InitValueType&& Value)
	{
		const int32 Existing = Table.FindIndex(Key);
		return Existing != INDEX_NONE ? Table.At(Existing).Value : Table.At(Table.EmplaceNew(Key, ValueType(std::forward<InitValueType>(Value)))).Value;
	}

	ValueType* Find(const KeyType& Key) { const int32 I = Table.FindIndex(Key); return I == INDEX_NONE ? nullptr : &Table.At(I).Value; }
	const ValueType* Find(const KeyType& Key) const { const int32 I = Table.FindIndex(Key); return I == INDEX_NONE ? nullptr : &Table.At(I).Value; }

	ValueType& FindChecked(const KeyType& Key)
	{
		ValueType* Value = Find(Key);
		check(Value != nullptr);
		return *Value;
	}

	const ValueType& FindChecked(const KeyType& Key) const
	{
		const ValueType* Value = Find(Key);
		check(Value != nullptr);
		return *Value;
	}

	// Returns a copy, or a default-constructed value on a miss, so the result alone can't tell a
	// missing key from a stored default.
	ValueType FindRef(const KeyType& Key) const
	{
		const ValueType* Value = Find(Key);
		return Value ? *Value : ValueType();
	}

	// Searches by value, so it walks the slots instead of using the hash. If several keys hold the
	// value, the first in slot order is returned.
	const KeyType* FindKey(const ValueType& Value) const
	{
		for (const ElementType& Pair : *this)
		{
			if (Pair.Value == Value)
			{
				return &Pair.Key;
			}
		}
		return nullptr;
	}

	ValueType& operator[](const KeyType& Key) { return FindChecked(Key); }
	const ValueType& operator[](const KeyType& Key) const { return FindChecked(Key); }

	bool Contains(const KeyType& Key) const { return Table.FindIndex(Key) != INDEX_NONE; }

	int32 Remove(const KeyType& Key)
	{
		const int32 Index = Table.FindIndex(Key);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		Table.RemoveAtIndex(Index);
		return 1;
	}

	bool RemoveAndCopyValue(const KeyType& Key, ValueType& OutRemovedValue)
	{
		const int32 Index = Table.FindIndex(Key);
		if (Index == INDEX_NONE)
		{
			return false;
		}
		// The value has to be moved out first, since RemoveAtIndex destroys the pair. On a miss
		// OutRemovedValue keeps what it had.
		OutRemovedValue = MoveTemp(Table.At(Index).Value);
		Table.RemoveAtIndex(Index);
		return true;
	}

	ValueType FindAndRemoveChecked(const KeyType& Key)
	{
		const int32 Index = Table.FindIndex(Key);
		check(Index != INDEX_NONE);
		ValueType Result = MoveTemp(Table.At(Index).Value);
		Table.RemoveAtIndex(Index);
		return Result;
	}

	int32 GenerateKeyArray(TArray<KeyType>& OutArray) const
	{
		OutArray.Empty(Num());
		for (const ElementType& Pair : *this)
		{
			OutArray.Add(Pair.Key);
		}
		return OutArray.Num();
	}

	int32 GenerateValueArray(TArray<ValueType>& OutArray) const
	{
		OutArray.Empty(Num());
		for (const ElementType& Pair : *this)
		{
			OutArray.Add(Pair.Value);
		}
		return OutArray.Num();
	}

	int32 GetKeys(TArray<KeyType>& OutKeys) const { return GenerateKeyArray(OutKeys); }

	int32 GetKeys(TSet<KeyType>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Pair : *this)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}

	// The order is not kept up afterwards: a pair added later goes to the end or into a freed
	// slot, wherever its key would sort.
	template <typename Predicate>
	void KeySort(const Predicate& Pred) { Table.SortSlots([&Pred](const ElementType& A, const ElementType& B) { return Pred(A.Key, B.Key); }); }
	template <typename Predicate>
	void ValueSort(const Predicate& Pred) { Table.SortSlots([&Pred](const ElementType& A, const ElementType& B) { return Pred(A.Value, B.Value); }); }

	template <typename Predicate>
	TMap FilterByPredicate(Predicate Pred) const
	{
		TMap Result;
		for (const ElementType& Pair : *this)
		{
			if (Pred(Pair))
			{
				Result.Add(Pair.Key, Pair.Value);
			}
		}
		return Result;
	}

	// Equal counts plus a match for each pair here are enough, because keys are unique: {A,1},
	// {B,2} equals {B,2}, {A,1} but not {A,1}, {C,2}.
	bool OrderIndependentCompareEqual(const TMap& Other) const
	{
		if (Num() != Other.Num())
		{
			return false;
		}
		for (const ElementType& Pair : *this)
		{
			const ValueType* OtherValue = Other.Find(Pair.Key);
			if (!OtherValue || !(*OtherValue == Pair.Value))
			{
				return false;
			}
		}
		return true;
	}

	template <typename TableT, typename ElemT>
	class TBaseIterator : public UE::Core::Private::TSparseHashIterator<TableT, ElemT>
	{
		typedef UE::Core::Private::TSparseHashIterator<TableT, ElemT> Super;

	public:
		using Super::Super;
		// The mutable iterator gives a writable key. Changing its hash would leave the pair filed
		// under the old one, where a lookup for the new key doesn't find it.
		auto& Key() const { return (**this).Key; }
		auto& Value() const { return (**this).Value; }
	};
	typedef TBaseIterator<TableType, ElementType> TIterator;
	typedef TBaseIterator<const TableType, const ElementType> TConstIterator;

	TIterator CreateIterator() { return TIterator(Table, 0); }
	TConstIterator CreateConstIterator() const { return TConstIterator(Table, 0); }
	TIterator begin() { return TIterator(Table, 0); }
	// The end is the slot count, holes included, and not Num(): with three slots and one of them
	// removed, Num() is 2 but the end is at 3.
	TIterator end() { return TIterator(Table, Table.GetMaxIndex()); }
	TConstIterator begin() const { return TConstIterator(Table, 0); }
	TConstIterator end() const { return TConstIterator(Table, Table.GetMaxIndex()); }

private:
	TableType Table;
};
