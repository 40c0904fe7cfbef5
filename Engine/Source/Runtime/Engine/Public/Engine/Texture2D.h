// UTexture2D: a two-dimensional image asset.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Texture2D.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UTexture2D : public UObject
{
	GENERATED_BODY()
public:
	UTexture2D();
};
