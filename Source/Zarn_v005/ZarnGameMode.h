// The game's game mode, which holds the recipe table, and the recipe row the table is made of.
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "GameFramework/GameMode.h"
#include "Templates/SubclassOf.h"
#include "ZarnGameMode.generated.h"

class AInteractable;

// One crafting recipe: two ingredient classes, a product and how many, and which ingredients it uses up.
USTRUCT(BlueprintType)
struct FSimpleCraftData : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<AInteractable> ComponentA;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<AInteractable> ComponentB;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<AInteractable> Product;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 ProductionValue = 0;

	// Crafting removes the ingredient held in hand 1 (A) or hand 2 (B).
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool DostroyIngredientA = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool DostroyIngredientB = false;
};

UCLASS()
class ZARN_V005_API AZarnGameMode : public AGameMode
{
	GENERATED_BODY()

public:
	AZarnGameMode(const FObjectInitializer& ObjectInitializer);

	// The table that crafting reads; set by the content's game mode, never by code.
	UDataTable* GetSimpleCraftDB() const { return SimpleCraftDB; }

private:
	UPROPERTY(EditDefaultsOnly)
	UDataTable* SimpleCraftDB;
};
