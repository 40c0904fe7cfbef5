// UCameraComponent: a view point on an actor; the actor's view is the first active camera's.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "CameraComponent.generated.h"

struct FMinimalViewInfo;

UCLASS(BlueprintType)
class ENGINE_API UCameraComponent : public USceneComponent
{
	GENERATED_BODY()
public:
	UCameraComponent();

	UPROPERTY(EditAnywhere)
	float FieldOfView;
	// The camera looks along the owning pawn's control rotation instead of its own.
	UPROPERTY(EditAnywhere)
	bool bUsePawnControlRotation;

	bool bIsActive = true;
	void SetActive(bool bNewActive) { bIsActive = bNewActive; }
	bool IsActive() const { return bIsActive; }

	// Where the camera is and where it looks now.
	virtual void GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView);
};
