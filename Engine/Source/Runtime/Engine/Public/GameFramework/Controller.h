// AController: an actor that possesses a pawn and owns the control rotation.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Controller.generated.h"

// Ties one pawn to one control rotation: Possess and UnPossess are the public way in, while the
// protected OnPossess and OnUnPossess are virtual, so a subclass such as APlayerController can add
// its own work.
class APawn;

UCLASS(NotPlaceable, Config = Game, BlueprintType, Blueprintable)
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()
public:
	AController();
	explicit AController(const FObjectInitializer& ObjectInitializer);

	UPROPERTY()
	APawn* Pawn;

	APawn* GetPawn() const { return Pawn; }
	virtual FRotator GetControlRotation() const { return ControlRotation; }
	virtual void SetControlRotation(const FRotator& NewRotation);
	virtual void Possess(APawn* InPawn);
	virtual void UnPossess();
	// APlayerController answers true once a UPlayer is set.
	virtual bool IsLocalPlayerController() const { return false; }

protected:
	virtual void OnPossess(APawn* InPawn);
	virtual void OnUnPossess();
	void Destroyed() override;

	FRotator ControlRotation;
};
