// The player's character: walks along the camera's heading, turns toward its movement, looks around and jumps.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "ZarnCharacter.generated.h"

class UCameraComponent;
class UInputComponent;
class USpringArmComponent;

UCLASS()
class ZARN_V005_API AZarnCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	AZarnCharacter(const FObjectInitializer& ObjectInitializer);

	USpringArmComponent* GetCameraBoom() const { return CameraBoom; }
	UCameraComponent* GetFollowCamera() const { return FollowCamera; }

	// Axis handlers: move along the heading of the control rotation, never tilted by looking up or down.
	void MoveForward(float Value);
	void MoveRight(float Value);

protected:
	void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

private:
	// A zero-length arm that turns with the control rotation, so the camera sits at the capsule's centre.
	USpringArmComponent* CameraBoom;
	UCameraComponent* FollowCamera;
};
