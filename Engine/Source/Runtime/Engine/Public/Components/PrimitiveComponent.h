// UPrimitiveComponent: a scene component that can be drawn and can collide.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "PrimitiveComponent.generated.h"

UCLASS(Abstract)
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()
public:
	UPrimitiveComponent();
};
