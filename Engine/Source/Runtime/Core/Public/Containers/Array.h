// TArray: the engine's dynamic array, with its growth/shrink policy and its removal semantics.
//
// Differences from the engine worth knowing: elements that are not trivially copyable are relocated by
// move-construct + destroy (never memcpy'd); AddDefaulted/SetNum value-initialise (ints become 0);
// AddZeroed/SetNumZeroed value-initialise types that are not trivially copyable instead of memset'ing
// them; AddUninitialized/SetNumUninitialized only compile for trivially copyable types.
// Adding an element of the array to the same array is safe (the engine asserts instead).
#pragma once

#include "HAL/Platform.h"
#include "HAL/UnrealMemory.h"
#include "Misc/CoreMiscDefines.h"
#include "Misc/AssertionMacros.h"
#include "Containers/ContainerAllocationPolicies.h"
#include "Templates/UnrealTemplate.h"
#include "Templates/TypeHash.h"
#include <algorithm>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

// Stores elements contiguously in one block from FMemory, with the first ArrayNum slots
// constructed and the rest up to ArrayMax raw. Adding goes through a few private helpers that open
// raw slots, which the public method then fills; removal destroys elements, closes the hole and
// may give memory back. Trivially copyable types are moved as bytes, all others element by
// element. Anything that can change the capacity may move the block, so pointers, references and
// plain begin/end iterators do not survive it, while indices do. Inserting or removing also shifts
// what an index refers to.
template <typename InElementType, typename InAllocator = FDefaultAllocator>
class TArray
{
public:
	typedef InElementType ElementType;
	typedef int32 SizeType;
	typedef InAllocator Allocator;

	TArray() = default;

	TArray(std::initializer_list<ElementType> InitList)
	{
		CopyToEmpty(InitList.begin(), (int32)InitList.size(), 0);
	}

	TArray(const ElementType* Ptr, int32 Count)
	{
		check(Count >= 0 && (Ptr != nullptr || Count == 0));
		CopyToEmpty(Ptr, Count, 0);
	}

	// A copy gets capacity for exactly the elements present; the source's slack is not carried
	// over.
	TArray(const TArray& Other)
	{
		CopyToEmpty(Other.Data, Other.ArrayNum, 0);
	}

	TArray(const TArray& Other, int32 ExtraSlack)
	{
		CopyToEmpty(Other.Data, Other.ArrayNum, ExtraSlack);
	}

	// Goes through the public accessors because an array with another allocator is a different
	// class, whose private fields are out of reach.
	template <typename OtherAllocator>
	explicit TArray(const TArray<ElementType, OtherAllocator>& Other)
	{
		CopyToEmpty(Other.GetData(), Other.Num(), 0);
	}

	TArray(TArray&& Other) noexcept
		: Data(Other.Data), ArrayNum(Other.ArrayNum), ArrayMax(Other.ArrayMax)
	{
		// The block now has a new owner; clearing the source keeps its destructor from freeing it
		// a second time.
		Other.Data = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	~TArray()
	{
		DestructItems(Data, ArrayNum);
		FMemory::Free(Data);
	}

	TArray& operator=(const TArray& Other)
	{
		if (this != &Other)
		{
			DestructItems(Data, ArrayNum);
			// Zeroed before resizing so ResizeTo has no destroyed elements to relocate. A block
			// that is already large enough is reused.
			ArrayNum = 0;
			if (ArrayMax < Other.ArrayNum)
			{
				ResizeTo(Other.ArrayNum);
			}
			CopyConstructItems(Data, Other.Data, Other.ArrayNum);
			ArrayNum = Other.ArrayNum;
		}
		return *this;
	}

	TArray& operator=(TArray&& Other) noexcept
	{
		if (this != &Other)
		{
			// The old contents go first, then the other array's block is taken over whole, with no
			// element moved.
			DestructItems(Data, ArrayNum);
			FMemory::Free(Data);
			Data = Other.Data;
			ArrayNum = Other.ArrayNum;
			ArrayMax = Other.ArrayMax;
			Other.Data = nullptr;
			Other.ArrayNum = 0;
			Other.ArrayMax = 0;
		}
		return *this;
	}

	TArray& operator=(std::initializer_list<ElementType> InitList)
	{
		Reset();
		Append(InitList.begin(), (int32)InitList.size());
		return *this;
	}

	// --- size and storage ---
	FORCEINLINE int32 Num() const { return ArrayNum; }
	FORCEINLINE int32 Max() const { return ArrayMax; }
	FORCEINLINE int32 GetSlack() const { return ArrayMax - ArrayNum; }
	FORCEINLINE bool IsEmpty() const { return ArrayNum == 0; }
	FORCEINLINE ElementType* GetData() { return Data; }
	FORCEINLINE const ElementType* GetData() const { return Data; }
	FORCEINLINE static constexpr uint32 GetTypeSize() { return sizeof(ElementType); }
	SIZE_T GetAllocatedSize() const { return (SIZE_T)ArrayMax * sizeof(ElementType); }
	FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }

	// The check behind indexing. Negative indices fail as well, and so does every index on an
	// empty array.
	FORCEINLINE void RangeCheck(int32 Index) const
	{
		checkf(Index >= 0 && Index < ArrayNum, TEXT("Array index out of bounds: %i from an array of size %i"), Index, ArrayNum);
	}

	FORCEINLINE ElementType& operator[](int32 Index) { RangeCheck(Index); return Data[Index]; }
	FORCEINLINE const ElementType& operator[](int32 Index) const { RangeCheck(Index); return Data[Index]; }

	// Counts from the end: with five elements, Last(1) is index 3. On an empty array the computed
	// index is -1 and the range check fires.
	ElementType& Last(int32 IndexFromTheEnd = 0) { RangeCheck(ArrayNum - IndexFromTheEnd - 1); return Data[ArrayNum - IndexFromTheEnd - 1]; }
	const ElementType& Last(int32 IndexFromTheEnd = 0) const { RangeCheck(ArrayNum - IndexFromTheEnd - 1); return Data[ArrayNum - IndexFromTheEnd - 1]; }
	ElementType& Top() { return Last(); }
	const ElementType& Top() const { return Last(); }

	ElementType Pop(bool bAllowShrinking = true)
	{
		// Index 0 is valid exactly when the array is not empty.
		RangeCheck(0);
		// The value is moved out first, since RemoveAt destroys the slot and may release its
		// memory.
		ElementType Result = MoveTemp(Data[ArrayNum - 1]);
		RemoveAt(ArrayNum - 1, 1, bAllowShrinking);
		return Result;
	}

	void Push(const ElementType& Item) { Add(Item); }
	void Push(ElementType&& Item) { Add(MoveTemp(Item)); }

	// Grows to exactly Number, with no extra slack, and never shrinks. Use it before a known
	// number of adds to avoid repeated reallocation.
	void Reserve(int32 Number)
	{
		check(Number >= 0);
		if (Number > ArrayMax)
		{
			ResizeTo(Number);
		}
	}

	void Shrink()
	{
		if (ArrayMax != ArrayNum)
		{
			ResizeTo(ArrayNum);
		}
	}

	// Destroys the elements; keeps exactly Slack elements of capacity (0 frees the storage).
	void Empty(int32 Slack = 0)
	{
		check(Slack >= 0);
		DestructItems(Data, ArrayNum);
		ArrayNum = 0;
		// ArrayNum is already 0 here, so ResizeTo may go to any size without relocating anything.
		if (ArrayMax != Slack)
		{
			ResizeTo(Slack);
		}
	}

	// Destroys the elements but keeps the capacity (grows it when NewSize is larger).
	void Reset(int32 NewSize = 0)
	{
		// With enough capacity the block is kept, which suits arrays refilled in a loop; otherwise
		// Empty swaps it for one of exactly NewSize.
		if (NewSize <= ArrayMax)
		{
			DestructItems(Data, ArrayNum);
			ArrayNum = 0;
		}
		else
		{
			Empty(NewSize);
		}
	}

	// New elements at the end are value-initialised; surplus ones are destroyed from the end.
	void SetNum(int32 NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddDefaulted(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
		}
	}

	void SetNumZeroed(int32 NewNum, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddZeroed(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
		}
	}

	// Elements added by growing hold indeterminate values until the caller writes them.
	void SetNumUninitialized(int32 NewNum, bool bAllowShrinking = true)
	{
		static_assert(std::is_trivially_copyable_v<ElementType>, "SetNumUninitialized needs a trivially copyable element type");
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddUninitialized(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, bAllowShrinking);
		}
	}

	void Init(const ElementType& Element, int32 Number)
	{
		// Element may be a reference into this very array, which Empty is about to destroy.
		const ElementType Copy(Element);
		Empty(Number);
		for (int32 Index = 0; Index < Number; ++Index)
		{
			new (Data + Index) ElementType(Copy);
			// Counted one at a time, so ArrayNum covers only the elements already constructed.
			++ArrayNum;
		}
	}

	// --- adding ---
	template <typename... ArgsType>
	int32 Emplace(ArgsType&&... Args)
	{
		// A full array takes the slower path that allocates a new block; otherwise the element is
		// built straight in the first raw slot.
		if (ArrayNum == ArrayMax)
		{
			GrowAndEmplace(std::forward<ArgsType>(Args)...);
		}
		else
		{
			new (Data + ArrayNum) ElementType(std::forward<ArgsType>(Args)...);
			++ArrayNum;
		}
		return ArrayNum - 1;
	}

	template <typename... ArgsType>
	ElementType& Emplace_GetRef(ArgsType&&... Args)
	{
		// The index first: Data changes when the array grows.
		const int32 Index = Emplace(std::forward<ArgsType>(Args)...);
		return Data[Index];
	}

	FORCEINLINE int32 Add(const ElementType& Item) { return Emplace(Item); }
	FORCEINLINE int32 Add(ElementType&& Item) { return Emplace(MoveTemp(Item)); }
	ElementType& Add_GetRef(const ElementType& Item) { return Emplace_GetRef(Item); }
	ElementType& Add_GetRef(ElementType&& Item) { return Emplace_GetRef(MoveTemp(Item)); }

	// Linear search by operator==, so filling an array of n elements this way costs about n
	// squared comparisons. Returns the index of the existing element or of the new one.
	int32 AddUnique(const ElementType& Item)
	{
		const int32 Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(Item);
	}

	int32 AddUnique(ElementType&& Item)
	{
		const int32 Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(MoveTemp(Item));
	}

	int32 AddDefaulted(int32 Count = 1)
	{
		// The slots come back raw but already counted in ArrayNum, so each must be constructed
		// before anything else uses the array.
		const int32 Index = AddUninitializedImpl(Count);
		for (int32 I = 0; I < Count; ++I)
		{
			new (Data + Index + I) ElementType();
		}
		return Index;
	}

	ElementType& AddDefaulted_GetRef() { const int32 Index = AddDefaulted(1); return Data[Index]; }

	int32 AddZeroed(int32 Count = 1)
	{
		const int32 Index = AddUninitializedImpl(Count);
		// Zero bytes are written only into trivially copyable types; a type with its own
		// constructor or invariants gets that constructor instead.
		if constexpr (std::is_trivially_copyable_v<ElementType>)
		{
			FMemory::Memzero(Data + Index, (SIZE_T)Count * sizeof(ElementType));
		}
		else
		{
			for (int32 I = 0; I < Count; ++I)
			{
				new (Data + Index + I) ElementType();
			}
		}
		return Index;
	}

	ElementType& AddZeroed_GetRef() { const int32 Index = AddZeroed(1); return Data[Index]; }

	int32 AddUninitialized(int32 Count = 1)
	{
		static_assert(std::is_trivially_copyable_v<ElementType>, "AddUninitialized needs a trivially copyable element type");
		return AddUninitializedImpl(Count);
	}

	template <typename OtherAllocator>
	void Append(const TArray<ElementType, OtherAllocator>& Source)
	{
		// Forwards to the pointer overload, which also handles an array appended to itself.
		Append(Source.GetData(), Source.Num());
	}

	void Append(TArray&& Source)
	{
		// Moving an array into itself would empty the elements being read, so this case copies
		// them and doubles the contents.
		if (&Source == this)
		{
			Append(Source.GetData(), Source.Num());
			return;
		}
		Reserve(ArrayNum + Source.ArrayNum);
		for (int32 I = 0; I < Source.ArrayNum; ++I)
		{
			new (Data + ArrayNum + I) ElementType(MoveTemp(Source.Data[I]));
		}
		ArrayNum += Source.ArrayNum;
		// Destroys the moved-from elements and frees the source's block, leaving it empty and
		// reusable.
		Source.Empty();
	}

	void Append(const ElementType* Ptr, int32 Count)
	{
		check(Count >= 0 && (Ptr != nullptr || Count == 0));
		if (Count == 0)
		{
			return;
		}
		// Reserve below could free the block that Ptr points into, so the range is copied out
		// first and the copy is then moved in.
		if (PointsIntoStorage(Ptr))
		{
			TArray Copy(Ptr, Count);
			Append(MoveTemp(Copy));
			return;
		}
		// Grows to exactly the new total, unlike Add, which leaves slack according to the growth
		// policy.
		Reserve(ArrayNum + Count);
		CopyConstructItems(Data + ArrayNum, Ptr, Count);
		ArrayNum += Count;
	}

	void Append(std::initializer_list<ElementType> InitList) { Append(InitList.begin(), (int32)InitList.size()); }

	TArray& operator+=(const TArray& Other) { Append(Other); return *this; }
	TArray& operator+=(TArray&& Other) { Append(MoveTemp(Other)); return *this; }
	TArray& operator+=(std::initializer_list<ElementType> InitList) { Append(InitList); return *this; }

	template <typename... ArgsType>
	void EmplaceAt(int32 Index, ArgsType&&... Args)
	{
		// Built before the hole is opened, because the arguments may refer to elements that are
		// about to shift or be reallocated.
		ElementType Item(std::forward<ArgsType>(Args)...);
		// Index may equal the current size, which makes this an append.
		InsertUninitializedImpl(Index, 1);
		new (Data + Index) ElementType(MoveTemp(Item));
	}

	int32 Insert(const ElementType& Item, int32 Index) { EmplaceAt(Index, Item); return Index; }
	int32 Insert(ElementType&& Item, int32 Index) { EmplaceAt(Index, MoveTemp(Item)); return Index; }

	int32 Insert(const TArray& Items, int32 Index)
	{
		// The source elements would move while being copied, so inserting an array into itself is
		// refused.
		check(&Items != this);
		InsertUninitializedImpl(Index, Items.ArrayNum);
		CopyConstructItems(Data + Index, Items.Data, Items.ArrayNum);
		return Index;
	}

	int32 Insert(std::initializer_list<ElementType> InitList, int32 Index)
	{
		const int32 Count = (int32)InitList.size();
		InsertUninitializedImpl(Index, Count);
		CopyConstructItems(Data + Index, InitList.begin(), Count);
		return Index;
	}

	void InsertDefaulted(int32 Index, int32 Count = 1)
	{
		InsertUninitializedImpl(Index, Count);
		for (int32 I = 0; I < Count; ++I)
		{
			new (Data + Index + I) ElementType();
		}
	}

	// Bytes are zeroed for trivially copyable types and value-initialised otherwise, the same
	// split as in AddZeroed.
	void InsertZeroed(int32 Index, int32 Count = 1)
	{
		InsertUninitializedImpl(Index, Count);
		if constexpr (std::is_trivially_copyable_v<ElementType>)
		{
			FMemory::Memzero(Data + Index, (SIZE_T)Count * sizeof(ElementType));
		}
		else
		{
			for (int32 I = 0; I < Count; ++I)
			{
				new (Data + Index + I) ElementType();
			}
		}
	}

	ElementType& InsertDefaulted_GetRef(int32 Index) { InsertDefaulted(Index, 1); return Data[Index]; }

	// --- removing ---
	void RemoveAt(int32 Index, int32 Count = 1, bool bAllowShrinking = true)
	{
		if (Count == 0)
		{
			return;
		}
		// Written as a subtraction so that a large Index plus Count cannot overflow.
		checkf(Count > 0 && Index >= 0 && Index <= ArrayNum - Count, TEXT("RemoveAt(%i, %i) on an array of size %i"), Index, Count, ArrayNum);
		DestructItems(Data + Index, Count);
		// Slides the tail down over the hole. Removing two at index 1 from A B C D E moves D and E
		// to slots 1 and 2 and leaves A D E.
		RelocateItems(Data + Index, Data + Index + Count, ArrayNum - Index - Count);
		ArrayNum -= Count;
		// Pass false when removing repeatedly or before refilling, to keep the block in place.
		if (bAllowShrinking)
		{
			ShrinkIfMuchSlack();
		}
	}

	// Fills the hole with the last elements: O(Count), does not keep the order.
	void RemoveAtSwap(int32 Index, int32 Count = 1, bool bAllowShrinking = true)
	{
		if (Count == 0)
		{
			return;
		}
		checkf(Count > 0 && Index >= 0 && Index <= ArrayNum - Count, TEXT("RemoveAtSwap(%i, %i) on an array of size %i"), Index, Count, ArrayNum);
		DestructItems(Data + Index, Count);
		const int32 NumAfterHole = ArrayNum - (Index + Count);
		// Moves no more than the hole needs or the tail has. Removing three at index 1 from a b c
		// d e f leaves two after the hole, so e and f fill slots 1 and 2, giving a e f.
		const int32 NumToMove = NumAfterHole < Count ? NumAfterHole : Count;
		RelocateItems(Data + Index, Data + ArrayNum - NumToMove, NumToMove);
		ArrayNum -= Count;
		if (bAllowShrinking)
		{
			ShrinkIfMuchSlack();
		}
	}

	// Removes the first element equal to Item; keeps the order and never shrinks. Returns 0 or 1.
	int32 RemoveSingle(const ElementType& Item)
	{
		// Item is not used after the search, so it may be a reference into the array.
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index, 1, false);
		return 1;
	}

	int32 RemoveSingleSwap(const ElementType& Item, bool bAllowShrinking = true)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAtSwap(Index, 1, bAllowShrinking);
		return 1;
	}

	// Removes every element equal to Item, keeping the order of the rest. Returns how many went.
	int32 Remove(const ElementType& Item)
	{
		// Item may live in this array: compare against a copy.
		const ElementType Copy(Item);
		return RemoveAll([&Copy](const ElementType& Element) { return Element == Copy; });
	}

	// One pass that keeps the order: survivors are packed towards the front and the leftover tail
	// is destroyed. It never shrinks the block. For 1 2 3 4 with a predicate for even numbers, 3
	// moves to slot 1, WriteIndex ends at 2 and two slots are destroyed.
	template <typename Predicate>
	int32 RemoveAll(const Predicate& Pred)
	{
		int32 WriteIndex = 0;
		for (int32 ReadIndex = 0; ReadIndex < ArrayNum; ++ReadIndex)
		{
			if (Pred(Data[ReadIndex]))
			{
				continue;
			}
			if (WriteIndex != ReadIndex)
			{
				// Assignment and not construction, since the target slot still holds a live
				// object, either rejected or moved-from.
				Data[WriteIndex] = MoveTemp(Data[ReadIndex]);
			}
			++WriteIndex;
		}
		const int32 Removed = ArrayNum - WriteIndex;
		DestructItems(Data + WriteIndex, Removed);
		ArrayNum = WriteIndex;
		return Removed;
	}

	template <typename Predicate>
	int32 RemoveAllSwap(const Predicate& Pred, bool bAllowShrinking = true)
	{
		int32 Removed = 0;
		for (int32 Index = 0; Index < ArrayNum;)
		{
			if (Pred(Data[Index]))
			{
				// Index stays put afterwards because the slot now holds an element from the end
				// that has not been tested yet. Shrinking waits until the loop is done.
				RemoveAtSwap(Index, 1, false);
				++Removed;
			}
			else
			{
				++Index;
			}
		}
		if (bAllowShrinking)
		{
			ShrinkIfMuchSlack();
		}
		return Removed;
	}

	int32 RemoveSwap(const ElementType& Item)
	{
		// The element Item refers to may be destroyed or overwritten midway, so the comparison
		// uses a copy.
		const ElementType Copy(Item);
		return RemoveAllSwap([&Copy](const ElementType& Element) { return Element == Copy; });
	}

	// --- searching ---
	template <typename KeyType>
	int32 IndexOfByKey(const KeyType& Key) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Data[Index] == Key)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template <typename Predicate>
	int32 IndexOfByPredicate(Predicate Pred) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Pred(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	int32 Find(const ElementType& Item) const { return IndexOfByKey(Item); }

	bool Find(const ElementType& Item, int32& Index) const
	{
		// Index is written either way; after a miss it holds INDEX_NONE.
		Index = Find(Item);
		return Index != INDEX_NONE;
	}

	int32 FindLast(const ElementType& Item) const
	{
		// Scans backwards, so among duplicates the highest index wins.
		for (int32 Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	bool FindLast(const ElementType& Item, int32& Index) const
	{
		Index = FindLast(Item);
		return Index != INDEX_NONE;
	}

	template <typename Predicate>
	int32 FindLastByPredicate(Predicate Pred) const
	{
		for (int32 Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (Pred(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// The pointer leads into the array's own block and is valid only until the next reallocation,
	// insertion or removal.
	template <typename KeyType>
	ElementType* FindByKey(const KeyType& Key)
	{
		const int32 Index = IndexOfByKey(Key);
		return Index == INDEX_NONE ? nullptr : Data + Index;
	}

	template <typename KeyType>
	const ElementType* FindByKey(const KeyType& Key) const
	{
		const int32 Index = IndexOfByKey(Key);
		return Index == INDEX_NONE ? nullptr : Data + Index;
	}

	template <typename Predicate>
	ElementType* FindByPredicate(Predicate Pred)
	{
		const int32 Index = IndexOfByPredicate(Pred);
		return Index == INDEX_NONE ? nullptr : Data + Index;
	}

	template <typename Predicate>
	const ElementType* FindByPredicate(Predicate Pred) const
	{
		const int32 Index = IndexOfByPredicate(Pred);
		return Index == INDEX_NONE ? nullptr : Data + Index;
	}

	template <typename ComparisonType>
	bool Contains(const ComparisonType& Item) const { return IndexOfByKey(Item) != INDEX_NONE; }

	template <typename Predicate>
	bool ContainsByPredicate(Predicate Pred) const { return IndexOfByPredicate(Pred) != INDEX_NONE; }

	// Copies the matches into a new array in their original order and leaves this one unchanged.
	template <typename Predicate>
	TArray FilterByPredicate(Predicate Pred) const
	{
		TArray Result;
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Pred(Data[Index]))
			{
				Result.Add(Data[Index]);
			}
		}
		return Result;
	}

	// --- ordering ---
	// Arrays of pointers sort by the pointed-to values, as in the engine.
	void Sort() { Sort(TLess()); }

	// Equal elements may change their relative order; use StableSort where that matters. Pred must
	// be a strict weak ordering, as std::sort requires, so it has to return false for equal
	// elements.
	template <typename Predicate>
	void Sort(const Predicate& Pred)
	{
		std::sort(Data, Data + ArrayNum, TDereferenceWrapper<ElementType, Predicate>(Pred));
	}

	void StableSort() { StableSort(TLess()); }

	template <typename Predicate>
	void StableSort(const Predicate& Pred)
	{
		std::stable_sort(Data, Data + ArrayNum, TDereferenceWrapper<ElementType, Predicate>(Pred));
	}

	void Swap(int32 FirstIndex, int32 SecondIndex)
	{
		RangeCheck(FirstIndex);
		RangeCheck(SecondIndex);
		if (FirstIndex != SecondIndex)
		{
			::Swap(Data[FirstIndex], Data[SecondIndex]);
		}
	}

	// Same as Swap: the elements are exchanged through their own swap and not as raw bytes.
	void SwapMemory(int32 FirstIndex, int32 SecondIndex) { Swap(FirstIndex, SecondIndex); }

	// --- comparison and iteration ---
	template <typename OtherAllocator>
	bool operator==(const TArray<ElementType, OtherAllocator>& Other) const
	{
		// Only the elements and their count matter; capacity and allocator play no part.
		if (ArrayNum != Other.Num())
		{
			return false;
		}
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (!(Data[Index] == Other.GetData()[Index]))
			{
				return false;
			}
		}
		return true;
	}

	template <typename OtherAllocator>
	bool operator!=(const TArray<ElementType, OtherAllocator>& Other) const { return !(*this == Other); }

	// Plain pointers for range-based for. Adding or removing inside such a loop can leave them
	// dangling; the index-based iterator below is meant for removal while iterating.
	FORCEINLINE ElementType* begin() { return Data; }
	FORCEINLINE const ElementType* begin() const { return Data; }
	FORCEINLINE ElementType* end() { return Data + ArrayNum; }
	FORCEINLINE const ElementType* end() const { return Data + ArrayNum; }

	// Index-based iterator with the engine's interface (GetIndex, RemoveCurrent, bool conversion).
	template <typename ArrayType, typename RefType>
	class TIndexedIterator
	{
	public:
		// Holds the array and an index instead of a pointer, so it keeps working after the block
		// has moved.
		explicit TIndexedIterator(ArrayType& InArray, int32 StartIndex = 0) : Array(InArray), Index(StartIndex) {}
		TIndexedIterator& operator++() { ++Index; return *this; }
		TIndexedIterator& operator--() { --Index; return *this; }
		RefType operator*() const { return Array[Index]; }
		auto* operator->() const { return &Array[Index]; }
		// False once the index leaves the array at either end, which is the loop condition for
		// both directions.
		explicit operator bool() const { return Array.IsValidIndex(Index); }
		int32 GetIndex() const { return Index; }
		void Reset() { Index = 0; }
		// Steps back after removing, so the loop's ++ lands on the element that slid into the gap.
		// Removing index 0 leaves -1, and the iterator must not be dereferenced until it is
		// advanced.
		void RemoveCurrent() { Array.RemoveAt(Index--); }

	private:
		ArrayType& Array;
		int32 Index;
	};
	typedef TIndexedIterator<TArray, ElementType&> TIterator;
	typedef TIndexedIterator<const TArray, const ElementType&> TConstIterator;
	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	// Folds the element hashes together from first to last; an empty array hashes to 0. The
	// element type needs its own GetTypeHash.
	friend uint32 GetTypeHash(const TArray& Array)
	{
		uint32 Hash = 0;
		for (const ElementType& Element : Array)
		{
			Hash = HashCombine(Hash, GetTypeHash(Element));
		}
		return Hash;
	}

private:
	// Picks at compile time between memory copies and per-element construction throughout the
	// helpers below.
	static constexpr bool bBitwiseRelocatable = std::is_trivially_copyable_v<ElementType>;

	bool PointsIntoStorage(const ElementType* Ptr) const
	{
		// std::less and std::less_equal give a total order even for unrelated pointers, where the
		// built-in operators promise none. Spare capacity counts as inside too.
		return Data && std::less_equal<const ElementType*>()(Data, Ptr) && std::less<const ElementType*>()(Ptr, Data + ArrayMax);
	}

	static void DestructItems(ElementType* Items, int32 Count)
	{
		// Compiles to nothing for types whose destructor does nothing.
		if constexpr (!std::is_trivially_destructible_v<ElementType>)
		{
			for (int32 I = 0; I < Count; ++I)
			{
				Items[I].~ElementType();
			}
		}
	}

	// Dest must be raw memory that does not overlap Source, as both Memcpy and placement new
	// assume.
	static void CopyConstructItems(ElementType* Dest, const ElementType* Source, int32 Count)
	{
		if constexpr (bBitwiseRelocatable)
		{
			FMemory::Memcpy(Dest, Source, (SIZE_T)Count * sizeof(ElementType));
		}
		else
		{
			for (int32 I = 0; I < Count; ++I)
			{
				new (Dest + I) ElementType(Source[I]);
			}
		}
	}

	// Moves Count live elements from Source to (uninitialised) Dest; the ranges may overlap.
	static void RelocateItems(ElementType* Dest, ElementType* Source, int32 Count)
	{
		if (Count <= 0 || Dest == Source)
		{
			return;
		}
		if constexpr (bBitwiseRelocatable)
		{
			FMemory::Memmove(Dest, Source, (SIZE_T)Count * sizeof(ElementType));
		}
		else if (Dest < Source)
		{
			for (int32 I = 0; I < Count; ++I)
			{
				new (Dest + I) ElementType(MoveTemp(Source[I]));
				Source[I].~ElementType();
			}
		}
		else
		{
			// Moving up goes back to front for the same reason: shifting three elements up by one
			// from slot 2 must fill slot 5 from slot 4 first, or slot 3 would be overwritten while
			// still live.
			for (int32 I = Count - 1; I >= 0; --I)
			{
				new (Dest + I) ElementType(MoveTemp(Source[I]));
				Source[I].~ElementType();
			}
		}
	}

	// For constructors only: it neither destroys nor frees earlier contents.
	void CopyToEmpty(const ElementType* Source, int32 Count, int32 ExtraSlack)
	{
		check(Count >= 0 && ExtraSlack >= 0);
		// Added in 64 bits so the sum can be checked before it is narrowed.
		const int64 NewMax = (int64)Count + ExtraSlack;
		check(NewMax <= MAX_int32);
		// An empty source without slack allocates nothing and leaves Data null.
		if (NewMax > 0)
		{
			ResizeTo((int32)NewMax);
		}
		CopyConstructItems(Data, Source, Count);
		ArrayNum = Count;
	}

	void ResizeTo(int32 NewMax)
	{
		// Live elements are never cut off here; callers destroy the surplus first.
		check(NewMax >= ArrayNum);
		if (NewMax == ArrayMax)
		{
			return;
		}
		if (NewMax == 0)
		{
			FMemory::Free(Data);
			// Zero capacity always goes with a null Data, so the destructor and later growth need
			// no special case.
			Data = nullptr;
		}
		else if constexpr (bBitwiseRelocatable)
		{
			// Realloc may carry the bytes to a new address, which is allowed only for types that
			// can be relocated bitwise.
			Data = static_cast<ElementType*>(FMemory::Realloc(Data, (SIZE_T)NewMax * sizeof(ElementType), alignof(ElementType)));
		}
		else
		{
			ElementType* NewData = static_cast<ElementType*>(FMemory::Malloc((SIZE_T)NewMax * sizeof(ElementType), alignof(ElementType)));
			// Each element is move-constructed into the new block and its old copy destroyed, so
			// the old block holds no live objects when it is freed.
			RelocateItems(NewData, Data, ArrayNum);
			FMemory::Free(Data);
			Data = NewData;
		}
		ArrayMax = NewMax;
	}

	// Takes the wanted size in 64 bits, so going past the int32 limit is caught before the cast.
	// The growth policy then adds the slack.
	int32 GrowTarget(int64 NewNum) const
	{
		checkf(NewNum <= MAX_int32, TEXT("TArray would exceed %i elements"), MAX_int32);
		return DefaultCalculateSlackGrow((int32)NewNum, ArrayMax);
	}

	// Builds the new element in the new storage before the old storage goes, so Args may refer into it.
	template <typename... ArgsType>
	void GrowAndEmplace(ArgsType&&... Args)
	{
		const int32 NewMax = GrowTarget((int64)ArrayNum + 1);
		ElementType* NewData = static_cast<ElementType*>(FMemory::Malloc((SIZE_T)NewMax * sizeof(ElementType), alignof(ElementType)));
		new (NewData + ArrayNum) ElementType(std::forward<ArgsType>(Args)...);
		RelocateItems(NewData, Data, ArrayNum);
		FMemory::Free(Data);
		Data = NewData;
		ArrayMax = NewMax;
		++ArrayNum;
	}

	// Counts the new slots before they hold objects and returns the index of the first. Callers
	// must construct all of them at once, or the destructor would run on raw memory.
	int32 AddUninitializedImpl(int32 Count)
	{
		check(Count >= 0);
		const int32 OldNum = ArrayNum;
		const int64 NewNum = (int64)ArrayNum + Count;
		if (NewNum > ArrayMax)
		{
			ResizeTo(GrowTarget(NewNum));
		}
		ArrayNum = (int32)NewNum;
		return OldNum;
	}

	void InsertUninitializedImpl(int32 Index, int32 Count)
	{
		checkf(Index >= 0 && Index <= ArrayNum && Count >= 0, TEXT("Insert at %i (count %i) into an array of size %i"), Index, Count, ArrayNum);
		const int32 OldNum = ArrayNum;
		AddUninitializedImpl(Count);
		// Only the elements from Index on move up. With five elements, Index 2 and Count 2, slots
		// 2 to 4 go to 4 to 6, and slots 2 and 3 are left raw for the caller.
		RelocateItems(Data + Index + Count, Data + Index, OldNum - Index);
	}

	void ShrinkIfMuchSlack()
	{
		// The policy returns the current capacity when the slack is not worth giving back, and the
		// block then stays where it is.
		const int32 NewMax = DefaultCalculateSlackShrink(ArrayNum, ArrayMax, sizeof(ElementType));
		if (NewMax != ArrayMax)
		{
			ResizeTo(NewMax);
		}
	}

	// Owned block, null while the capacity is 0.
	ElementType* Data = nullptr;
	// Number of constructed elements, kept between 0 and ArrayMax.
	int32 ArrayNum = 0;
	// Capacity in elements, not bytes.
	int32 ArrayMax = 0;
};

// Trades the blocks by three moves, so the cost does not depend on size and pointers to elements
// stay valid, now belonging to the other array.
template <typename T, typename A>
void Swap(TArray<T, A>& X, TArray<T, A>& Y)
{
	TArray<T, A> Temp = MoveTemp(X);
	X = MoveTemp(Y);
	Y = MoveTemp(Temp);
}
