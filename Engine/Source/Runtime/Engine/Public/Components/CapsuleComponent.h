// UCapsuleComponent: an upright capsule collider, the root of every character.
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "CapsuleComponent.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UCapsuleComponent : public UShapeComponent
{
	GENERATED_BODY()
public:
	UCapsuleComponent();

	// Sets the size before registration, without touching a body.
	void InitCapsuleSize(float InRadius, float InHalfHeight);
	// Sets the size and rebuilds the body when there is one.
	void SetCapsuleSize(float InRadius, float InHalfHeight);
	void SetCapsuleRadius(float InRadius) { SetCapsuleSize(InRadius, CapsuleHalfHeight); }
	void SetCapsuleHalfHeight(float InHalfHeight) { SetCapsuleSize(CapsuleRadius, InHalfHeight); }

	float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
	float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }
	// World sizes: the radius scales with the smaller of X and Y, the half height with Z.
	float GetScaledCapsuleRadius() const;
	float GetScaledCapsuleHalfHeight() const;

	bool GetCollisionShape(FCollisionShape& OutShape) const override;

protected:
	// From the centre to a tip, so it is never less than the radius.
	UPROPERTY(EditAnywhere)
	float CapsuleHalfHeight;
	UPROPERTY(EditAnywhere)
	float CapsuleRadius;
};
