// Mark and sweep over the object array: roots, reflected references and each class's own reported ones.
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectArray.h"
#include "UObject/Class.h"
#include "UObjectHash.h"
#include <vector>

namespace
{
	bool GIsCollecting = false;

	// A function-local static, so holders constructed during static initialisation find a ready
	// list.
	std::vector<FGCObject*>& GCObjects()
	{
		static std::vector<FGCObject*> List;
		return List;
	}

	// Keeps its own stack of objects still to be scanned instead of recursing, so long reference
	// chains do not exhaust the call stack.
	class FMarkCollector final : public FReferenceCollector
	{
	public:
		std::vector<UObject*> Stack;

		void HandleObjectReference(UObject*& Object) override
		{
			if (!Object)
			{
				return;
			}
			FUObjectItem* Item = GUObjectArray.ObjectToItem(Object);
			checkf(Item && Item->Object == Object, TEXT("The collector met a reference to memory that holds no object"));
			if (Item->HasAnyFlags(EInternalObjectFlags::PendingKill) && !Item->HasAnyFlags(EInternalObjectFlags::RootSet))
			{
				// A destroyed object: whoever referenced it through reflection now reads null.
				Object = nullptr;
				return;
			}
			Mark(Item);
		}

		void Mark(FUObjectItem* Item)
		{
			// Each object is pushed at most once, which makes cycles end: with A and B referring
			// to each other, the second visit to A does nothing.
			if (!Item->bMarked)
			{
				Item->bMarked = true;
				Stack.push_back(static_cast<UObject*>(Item->Object));
			}
		}

		void ProcessAll()
		{
			while (!Stack.empty())
			{
				UObject* Object = Stack.back();
				Stack.pop_back();
				// An outer can't be cleared, so it stays alive (even when destroyed) while anything in it lives.
				if (UObject* Outer = Object->GetOuter())
				{
					Mark(GUObjectArray.ObjectToItem(Outer));
				}
				UClass* Class = Object->GetClass();
				// Marked directly, like the outer, so the class pointer is never cleared while an
				// instance lives.
				Mark(GUObjectArray.ObjectToItem(Class));
				Class->SerializeReferences(Object, *this);
				if (Class->ClassAddReferencedObjects)
				{
					Class->ClassAddReferencedObjects(Object, *this);
				}
			}
		}
	};
}

FGCObject::FGCObject()
{
	GCObjects().push_back(this);
}

// A copy is a separate holder with its own address, so it must register itself too.
FGCObject::FGCObject(const FGCObject&)
{
	GCObjects().push_back(this);
}

FGCObject::~FGCObject()
{
	std::erase(GCObjects(), this);
}

bool IsGarbageCollecting()
{
	return GIsCollecting;
}

// Marks from the roots and holders, then destroys what was not reached. It must not be called
// again while running.
void CollectGarbage(EObjectFlags KeepFlags)
{
	check(!GIsCollecting);
	GIsCollecting = true;
	FUObjectArray& Array = GUObjectArray;
	FMarkCollector Collector;

	const int32 Num = Array.GetObjectArrayNum();
	// Marks left from the last run must go first, since Mark skips items already marked.
	for (int32 i = 0; i < Num; ++i)
	{
		Array.IndexToObject(i)->bMarked = false;
	}
	for (int32 i = 0; i < Num; ++i)
	{
		FUObjectItem* Item = Array.IndexToObject(i);
		if (!Item->Object)
		{
			continue;
		}
		const UObject* Object = static_cast<const UObject*>(Item->Object);
		// Keep flags do not protect a destroyed object, whereas the root set does.
		const bool bKept = KeepFlags != RF_NoFlags && Object->HasAnyFlags(KeepFlags) && !Item->HasAnyFlags(EInternalObjectFlags::PendingKill);
		if (Item->HasAnyFlags(EInternalObjectFlags::RootSet) || bKept)
		{
			Collector.Mark(Item);
		}
	}
	Collector.ProcessAll();
	// Iterates over a copy, so a holder added or removed meanwhile does not invalidate the loop.
	for (FGCObject* Holder : std::vector<FGCObject*>(GCObjects()))
	{
		Holder->AddReferencedObjects(Collector);
		Collector.ProcessAll();
	}

	std::vector<UObject*> Unreachable;
	for (int32 i = 0; i < Num; ++i)
	{
		FUObjectItem* Item = Array.IndexToObject(i);
		// Items without bAllocated are left alone, because the sweep ends by returning the memory
		// to FMemory.
		if (Item->Object && !Item->bMarked && Item->bAllocated)
		{
			Item->SetFlags(EInternalObjectFlags::Unreachable);
			Unreachable.push_back(static_cast<UObject*>(Item->Object));
		}
	}
	// Three separate passes: memory is released only after all unreachable objects have gone
	// through both destroy steps, so they can still refer to each other there.
	for (UObject* Object : Unreachable)
	{
		Object->BeginDestroy();
	}
	for (UObject* Object : Unreachable)
	{
		Object->FinishDestroy();
	}
	for (UObject* Object : Unreachable)
	{
		Object->~UObject();
		FMemory::Free(Object);
	}
	GIsCollecting = false;
}
