// TMap and TSet: replacement on Add, lookups, removal during iteration, key case-insensitivity for FString.
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "Templates/UniquePtr.h"
#include "CoreTestPrinters.h"
#include <gtest/gtest.h>

// Pins down what callers may rely on in TMap and TSet: adding an equal key replaces the value,
// iteration follows insertion order, and entries can be removed while iterating. It also covers
// the hashing rules the lookups depend on, and elements that can be moved but not copied. The
// tests are independent, each filling its own containers and checking counts and contents after
// each stage.
TEST(Map, AddReplacesAndFindVariants)
{
	TMap<int32, FString> M;
	M.Add(1, TEXT("one"));
	M.Add(2, TEXT("two"));
	M.Add(1, TEXT("uno"));
	EXPECT_EQ(M.Num(), 2);
	ASSERT_NE(M.Find(1), nullptr);
	EXPECT_EQ(*M.Find(1), TEXT("uno"));
	EXPECT_EQ(M.Find(3), nullptr);
	EXPECT_EQ(M.FindRef(3), FString());
	EXPECT_EQ(M.FindChecked(2), TEXT("two"));
	EXPECT_TRUE(M.Contains(2));
	M.FindOrAdd(3) += TEXT("three");
	M.FindOrAdd(3) += TEXT("!");
	EXPECT_EQ(M[3], TEXT("three!"));
	M.Emplace(4, TEXT("four"));
	EXPECT_EQ(M.Remove(2), 1);
	EXPECT_EQ(M.Remove(2), 0);
	EXPECT_EQ(M.Num(), 3);
	const TMap<int32, FString>& ConstRef = M;
	EXPECT_EQ(*ConstRef.Find(4), TEXT("four"));
}

TEST(Map, IteratesInInsertionOrderAndGeneratesArrays)
{
	TMap<FName, int32> M;
	const TCHAR* Names[] = { TEXT("Zeta"), TEXT("Alpha"), TEXT("Mid"), TEXT("Beta") };
	// The names are not in alphabetical order, and each value is its insertion index, so any
	// reordering shows up in the loop below.
	for (int32 I = 0; I < 4; ++I)
	{
		M.Add(FName(Names[I]), I);
	}
	int32 Expected = 0;
	for (const auto& Pair : M)
	{
		EXPECT_EQ(Pair.Value, Expected);
		EXPECT_EQ(Pair.Key, FName(Names[Expected]));
		++Expected;
	}
	TArray<FName> Keys;
	TArray<int32> ValuesOut;
	EXPECT_EQ(M.GenerateKeyArray(Keys), 4);
	EXPECT_EQ(M.GenerateValueArray(ValuesOut), 4);
	EXPECT_EQ(Keys[2], FName(TEXT("Mid")));
	EXPECT_EQ(ValuesOut, (TArray<int32>{ 0, 1, 2, 3 }));
}

TEST(Map, ManyKeysSurviveRehashAndRemovalWhileIterating)
{
	TMap<int32, int32> M;
	// Enough entries to make the table grow several times, which must not lose any key.
	for (int32 I = 0; I < 1000; ++I)
	{
		M.Add(I * 7919, I);
	}
	for (auto It = M.CreateIterator(); It; ++It)
	{
		if (It.Value() % 2 == 1)
		{
			// Removal leaves the iterator usable, so the loop's own increment goes on to the next
			// entry.
			It.RemoveCurrent();
		}
	}
	EXPECT_EQ(M.Num(), 500);
	for (int32 I = 0; I < 1000; ++I)
	{
		const int32* Found = M.Find(I * 7919);
		if (I % 2 == 0)
		{
			// Even values must still be found after their neighbours were removed, and odd ones
			// must be gone.
			ASSERT_NE(Found, nullptr) << I;
			EXPECT_EQ(*Found, I);
		}
		else
		{
			EXPECT_EQ(Found, nullptr) << I;
		}
	}
	M.Reset();
	EXPECT_EQ(M.Num(), 0);
	EXPECT_EQ(M.Find(0), nullptr);
	// A map that has been reset must accept new entries again.
	M.Add(5, 6);
	EXPECT_EQ(M.FindRef(5), 6);
	M.Empty();
	EXPECT_EQ(M.Num(), 0);
}

TEST(Map, StringKeysIgnoreCase)
{
	TMap<FString, int32> M;
	M.Add(TEXT("Speed"), 1);
	// Differs from the first key only in case, so it overwrites the value and the map keeps one
	// entry.
	M.Add(TEXT("SPEED"), 2);
	EXPECT_EQ(M.Num(), 1);
	EXPECT_EQ(M.FindRef(TEXT("speed")), 2);
}

TEST(Set, AddContainsRemoveAndIterate)
{
	TSet<int32> S;
	// Starts as true so that the first Add has to write false.
	bool bAlready = true;
	S.Add(3, &bAlready);
	EXPECT_FALSE(bAlready);
	S.Add(3, &bAlready);
	EXPECT_TRUE(bAlready);
	S.Add(1);
	S.Add(2);
	EXPECT_EQ(S.Num(), 3);
	EXPECT_TRUE(S.Contains(2));
	EXPECT_EQ(S.Remove(2), 1);
	EXPECT_EQ(S.Remove(2), 0);
	EXPECT_FALSE(S.Contains(2));
	int32 Sum = 0;
	for (int32 V : S)
	{
		Sum += V;
	}
	EXPECT_EQ(Sum, 4);
	// Removing 2 leaves the other elements in the order they were added.
	EXPECT_EQ(S.Array(), (TArray<int32>{ 3, 1 }));
	const TSet<int32> Other = { 1, 9 };
	EXPECT_EQ(S.Intersect(Other).Num(), 1);
	// The union holds 3, 1 and 9, as the shared 1 counts once.
	EXPECT_EQ(S.Union(Other).Num(), 3);
	EXPECT_EQ(S.Difference(Other).Array(), (TArray<int32>{ 3 }));
}

TEST(TypeHash, EqualKeysHashEqual)
{
	// Keys that compare equal must hash equal, or lookups would miss them. That covers strings
	// differing in case, and the two float zeros, which are equal but have different bits.
	EXPECT_EQ(GetTypeHash(FString(TEXT("AbC"))), GetTypeHash(FString(TEXT("aBc"))));
	EXPECT_EQ(GetTypeHash(FName(TEXT("Some_Name"))), GetTypeHash(FName(TEXT("some_name"))));
	EXPECT_EQ(GetTypeHash(0.0f), GetTypeHash(-0.0f));
	enum class EColour : uint8 { Red = 3 };
	EXPECT_EQ(GetTypeHash(EColour::Red), GetTypeHash((uint8)3));
	EXPECT_NE(HashCombine(1, 2), HashCombine(2, 1));
}

TEST(Containers, MoveOnlyElementsWork)
{
	TArray<TUniquePtr<int32>> Owned;
	for (int32 I = 0; I < 10; ++I)
	{
		// Stores 9 down to 0. Removing the first leaves 8 to 0, so after sorting the front is 0
		// and Pop returns 8.
		Owned.Add(MakeUnique<int32>(9 - I));
	}
	Owned.RemoveAt(0);
	Owned.Sort([](const TUniquePtr<int32>& A, const TUniquePtr<int32>& B) { return *A < *B; });
	EXPECT_EQ(*Owned[0], 0);
	EXPECT_EQ(*Owned.Pop(), 8);

	TMap<int32, TUniquePtr<int32>> Map;
	Map.Add(1, MakeUnique<int32>(10));
	Map.Emplace(2, MakeUnique<int32>(20));
	Map.FindOrAdd(3) = MakeUnique<int32>(30);
	// Forces the map to grow, which has to move the stored pointers because they cannot be copied.
	for (int32 I = 4; I < 100; ++I)
	{
		Map.Add(I, MakeUnique<int32>(I * 10));
	}
	EXPECT_EQ(**Map.Find(3), 30);
	EXPECT_EQ(*Map.FindChecked(99), 990);
}
