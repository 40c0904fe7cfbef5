// A played world for the hands: the test content, the player's controller, and an empty recipe table in use.
#pragma once

#include "GameTestSupport.h"
#include "Interaction/ZarnPlayerController.h"
#include "ZarnGameMode.h"
#include "Engine/DataTable.h"
#include "GameFramework/DefaultPawn.h"
#include "UObject/Package.h"

class FHandsWorldTest : public FGameTest
{
protected:
	FString GetContentDir() const override { return FString(TEXT(ZARN_TEST_DATA_DIR)) + TEXT("/Zarn_v005/Content/"); }
	void SetUp() override
	{
		FGameTest::SetUp();
		CreateWorld();
		Controller = Cast<AZarnPlayerController>(StartPlay(AZarnGameMode::StaticClass(), AZarnPlayerController::StaticClass(), ADefaultPawn::StaticClass()));
		GameMode = Cast<AZarnGameMode>(World->GetAuthGameMode());
		Tick();
		Recipes = NewObject<UDataTable>(GetTransientPackage(), TEXT("Recipes"));
		Recipes->RowStruct = FSimpleCraftData::StaticStruct();
		SetTable(Recipes);
	}
	// The game mode's recipe table, which content would set.
	void SetTable(UDataTable* Table)
	{
		FProperty* Property = AZarnGameMode::StaticClass()->FindPropertyByName(TEXT("SimpleCraftDB"));
		*Property->ContainerPtrToValuePtr<UDataTable*>(GameMode) = Table;
	}

	AZarnGameMode* GameMode = nullptr;
	AZarnPlayerController* Controller = nullptr;
	UDataTable* Recipes = nullptr;
};
