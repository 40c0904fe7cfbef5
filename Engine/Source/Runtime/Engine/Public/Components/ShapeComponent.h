// UShapeComponent: a primitive whose collision is one simple shape; the capsule and the box derive from it.
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "ShapeComponent.generated.h"

UCLASS(Abstract)
class ENGINE_API UShapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()
public:
	UShapeComponent();
};
