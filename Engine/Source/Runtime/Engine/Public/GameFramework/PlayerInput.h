// UPlayerInput: the key states of one player and the mappings of keys to input names.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineTypes.h"
#include "PlayerInput.generated.h"

class UInputComponent;

// One key behind an action name, as the input configuration lists it.
USTRUCT()
struct ENGINE_API FInputActionKeyMapping
{
	GENERATED_BODY()
	UPROPERTY(EditAnywhere)
	FName ActionName;
	UPROPERTY(EditAnywhere)
	bool bShift = false;
	UPROPERTY(EditAnywhere)
	bool bCtrl = false;
	UPROPERTY(EditAnywhere)
	bool bAlt = false;
	UPROPERTY(EditAnywhere)
	bool bCmd = false;
	UPROPERTY(EditAnywhere)
	FName Key;
};

// One key behind an axis name, with the scale its value is multiplied by.
USTRUCT()
struct ENGINE_API FInputAxisKeyMapping
{
	GENERATED_BODY()
	UPROPERTY(EditAnywhere)
	FName AxisName;
	UPROPERTY(EditAnywhere)
	float Scale = 1.f;
	UPROPERTY(EditAnywhere)
	FName Key;
};

// The project's input configuration (DefaultInput.ini, section [/Script/Engine.InputSettings]).
UCLASS(Config = Input)
class ENGINE_API UInputSettings : public UObject
{
	GENERATED_BODY()
public:
	UInputSettings();

	UPROPERTY(Config)
	TArray<FInputActionKeyMapping> ActionMappings;
	UPROPERTY(Config)
	TArray<FInputAxisKeyMapping> AxisMappings;
};

UCLASS(Transient)
class ENGINE_API UPlayerInput : public UObject
{
	GENERATED_BODY()
public:
	UPlayerInput();

	UPROPERTY()
	TArray<FInputActionKeyMapping> ActionMappings;
	UPROPERTY()
	TArray<FInputAxisKeyMapping> AxisMappings;

	// Takes the mappings of the input configuration.
	void InitializeFromSettings();
	// A key went down or up (or repeated); mouse axes report deltas through InputAxis.
	bool InputKey(FName Key, EInputEvent Event, float AmountDepressed = 1.f);
	bool InputAxis(FName Key, float Delta);
	bool IsPressed(FName Key) const;
	// Runs the bindings of the stack for this frame's events, the last component first, then forgets the
	// frame's events (held keys stay held).
	void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, float DeltaTime, bool bGamePaused);

private:
	struct FKeyState
	{
		bool bDown = false;
		float Value = 0.f;
		int32 EventCounts[IE_MAX] = {};
		float AxisDelta = 0.f;
	};
	TMap<FName, FKeyState> KeyStates;
};
