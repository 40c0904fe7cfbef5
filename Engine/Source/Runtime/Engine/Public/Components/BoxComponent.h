// UBoxComponent: a box collider given by its half extents.
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "BoxComponent.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UBoxComponent : public UShapeComponent
{
	GENERATED_BODY()
public:
	UBoxComponent();

	// Sets the half extents and rebuilds the body when there is one.
	void SetBoxExtent(const FVector& InBoxExtent);
	FVector GetUnscaledBoxExtent() const { return BoxExtent; }
	FVector GetScaledBoxExtent() const;

	bool GetCollisionShape(FCollisionShape& OutShape) const override;

protected:
	UPROPERTY(EditAnywhere)
	FVector BoxExtent;
};
