// APlayerController: the controller of a local player: its input, its view rotation and its camera.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "Templates/SubclassOf.h"
#include "PlayerController.generated.h"

class AHUD;
class APlayerCameraManager;
class UInputComponent;
class UPlayer;
class UPlayerInput;

UCLASS(Config = Game, BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()
public:
	APlayerController();
	explicit APlayerController(const FObjectInitializer& ObjectInitializer);

	// Scales applied to turn and look-up input before it reaches the control rotation.
	UPROPERTY(Config)
	float InputYawScale;
	UPROPERTY(Config)
	float InputPitchScale;
	UPROPERTY(Config)
	float InputRollScale;

	UPROPERTY()
	UPlayer* Player;
	UPROPERTY()
	UPlayerInput* PlayerInput;
	UPROPERTY()
	APlayerCameraManager* PlayerCameraManager;
	UPROPERTY()
	TSubclassOf<APlayerCameraManager> PlayerCameraManagerClass;
	UPROPERTY()
	AHUD* MyHUD;

	// Rotation input of this frame, applied to the control rotation by UpdateRotation.
	FRotator RotationInput;

	bool IsLocalPlayerController() const override { return Player != nullptr; }
	virtual void AddYawInput(float Val);
	virtual void AddPitchInput(float Val);
	virtual void AddRollInput(float Val);
	virtual void UpdateRotation(float DeltaTime);

	// Engine-facing: a local player took this controller.
	void SetPlayer(UPlayer* InPlayer);
	void InitInputSystem();
	// Input events of this frame, from the window or from tests.
	bool InputKey(FName Key, EInputEvent Event, float AmountDepressed = 1.f);
	bool InputAxis(FName Key, float Delta);
	// Processes the frame's input through the input stack and turns the view: the first thing a frame does.
	virtual void PlayerTick(float DeltaTime);
	void ClientSetHUD(TSubclassOf<AHUD> NewHUDClass);
	void SetPause(bool bPause) { bPaused = bPause; }
	bool IsPaused() const { return bPaused; }

	void PostInitializeComponents() override;
	void Destroyed() override;

protected:
	virtual void SetupInputComponent();
	virtual void BuildInputStack(TArray<UInputComponent*>& InputStack);
	void OnPossess(APawn* InPawn) override;
	void SpawnPlayerCameraManager();

private:
	bool bPaused = false;
};
