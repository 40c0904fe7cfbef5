// FName: interning, case-insensitive identity with the first spelling kept, and None.
#include "UObject/NameTypes.h"
#include "Containers/Array.h"
#include "CoreTestPrinters.h"
#include <gtest/gtest.h>

// Checks that text differing just in case maps to one entry in a process-wide name table, which
// keeps the spelling that was interned first. Entries outlive a single test, so the tests use
// names of their own and depend on the order in which they create them.
TEST(Name, SameTextIgnoringCaseIsTheSameNameAndKeepsFirstSpelling)
{
	const FName First(TEXT("NameTest_CaseKeeper"));
	const FName Second("nametest_casekeeper");
	const FName Third(FString(TEXT("NAMETEST_CASEKEEPER")));
	EXPECT_EQ(First, Second);
	EXPECT_EQ(First, Third);
	EXPECT_EQ(First.GetComparisonIndex(), Third.GetComparisonIndex());
	EXPECT_TRUE(Second.ToString().Equals(TEXT("NameTest_CaseKeeper"), ESearchCase::CaseSensitive));
	FString Out;
	Third.ToString(Out);
	EXPECT_TRUE(Out.Equals(TEXT("NameTest_CaseKeeper"), ESearchCase::CaseSensitive));
	EXPECT_NE(First, FName(TEXT("NameTest_Other")));
	EXPECT_TRUE(First == TEXT("nameTEST_casekeeper"));
}

TEST(Name, NoneForEmptyDefaultAndTheWordNone)
{
	EXPECT_TRUE(FName().IsNone());
	EXPECT_EQ(FName(), NAME_None);
	EXPECT_TRUE(FName(TEXT("")).IsNone());
	// The cast picks the string constructor; a null pointer must give None instead of being read.
	EXPECT_TRUE(FName((const TCHAR*)nullptr).IsNone());
	EXPECT_TRUE(FName(TEXT("none")).IsNone());
	EXPECT_EQ(FName(NAME_None).ToString(), TEXT("None"));
	EXPECT_FALSE(FName(TEXT("Something")).IsNone());
}

TEST(Name, FindDoesNotAdd)
{
	// Other code has already filled the table, so growth is measured from this size.
	const int32 Before = FName::GetNameTableSize();
	EXPECT_TRUE(FName(TEXT("NameTest_NeverAdded_91"), FNAME_Find).IsNone());
	EXPECT_EQ(FName::GetNameTableSize(), Before);
	const FName Added(TEXT("NameTest_Added_91"));
	EXPECT_EQ(FName(TEXT("nametest_added_91"), FNAME_Find), Added);
	// Of the three lookups just the plain constructor may add an entry, so the table grows by
	// exactly one.
	EXPECT_EQ(FName::GetNameTableSize(), Before + 1);
}

TEST(Name, LexicalAndFastOrdering)
{
	// B has to be created before A, so that index order and alphabetical order disagree.
	const FName B(TEXT("NameTest_Bravo"));
	const FName A(TEXT("NameTest_alpha"));
	EXPECT_TRUE(A.LexicalLess(B));
	EXPECT_FALSE(B.LexicalLess(A));
	EXPECT_TRUE(B.FastLess(A)) << "B was interned first, so it has the smaller index";
	TArray<FName> Names = { B, A };
	Names.Sort(FNameLexicalLess());
	EXPECT_EQ(Names[0], A);
	EXPECT_EQ(A.Compare(FName(TEXT("NAMETEST_ALPHA"))), 0);
}
