// UPawnMovementComponent: moves its pawn's root component by the input the pawn collected.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "PawnMovementComponent.generated.h"

class APawn;
class USceneComponent;
class UPrimitiveComponent;
struct FHitResult;

UCLASS(Abstract)
class ENGINE_API UPawnMovementComponent : public UActorComponent
{
	GENERATED_BODY()
public:
	UPawnMovementComponent();

	// The component this moves: the owner's root unless set otherwise.
	UPROPERTY()
	USceneComponent* UpdatedComponent;
	UPROPERTY()
	UPrimitiveComponent* UpdatedPrimitive;
	UPROPERTY()
	APawn* PawnOwner;

	// Units per second.
	UPROPERTY(EditAnywhere)
	FVector Velocity;

	virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent);
	APawn* GetPawnOwner() const { return PawnOwner; }
	virtual float GetMaxSpeed() const { return 0.f; }

	// Input forwarded to the pawn, which collects it until the movement consumes it.
	void AddInputVector(FVector WorldVector, bool bForce = false);
	FVector GetPendingInputVector() const;
	FVector ConsumeInputVector();

	// Moves the updated component by Delta and turns it to NewRotation; with bSweep the move stops at the
	// first blocking hit of its collision shape, reported in OutHit. True when it moved at all or had no
	// need to.
	bool MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr);
	// The same, but a move that starts inside something first pushes out of it and tries again.
	bool SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult& OutHit);
	// Pushes the updated component out of what it penetrates, when it can; true when it is clear.
	bool ResolvePenetration(const FVector& ProposedAdjustment, const FHitResult& Hit, const FQuat& NewRotation);
	// The move along a surface after hitting it, for the rest (Time) of Delta.
	virtual FVector ComputeSlideVector(const FVector& Delta, float Time, const FVector& Normal, const FHitResult& Hit) const;
	// Moves along the hit surface for the rest of the move; returns the fraction of Delta that was applied.
	virtual float SlideAlongSurface(const FVector& Delta, float Time, const FVector& Normal, FHitResult& Hit);
	// After a slide into a second wall: a move along both.
	virtual void TwoWallAdjust(FVector& Delta, const FHitResult& Hit, const FVector& OldHitNormal) const;

protected:
	void OnRegister() override;
};
