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

// The colours a material asset gives the renderer: faces whose vertex colour's alpha is 0 (tops) take TopColor,
// faces with alpha 1 (sides) take SideColor; a one-colour material sets both alike.
UCLASS(BlueprintType)
class ENGINE_API UMaterial : public UMaterialInterface
{
	GENERATED_BODY()
public:
	UMaterial();

	UPROPERTY(EditAnywhere)
	FLinearColor TopColor;

	UPROPERTY(EditAnywhere)
	FLinearColor SideColor;
};
