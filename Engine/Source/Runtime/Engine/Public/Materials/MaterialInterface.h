// UMaterialInterface: what a mesh section is drawn with; UMaterial is the asset a designer makes.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MaterialInterface.generated.h"

UCLASS(Abstract, BlueprintType)
class ENGINE_API UMaterialInterface : public UObject
{
	GENERATED_BODY()
public:
	UMaterialInterface();
};

UCLASS(BlueprintType)
class ENGINE_API UMaterial : public UMaterialInterface
{
	GENERATED_BODY()
public:
	UMaterial();
};
