// TSet: a hashed set of unique elements (GetTypeHash + operator==), iterated in slot order.
#pragma once

#include "Containers/SparseHashTable.h"
#include "Containers/Array.h"
#include "Templates/UnrealTemplate.h"
#include <initializer_list>

// Keeps unique elements in a shared hash table, where each element is its own key, and identifies
// them by the index of their slot. An id stays good while its element remains and the set is not
// sorted or compacted. A slot freed by a removal can be reused, and an old id then names the new
// element. Adding goes through Emplace, which looks the element up and either replaces the equal
// one in place or takes a slot for it. The set operations build on that and on Contains.
class FSetElementId
{
public:
	FSetElementId() = default;
	static FSetElementId FromInteger(int32 Integer) { FSetElementId Id; Id.Index = Integer; return Id; }
	bool IsValidId() const { return Index != INDEX_NONE; }
	int32 AsInteger() const { return Index; }
	bool operator==(const FSetElementId& Other) const { return Index == Other.Index; }

private:
	int32 Index = INDEX_NONE;
};

template <typename InElementType, typename KeyFuncs = void, typename Allocator = FDefaultSetAllocator>
class TSet
{
	struct FIdentityKeyFuncs
	{
		static const InElementType& GetKey(const InElementType& Element) { return Element; }
	};
	typedef UE::Core::Private::TSparseHashTable<InElementType, FIdentityKeyFuncs> TableType;

public:
	typedef InElementType ElementType;

	TSet() = default;
	TSet(std::initializer_list<ElementType> InitList) { for (const ElementType& Element : InitList) { Add(Element); } }
	explicit TSet(const TArray<ElementType>& Array) { Append(Array); }

	int32 Num() const { return Table.Num(); }
	bool IsEmpty() const { return Table.Num() == 0; }
	void Empty(int32 ExpectedNumElements = 0) { Table.Empty(ExpectedNumElements); }
	void Reset() { Table.Reset(); }
	void Reserve(int32 Number) { Table.Reserve(Number); }
	void Shrink() {}
	void Compact() { Table.Compact(); }

	FSetElementId Add(const ElementType& Element, bool* bIsAlreadyInSetPtr = nullptr) { return Emplace(Element, bIsAlreadyInSetPtr); }
	FSetElementId Add(ElementType&& Element, bool* bIsAlreadyInSetPtr = nullptr) { return Emplace(MoveTemp(Element), bIsAlreadyInSetPtr); }

	// Like the engine, adding an element equal to an existing one replaces it.
	template <typename ArgType>
	FSetElementId Emplace(ArgType&& Arg, bool* bIsAlreadyInSetPtr = nullptr)
	{
		ElementType Element(std::forward<ArgType>(Arg));
		const int32 Existing = Table.FindIndex(Element);
		// Reports whether an equal element was there before this call; the new element is stored
		// either way.
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = Existing != INDEX_NONE;
		}
		if (Existing != INDEX_NONE)
		{
			// Overwriting in place keeps the id and the iteration position. It matters when equal
			// elements differ in parts that operator== ignores.
			Table.At(Existing) = MoveTemp(Element);
			return FSetElementId::FromInteger(Existing);
		}
		return FSetElementId::FromInteger(Table.EmplaceNew(MoveTemp(Element)));
	}

	template <typename ContainerType>
	void Append(const ContainerType& Elements) { for (const auto& Element : Elements) { Add(Element); } }

	bool Contains(const ElementType& Element) const { return Table.FindIndex(Element) != INDEX_NONE; }
	ElementType* Find(const ElementType& Element) { const int32 I = Table.FindIndex(Element); return I == INDEX_NONE ? nullptr : &Table.At(I); }
	const ElementType* Find(const ElementType& Element) const { const int32 I = Table.FindIndex(Element); return I == INDEX_NONE ? nullptr : &Table.At(I); }
	// A miss passes INDEX_NONE through, which gives an id whose own IsValidId() is false.
	FSetElementId FindId(const ElementType& Element) const { return FSetElementId::FromInteger(Table.FindIndex(Element)); }
	// Stricter than FSetElementId::IsValidId: the slot must exist in this set and hold an element,
	// not merely differ from INDEX_NONE.
	bool IsValidId(FSetElementId Id) const { return Table.IsValidIndex(Id.AsInteger()); }
	ElementType& operator[](FSetElementId Id) { return Table.At(Id.AsInteger()); }
	const ElementType& operator[](FSetElementId Id) const { return Table.At(Id.AsInteger()); }

	int32 Remove(const ElementType& Element)
	{
		const int32 Index = Table.FindIndex(Element);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		Table.RemoveAtIndex(Index);
		return 1;
	}
	// Needs a live id: any other fails the check in the table, whereas removing a missing element
	// by value just returns 0.
	void Remove(FSetElementId Id) { Table.RemoveAtIndex(Id.AsInteger()); }

	TArray<ElementType> Array() const
	{
		TArray<ElementType> Result;
		Result.Reserve(Num());
		for (const ElementType& Element : *this)
		{
			Result.Add(Element);
		}
		return Result;
	}

	// For {1,2,3} and {2,3,4}, Union gives 1,2,3,4, Intersect gives 2,3 and Difference gives 1.
	// Where equal elements differ in detail, Union ends up with those of Other, as Append
	// replaces, while Intersect keeps those of this set.
	TSet Union(const TSet& Other) const { TSet Result(*this); Result.Append(Other); return Result; }
	TSet Intersect(const TSet& Other) const { TSet Result; for (const ElementType& E : *this) { if (Other.Contains(E)) { Result.Add(E); } } return Result; }
	TSet Difference(const TSet& Other) const { TSet Result; for (const ElementType& E : *this) { if (!Other.Contains(E)) { Result.Add(E); } } return Result; }
	// An empty Other counts as included, as the loop then finds nothing missing.
	bool Includes(const TSet& Other) const { for (const ElementType& E : Other) { if (!Contains(E)) { return false; } } return true; }

	// Elements move to other slots, so ids, pointers and iterators taken earlier may name
	// different elements afterwards.
	template <typename Predicate>
	void Sort(const Predicate& Pred) { Table.SortSlots(Pred); }

	typedef UE::Core::Private::TSparseHashIterator<TableType, ElementType> TIterator;
	typedef UE::Core::Private::TSparseHashIterator<const TableType, const ElementType> TConstIterator;
	TIterator CreateIterator() { return TIterator(Table, 0); }
	TConstIterator CreateConstIterator() const { return TConstIterator(Table, 0); }
	TIterator begin() { return TIterator(Table, 0); }
	TIterator end() { return TIterator(Table, Table.GetMaxIndex()); }
	TConstIterator begin() const { return TConstIterator(Table, 0); }
	TConstIterator end() const { return TConstIterator(Table, Table.GetMaxIndex()); }

private:
	TableType Table;
};
