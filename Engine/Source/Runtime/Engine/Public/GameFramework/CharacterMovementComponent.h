// UCharacterMovementComponent: walking and falling for a character's capsule, swept against the world.
#pragma once

#include "CoreMinimal.h"
#include "Engine/CollisionTypes.h"
#include "GameFramework/PawnMovementComponent.h"
#include "CharacterMovementComponent.generated.h"

class ACharacter;
class UCapsuleComponent;

enum EMovementMode : uint8
{
	MOVE_None,
	MOVE_Walking,
	MOVE_Falling,
};

// What is below the capsule: the floor hit, how far below the capsule's bottom it is, and whether it holds.
struct ENGINE_API FFindFloorResult
{
	bool bBlockingHit = false;
	bool bWalkableFloor = false;
	float FloorDist = 0.f;
	FHitResult HitResult;

	bool IsWalkableFloor() const { return bBlockingHit && bWalkableFloor; }
	void Clear() { *this = FFindFloorResult(); }
};

UCLASS(BlueprintType)
class ENGINE_API UCharacterMovementComponent : public UPawnMovementComponent
{
	GENERATED_BODY()
public:
	UCharacterMovementComponent();

	// The capsule hovers between these distances above a floor, so that sliding along it never scrapes it.
	static constexpr float MIN_FLOOR_DIST = 1.9f;
	static constexpr float MAX_FLOOR_DIST = 2.4f;
	static constexpr float BRAKE_TO_STOP_VELOCITY = 10.f;
	static constexpr float MIN_TICK_TIME = 1e-6f;

	UPROPERTY(EditAnywhere)
	float GravityScale;
	UPROPERTY(EditAnywhere)
	float MaxWalkSpeed;
	UPROPERTY(EditAnywhere)
	float MaxAcceleration;
	UPROPERTY(EditAnywhere)
	float BrakingDecelerationWalking;
	UPROPERTY(EditAnywhere)
	float BrakingDecelerationFalling;
	UPROPERTY(EditAnywhere)
	float BrakingFrictionFactor;
	UPROPERTY(EditAnywhere)
	float GroundFriction;
	UPROPERTY(EditAnywhere)
	float FallingLateralFriction;
	UPROPERTY(EditAnywhere)
	float JumpZVelocity;
	// The share of the walking acceleration that input has while falling.
	UPROPERTY(EditAnywhere)
	float AirControl;
	UPROPERTY(EditAnywhere)
	float AirControlBoostMultiplier;
	UPROPERTY(EditAnywhere)
	float AirControlBoostVelocityThreshold;
	UPROPERTY(EditAnywhere)
	float MaxStepHeight;
	// Turns the capsule's yaw toward the acceleration at RotationRate (degrees per second).
	UPROPERTY(EditAnywhere)
	bool bOrientRotationToMovement;
	UPROPERTY(EditAnywhere)
	FRotator RotationRate;
	UPROPERTY(EditAnywhere)
	float TerminalVelocityZ;
	// Substeps of the movement: no longer than this, and no more than so many per frame.
	UPROPERTY(EditAnywhere)
	float MaxSimulationTimeStep;
	UPROPERTY(EditAnywhere)
	int32 MaxSimulationIterations;
	// Without a controller the character stands still unless this is set.
	UPROPERTY(EditAnywhere)
	bool bRunPhysicsWithNoController;

	UPROPERTY()
	ACharacter* CharacterOwner;

	EMovementMode MovementMode = MOVE_Walking;
	// This frame's acceleration from input (units per second squared).
	FVector Acceleration = FVector(0.f);
	// How far the input is pushed, 0 to 1: the share of the maximum speed it walks at.
	float AnalogInputModifier = 0.f;
	FFindFloorResult CurrentFloor;

	void SetWalkableFloorAngle(float InWalkableFloorAngle);
	float GetWalkableFloorAngle() const { return WalkableFloorAngle; }
	float GetWalkableFloorZ() const { return WalkableFloorZ; }
	void SetMovementMode(EMovementMode NewMovementMode);
	bool IsMovingOnGround() const { return MovementMode == MOVE_Walking && UpdatedComponent != nullptr; }
	bool IsFalling() const { return MovementMode == MOVE_Falling && UpdatedComponent != nullptr; }
	float GetGravityZ() const;
	float GetMaxSpeed() const override { return MaxWalkSpeed; }
	float GetMaxAcceleration() const { return MaxAcceleration; }
	bool IsWalkable(const FHitResult& Hit) const;

	// Starts a jump when standing on a floor: called by the movement update that handles a jump press.
	virtual bool DoJump();

	// Sweeps down from the capsule's location for a floor within the step height.
	void FindFloor(const FVector& CapsuleLocation, FFindFloorResult& OutFloorResult) const;

	void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;
	void TickComponent(float DeltaTime) override;

	// Engine-facing steps of one update, exposed for the character and for tests.
	void PerformMovement(float DeltaTime);
	void CalcVelocity(float DeltaTime, float Friction, float BrakingDeceleration);
	void ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration);

	FVector ComputeSlideVector(const FVector& Delta, float Time, const FVector& Normal, const FHitResult& Hit) const override;
	float SlideAlongSurface(const FVector& Delta, float Time, const FVector& Normal, FHitResult& Hit) override;

protected:
	void OnRegister() override;

private:
	void PhysWalking(float DeltaTime, int32 Iterations);
	void PhysFalling(float DeltaTime, int32 Iterations);
	void StartNewPhysics(float DeltaTime, int32 Iterations);
	void MoveAlongFloor(const FVector& InVelocity, float DeltaSeconds);
	bool StepUp(const FVector& GravDir, const FVector& Delta, const FHitResult& Hit);
	bool CanStepUp(const FHitResult& Hit) const;
	void AdjustFloorHeight();
	void ProcessLanded(const FHitResult& Hit, float RemainingTime, int32 Iterations);
	bool IsValidLandingSpot(const FVector& CapsuleLocation, const FHitResult& Hit) const;
	bool IsWithinEdgeTolerance(const FVector& CapsuleLocation, const FVector& TestImpactPoint, float CapsuleRadius) const;
	FVector ComputeGroundMovementDelta(const FVector& Delta, const FHitResult& RampHit) const;
	void StartFalling(float RemainingTime, int32 Iterations);
	void PhysicsRotation(float DeltaTime);
	float GetSimulationTimeStep(float RemainingTime, int32 Iterations) const;
	FVector GetFallingLateralAcceleration(float DeltaTime) const;
	UCapsuleComponent* GetCapsule() const;

	UPROPERTY()
	float WalkableFloorAngle;
	UPROPERTY()
	float WalkableFloorZ;
};
