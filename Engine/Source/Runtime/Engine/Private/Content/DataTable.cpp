// UDataTable: row storage built with the row structure's operations, lookups and the rows' references.
#include "Engine/DataTable.h"
#include "UObject/UObjectGlobals.h"

// Stores each row as a separately allocated block that the table owns, with RowMap going from row
// name to block. RowsBuiltWith remembers the structure that constructed the blocks, and the same
// structure must copy, destroy and trace them even if RowStruct is changed later. AllocateRow sets
// it with the first row and refuses to mix structures; only EmptyTable clears it. The map holds
// pointers, so a row's address stays valid while other rows come and go.
DEFINE_LOG_CATEGORY(LogDataTable);

UDataTable::UDataTable() = default;

UDataTable::~UDataTable()
{
	EmptyTable();
}

void UDataTable::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UDataTable* This = static_cast<UDataTable*>(InThis);
	// Null until the first row is allocated, when there is nothing to trace. Reporting the rows'
	// references keeps the objects they point to from being garbage collected.
	if (This->RowsBuiltWith)
	{
		for (auto& Pair : This->RowMap)
		{
			This->RowsBuiltWith->SerializeReferences(Pair.Value, Collector);
		}
	}
	Super::AddReferencedObjects(InThis, Collector);
}

TArray<FName> UDataTable::GetRowNames() const
{
	TArray<FName> Names;
	for (const auto& Pair : RowMap)
	{
		Names.Add(Pair.Key);
	}
	return Names;
}

uint8* UDataTable::FindRowUnchecked(FName RowName) const
{
	uint8* const* Found = RowMap.Find(RowName);
	return Found ? *Found : nullptr;
}

bool UDataTable::CanReadRowsAs(const UScriptStruct* Wanted, const TCHAR* ContextString) const
{
	if (!RowStruct)
	{
		UE_LOG(LogDataTable, Error, TEXT("FindRow(%s): data table %s has no row structure"), ContextString ? ContextString : TEXT(""), *GetPathName());
		return false;
	}
	// A structure derived from Wanted passes too, so rows can be read through a base of their
	// type.
	if (!RowStruct->IsChildOf(Wanted))
	{
		UE_LOG(LogDataTable, Error, TEXT("FindRow(%s): data table %s holds rows of %s, which are not %s"), ContextString ? ContextString : TEXT(""),
			*GetPathName(), *RowStruct->GetName(), *Wanted->GetName());
		return false;
	}
	return true;
}

void UDataTable::WarnRowMissing(FName RowName, const TCHAR* ContextString) const
{
	UE_LOG(LogDataTable, Warning, TEXT("FindRow(%s): no row '%s' in data table %s"), ContextString ? ContextString : TEXT(""), *RowName.ToString(),
		*GetPathName());
}

void UDataTable::ReportWrongRowType(const UScriptStruct* Given, FName RowName) const
{
	UE_LOG(LogDataTable, Error, TEXT("AddRow(%s): a %s is not a row of data table %s, whose rows are %s"), *RowName.ToString(), *Given->GetName(),
		*GetPathName(), *RowStruct->GetName());
}

// RowName must not be in the map yet: Add would replace the old pointer without freeing its block.
// Both callers look the name up first.
uint8* UDataTable::AllocateRow(FName RowName)
{
	if (!RowStruct)
	{
		UE_LOG(LogDataTable, Error, TEXT("Data table %s has no row structure: row '%s' not added"), *GetPathName(), *RowName.ToString());
		return nullptr;
	}
	if (RowName.IsNone())
	{
		UE_LOG(LogDataTable, Error, TEXT("Data table %s: a row needs a name"), *GetPathName());
		return nullptr;
	}
	if (RowsBuiltWith && RowsBuiltWith != RowStruct)
	{
		UE_LOG(LogDataTable, Error, TEXT("Data table %s: its rows are %s but its row structure is now %s: empty it first"), *GetPathName(),
			*RowsBuiltWith->GetName(), *RowStruct->GetName());
		return nullptr;
	}
	RowsBuiltWith = RowStruct;
	// Malloc returns raw memory, so InitializeStruct has to run before anything reads, copies into
	// or destroys the row.
	uint8* Row = static_cast<uint8*>(FMemory::Malloc(SIZE_T(RowStruct->GetPropertiesSize()), uint32(FMath::Max(RowStruct->GetMinAlignment(), 1))));
	RowStruct->InitializeStruct(Row);
	RowMap.Add(RowName, Row);
	return Row;
}

uint8* UDataTable::FindOrAddDefaultRow(FName RowName)
{
	// An existing row comes back with its contents as they are, not reset to defaults.
	if (uint8* Existing = FindRowUnchecked(RowName))
	{
		return Existing;
	}
	return AllocateRow(RowName);
}

void UDataTable::CopyIntoRow(FName RowName, const void* RowData)
{
	uint8* Row = FindRowUnchecked(RowName);
	if (!Row)
	{
		Row = AllocateRow(RowName);
	}
	if (Row)
	{
		// RowData must point to a value of RowsBuiltWith, which is set whenever a row exists. An
		// existing row is overwritten in place and keeps its address.
		RowsBuiltWith->CopyScriptStruct(Row, RowData);
	}
}

void UDataTable::RemoveRow(FName RowName)
{
	uint8* Row = FindRowUnchecked(RowName);
	if (!Row)
	{
		return;
	}
	// Rebuilt rather than removed in place, so a later row never takes the freed slot out of order.
	TMap<FName, uint8*> Kept;
	for (const auto& Pair : RowMap)
	{
		if (Pair.Value != Row)
		{
			Kept.Add(Pair.Key, Pair.Value);
		}
	}
	RowMap = MoveTemp(Kept);
	// Done after the map is replaced, so RowMap never holds a pointer to a destroyed row.
	RowsBuiltWith->DestroyStruct(Row);
	FMemory::Free(Row);
}

void UDataTable::EmptyTable()
{
	for (auto& Pair : RowMap)
	{
		RowsBuiltWith->DestroyStruct(Pair.Value);
		FMemory::Free(Pair.Value);
	}
	RowMap.Empty();
	// Lets the next AllocateRow adopt a different RowStruct.
	RowsBuiltWith = nullptr;
}
