// APlayerCameraManager: the actor whose transform is the player's view, updated at the end of every frame.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "PlayerCameraManager.generated.h"

class APlayerController;
class USceneComponent;

// What a view target shows: where the camera is, where it looks and how wide.
struct ENGINE_API FMinimalViewInfo
{
	FVector Location;
	FRotator Rotation;
	float FOV = 90.f;
};

UCLASS(NotPlaceable, Transient, BlueprintType, Blueprintable)
class ENGINE_API APlayerCameraManager : public AActor
{
	GENERATED_BODY()
public:
	APlayerCameraManager();

	UPROPERTY()
	USceneComponent* TransformComponent;
	UPROPERTY()
	APlayerController* PCOwner;
	UPROPERTY()
	AActor* ViewTarget;

	float ViewPitchMin = -89.9f;
	float ViewPitchMax = 89.9f;
	float DefaultFOV = 90.f;

	void InitializeFor(APlayerController* PC);
	void SetViewTarget(AActor* NewViewTarget);
	// Recomputes the view from the view target and moves the root component there.
	virtual void UpdateCamera(float DeltaTime);
	// Limits the view rotation the controller asks for (pitch within the view's limits).
	virtual void ProcessViewRotation(float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot);

	FVector GetCameraLocation() const { return CameraCache.Location; }
	FRotator GetCameraRotation() const { return CameraCache.Rotation; }
	const FMinimalViewInfo& GetCameraCachePOV() const { return CameraCache; }

private:
	FMinimalViewInfo CameraCache;
};
