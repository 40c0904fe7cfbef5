// Data tables: rows loaded from content, typed access, rows added by code, and the rows' references under collection.
#include <gtest/gtest.h>
#include "CoreUObject.h"
#include "FixtureTypes.h"
#include "Engine/ContentLoader.h"
#include "Engine/DataTable.h"
#include "Misc/OutputDeviceCapture.h"

namespace
{
	// Points the content loader at the test data before each test, because the tests load their
	// tables by /Game/ paths.
	class ContentDataTable : public ::testing::Test
	{
	protected:
		void SetUp() override { FContentLoader::Initialize(FString(ZARN_TEST_DATA_DIR) + TEXT("/Engine/Content/")); }
	};

	UDataTable* NewFixtureTable()
	{
		// RowStruct has to be set before rows are added, since a table without one refuses them
		// with an error. Nothing roots the table, so a collection may free it.
		UDataTable* Table = NewObject<UDataTable>();
		Table->RowStruct = FFixtureRow::StaticStruct();
		return Table;
	}

	FFixtureRow MakeRow(int32 Count, bool bConsume = false)
	{
		FFixtureRow Row;
		Row.Count = Count;
		Row.bConsume = bConsume;
		return Row;
	}

	// Records what a collector is shown and clears everything, as the collector does for destroyed objects.
	class FClearingCollector final : public FReferenceCollector
	{
	public:
		TArray<UObject*> Seen;
		// The pointer comes by reference, so setting it to null changes the member inside the row
		// itself. Null references are skipped and not recorded.
		void HandleObjectReference(UObject*& Object) override
		{
			if (Object)
			{
				Seen.Add(Object);
				Object = nullptr;
			}
		}
	};
}

TEST_F(ContentDataTable, LoadsRowsInTableOrderWithTheirValuesAndClassReferences)
{
	UDataTable* Table = LoadObject<UDataTable>(nullptr, TEXT("/Game/Data/DT_Fixture.DT_Fixture"));
	ASSERT_NE(Table, nullptr);
	// FindObject only finds what is already in memory, so a result here shows that loading the
	// table brought the class in with it.
	UClass* Item = FindObject<UClass>(nullptr, TEXT("/Game/Items/BP_Item.BP_Item_C"));
	ASSERT_NE(Item, nullptr) << "a row's class reference loads the content class";
	EXPECT_EQ(Table->RowStruct, FFixtureRow::StaticStruct());
	EXPECT_EQ(Table->GetRowNames(), (TArray<FName>{FName(TEXT("Lantern")), FName(TEXT("Bare")), FName(TEXT("Native"))}));

	TArray<FFixtureRow*> Rows;
	Table->GetAllRows(TEXT("test"), Rows);
	ASSERT_EQ(Rows.Num(), 3);
	EXPECT_EQ(Rows[0]->Component.Get(), Item);
	EXPECT_EQ(Rows[0]->Count, 2);
	EXPECT_TRUE(Rows[0]->bConsume);
	EXPECT_EQ(Rows[1]->Component.Get(), nullptr) << "members a row doesn't name keep the structure's defaults";
	EXPECT_EQ(Rows[1]->Count, 0);
	EXPECT_FALSE(Rows[1]->bConsume);
	EXPECT_EQ(Rows[2]->Component.Get(), AFixtureItem::StaticClass());
	EXPECT_EQ(Rows[2]->Count, 7);

	int32 Index = 0;
	for (const auto& Pair : Table->GetRowMap())
	{
		// The map holds untyped row memory, and the cast is valid because RowStruct was checked
		// above. Equal addresses show that GetAllRows hands out the table's own rows and not
		// copies.
		EXPECT_EQ(reinterpret_cast<FFixtureRow*>(Pair.Value), Rows[Index++]) << "the row map yields the same order";
	}
	EXPECT_EQ(Table->FindRow<FFixtureRow>(TEXT("Native"), TEXT("test")), Rows[2]);
	// The short path without the object name leads to the same table, and loading it again gives
	// the existing object and not a second one.
	EXPECT_EQ(LoadObject<UDataTable>(nullptr, TEXT("/Game/Data/DT_Fixture")), Table);
}

TEST_F(ContentDataTable, TypedAccessChecksTheRowStructure)
{
	UDataTable* Table = LoadObject<UDataTable>(nullptr, TEXT("/Game/Data/DT_Fixture"));
	ASSERT_NE(Table, nullptr);
	FLogCapture Capture(true);

	TArray<FTableRowBase*> AsBase;
	Table->GetAllRows(TEXT("test"), AsBase);
	EXPECT_EQ(AsBase.Num(), 3) << "rows are read through a base of their structure";
	TArray<FFixtureSlot*> AsOther;
	Table->GetAllRows(TEXT("test"), AsOther);
	EXPECT_TRUE(AsOther.IsEmpty());
	EXPECT_TRUE(Capture.Lines.IsEmpty()) << "GetAllRows of another structure says nothing";

	// Unlike GetAllRows, FindRow reports a wrong structure as an error, and the message carries
	// the caller's context text so the lookup can be traced.
	EXPECT_EQ(Table->FindRow<FFixtureSlot>(TEXT("Native"), TEXT("slot lookup")), nullptr);
	EXPECT_EQ(Capture.CountVerbosity(ELogVerbosity::Error), 1);
	EXPECT_TRUE(Capture.Contains(TEXT("slot lookup")));
	Capture.Clear();

	EXPECT_EQ(Table->FindRow<FFixtureRow>(TEXT("Missing"), TEXT("recipe lookup")), nullptr);
	EXPECT_EQ(Capture.CountVerbosity(ELogVerbosity::Warning), 1);
	EXPECT_TRUE(Capture.Contains(TEXT("recipe lookup")));
	EXPECT_TRUE(Capture.Contains(TEXT("Missing")));
	Capture.Clear();
	// The last argument turns the warning off, for callers that expect a row may be missing.
	EXPECT_EQ(Table->FindRow<FFixtureRow>(TEXT("Missing"), TEXT("quiet"), false), nullptr);
	EXPECT_TRUE(Capture.Lines.IsEmpty());

	UDataTable* Empty = NewObject<UDataTable>();
	TArray<FFixtureRow*> None;
	Empty->GetAllRows(TEXT("test"), None);
	EXPECT_TRUE(None.IsEmpty()) << "a table without a row structure has no rows to give";
}

TEST_F(ContentDataTable, RowsAddedByCodeKeepTheirOrderThroughReplaceAndRemove)
{
	UDataTable* Table = NewFixtureTable();
	Table->AddRow(TEXT("A"), MakeRow(1));
	Table->AddRow(TEXT("B"), MakeRow(2));
	Table->AddRow(TEXT("C"), MakeRow(3));
	// The name A is taken, so this replaces the row's values and leaves it first in the order.
	Table->AddRow(TEXT("A"), MakeRow(10, true));
	EXPECT_EQ(Table->GetRowNames(), (TArray<FName>{FName(TEXT("A")), FName(TEXT("B")), FName(TEXT("C"))})) << "replacing a row keeps its place";
	EXPECT_EQ(Table->FindRow<FFixtureRow>(TEXT("A"), TEXT("test"))->Count, 10);

	Table->RemoveRow(TEXT("A"));
	// A's removal leaves a gap at the front, and the new row must not fill it.
	Table->AddRow(TEXT("D"), MakeRow(4));
	EXPECT_EQ(Table->GetRowNames(), (TArray<FName>{FName(TEXT("B")), FName(TEXT("C")), FName(TEXT("D"))})) << "a new row goes last, after a removal too";

	FLogCapture Capture(true);
	FTableRowBase Base;
	// The argument's structure is checked against RowStruct. A base row lacks the members of a
	// fixture row, so it is refused and nothing is stored under E.
	Table->AddRow(TEXT("E"), Base);
	EXPECT_EQ(Capture.CountVerbosity(ELogVerbosity::Error), 1) << "a plain FTableRowBase is not a FixtureRow";
	EXPECT_EQ(Table->FindRowUnchecked(TEXT("E")), nullptr);

	UDataTable* NoStruct = NewObject<UDataTable>();
	NoStruct->AddRow(TEXT("A"), MakeRow(1));
	EXPECT_TRUE(NoStruct->GetRowMap().IsEmpty());
	// The capture isn't cleared in between, so the count includes the error for row E.
	EXPECT_EQ(Capture.CountVerbosity(ELogVerbosity::Error), 2);

	Table->EmptyTable();
	EXPECT_TRUE(Table->GetRowNames().IsEmpty());
}

TEST_F(ContentDataTable, RowReferencesAreReportedToTheCollectorAndCleared)
{
	UDataTable* Table = LoadObject<UDataTable>(nullptr, TEXT("/Game/Data/DT_GcOnly"));
	ASSERT_NE(Table, nullptr);
	// Weak pointers watch the objects without keeping them alive, so the checks after the
	// collection show what others hold.
	FWeakObjectPtr WeakTable(Table);
	UClass* OnlyByTable = FindObject<UClass>(nullptr, TEXT("/Game/Items/BP_GcOnly.BP_GcOnly_C"));
	ASSERT_NE(OnlyByTable, nullptr);
	FWeakObjectPtr WeakDefaults(OnlyByTable->GetDefaultObject());

	CollectGarbage();
	ASSERT_TRUE(WeakTable.IsValid()) << "the loader keeps loaded assets";
	ASSERT_TRUE(WeakDefaults.IsValid()) << "the class a row names survives with its default object";
	const FFixtureRow* Row = Table->FindRow<FFixtureRow>(TEXT("Only"), TEXT("test"));
	ASSERT_NE(Row, nullptr);
	EXPECT_EQ(Row->Component.Get(), OnlyByTable);
	EXPECT_EQ(OnlyByTable->GetDefaultObject<AFixtureItem>()->Name, TEXT("Only the table knows me"));
	EXPECT_NE(NewObject<AFixtureItem>(GetTransientPackage(), OnlyByTable), nullptr);

	// What the collector is shown of each row is what it clears when the object goes.
	UDataTable* Copy = NewFixtureTable();
	// Works on a copy of the row in a separate table, because the collector below clears
	// references in place and would otherwise damage the loaded asset.
	Copy->AddRow(TEXT("Only"), *Row);
	FClearingCollector Collector;
	UDataTable::StaticClass()->ClassAddReferencedObjects(Copy, Collector);
	// The row's Component is the one reference shown. The check at the end finds it null in the
	// copy, so the collector was given the member itself and not a temporary.
	ASSERT_EQ(Collector.Seen.Num(), 1);
	EXPECT_EQ(Collector.Seen[0], OnlyByTable);
	EXPECT_EQ(Copy->FindRow<FFixtureRow>(TEXT("Only"), TEXT("test"))->Component.Get(), nullptr);
}

TEST_F(ContentDataTable, DestroyedTableIsFreedAndItsAssetLoadsAgain)
{
	UDataTable* Table = LoadObject<UDataTable>(nullptr, TEXT("/Game/Data/DT_GcOnly"));
	ASSERT_NE(Table, nullptr);
	UDataTable* Unheld = NewFixtureTable();
	Unheld->AddRow(TEXT("Row"), MakeRow(1));
	FWeakObjectPtr WeakUnheld(Unheld);
	FWeakObjectPtr WeakTable(Table);

	// The loader keeps its assets, so a collection alone would not free this table. Marking it
	// makes the loader's reference give way, while the unheld table needs no mark.
	Table->MarkPendingKill();
	CollectGarbage();
	EXPECT_FALSE(WeakUnheld.IsValid()) << "a table nothing holds is freed with its rows";
	EXPECT_FALSE(WeakTable.IsValid());

	// The path must not lead to the destroyed table: loading has to build a new one, with its rows
	// read again.
	UDataTable* Again = LoadObject<UDataTable>(nullptr, TEXT("/Game/Data/DT_GcOnly"));
	ASSERT_NE(Again, nullptr);
	EXPECT_NE(Again->FindRow<FFixtureRow>(TEXT("Only"), TEXT("test")), nullptr);
}
