// TArray: the removal, capacity and element-lifetime behaviour the game relies on.
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Templates/Tuple.h"
#include "CoreTestPrinters.h"
#include <gtest/gtest.h>

namespace
{
	// Counts live instances so leaks and double destruction show up as a non-zero balance.
	struct FTracked
	{
		// Shared by all instances, so the balance covers elements, temporaries and copies alike.
		static inline int32 Live = 0;
		static inline int32 Constructed = 0;
		int32 Value = 0;
		// Cleared by the destructor; the copy, move and assignment checks read it to catch use of
		// a dead element.
		bool bAlive = true;

		FTracked() { ++Live; ++Constructed; }
		FTracked(int32 InValue) : Value(InValue) { ++Live; ++Constructed; }
		FTracked(const FTracked& Other) : Value(Other.Value) { EXPECT_TRUE(Other.bAlive); ++Live; ++Constructed; }
		// The source stays alive and counted after a move, so the array still has to destroy it.
		FTracked(FTracked&& Other) noexcept : Value(Other.Value) { EXPECT_TRUE(Other.bAlive); ++Live; ++Constructed; }
		FTracked& operator=(const FTracked& Other) { EXPECT_TRUE(bAlive && Other.bAlive); Value = Other.Value; return *this; }
		FTracked& operator=(FTracked&& Other) noexcept { EXPECT_TRUE(bAlive && Other.bAlive); Value = Other.Value; return *this; }
		~FTracked() { EXPECT_TRUE(bAlive) << "destroyed twice"; bAlive = false; --Live; }
		bool operator==(const FTracked& Other) const { return Value == Other.Value; }
	};

	// Reduces tracked elements to plain numbers so that a whole array can be compared in one
	// expectation.
	TArray<int32> Values(const TArray<FTracked>& Array)
	{
		TArray<int32> Result;
		for (const FTracked& T : Array)
		{
			Result.Add(T.Value);
		}
		return Result;
	}

	class ArrayLifetime : public ::testing::Test
	{
	protected:
		// The counter is static, so a test that ended unbalanced would otherwise carry its error
		// into the next one.
		void SetUp() override { FTracked::Live = 0; }
		// Runs after the test body has returned, when its local arrays have already been
		// destroyed.
		void TearDown() override { EXPECT_EQ(FTracked::Live, 0) << "elements leaked or destroyed twice"; }
	};
}

TEST(Array, AddReturnsIndexAndGrowsFromFourThenGeometrically)
{
	TArray<int32> A;
	EXPECT_EQ(A.Max(), 0);
	EXPECT_EQ(A.Add(10), 0);
	EXPECT_EQ(A.Max(), 4);
	for (int32 I = 1; I < 4; ++I)
	{
		EXPECT_EQ(A.Add(I), I);
	}
	EXPECT_EQ(A.Max(), 4);
	A.Add(99);
	// Growth for a fifth element in integer arithmetic: 15 / 8 is 1, so the capacity becomes 5 + 1
	// + 16 = 22.
	EXPECT_EQ(A.Max(), 5 + 3 * 5 / 8 + 16);
	EXPECT_EQ(A.Num(), 5);
	EXPECT_EQ(A.Last(), 99);
	// The argument counts back from the end: 5 - 1 - 4 is index 0.
	EXPECT_EQ(A.Last(4), 10);
}

TEST(Array, RemoveSingleRemovesFirstMatchKeepsOrderAndCapacity)
{
	TArray<int32> A = { 1, 2, 3, 2, 4 };
	A.Reserve(100);
	const int32 Capacity = A.Max();
	EXPECT_EQ(A.RemoveSingle(2), 1);
	EXPECT_EQ(A, (TArray<int32>{ 1, 3, 2, 4 }));
	EXPECT_EQ(A.Max(), Capacity);
	EXPECT_EQ(A.RemoveSingle(42), 0);
	while (A.Num() > 0)
	{
		// The argument refers to the very element being removed, and the loop runs down to empty
		// because that is where shrinking would be most likely.
		A.RemoveSingle(A[0]);
	}
	EXPECT_EQ(A.Max(), Capacity) << "RemoveSingle must never shrink";
}

TEST(Array, RemoveRemovesEveryMatchAndReturnsCount)
{
	TArray<int32> A = { 5, 1, 5, 2, 5 };
	EXPECT_EQ(A.Remove(5), 3);
	EXPECT_EQ(A, (TArray<int32>{ 1, 2 }));
	// The item may be an element of the array itself.
	TArray<int32> B = { 7, 8, 7 };
	EXPECT_EQ(B.Remove(B[0]), 2);
	EXPECT_EQ(B, (TArray<int32>{ 8 }));
}

TEST(Array, RemoveAtKeepsOrderAndShrinksOnlyWithMuchSlack)
{
	TArray<int32> A;
	for (int32 I = 0; I < 10; ++I)
	{
		A.Add(I);
	}
	A.RemoveAt(2, 3);
	EXPECT_EQ(A, (TArray<int32>{ 0, 1, 5, 6, 7, 8, 9 }));

	TArray<int32> Big;
	Big.SetNum(200);
	const int32 BigMax = Big.Max();
	// Leaves 50 elements in storage for at least 200; the false forbids giving any back, so the
	// next removal starts with a lot of slack.
	Big.RemoveAt(0, 150, false);
	EXPECT_EQ(Big.Max(), BigMax);
	Big.RemoveAt(0, 1, true);
	EXPECT_EQ(Big.Max(), Big.Num()) << "lots of slack is given back when shrinking is allowed";

	TArray<int32> Small = { 1, 2, 3, 4 };
	Small.RemoveAt(0);
	EXPECT_EQ(Small.Max(), 4) << "a little slack is kept";
	// Removes the last three elements. Three used slots out of four were not worth a reallocation,
	// but zero elements release the buffer.
	Small.RemoveAt(0, 3);
	EXPECT_EQ(Small.Max(), 0) << "an emptied array frees its storage";
}

TEST(Array, RemoveAtSwapFillsFromTheEnd)
{
	TArray<int32> A = { 0, 1, 2, 3, 4 };
	// Only the last element, 4, moves into the hole; order is given up to avoid shifting the rest.
	A.RemoveAtSwap(1);
	EXPECT_EQ(A, (TArray<int32>{ 0, 4, 2, 3 }));
}

TEST(Array, PopReturnsLastAndRespectsShrinking)
{
	TArray<int32> A;
	A.SetNum(100);
	A[99] = 7;
	const int32 Capacity = A.Max();
	EXPECT_EQ(A.Pop(false), 7);
	EXPECT_EQ(A.Num(), 99);
	EXPECT_EQ(A.Max(), Capacity);
	while (A.Num() > 1)
	{
		A.Pop(false);
	}
	EXPECT_EQ(A.Max(), Capacity);
	// The default allows shrinking, and this removes the last element, so the storage goes too.
	A.Pop();
	EXPECT_EQ(A.Max(), 0);
}

TEST(Array, SetNumValueInitialisesAndTruncates)
{
	TArray<int32> A = { 1, 2 };
	A.SetNum(5);
	EXPECT_EQ(A, (TArray<int32>{ 1, 2, 0, 0, 0 }));
	A.SetNum(1);
	EXPECT_EQ(A, (TArray<int32>{ 1 }));
	// Slot 1 held 2 before the truncation, so the zero expected there shows that new slots are
	// really cleared.
	A.SetNumZeroed(3);
	EXPECT_EQ(A, (TArray<int32>{ 1, 0, 0 }));
	A.SetNumUninitialized(4);
	// Only the count is checked: the fourth element has no defined value to compare.
	EXPECT_EQ(A.Num(), 4);
}

TEST(Array, ResetKeepsCapacityAndEmptyFreesOrKeepsSlack)
{
	TArray<int32> A;
	A.SetNum(50);
	const int32 Capacity = A.Max();
	A.Reset();
	EXPECT_EQ(A.Num(), 0);
	EXPECT_EQ(A.Max(), Capacity);
	A.SetNum(10);
	A.Empty();
	EXPECT_EQ(A.Max(), 0);
	EXPECT_EQ(A.GetData(), nullptr);
	// Empty takes the capacity to keep and gives exactly that, while Reset below only promises at
	// least the amount asked for.
	A.Empty(16);
	EXPECT_EQ(A.Max(), 16);
	A.Reset(100);
	EXPECT_GE(A.Max(), 100);
}

TEST(Array, CopiesAreIndependent)
{
	TArray<FString> A = { TEXT("a"), TEXT("b") };
	TArray<FString> B = A;
	B[0] = TEXT("changed");
	B.Add(TEXT("c"));
	EXPECT_EQ(A, (TArray<FString>{ TEXT("a"), TEXT("b") }));
	EXPECT_NE(A.GetData(), B.GetData());
	TArray<FString> C;
	C = A;
	A.Empty();
	EXPECT_EQ(C.Num(), 2);
	EXPECT_EQ(C[1], TEXT("b"));
	// The move takes over C's contents and leaves C empty, unlike the copies above, which leave
	// their source as it was.
	TArray<FString> D = MoveTemp(C);
	EXPECT_EQ(C.Num(), 0);
	EXPECT_EQ(D.Num(), 2);
}

TEST(Array, InsertFindAndPredicates)
{
	TArray<int32> A = { 1, 3 };
	A.Insert(2, 1);
	A.Insert(0, 0);
	// An index equal to Num is valid for insertion and appends.
	A.Insert(4, A.Num());
	EXPECT_EQ(A, (TArray<int32>{ 0, 1, 2, 3, 4 }));
	EXPECT_EQ(A.Find(3), 3);
	EXPECT_EQ(A.Find(9), INDEX_NONE);
	// Neither a valid index nor INDEX_NONE, so both outcomes of Find must be seen to write it.
	int32 Index = -5;
	EXPECT_TRUE(A.Find(4, Index));
	EXPECT_EQ(Index, 4);
	EXPECT_FALSE(A.Find(9, Index));
	EXPECT_EQ(Index, INDEX_NONE);
	EXPECT_EQ(*A.FindByPredicate([](int32 V) { return V > 2; }), 3);
	EXPECT_EQ(A.FindByPredicate([](int32 V) { return V > 10; }), nullptr);
	EXPECT_EQ(A.IndexOfByPredicate([](int32 V) { return V % 2 == 1; }), 1);
	EXPECT_EQ(A.FilterByPredicate([](int32 V) { return V % 2 == 0; }), (TArray<int32>{ 0, 2, 4 }));
	EXPECT_TRUE(A.ContainsByPredicate([](int32 V) { return V == 4; }));
	EXPECT_EQ(A.RemoveAll([](int32 V) { return V % 2 == 0; }), 3);
	EXPECT_EQ(A, (TArray<int32>{ 1, 3 }));
	// 3 is already present, so its existing index comes back; 5 is new and lands at index 2.
	EXPECT_EQ(A.AddUnique(3), 1);
	EXPECT_EQ(A.AddUnique(5), 2);
}

TEST(Array, AddingAnOwnElementWhileGrowingIsSafe)
{
	TArray<FString> A = { TEXT("first"), TEXT("b"), TEXT("c"), TEXT("d") };
	// The array must be exactly full, or the Add below would not reallocate while its argument
	// still refers into the old buffer.
	ASSERT_EQ(A.Num(), A.Max());
	A.Add(A[0]);
	A.Append(A.GetData(), 2);
	// Inserting at the front shifts the element that the argument refers to, so its value "b" has
	// to be secured before the shift.
	A.Insert(A[1], 0);
	EXPECT_EQ(A, (TArray<FString>{ TEXT("b"), TEXT("first"), TEXT("b"), TEXT("c"), TEXT("d"), TEXT("first"), TEXT("first"), TEXT("b") }));
}

TEST(Array, SortsValuesPointersAndStably)
{
	TArray<int32> A = { 3, 1, 2 };
	A.Sort();
	EXPECT_EQ(A, (TArray<int32>{ 1, 2, 3 }));
	A.Sort([](int32 L, int32 R) { return L > R; });
	EXPECT_EQ(A, (TArray<int32>{ 3, 2, 1 }));

	int32 X = 3, Y = 1, Z = 2;
	TArray<int32*> Pointers = { &X, &Y, &Z };
	Pointers.Sort();
	EXPECT_EQ(Pointers, (TArray<int32*>{ &Y, &Z, &X })) << "arrays of pointers sort by the pointed-to values";

	TArray<TPair<int32, int32>> Pairs;
	for (int32 I = 0; I < 20; ++I)
	{
		Pairs.Add(TPair<int32, int32>(I % 3, I));
	}
	Pairs.StableSort([](const TPair<int32, int32>& L, const TPair<int32, int32>& R) { return L.Key < R.Key; });
	for (int32 I = 1; I < Pairs.Num(); ++I)
	{
		// Values record insertion order, so they must rise within one key: key 0 keeps 0, 3, 6 and
		// so on up to 18.
		ASSERT_TRUE(Pairs[I - 1].Key < Pairs[I].Key || Pairs[I - 1].Value < Pairs[I].Value);
	}
}

TEST(Array, AddUninitializedAndZeroedForTrivialTypes)
{
	TArray<uint8> Bytes;
	const int32 Index = Bytes.AddZeroed(8);
	EXPECT_EQ(Index, 0);
	for (uint8 B : Bytes)
	{
		EXPECT_EQ(B, 0);
	}
	// Returns the index of the first new element, which is the old count. The three added bytes
	// are not read, since nothing has set them.
	EXPECT_EQ(Bytes.AddUninitialized(3), 8);
	EXPECT_EQ(Bytes.Num(), 11);
}

TEST(Array, NestedArraysOfStrings)
{
	TArray<TArray<FString>> Grid;
	for (int32 Row = 0; Row < 30; ++Row)
	{
		// The reference points into Grid's storage and holds only until Grid next grows, so it is
		// fetched anew for each row.
		TArray<FString>& Cells = Grid.AddDefaulted_GetRef();
		for (int32 Col = 0; Col <= Row; ++Col)
		{
			Cells.Add(FString::Printf(TEXT("%d,%d"), Row, Col));
		}
	}
	// Shifts the remaining rows down, each owning its own strings, so row 10 becomes the first.
	Grid.RemoveAt(0, 10);
	Grid.Insert(TArray<FString>{ TEXT("x") }, 5);
	EXPECT_EQ(Grid[0][0], TEXT("10,0"));
	EXPECT_EQ(Grid[5][0], TEXT("x"));
	EXPECT_EQ(Grid.Last().Last(), TEXT("29,29"));
}

TEST_F(ArrayLifetime, EveryOperationBalancesConstructionAndDestruction)
{
	{
		TArray<FTracked> A;
		for (int32 I = 0; I < 50; ++I)
		{
			A.Emplace(I);
		}
		A.RemoveAt(3, 10);
		A.RemoveAtSwap(0, 2);
		A.Insert(FTracked(100), 4);
		A.RemoveSingle(FTracked(20));
		A.Remove(FTracked(30));
		A.RemoveAll([](const FTracked& T) { return T.Value % 7 == 0; });
		// 31 elements are left here, so this default-constructs 29, and the next call destroys 50.
		A.SetNum(60);
		A.SetNum(10);
		A.SetNumZeroed(12);
		TArray<FTracked> Copy = A;
		Copy.Append(A);
		// Appending by move must also leave A empty, with its old elements accounted for.
		Copy.Append(MoveTemp(A));
		EXPECT_EQ(A.Num(), 0);
		Copy.Pop();
		Copy.Shrink();
		Copy.Reserve(500);
		Copy.Reset();
		Copy.Init(FTracked(3), 5);
		Copy.Sort([](const FTracked& L, const FTracked& R) { return L.Value < R.Value; });
		Copy.Swap(0, 4);
		TArray<FTracked> Other = { FTracked(1), FTracked(2) };
		Copy = Other;
		Other = MoveTemp(Copy);
		// Other still holds its two elements, which shows that the counter registers live objects
		// and a final zero means something.
		EXPECT_GT(FTracked::Live, 0);
	}
}

TEST_F(ArrayLifetime, RemovalKeepsTheRightElements)
{
	TArray<FTracked> A;
	for (int32 I = 0; I < 8; ++I)
	{
		A.Emplace(I);
	}
	A.RemoveAt(1, 2);
	EXPECT_EQ(Values(A), (TArray<int32>{ 0, 3, 4, 5, 6, 7 }));
	A.Insert(FTracked(9), 2);
	EXPECT_EQ(Values(A), (TArray<int32>{ 0, 3, 9, 4, 5, 6, 7 }));
	// Removes 3 and 9; the last two elements, 6 and 7, fill the gap in their own order.
	A.RemoveAtSwap(1, 2);
	EXPECT_EQ(Values(A), (TArray<int32>{ 0, 6, 7, 4, 5 }));
}

TEST(ArrayDeathTest, OutOfBoundsIndexFailsACheck)
{
	TArray<int32> A = { 1, 2, 3 };
	// Each death statement runs in a child process, so A still has its three elements for the
	// checks that follow.
	EXPECT_DEATH((void)A[3], "Array index out of bounds: 3 from an array of size 3");
	EXPECT_DEATH((void)A[-1], "out of bounds");
	TArray<int32> Empty;
	EXPECT_DEATH(Empty.Pop(), "out of bounds");
	// Index 2 is valid on its own; the range fails because 2 + 2 passes the size of 3.
	EXPECT_DEATH(A.RemoveAt(2, 2), "RemoveAt");
}
