// Pawn movement: input forwarded to the pawn, and swept moves of the updated component with sliding.
#include "GameFramework/PawnMovementComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"

// Moves a pawn's component through the world, stopping at blocking hits and sliding along what it
// meets. Input is stored on the owning pawn, not here; the input methods merely forward to it.
// SafeMoveUpdatedComponent wraps the basic sweep with a push out of overlaps and one retry, and
// SlideAlongSurface uses it to spend the rest of a blocked move. The hit result passes from step
// to step, each sweep overwriting it, so its time and normal belong to the latest sweep.
UPawnMovementComponent::UPawnMovementComponent() : UpdatedComponent(nullptr), UpdatedPrimitive(nullptr), PawnOwner(nullptr), Velocity(FVector::ZeroVector)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UPawnMovementComponent::OnRegister()
{
	UActorComponent::OnRegister();
	PawnOwner = Cast<APawn>(GetOwner());
	// A component chosen before registration is kept; otherwise the owner's root is moved.
	if (!UpdatedComponent && GetOwner())
	{
		SetUpdatedComponent(GetOwner()->GetRootComponent());
	}
}

void UPawnMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	UpdatedComponent = NewUpdatedComponent;
	// Null when the component has no collision primitive; moves then go through unswept and
	// ResolvePenetration gives up.
	UpdatedPrimitive = Cast<UPrimitiveComponent>(NewUpdatedComponent);
}

void UPawnMovementComponent::AddInputVector(FVector WorldVector, bool bForce)
{
	if (PawnOwner)
	{
		PawnOwner->AddMovementInput(WorldVector, 1.f, bForce);
	}
}

FVector UPawnMovementComponent::GetPendingInputVector() const
{
	return PawnOwner ? PawnOwner->GetPendingMovementInputVector() : FVector::ZeroVector;
}

FVector UPawnMovementComponent::ConsumeInputVector()
{
	// Consuming clears the pawn's input, so use GetPendingInputVector to look without taking it.
	return PawnOwner ? PawnOwner->ConsumeMovementInputVector() : FVector::ZeroVector;
}

// Returns true even when a hit cuts the move short, so callers must look at OutHit to learn how
// far it got. False means there is nothing to move or the sweep began inside something.
bool UPawnMovementComponent::MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit)
{
	if (OutHit)
	{
		*OutHit = FHitResult(1.f);
	}
	if (!UpdatedComponent)
	{
		return false;
	}
	const FVector Start = UpdatedComponent->GetComponentLocation();
	FVector NewLocation = Start + Delta;
	UWorld* World = GetWorld();
	FCollisionShape Shape;
	// If any condition fails, the component goes straight to the target with no collision test.
	// That includes a pure rotation, whose delta is nearly zero.
	if (bSweep && World && !Delta.IsNearlyZero(1e-6f) && UpdatedPrimitive && UpdatedPrimitive->GetCollisionEnabled() != ECollisionEnabled::NoCollision
		&& UpdatedPrimitive->GetCollisionShape(Shape))
	{
		FCollisionQueryParams Params(FName(TEXT("MoveComponent")), false, GetOwner());
		const FCollisionResponseParams Responses(UpdatedPrimitive->GetCollisionProfile().Responses);
		FHitResult Hit;
		if (World->SweepSingleByChannel(Hit, Start, NewLocation, NewRotation, UpdatedPrimitive->GetCollisionObjectType(), Shape, Params, Responses))
		{
			if (OutHit)
			{
				*OutHit = Hit;
			}
			if (Hit.bStartPenetrating)
			{
				// Stays put; SafeMoveUpdatedComponent pushes out and retries.
				UpdatedComponent->SetWorldLocationAndRotation(Start, NewRotation);
				return false;
			}
			// The sweep reports where the shape stopped, and the component goes there instead of
			// to the full target.
			NewLocation = Hit.Location;
		}
	}
	UpdatedComponent->SetWorldLocationAndRotation(NewLocation, NewRotation);
	return true;
}

bool UPawnMovementComponent::SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult& OutHit)
{
	bool bMoved = MoveUpdatedComponent(Delta, NewRotation, bSweep, &OutHit);
	if (OutHit.bStartPenetrating)
	{
		// A little further than the overlap, so the retried move starts clear.
		const FVector Adjustment = OutHit.Normal * (OutHit.PenetrationDepth + 0.125f);
		if (ResolvePenetration(Adjustment, OutHit, NewRotation))
		{
			// The retry uses the whole Delta, since the first attempt didn't move, and replaces
			// OutHit with its own result.
			bMoved = MoveUpdatedComponent(Delta, NewRotation, bSweep, &OutHit);
		}
	}
	return bMoved;
}

bool UPawnMovementComponent::ResolvePenetration(const FVector& ProposedAdjustment, const FHitResult& Hit, const FQuat& NewRotation)
{
	(void)Hit;
	UWorld* World = GetWorld();
	FCollisionShape Shape;
	if (!World || !UpdatedPrimitive || !UpdatedPrimitive->GetCollisionShape(Shape))
	{
		return false;
	}
	FCollisionQueryParams Params(FName(TEXT("ResolvePenetration")), false, GetOwner());
	const FCollisionResponseParams Responses(UpdatedPrimitive->GetCollisionProfile().Responses);
	const ECollisionChannel Channel = UpdatedPrimitive->GetCollisionObjectType();
	const FVector Location = UpdatedComponent->GetComponentLocation();
	FVector Adjustment = ProposedAdjustment;
	FVector Penetration;
	// Without an answer from the scene, the adjustment proposed from the hit stays in use.
	if (World->ComputePenetrationByChannel(Penetration, Location, NewRotation, Channel, Shape, Params, Responses))
	{
		// The scene's answer clears every body at once; the hit's only the one that was met first.
		Adjustment = Penetration + Penetration.GetSafeNormal() * 0.125f;
	}
	if (Adjustment.IsNearlyZero())
	{
		return false;
	}
	if (!World->OverlapBlockingTestByChannel(Location + Adjustment, NewRotation, Channel, Shape, Params, Responses))
	{
		// The destination was just tested free, so no sweep is needed; one could be stopped by the
		// body being left.
		UpdatedComponent->SetWorldLocationAndRotation(Location + Adjustment, NewRotation);
		return true;
	}
	// Still inside something there: sweep toward it, keeping what the way allows.
	FHitResult SweepHit;
	MoveUpdatedComponent(Adjustment, NewRotation, true, &SweepHit);
	// Partial progress counts as success as long as the sweep didn't start inside something.
	return !SweepHit.bStartPenetrating;
}

FVector UPawnMovementComponent::ComputeSlideVector(const FVector& Delta, float Time, const FVector& Normal, const FHitResult& Hit) const
{
	(void)Hit;
	// Removes the part of the move that goes into the surface. A delta of (10,5,0) against normal
	// (-1,0,0) with time 0.5 gives (0,2.5,0).
	return FVector::VectorPlaneProject(Delta, Normal) * Time;
}

float UPawnMovementComponent::SlideAlongSurface(const FVector& Delta, float Time, const FVector& Normal, FHitResult& Hit)
{
	if (!Hit.bBlockingHit || !UpdatedComponent)
	{
		return 0.f;
	}
	float PercentTimeApplied = 0.f;
	// Copied because Normal may refer to Hit.Normal, which the sweep below overwrites.
	const FVector OldHitNormal = Normal;
	FVector SlideDelta = ComputeSlideVector(Delta, Time, Normal, Hit);
	// A head-on move has no part along the wall, so its slide is zero and 0 is returned.
	if ((SlideDelta | Delta) > 0.f)
	{
		const FQuat Rotation = UpdatedComponent->GetComponentQuat();
		SafeMoveUpdatedComponent(SlideDelta, Rotation, true, Hit);
		const float FirstHitPercent = Hit.Time;
		PercentTimeApplied = FirstHitPercent;
		if (Hit.IsValidBlockingHit())
		{
			// A second wall: move along the crease of the two.
			TwoWallAdjust(SlideDelta, Hit, OldHitNormal);
			if (!SlideDelta.IsNearlyZero(1e-3f) && (SlideDelta | Delta) > 0.f)
			{
				SafeMoveUpdatedComponent(SlideDelta, Rotation, true, Hit);
				// The second sweep covers only what the first left over. Times of 0.25 and 0.5
				// give 0.25 + 0.5 * 0.75 = 0.625.
				const float SecondHitPercent = Hit.Time * (1.f - FirstHitPercent);
				PercentTimeApplied += SecondHitPercent;
			}
		}
		return FMath::Clamp(PercentTimeApplied, 0.f, 1.f);
	}
	return 0.f;
}

void UPawnMovementComponent::TwoWallAdjust(FVector& OutDelta, const FHitResult& Hit, const FVector& OldHitNormal) const
{
	const FVector Delta = OutDelta;
	const FVector HitNormal = Hit.Normal;
	if ((OldHitNormal | HitNormal) <= 0.f)
	{
		// Walls that face each other: along their crease.
		const FVector DesiredDir = Delta;
		FVector NewDir = HitNormal ^ OldHitNormal;
		NewDir = NewDir.GetSafeNormal();
		// Keeps the unspent part of the move along the crease. Normals (1,0,0) and (0,1,0), delta
		// (1,1,4) and hit time 0.25 leave (0,0,3). Exactly opposite normals have no crease, and
		// the result is zero.
		OutDelta = (Delta | NewDir) * (1.f - Hit.Time) * NewDir;
		if ((DesiredDir | OutDelta) < 0.f)
		{
			OutDelta = -1.f * OutDelta;
		}
	}
	else
	{
		const FVector DesiredDir = Delta;
		OutDelta = ComputeSlideVector(Delta, 1.f - Hit.Time, HitNormal, Hit);
		if ((OutDelta | DesiredDir) <= 0.f)
		{
			// A slide that no longer advances along the wanted direction is dropped, which avoids
			// jitter in a corner.
			OutDelta = FVector::ZeroVector;
		}
		else if (FMath::Abs((HitNormal | OldHitNormal) - 1.f) < KINDA_SMALL_NUMBER)
		{
			// The same wall again: nudge off it so the next sweep doesn't start on it.
			OutDelta += HitNormal * 0.01f;
		}
	}
}
