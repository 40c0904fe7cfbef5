// Lifetime: what the collector keeps, what it frees, and which references it clears.
#include <gtest/gtest.h>
#include "CoreUObject.h"
#include "FixtureTypes.h"
#include "Components/StaticMeshComponent.h"

namespace
{
	// Keeps one object alive from outside the object system, as the engine's own holders do.
	class FHolder : public FGCObject
	{
	public:
		UObject* Object = nullptr;
		// Object is read when a collection runs, so a test may create the holder first and fill it
		// in later. Whatever it names at that moment survives, along with everything reachable
		// from there through reflected references.
		void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Object); }
	};
}

TEST(GarbageCollection, ObjectReferencedFromAReflectedArrayElementSurvives)
{
	FHolder Holder;
	AFixtureItem* Owner = NewObject<AFixtureItem>();
	Holder.Object = Owner;
	UObject* Element = NewObject<UObject>();
	// This array entry is the sole path to Element: Holder to Owner to Held[0]. The weak pointer
	// does not count as a reference.
	Owner->Held.Add(Element);
	FWeakObjectPtr WeakElement(Element);

	CollectGarbage();
	ASSERT_TRUE(WeakElement.IsValid());
	EXPECT_EQ(Owner->Held[0], Element);

	Element->MarkPendingKill();
	EXPECT_FALSE(WeakElement.IsValid()) << "a destroyed object reads null through weak references at once";
	CollectGarbage();
	// The entry is set to null in place and not removed, so the length stays 1 and other indexes
	// would not shift.
	ASSERT_EQ(Owner->Held.Num(), 1);
	EXPECT_EQ(Owner->Held[0], nullptr) << "the collector clears reflected references to destroyed objects";
	EXPECT_FALSE(WeakElement.IsValid());
	EXPECT_EQ(WeakElement.GetEvenIfUnreachable(), nullptr) << "and frees the object";
}

TEST(GarbageCollection, ClearsReferencesInStructuresAndSingleMembers)
{
	FHolder Holder;
	AFixtureItem* Owner = NewObject<AFixtureItem>();
	Holder.Object = Owner;
	UObject* Thumb = NewObject<UObject>();
	FFixtureSlot Slot;
	Slot.Thumb = Thumb;
	// Add copies Slot, so the reference under test is the one in the array element. The local copy
	// on the stack is unknown to the collector.
	Owner->Slots.Add(Slot);
	Owner->Single = Thumb;
	CollectGarbage();
	EXPECT_EQ(Owner->Slots[0].Thumb, Thumb);

	Thumb->MarkPendingKill();
	CollectGarbage();
	EXPECT_EQ(Owner->Slots[0].Thumb, nullptr);
	EXPECT_EQ(Owner->Single, nullptr);
}

TEST(GarbageCollection, FreesWhatNothingReaches)
{
	UPackage* Outer = GetTransientPackage();
	// Clears leftovers of earlier tests first. Otherwise the collection below would free them too
	// and the final count would fall under Before.
	CollectGarbage();
	const int32 Before = GetNumLiveObjects();
	// Having the transient package as outer does not keep the item alive; an outer is no reference
	// to its inner objects.
	AFixtureItem* Item = NewObject<AFixtureItem>(Outer);
	FWeakObjectPtr WeakItem(Item);
	// Taken before the collection, because Item cannot be dereferenced once it has been freed.
	FWeakObjectPtr WeakMesh(Item->Mesh);
	EXPECT_EQ(GetNumLiveObjects(), Before + 2) << "the item and its default sub-object";
	CollectGarbage();
	EXPECT_FALSE(WeakItem.IsValid());
	EXPECT_FALSE(WeakMesh.IsValid());
	EXPECT_EQ(GetNumLiveObjects(), Before);
}

TEST(GarbageCollection, RootSetAndKeepFlagsKeepObjects)
{
	UObject* Rooted = NewObject<UObject>();
	Rooted->AddToRoot();
	UObject* Standalone = NewObject<UObject>(GetTransientPackage(), NAME_None, RF_Standalone);
	FWeakObjectPtr WeakRooted(Rooted);
	FWeakObjectPtr WeakStandalone(Standalone);
	// The argument names flags that protect an object in this one run. The plain call further down
	// passes none, so RF_Standalone no longer helps, while the root set holds in both runs.
	CollectGarbage(RF_Standalone);
	EXPECT_TRUE(WeakRooted.IsValid());
	EXPECT_TRUE(WeakStandalone.IsValid());
	CollectGarbage();
	EXPECT_FALSE(WeakStandalone.IsValid());
	Rooted->RemoveFromRoot();
	CollectGarbage();
	EXPECT_FALSE(WeakRooted.IsValid());
}

TEST(GarbageCollection, AWeakPointerNeverAnswersForTheNextObjectInTheSameSlot)
{
	UObject* First = NewObject<UObject>();
	FWeakObjectPtr Weak(First);
	// The index must be saved now, since First dangles after the collection.
	const int32 Slot = First->GetUniqueID();
	CollectGarbage();
	UObject* Second = NewObject<UObject>();
	// Holds as long as no other object is created between the collection and Second, which would
	// take the freed slot instead.
	EXPECT_EQ(Second->GetUniqueID(), Slot) << "slots are reused";
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_TRUE(Weak.IsStale());
	CollectGarbage();
}

TEST(GarbageCollection, UniqueNamesAndPaths)
{
	FHolder Holder;
	AFixtureItem* A = NewObject<AFixtureItem>();
	Holder.Object = A;
	AFixtureItem* B = NewObject<AFixtureItem>();
	EXPECT_NE(A->GetFName(), B->GetFName());
	EXPECT_TRUE(A->GetName().StartsWith(TEXT("FixtureItem_")));
	// A dot separates the package from its object and a colon separates that object from its
	// sub-object, as in /Engine/Transient.FixtureItem_3:Mesh.
	EXPECT_EQ(A->Mesh->GetPathName(), FString::Printf(TEXT("/Engine/Transient.%s:Mesh"), *A->GetName()));
	EXPECT_EQ(StaticFindObject(UStaticMeshComponent::StaticClass(), nullptr, *A->Mesh->GetPathName()), A->Mesh);
	EXPECT_EQ(A->Mesh->GetTypedOuter<AFixtureItem>(), A);
	CollectGarbage();
}
