// UBlueprintFunctionLibrary: the base of classes that only publish static functions to Blueprints.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BlueprintFunctionLibrary.generated.h"

UCLASS(Abstract, MinimalAPI)
class UBlueprintFunctionLibrary : public UObject
{
	GENERATED_BODY()
public:
	UBlueprintFunctionLibrary();
	explicit UBlueprintFunctionLibrary(const FObjectInitializer& ObjectInitializer);
};
