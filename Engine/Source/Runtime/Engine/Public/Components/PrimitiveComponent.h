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

	// Drawn into the custom-depth buffer, from which the project's rendering highlights it.
	UPROPERTY(EditAnywhere)
	bool bRenderCustomDepth = false;
	void SetRenderCustomDepth(bool bValue) { bRenderCustomDepth = bValue; }

	// The collision profile by name ("BlockAllDynamic", "Pawn", ...); the physics scene applies it.
	UPROPERTY(EditAnywhere)
	FName CollisionProfileName;
	virtual void SetCollisionProfileName(FName InCollisionProfileName) { CollisionProfileName = InCollisionProfileName; }
	FName GetCollisionProfileName() const { return CollisionProfileName; }

	UPROPERTY(EditAnywhere)
	bool bSimulatePhysics = false;
	virtual void SetSimulatePhysics(bool bSimulate) { bSimulatePhysics = bSimulate; }
	bool IsSimulatingPhysics() const { return bSimulatePhysics; }
};
