// UDataTable: a table asset of rows of one reflected structure; FTableRowBase is the base of every row.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DataTable.generated.h"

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

UCLASS(BlueprintType)
class ENGINE_API UDataTable : public UObject
{
	GENERATED_BODY()
public:
	UDataTable();

	// The structure of every row.
	UPROPERTY(VisibleAnywhere)
	UScriptStruct* RowStruct;
};
