// APawn: an actor that a controller can possess; it collects movement input and turns with its controller.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

class AController;
class UInputComponent;
class UPawnMovementComponent;

UCLASS(Config = Game, BlueprintType, Blueprintable)
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()
public:
	APawn();
	explicit APawn(const FObjectInitializer& ObjectInitializer);

	UPROPERTY()
	AController* Controller;

	// Whether the control rotation turns the pawn, per axis.
	bool bUseControllerRotationPitch = false;
	bool bUseControllerRotationYaw = true;
	bool bUseControllerRotationRoll = false;
	float BaseEyeHeight = 64.f;

	AController* GetController() const { return Controller; }
	FRotator GetControlRotation() const;
	bool IsLocallyControlled() const;

	// Input along a world direction, collected until the movement consumes it.
	virtual void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.0f, bool bForce = false);
	FVector GetPendingMovementInputVector() const { return ControlInputVector; }
	FVector GetLastMovementInputVector() const { return LastControlInputVector; }
	FVector ConsumeMovementInputVector();
	virtual void AddControllerYawInput(float Val);
	virtual void AddControllerPitchInput(float Val);
	virtual void AddControllerRollInput(float Val);

	virtual void PossessedBy(AController* NewController);
	// A destroyed pawn leaves its controller at once, so nothing controls what is gone.
	void Destroyed() override;
	virtual void UnPossessed();
	// A local player took control: the pawn gets its input component and binds its input.
	virtual void PawnClientRestart();
	virtual void FaceRotation(FRotator NewControlRotation, float DeltaTime = 0.f);
	virtual FVector GetPawnViewLocation() const;
	void GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const override;
	virtual FRotator GetViewRotation() const;
	virtual UPawnMovementComponent* GetMovementComponent() const { return nullptr; }

protected:
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent);
	virtual UInputComponent* CreatePlayerInputComponent();
	void DestroyPlayerInputComponent();

private:
	FVector ControlInputVector;
	FVector LastControlInputVector;
};
