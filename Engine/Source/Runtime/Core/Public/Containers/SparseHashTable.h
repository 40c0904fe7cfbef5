// Storage shared by TSet and TMap: elements in stable slots (holes reused after removal) plus hash chains.
// Iteration visits slots in index order, so without removals it is insertion order.
#pragma once

#include "HAL/Platform.h"
#include "Misc/CoreMiscDefines.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace UE::Core::Private
{
	// KeyFuncs: static const KeyType& GetKey(const ElementType&).
	template <typename ElementType, typename KeyFuncs>
	class TSparseHashTable
	{
	public:
		int32 Num() const { return NumElements; }
		int32 GetMaxIndex() const { return (int32)Slots.size(); }
		bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < (int32)Slots.size() && Slots[Index].Value.has_value(); }
		ElementType& At(int32 Index) { check(IsValidIndex(Index)); return *Slots[Index].Value; }
		const ElementType& At(int32 Index) const { check(IsValidIndex(Index)); return *Slots[Index].Value; }

		template <typename KeyType>
		int32 FindIndex(const KeyType& Key) const
		{
			// There are no buckets before the first add or after Empty(), and the mask below needs
			// a non-zero power-of-two count.
			if (Buckets.empty())
			{
				return INDEX_NONE;
			}
			const uint32 Hash = GetTypeHash(Key);
			// The mask stands in for a modulo: with 8 buckets, hash 13 goes to 13 & 7 = 5. Chains
			// link live slots only, so Value can be read without a test.
			for (int32 Index = Buckets[Hash & (Buckets.size() - 1)]; Index != INDEX_NONE; Index = Slots[Index].Next)
			{
				if (Slots[Index].Hash == Hash && KeyFuncs::GetKey(*Slots[Index].Value) == Key)
				{
					return Index;
				}
			}
			return INDEX_NONE;
		}

		// The caller has made sure no element with this key exists.
		template <typename... ArgTypes>
		int32 EmplaceNew(ArgTypes&&... Args)
		{
			int32 Index;
			if (!FreeSlots.empty())
			{
				// The latest hole is filled first: after removing slot 1 and then slot 3, the next
				// add takes 3 and the one after it takes 1.
				Index = FreeSlots.back();
				FreeSlots.pop_back();
			}
			else
			{
				check(Slots.size() < (size_t)MAX_int32);
				Index = (int32)Slots.size();
				Slots.emplace_back();
			}
			FSlot& Slot = Slots[Index];
			Slot.Value.emplace(std::forward<ArgTypes>(Args)...);
			// Hashed from the stored key, because the arguments may have been moved from by now.
			Slot.Hash = GetTypeHash(KeyFuncs::GetKey(*Slot.Value));
			++NumElements;
			// Keeps at least one bucket per element: the ninth element in 8 buckets causes a
			// rehash to 16. Rehash links the new slot along with the others, so Link must not run
			// as well; a second link could make the slot its own successor and lookups would loop
			// forever.
			if ((size_t)NumElements > Buckets.size())
			{
				Rehash(Buckets.empty() ? 8 : Buckets.size() * 2);
			}
			else
			{
				Link(Index);
			}
			return Index;
		}

		void RemoveAtIndex(int32 Index)
		{
			check(IsValidIndex(Index));
			FSlot& Slot = Slots[Index];
			// Link points at the field that holds the index, either the bucket head or a slot's
			// Next, so one write unhooks both cases. The walk ends because a live slot is in the
			// chain its stored hash selects.
			int32* Link = &Buckets[Slot.Hash & (Buckets.size() - 1)];
			while (*Link != Index)
			{
				Link = &Slots[*Link].Next;
			}
			*Link = Slot.Next;
			Slot.Value.reset();
			Slot.Next = INDEX_NONE;
			FreeSlots.push_back(Index);
			--NumElements;
		}

		void Empty(int32 ExpectedNumElements = 0)
		{
			Slots.clear();
			FreeSlots.clear();
			Buckets.clear();
			NumElements = 0;
			if (ExpectedNumElements > 0)
			{
				Reserve(ExpectedNumElements);
			}
			else
			{
				Slots.shrink_to_fit();
				FreeSlots.shrink_to_fit();
				Buckets.shrink_to_fit();
			}
		}

		void Reset()
		{
			Slots.clear();
			FreeSlots.clear();
			// The heads must be cleared along with the slots, or a lookup would follow indices to
			// slots that are gone. The bucket count is kept.
			std::fill(Buckets.begin(), Buckets.end(), (int32)INDEX_NONE);
			NumElements = 0;
		}

		void Reserve(int32 Number)
		{
			if (Number > 0)
			{
				Slots.reserve((size_t)Number);
				size_t WantedBuckets = 8;
				// Rounds up to a power of two, so 100 gives 128. A smaller request than the
				// present bucket count changes no buckets.
				while (WantedBuckets < (size_t)Number)
				{
					WantedBuckets *= 2;
				}
				if (WantedBuckets > Buckets.size())
				{
					Rehash(WantedBuckets);
				}
			}
		}

		// Removes the holes, so indices become 0..Num-1 in iteration order.
		void Compact()
		{
			if (FreeSlots.empty())
			{
				return;
			}
			std::vector<FSlot> NewSlots;
			NewSlots.reserve((size_t)NumElements);
			for (FSlot& Slot : Slots)
			{
				if (Slot.Value)
				{
					NewSlots.emplace_back(std::move(Slot));
				}
			}
			Slots = std::move(NewSlots);
			FreeSlots.clear();
			// Moved slots have new indices, so the old heads and Next values mean nothing, while
			// the cached hashes still hold.
			Rehash(Buckets.size());
		}

		// Sorts the elements (compacting first) and rebuilds the chains.
		template <typename Predicate>
		void SortSlots(const Predicate& Pred)
		{
			// The comparison reads Value in the slots it is given, so holes must be gone first.
			Compact();
			std::stable_sort(Slots.begin(), Slots.end(), [&Pred](const FSlot& A, const FSlot& B) { return Pred(*A.Value, *B.Value); });
			Rehash(Buckets.size());
		}

		int32 NextValidIndex(int32 Index) const
		{
			while (Index < (int32)Slots.size() && !Slots[Index].Value)
			{
				++Index;
			}
			return Index;
		}

	private:
		struct FSlot
		{
			std::optional<ElementType> Value;
			uint32 Hash = 0;
			int32 Next = INDEX_NONE;
		};

		void Link(int32 Index)
		{
			int32& Head = Buckets[Slots[Index].Hash & (Buckets.size() - 1)];
			Slots[Index].Next = Head;
			Head = Index;
		}

		void Rehash(size_t NumBuckets)
		{
			// Sorting a table that has no buckets yet arrives here with 0.
			if (NumBuckets == 0)
			{
				NumBuckets = 8;
			}
			Buckets.assign(NumBuckets, (int32)INDEX_NONE);
			for (int32 Index = 0; Index < (int32)Slots.size(); ++Index)
			{
				if (Slots[Index].Value)
				{
					Link(Index);
				}
			}
		}

		std::vector<FSlot> Slots;
		// Indices of the holes; between calls, NumElements plus this count equals Slots.size().
		std::vector<int32> FreeSlots;
		std::vector<int32> Buckets; // power-of-two count; heads of the chains
		int32 NumElements = 0;
	};

	// Forward iterator over the live slots; RemoveCurrent is safe while iterating.
	template <typename TableType, typename ElementType>
	class TSparseHashIterator
	{
	public:
		TSparseHashIterator(TableType& InTable, int32 StartIndex) : Table(&InTable), Index(InTable.NextValidIndex(StartIndex)) {}
		TSparseHashIterator& operator++() { Index = Table->NextValidIndex(Index + 1); return *this; }
		ElementType& operator*() const { return Table->At(Index); }
		ElementType* operator->() const { return &Table->At(Index); }
		explicit operator bool() const { return Index < Table->GetMaxIndex(); }
		bool operator==(const TSparseHashIterator& Other) const { return Index == Other.Index; }
		bool operator!=(const TSparseHashIterator& Other) const { return Index != Other.Index; }
		int32 GetIndex() const { return Index; }
		// Leaves the iterator on the emptied slot, so advance it before dereferencing again. The
		// other slots don't move, and the walk continues from the same index.
		void RemoveCurrent() { Table->RemoveAtIndex(Index); }

	protected:
		TableType* Table;
		int32 Index;
	};
}
