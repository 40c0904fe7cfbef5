// UDataTable: a table asset of rows of one reflected structure; FTableRowBase is the base of every row.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include <type_traits>
#include "DataTable.generated.h"

ENGINE_API DECLARE_LOG_CATEGORY_EXTERN(LogDataTable, Log, All);

USTRUCT()
struct ENGINE_API FTableRowBase
{
	GENERATED_BODY()
	FTableRowBase() = default;
	FTableRowBase(const FTableRowBase&) = default;
	FTableRowBase& operator=(const FTableRowBase&) = default;
	virtual ~FTableRowBase() = default;
	// Called after a row has been read from its source file.
	virtual void OnPostDataImport() {}
};

// Rows live in memory the table allocates and builds with the row structure's own operations; they keep the
// order in which they were added (the order of the asset file), and GetRowMap and GetAllRows yield that order.
UCLASS(BlueprintType)
class ENGINE_API UDataTable : public UObject
{
	GENERATED_BODY()
public:
	UDataTable();
	virtual ~UDataTable() override;

	// Rows may hold object references (classes made by content, assets) that reflection can't see.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	// The structure of every row; set it while the table is empty.
	UPROPERTY(VisibleAnywhere)
	UScriptStruct* RowStruct;

	const UScriptStruct* GetRowStruct() const { return RowStruct; }
	const TMap<FName, uint8*>& GetRowMap() const { return RowMap; }
	TArray<FName> GetRowNames() const;
	uint8* FindRowUnchecked(FName RowName) const;

	// Every row, in table order, when the table's rows are T (or derived from T); otherwise nothing.
	template <class T>
	void GetAllRows(const TCHAR* ContextString, TArray<T*>& OutRowArray) const
	{
		(void)ContextString;
		if (!RowStruct || !RowStruct->IsChildOf(T::StaticStruct()))
		{
			return;
		}
		for (const auto& Pair : RowMap)
		{
			OutRowArray.Add(reinterpret_cast<T*>(Pair.Value));
		}
	}

	// The named row, or null: with an error when the rows aren't T, with a warning (naming ContextString) when
	// the row is missing and bWarnIfRowMissing.
	template <class T>
	T* FindRow(FName RowName, const TCHAR* ContextString, bool bWarnIfRowMissing = true) const
	{
		if (!CanReadRowsAs(T::StaticStruct(), ContextString))
		{
			return nullptr;
		}
		uint8* Row = FindRowUnchecked(RowName);
		if (!Row && bWarnIfRowMissing)
		{
			WarnRowMissing(RowName, ContextString);
		}
		return reinterpret_cast<T*>(Row);
	}

	// Copies RowData into the row of that name (added at the end, or replaced in place) with the row structure's
	// copy; refused with an error unless T is RowStruct or derived from it.
	template <class T>
	void AddRow(FName RowName, const T& RowData)
	{
		static_assert(std::is_base_of_v<FTableRowBase, T>, "a data table's rows derive from FTableRowBase");
		if (RowStruct && !T::StaticStruct()->IsChildOf(RowStruct))
		{
			ReportWrongRowType(T::StaticStruct(), RowName);
			return;
		}
		CopyIntoRow(RowName, &RowData);
	}
	// The row of that name holding RowStruct's defaults (added at the end when new), for filling in member by
	// member; null without a row structure or a name.
	uint8* FindOrAddDefaultRow(FName RowName);
	void RemoveRow(FName RowName);
	void EmptyTable();

private:
	bool CanReadRowsAs(const UScriptStruct* Wanted, const TCHAR* ContextString) const;
	void WarnRowMissing(FName RowName, const TCHAR* ContextString) const;
	void ReportWrongRowType(const UScriptStruct* Given, FName RowName) const;
	uint8* AllocateRow(FName RowName);
	void CopyIntoRow(FName RowName, const void* RowData);

	TMap<FName, uint8*> RowMap;
	// The structure the rows were built with, so they are destroyed with it even if RowStruct is changed.
	UScriptStruct* RowsBuiltWith = nullptr;
};
