// APlayerController: the controller of a local player, with its input and camera.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "PlayerController.generated.h"

UCLASS(Config = Game, BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()
public:
	APlayerController();
	explicit APlayerController(const FObjectInitializer& ObjectInitializer);

	// Scales applied to the turn and look-up input before it reaches the control rotation.
	UPROPERTY(Config)
	float InputYawScale;
	UPROPERTY(Config)
	float InputPitchScale;
};
