// Character movement: walking along floors with step-ups and sliding, falling with air control, jumping, landing.
#include "GameFramework/CharacterMovementComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"

namespace
{
	// Hits this close to the capsule's rim are edges, not floors under it.
	constexpr float SWEEP_EDGE_REJECT_DISTANCE = 0.15f;

	// Turns a yaw toward another by at most InDeltaRate degrees, the short way round. From 350 to
	// 10 with a rate of 5 the plain difference is 340, so the turn goes up through 360 and gives
	// 355. A rate of 0 holds the yaw, and one of 360 or more jumps straight to the target.
	float FixedTurn(float InCurrent, float InDesired, float InDeltaRate)
	{
		if (InDeltaRate == 0.f)
		{
			return FRotator::ClampAxis(InCurrent);
		}
		if (InDeltaRate >= 360.f)
		{
			return FRotator::ClampAxis(InDesired);
		}
		float Result = FRotator::ClampAxis(InCurrent);
		InCurrent = Result;
		InDesired = FRotator::ClampAxis(InDesired);
		const float Rate = FMath::Abs(InDeltaRate);
		if (InCurrent > InDesired)
		{
			if (InCurrent - InDesired < 180.f)
			{
				// The smaller of gap and rate, here and in the other branches, so the turn stops
				// at the target and never swings past it.
				Result -= FMath::Min(InCurrent - InDesired, Rate);
			}
			else
			{
				Result += FMath::Min(InDesired + 360.f - InCurrent, Rate);
			}
		}
		else
		{
			if (InDesired - InCurrent < 180.f)
			{
				Result += FMath::Min(InDesired - InCurrent, Rate);
			}
			else
			{
				Result -= FMath::Min(InCurrent + 360.f - InDesired, Rate);
			}
		}
		return FRotator::ClampAxis(Result);
	}
}

UCharacterMovementComponent::UCharacterMovementComponent()
	: GravityScale(1.f), MaxWalkSpeed(600.f), MaxAcceleration(2048.f), BrakingDecelerationWalking(2048.f), BrakingDecelerationFalling(0.f),
	  BrakingFrictionFactor(2.f), GroundFriction(8.f), FallingLateralFriction(0.f), JumpZVelocity(420.f), AirControl(0.05f),
	  AirControlBoostMultiplier(2.f), AirControlBoostVelocityThreshold(25.f), MaxStepHeight(45.f), bOrientRotationToMovement(false),
	  RotationRate(0.f, 360.f, 0.f), TerminalVelocityZ(4000.f), MaxSimulationTimeStep(0.05f), MaxSimulationIterations(8),
	  bRunPhysicsWithNoController(false), CharacterOwner(nullptr), WalkableFloorAngle(0.f), WalkableFloorZ(0.f)
{
	SetWalkableFloorAngle(44.765f);
}

void UCharacterMovementComponent::SetWalkableFloorAngle(float InWalkableFloorAngle)
{
	WalkableFloorAngle = FMath::Clamp(InWalkableFloorAngle, 0.f, 90.f);
	// Kept as a cosine so that a floor test is one comparison with the normal's Z. The default
	// 44.765 degrees gives about 0.71; a steeper limit gives a smaller value.
	WalkableFloorZ = FMath::Cos(FMath::DegreesToRadians(WalkableFloorAngle));
}

void UCharacterMovementComponent::OnRegister()
{
	UPawnMovementComponent::OnRegister();
	CharacterOwner = Cast<ACharacter>(GetOwner());
}

void UCharacterMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	UPawnMovementComponent::SetUpdatedComponent(NewUpdatedComponent);
	// Looked up here as well as in OnRegister, so the owner is known whichever of the two runs
	// first.
	CharacterOwner = Cast<ACharacter>(GetOwner());
}

UCapsuleComponent* UCharacterMovementComponent::GetCapsule() const
{
	// Null when the moved component is not a capsule. FindFloor, StepUp and IsValidLandingSpot all
	// check for that and report no floor, no step and no landing.
	return Cast<UCapsuleComponent>(UpdatedComponent);
}

float UCharacterMovementComponent::GetGravityZ() const
{
	const UWorld* World = GetWorld();
	return (World ? World->GetGravityZ() : -980.f) * GravityScale;
}

bool UCharacterMovementComponent::IsWalkable(const FHitResult& Hit) const
{
	// The first limit matters when the walkable angle is near 90 degrees: WalkableFloorZ is then
	// about 0, and vertical walls would otherwise pass as floors.
	return Hit.IsValidBlockingHit() && Hit.ImpactNormal.Z >= KINDA_SMALL_NUMBER && Hit.ImpactNormal.Z >= WalkableFloorZ;
}

bool UCharacterMovementComponent::IsWithinEdgeTolerance(const FVector& CapsuleLocation, const FVector& TestImpactPoint, float CapsuleRadius) const
{
	const float DistFromCenterSq = (TestImpactPoint - CapsuleLocation).SizeSquared2D();
	// A radius of 34 leaves 33.85, so a contact 33.9 from the axis counts as an edge. The lower
	// bound keeps the result positive for very thin capsules.
	const float ReducedRadius = FMath::Max(SWEEP_EDGE_REJECT_DISTANCE + KINDA_SMALL_NUMBER, CapsuleRadius - SWEEP_EDGE_REJECT_DISTANCE);
	return DistFromCenterSq < ReducedRadius * ReducedRadius;
}

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode)
{
	if (MovementMode == NewMovementMode)
	{
		// Setting the current mode again does nothing, so it neither clears the vertical speed nor
		// looks for the floor a second time.
		return;
	}
	// The mode has to change before FindFloor runs, because the length of its sweep depends on
	// whether the character is walking.
	MovementMode = NewMovementMode;
	if (MovementMode == MOVE_Walking)
	{
		Velocity.Z = 0.f;
		if (UpdatedComponent)
		{
			FindFloor(UpdatedComponent->GetComponentLocation(), CurrentFloor);
			AdjustFloorHeight();
		}
	}
	else
	{
		// Without this an airborne character would keep its last floor, and CanJump and the
		// walking code both trust that record.
		CurrentFloor.Clear();
	}
}

bool UCharacterMovementComponent::DoJump()
{
	if (!CharacterOwner || !CharacterOwner->CanJump())
	{
		return false;
	}
	// A character already rising faster than JumpZVelocity keeps its speed; the jump replaces a
	// lower speed and does not add to it.
	Velocity.Z = FMath::Max(Velocity.Z, JumpZVelocity);
	SetMovementMode(MOVE_Falling);
	return true;
}

void UCharacterMovementComponent::TickComponent(float DeltaTime)
{
	UPawnMovementComponent::TickComponent(DeltaTime);
	if (!UpdatedComponent || !CharacterOwner || DeltaTime < MIN_TICK_TIME)
	{
		// Input and a pending jump are left untouched here, so a frame that is too short to
		// simulate does not swallow them.
		return;
	}
	if (!CharacterOwner->GetController() && !bRunPhysicsWithNoController)
	{
		// Input, if any came in, is dropped with the frame.
		ConsumeInputVector();
		CharacterOwner->bPressedJump = false;
		Velocity = FVector::ZeroVector;
		return;
	}
	PerformMovement(DeltaTime);
}

void UCharacterMovementComponent::PerformMovement(float DeltaTime)
{
	if (!UpdatedComponent || !CharacterOwner)
	{
		return;
	}
	// Consumed once per update; the result is kept in Acceleration, which all steps of this frame
	// and the final rotation read.
	FVector Input = ConsumeInputVector();
	// Walking and falling move in the horizontal plane only.
	Input.Z = 0.f;
	// Clamping the length keeps diagonal input from being faster: (1, 1) has length 1.41 and is
	// cut to 1. An input of 0.5 gives half the maximum acceleration and an AnalogInputModifier of
	// 0.5.
	Acceleration = Input.GetClampedToMaxSize(1.f) * GetMaxAcceleration();
	AnalogInputModifier = GetMaxAcceleration() > 0.f ? FMath::Clamp(Acceleration.Size() / GetMaxAcceleration(), 0.f, 1.f) : 0.f;

	// One press is one attempt, made now: a press while not on a floor is gone.
	if (CharacterOwner->bPressedJump)
	{
		CharacterOwner->bPressedJump = false;
		// Before the physics, so that a successful jump already spends this frame falling.
		DoJump();
	}

	StartNewPhysics(DeltaTime, 0);
	PhysicsRotation(DeltaTime);
}

// Runs the current mode for DeltaTime. Walking and falling call back into this when they hand over
// to each other in mid-frame, passing on the unused time and the step count. The shared count is
// what ends such a chain: once it reaches MaxSimulationIterations, the time still left is dropped.
void UCharacterMovementComponent::StartNewPhysics(float DeltaTime, int32 Iterations)
{
	if (DeltaTime < MIN_TICK_TIME || Iterations >= MaxSimulationIterations || !UpdatedComponent)
	{
		return;
	}
	switch (MovementMode)
	{
	case MOVE_Walking: PhysWalking(DeltaTime, Iterations); break;
	case MOVE_Falling: PhysFalling(DeltaTime, Iterations); break;
	case MOVE_None: break;
	}
}

float UCharacterMovementComponent::GetSimulationTimeStep(float RemainingTime, int32 Iterations) const
{
	if (RemainingTime > MaxSimulationTimeStep && Iterations < MaxSimulationIterations)
	{
		// Halving avoids a tiny last step: with a limit of 0.05, 0.06 is split into 0.03 and 0.03,
		// not 0.05 and 0.01. Callers count the step before asking, so the last one allowed fails
		// the test above and takes all the time that remains.
		RemainingTime = FMath::Min(MaxSimulationTimeStep, RemainingTime * 0.5f);
	}
	// The lower bound also keeps the callers' divisions by the step away from zero.
	return FMath::Max(MIN_TICK_TIME, RemainingTime);
}

// Updates Velocity from Acceleration for one step. Without input, or above the maximum speed, it
// brakes; otherwise friction bends the velocity toward the input. Acceleration is added last,
// under a speed cap. Falling uses this too, with its own friction and braking and with
// Acceleration swapped for the air-control share.
void UCharacterMovementComponent::CalcVelocity(float DeltaTime, float Friction, float BrakingDeceleration)
{
	Friction = FMath::Max(0.f, Friction);
	const float MaxSpeed = GetMaxSpeed();
	const bool bZeroAcceleration = Acceleration.IsZero();
	// The 1 percent margin keeps rounding from switching the brakes on at full speed: with a
	// maximum of 600, braking starts above 606.
	const bool bVelocityOverMax = Velocity.SizeSquared() > MaxSpeed * MaxSpeed * 1.01f * 1.01f;

	if (bZeroAcceleration || bVelocityOverMax)
	{
		const FVector OldVelocity = Velocity;
		ApplyVelocityBraking(DeltaTime, Friction, BrakingDeceleration);
		// Don't brake below the maximum speed while accelerating past it.
		if (bVelocityOverMax && Velocity.SizeSquared() < MaxSpeed * MaxSpeed && (Acceleration | OldVelocity) > 0.f)
		{
			Velocity = OldVelocity.GetSafeNormal() * MaxSpeed;
		}
	}
	else
	{
		// Friction turns the velocity toward the acceleration: it decides how sharply the character turns.
		const FVector AccelDir = Acceleration.GetSafeNormal();
		const float VelSize = Velocity.Size();
		// With a friction of 8 and a step of 0.01, 8 percent of the gap to the new direction
		// closes. The limit of 1 stops a long step from overshooting it.
		Velocity = Velocity - (Velocity - AccelDir * VelSize) * FMath::Min(DeltaTime * Friction, 1.f);
	}

	if (!bZeroAcceleration)
	{
		// Half-way input walks at half speed.
		const float MaxInputSpeed = MaxSpeed * AnalogInputModifier;
		// A character already faster than its input allows gets its present speed as the cap. At
		// 500 with an input speed of 300, input can still turn it but can't make it faster.
		const float NewMaxInputSpeed = Velocity.SizeSquared() > MaxInputSpeed * MaxInputSpeed * 1.01f * 1.01f ? Velocity.Size() : MaxInputSpeed;
		Velocity += Acceleration * DeltaTime;
		Velocity = Velocity.GetClampedToMaxSize(NewMaxInputSpeed);
	}
}

// Slows Velocity by friction, which grows with speed, and by a constant deceleration, and stops it
// dead instead of letting it reverse. With both at zero, as in the default fall, the velocity is
// left as it is.
void UCharacterMovementComponent::ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration)
{
	if (Velocity.IsZero() || DeltaTime < MIN_TICK_TIME)
	{
		return;
	}
	Friction = FMath::Max(0.f, Friction * FMath::Max(0.f, BrakingFrictionFactor));
	BrakingDeceleration = FMath::Max(0.f, BrakingDeceleration);
	const bool bZeroFriction = Friction == 0.f;
	const bool bZeroBraking = BrakingDeceleration == 0.f;
	if (bZeroFriction && bZeroBraking)
	{
		return;
	}
	const FVector OldVel = Velocity;
	// Braking in small steps keeps it the same at any frame rate.
	const float MaxTimeStep = 1.f / 33.f;
	float RemainingTime = DeltaTime;
	// Fixed from the starting direction; all the steps below brake along the same line.
	const FVector RevAccel = bZeroBraking ? FVector::ZeroVector : (-BrakingDeceleration * Velocity.GetSafeNormal());
	while (RemainingTime >= MIN_TICK_TIME)
	{
		// Without friction the deceleration is constant, so a single step gives the same result as
		// many.
		const float Dt = (RemainingTime > MaxTimeStep && !bZeroFriction) ? FMath::Min(MaxTimeStep, RemainingTime * 0.5f) : RemainingTime;
		RemainingTime -= Dt;
		// With the default walking values friction is 8 * 2 = 16. At speed 600 a step of 0.01
		// takes off (9600 + 2048) * 0.01, about 116.
		Velocity = Velocity + ((-Friction) * Velocity + RevAccel) * Dt;
		// The velocity has turned against its starting direction, so braking went past zero within
		// this step.
		if ((Velocity | OldVel) <= 0.f)
		{
			Velocity = FVector::ZeroVector;
			return;
		}
	}
	// Friction alone only approaches zero, so a small remainder is cut off here to bring the
	// character to a real stop.
	if (Velocity.SizeSquared() <= KINDA_SMALL_NUMBER || (!bZeroBraking && Velocity.SizeSquared() <= BRAKE_TO_STOP_VELOCITY * BRAKE_TO_STOP_VELOCITY))
	{
		Velocity = FVector::ZeroVector;
	}
}

// Sweeps the capsule downward and records what is under it. The result separates three cases that
// PhysWalking treats differently: a walkable floor, a start inside geometry (blocking, distance 0,
// not walkable), and anything else, which means a fall. A missing capsule or world reads as no
// floor.
void UCharacterMovementComponent::FindFloor(const FVector& CapsuleLocation, FFindFloorResult& OutFloorResult) const
{
	OutFloorResult.Clear();
	const UCapsuleComponent* Capsule = GetCapsule();
	const UWorld* World = GetWorld();
	if (!Capsule || !World)
	{
		return;
	}
	const float Radius = Capsule->GetScaledCapsuleRadius();
	const float HalfHeight = Capsule->GetScaledCapsuleHalfHeight();
	// Walking looks down as far as a step; falling only for what is right under it.
	const float SweepDist = IsMovingOnGround() ? FMath::Max(MAX_FLOOR_DIST, MaxStepHeight + MAX_FLOOR_DIST + KINDA_SMALL_NUMBER) : MAX_FLOOR_DIST;
	FCollisionQueryParams Params(FName(TEXT("FindFloor")), false, GetOwner());
	const FCollisionResponseParams Responses(Capsule->GetCollisionProfile().Responses);
	const ECollisionChannel Channel = Capsule->GetCollisionObjectType();

	// The full capsule first; when it only catches an edge at its rim, a narrower one sees what is under it.
	const float Radii[2] = {Radius, Radius * 0.9f};
	for (float TestRadius : Radii)
	{
		FHitResult Hit;
		const FVector End = CapsuleLocation - FVector(0.f, 0.f, SweepDist);
		// Shortened by as much as it is narrowed, so the straight part keeps its length: radius 34
		// and half height 88 become 30.6 and 84.6.
		const FCollisionShape Shape = FCollisionShape::MakeCapsule(TestRadius, HalfHeight - (Radius - TestRadius));
		if (!World->SweepSingleByChannel(Hit, CapsuleLocation, End, Capsule->GetComponentQuat(), Channel, Shape, Params, Responses))
		{
			// When only the narrower sweep misses, the first hit stays in the result as blocking
			// but not walkable.
			return;
		}
		OutFloorResult.bBlockingHit = true;
		OutFloorResult.HitResult = Hit;
		if (Hit.bStartPenetrating)
		{
			OutFloorResult.FloorDist = 0.f;
			return;
		}
		// The narrower capsule's bottom is higher by what it was shortened.
		OutFloorResult.FloorDist = CapsuleLocation.Z - Hit.Location.Z - (Radius - TestRadius);
		if (IsWalkable(Hit) && IsWithinEdgeTolerance(Hit.Location, Hit.ImpactPoint, TestRadius))
		{
			OutFloorResult.bWalkableFloor = OutFloorResult.FloorDist <= SweepDist;
			return;
		}
	}
}

// Keeps the capsule hovering within a narrow band above the floor, so that the sweeps along it
// don't start in contact with it. As a walking FindFloor looks down further than a step, this is
// also what sets a character down on the lower level after a small drop.
void UCharacterMovementComponent::AdjustFloorHeight()
{
	if (!CurrentFloor.IsWalkableFloor() || !UpdatedComponent)
	{
		return;
	}
	const float OldFloorDist = CurrentFloor.FloorDist;
	if (OldFloorDist >= MIN_FLOOR_DIST && OldFloorDist <= MAX_FLOOR_DIST)
	{
		return;
	}
	const float AvgFloorDist = (MIN_FLOOR_DIST + MAX_FLOOR_DIST) * 0.5f;
	// Positive lifts and negative lowers. The aim is the middle of the band, so that a small
	// change does not call for another correction at once.
	const float MoveDist = AvgFloorDist - OldFloorDist;
	const float OldZ = UpdatedComponent->GetComponentLocation().Z;
	FHitResult AdjustHit;
	SafeMoveUpdatedComponent(FVector(0.f, 0.f, MoveDist), UpdatedComponent->GetComponentQuat(), true, AdjustHit);
	// Uses the distance really moved, since the sweep may have been stopped short.
	CurrentFloor.FloorDist = OldFloorDist + (UpdatedComponent->GetComponentLocation().Z - OldZ);
}

FVector UCharacterMovementComponent::ComputeGroundMovementDelta(const FVector& Delta, const FHitResult& RampHit) const
{
	const FVector FloorNormal = RampHit.ImpactNormal;
	const FVector ContactNormal = RampHit.Normal;
	if (FloorNormal.Z < (1.f - KINDA_SMALL_NUMBER) && FloorNormal.Z > KINDA_SMALL_NUMBER && ContactNormal.Z > KINDA_SMALL_NUMBER && IsWalkable(RampHit))
	{
		// Up or down the ramp at the same horizontal speed.
		const float FloorDotDelta = FloorNormal | Delta;
		// Solves for the Z that puts the move in the ramp's plane. For a normal of (-0.6, 0, 0.8)
		// and a delta of (10, 0, 0) the dot product is -6, so Z is 7.5 and the 10 along X is kept.
		return FVector(Delta.X, Delta.Y, -FloorDotDelta / FloorNormal.Z);
	}
	return Delta;
}

// Moves one step along the floor in up to three stages: along the current ramp, then onto a second
// ramp if one was hit, then over or along whatever still blocks. PercentTimeApplied tracks how
// much of the step is used, so that each stage gets only the rest.
void UCharacterMovementComponent::MoveAlongFloor(const FVector& InVelocity, float DeltaSeconds)
{
	if (!CurrentFloor.IsWalkableFloor())
	{
		return;
	}
	const FVector Delta = FVector(InVelocity.X, InVelocity.Y, 0.f) * DeltaSeconds;
	const FQuat Rotation = UpdatedComponent->GetComponentQuat();
	FHitResult Hit;
	FVector RampVector = ComputeGroundMovementDelta(Delta, CurrentFloor.HitResult);
	SafeMoveUpdatedComponent(RampVector, Rotation, true, Hit);
	if (Hit.bStartPenetrating)
	{
		SlideAlongSurface(Delta, 1.f, Hit.Normal, Hit);
		return;
	}
	if (!Hit.IsValidBlockingHit())
	{
		return;
	}
	float PercentTimeApplied = Hit.Time;
	if (Hit.Time > 0.f && Hit.Normal.Z > KINDA_SMALL_NUMBER && IsWalkable(Hit))
	{
		// Onto another walkable ramp.
		const float InitialPercentRemaining = 1.f - PercentTimeApplied;
		RampVector = ComputeGroundMovementDelta(Delta * InitialPercentRemaining, Hit);
		SafeMoveUpdatedComponent(RampVector, Rotation, true, Hit);
		// Hit.Time is a share of the second move only. With 0.4 used before and a second hit at
		// 0.5, the total is 0.4 + 0.5 * 0.6 = 0.7, which leaves 0.3 for the step or slide.
		PercentTimeApplied = FMath::Clamp(PercentTimeApplied + Hit.Time * InitialPercentRemaining, 0.f, 1.f);
	}
	if (Hit.IsValidBlockingHit())
	{
		// The slide relies on a failed StepUp having put the capsule back where it was.
		if (!CanStepUp(Hit) || !StepUp(FVector(0.f, 0.f, -1.f), Delta * (1.f - PercentTimeApplied), Hit))
		{
			SlideAlongSurface(Delta, 1.f - PercentTimeApplied, Hit.Normal, Hit);
		}
	}
}

bool UCharacterMovementComponent::CanStepUp(const FHitResult& Hit) const
{
	if (!Hit.IsValidBlockingHit() || MaxStepHeight <= 0.f)
	{
		return false;
	}
	// Other pawns are not steps.
	const UPrimitiveComponent* Component = Hit.GetComponent();
	return !Component || Component->GetCollisionObjectType() != ECC_Pawn;
}

// Tries to climb an obstacle by sweeping up, forward and down again, then judges the place it came
// down on. It returns false with the capsule back at its starting place, and true with the capsule
// left at the new one. Velocity is not touched; PhysWalking derives it from the distance moved.
bool UCharacterMovementComponent::StepUp(const FVector& GravDir, const FVector& Delta, const FHitResult& InHit)
{
	const UCapsuleComponent* Capsule = GetCapsule();
	if (!Capsule)
	{
		return false;
	}
	const FVector OldLocation = UpdatedComponent->GetComponentLocation();
	const FQuat PawnRotation = UpdatedComponent->GetComponentQuat();
	const float PawnRadius = Capsule->GetScaledCapsuleRadius();
	const float PawnHalfHeight = Capsule->GetScaledCapsuleHalfHeight();

	// Something touching above the lower hemisphere is a wall, not a step.
	const float InitialImpactZ = InHit.ImpactPoint.Z;
	// The limit is the height at which the capsule's upper cap begins: 88 - 34 = 54 above the
	// centre for the default size.
	if (InitialImpactZ > OldLocation.Z + (PawnHalfHeight - PawnRadius))
	{
		return false;
	}
	float StepTravelUpHeight = MaxStepHeight;
	float StepTravelDownHeight = StepTravelUpHeight;
	float PawnInitialFloorBaseZ = OldLocation.Z - PawnHalfHeight;
	float PawnFloorPointZ = PawnInitialFloorBaseZ;
	if (IsMovingOnGround() && CurrentFloor.IsWalkableFloor())
	{
		// The step height counts from the floor, not from where the capsule hovers above it.
		const float FloorDist = FMath::Max(0.f, CurrentFloor.FloorDist);
		PawnInitialFloorBaseZ -= FloorDist;
		// Hovering 2 above the floor with a step height of 45, the capsule rises 43, so its base
		// ends 45 above the floor.
		StepTravelUpHeight = FMath::Max(StepTravelUpHeight - FloorDist, 0.f);
		// Further down than it went up, so that the sweep can reach the original floor again past
		// the hover gap.
		StepTravelDownHeight = MaxStepHeight + MAX_FLOOR_DIST * 2.f;
		const bool bHitVerticalFace = !IsWithinEdgeTolerance(InHit.Location, InHit.ImpactPoint, PawnRadius);
		// A contact at the rim measures the step from the floor level below the capsule's base;
		// one further in measures it from the floor's own contact point.
		PawnFloorPointZ = bHitVerticalFace ? PawnFloorPointZ - CurrentFloor.FloorDist : CurrentFloor.HitResult.ImpactPoint.Z;
	}
	// What was hit lies no higher than the floor, so there is nothing to climb.
	if (InitialImpactZ <= PawnInitialFloorBaseZ)
	{
		return false;
	}

	auto Revert = [&]() { UpdatedComponent->SetWorldLocationAndRotation(OldLocation, PawnRotation); };

	FHitResult SweepUpHit;
	// A low ceiling only shortens the rise; the attempt goes on from the height reached.
	MoveUpdatedComponent(-GravDir * StepTravelUpHeight, PawnRotation, true, &SweepUpHit);
	if (SweepUpHit.bStartPenetrating)
	{
		Revert();
		return false;
	}

	FHitResult Hit;
	MoveUpdatedComponent(Delta, PawnRotation, true, &Hit);
	if (Hit.bBlockingHit)
	{
		if (Hit.bStartPenetrating)
		{
			Revert();
			return false;
		}
		const float ForwardHitTime = Hit.Time;
		const float ForwardSlideAmount = SlideAlongSurface(Delta, 1.f - Hit.Time, Hit.Normal, Hit);
		// Neither the forward move nor the slide got anywhere, so stepping up would only lift the
		// capsule in place.
		if (ForwardHitTime == 0.f && ForwardSlideAmount == 0.f)
		{
			Revert();
			return false;
		}
	}

	// Hit is reused here: from now on it describes the landing, no longer the obstacle in front.
	MoveUpdatedComponent(GravDir * StepTravelDownHeight, UpdatedComponent->GetComponentQuat(), true, &Hit);
	if (Hit.bStartPenetrating)
	{
		Revert();
		return false;
	}
	if (Hit.IsValidBlockingHit())
	{
		const float DeltaZ = Hit.ImpactPoint.Z - PawnFloorPointZ;
		// The sweep can come down on something higher than the step limit, so the height is
		// checked again where the capsule landed.
		if (DeltaZ > MaxStepHeight)
		{
			Revert();
			return false;
		}
		if (!IsWalkable(Hit))
		{
			const bool bNormalTowardsMe = (Delta | Hit.ImpactNormal) < 0.f;
			// A surface too steep to walk on is refused when it faces the movement or leaves the
			// capsule higher than it began; otherwise steep edges could be climbed bit by bit.
			if (bNormalTowardsMe || Hit.Location.Z > OldLocation.Z)
			{
				Revert();
				return false;
			}
		}
		if (!IsWithinEdgeTolerance(Hit.Location, Hit.ImpactPoint, PawnRadius))
		{
			Revert();
			return false;
		}
		if (DeltaZ > 0.f && !CanStepUp(Hit))
		{
			Revert();
			return false;
		}
	}
	// Also reached when nothing was found below. The FindFloor after the move then decides whether
	// the character falls.
	return true;
}

FVector UCharacterMovementComponent::ComputeSlideVector(const FVector& Delta, float Time, const FVector& Normal, const FHitResult& Hit) const
{
	FVector Result = UPawnMovementComponent::ComputeSlideVector(Delta, Time, Normal, Hit);
	if (IsFalling() && Result.Z > 0.f)
	{
		// A slope hit in the air may not lift the character higher than its own motion would.
		const float ZLimit = Delta.Z * Time;
		if (Result.Z - ZLimit > KINDA_SMALL_NUMBER)
		{
			const FVector SlideResult = Result;
			if (ZLimit > 0.f)
			{
				// For a Delta.Z of 4 and a Time of 0.5 the limit is 2; a slide rising by 3 is
				// scaled to two thirds.
				Result *= ZLimit / Result.Z;
			}
			else
			{
				// A character that is not rising gets no lift at all, so the whole slide is redone
				// in the plane below.
				Result = FVector::ZeroVector;
			}
			const FVector RemainderXY = (SlideResult - Result) * FVector(1.f, 1.f, 0.f);
			const FVector NormalXY = Normal.GetSafeNormal2D();
			// The horizontal part that was cut off slides along the surface as if it were a
			// vertical wall, so the character keeps moving sideways.
			Result += UPawnMovementComponent::ComputeSlideVector(RemainderXY, 1.f, NormalXY, Hit);
		}
	}
	return Result;
}

// Adjusts the normal for a walking character before the base class slides along it, and returns
// the share of the move that was applied. StepUp reads a result of 0 as no progress.
float UCharacterMovementComponent::SlideAlongSurface(const FVector& Delta, float Time, const FVector& InNormal, FHitResult& Hit)
{
	if (!Hit.bBlockingHit)
	{
		return 0.f;
	}
	FVector Normal(InNormal);
	if (IsMovingOnGround())
	{
		if (Normal.Z > 0.f)
		{
			// Walls don't lift a walking character.
			if (!IsWalkable(Hit))
			{
				Normal = Normal.GetSafeNormal2D();
			}
		}
		else if (Normal.Z < -KINDA_SMALL_NUMBER)
		{
			// Nor do ceilings push it into the floor.
			if (CurrentFloor.FloorDist < MIN_FLOOR_DIST && CurrentFloor.bBlockingHit)
			{
				const FVector FloorNormal = CurrentFloor.HitResult.Normal;
				const bool bFloorOpposedToMovement = (Delta | FloorNormal) < 0.f && FloorNormal.Z < 1.f - DELTA;
				if (bFloorOpposedToMovement)
				{
					// Squeezed between a ceiling and a rising floor, the character is turned aside
					// by the floor's slope instead.
					Normal = FloorNormal;
				}
			}
			Normal = Normal.GetSafeNormal2D();
		}
	}
	// Flattening a normal that points straight up or down leaves nothing, so there is no direction
	// to slide in.
	if (Normal.IsNearlyZero())
	{
		return 0.f;
	}
	return UPawnMovementComponent::SlideAlongSurface(Delta, Time, Normal, Hit);
}

void UCharacterMovementComponent::StartFalling(float RemainingTime, int32 Iterations)
{
	// The mode has to be set first, since StartNewPhysics picks the routine by it.
	SetMovementMode(MOVE_Falling);
	StartNewPhysics(RemainingTime, Iterations);
}

// Simulates walking in steps: velocity, move, then a new floor search that decides whether to stay
// on the ground. The search has to follow the move, because the next step's ramp, step height and
// hover correction all start from CurrentFloor.
void UCharacterMovementComponent::PhysWalking(float DeltaTime, int32 Iterations)
{
	float RemainingTime = DeltaTime;
	while (RemainingTime >= MIN_TICK_TIME && Iterations < MaxSimulationIterations && UpdatedComponent && MovementMode == MOVE_Walking)
	{
		++Iterations;
		const float TimeTick = GetSimulationTimeStep(RemainingTime, Iterations);
		RemainingTime -= TimeTick;
		const FVector OldLocation = UpdatedComponent->GetComponentLocation();

		Velocity.Z = 0.f;
		CalcVelocity(TimeTick, GroundFriction, BrakingDecelerationWalking);
		if (!Velocity.IsZero())
		{
			MoveAlongFloor(Velocity, TimeTick);
		}

		FindFloor(UpdatedComponent->GetComponentLocation(), CurrentFloor);
		if (CurrentFloor.IsWalkableFloor())
		{
			AdjustFloorHeight();
		}
		else if (CurrentFloor.HitResult.bStartPenetrating)
		{
			// Stuck in the floor: out upward, and try again next time.
			FHitResult Hit(CurrentFloor.HitResult);
			Hit.TraceEnd = Hit.TraceStart + FVector(0.f, 0.f, MAX_FLOOR_DIST);
			// Pushes out by at most a small distance and stays in walking mode; the loop's next
			// step searches for the floor again.
			ResolvePenetration(FVector(0.f, 0.f, MAX_FLOOR_DIST), Hit, UpdatedComponent->GetComponentQuat());
		}
		else
		{
			// Walked off the edge: the rest of this frame is a fall.
			const FVector Moved = UpdatedComponent->GetComponentLocation() - OldLocation;
			// This step's time is already spent, so the fall starts with the speed really achieved
			// and gets only what remains of the frame.
			Velocity = FVector(Moved.X, Moved.Y, 0.f) / TimeTick;
			StartFalling(RemainingTime, Iterations);
			return;
		}

		// The velocity is what the move achieved, walls and steps included, along the ground.
		const FVector Moved = UpdatedComponent->GetComponentLocation() - OldLocation;
		// Walking into a wall head-on gives 0 here, so no speed builds up against it. Height
		// gained on ramps or steps is left out and does not become vertical speed.
		Velocity = FVector(Moved.X, Moved.Y, 0.f) / TimeTick;
	}
}

FVector UCharacterMovementComponent::GetFallingLateralAcceleration(float DeltaTime) const
{
	(void)DeltaTime;
	FVector FallAcceleration(Acceleration.X, Acceleration.Y, 0.f);
	float TickAirControl = AirControl;
	// Slow characters get more control, so that a standing jump can still be steered.
	if (TickAirControl != 0.f && Velocity.SizeSquared2D() < AirControlBoostVelocityThreshold * AirControlBoostVelocityThreshold)
	{
		TickAirControl = FMath::Min(1.f, AirControlBoostMultiplier * TickAirControl);
	}
	// With the defaults, 2048 * 0.05 gives about 102 of steering acceleration, and twice that
	// below a horizontal speed of 25.
	return FallAcceleration * TickAirControl;
}

// Simulates falling in steps: air control, gravity, one swept move, then a landing or a
// deflection. A blocked step may move up to three times, along the path, along the first surface
// and along the crease between two, and each contact is tested for a landing first.
void UCharacterMovementComponent::PhysFalling(float DeltaTime, int32 Iterations)
{
	float RemainingTime = DeltaTime;
	while (RemainingTime >= MIN_TICK_TIME && Iterations < MaxSimulationIterations && UpdatedComponent)
	{
		++Iterations;
		const float TimeTick = GetSimulationTimeStep(RemainingTime, Iterations);
		RemainingTime -= TimeTick;
		const FQuat Rotation = UpdatedComponent->GetComponentQuat();
		const FVector OldVelocity = Velocity;

		// Input steers in the horizontal plane by the air control's share of the acceleration.
		{
			const FVector SavedAcceleration = Acceleration;
			// CalcVelocity reads the member, so the reduced acceleration stands in for it and the
			// full one is put back afterwards.
			Acceleration = GetFallingLateralAcceleration(TimeTick);
			// With Z at 0, falling speed neither counts toward the walking maximum nor gets
			// braked; the old value returns right after the call.
			Velocity.Z = 0.f;
			CalcVelocity(TimeTick, FallingLateralFriction, BrakingDecelerationFalling);
			Velocity.Z = OldVelocity.Z;
			Acceleration = SavedAcceleration;
		}
		// Only the downward speed is limited. From 420 with a gravity of -980, a step of 0.05
		// gives 371, and the move below uses the mean, 395.5.
		Velocity.Z = FMath::Max(Velocity.Z + GetGravityZ() * TimeTick, -TerminalVelocityZ);

		// The mean of the two velocities: exact for constant gravity, so jumps reach v^2 / 2g at any frame rate.
		const FVector Adjusted = 0.5f * (OldVelocity + Velocity) * TimeTick;
		FHitResult Hit;
		SafeMoveUpdatedComponent(Adjusted, Rotation, true, Hit);
		if (!Hit.bBlockingHit)
		{
			continue;
		}
		if (IsValidLandingSpot(UpdatedComponent->GetComponentLocation(), Hit))
		{
			// The unused part of the step goes back to the frame: a hit at 0.4 of a 0.05 step
			// returns 0.03 for walking.
			RemainingTime += TimeTick * (1.f - Hit.Time);
			ProcessLanded(Hit, RemainingTime, Iterations);
			return;
		}
		// Saved because the next move overwrites Hit, and TwoWallAdjust needs both normals.
		const FVector OldHitNormal = Hit.Normal;
		const float SubTimeTickRemaining = TimeTick * (1.f - Hit.Time);
		FVector Delta = ComputeSlideVector(Adjusted, 1.f - Hit.Time, OldHitNormal, Hit);
		// What is left of the velocity after the deflection.
		if (SubTimeTickRemaining > KINDA_SMALL_NUMBER)
		{
			Velocity = Delta / SubTimeTickRemaining;
		}
		// A deflection that points back against the original move is not carried out, which avoids
		// jittering in corners.
		if (SubTimeTickRemaining > KINDA_SMALL_NUMBER && (Delta | Adjusted) > 0.f)
		{
			SafeMoveUpdatedComponent(Delta, Rotation, true, Hit);
			if (Hit.bBlockingHit)
			{
				if (IsValidLandingSpot(UpdatedComponent->GetComponentLocation(), Hit))
				{
					RemainingTime += SubTimeTickRemaining * (1.f - Hit.Time);
					ProcessLanded(Hit, RemainingTime, Iterations);
					return;
				}
				TwoWallAdjust(Delta, Hit, OldHitNormal);
				if (!Delta.IsNearlyZero(1e-3f))
				{
					SafeMoveUpdatedComponent(Delta, Rotation, true, Hit);
					if (Hit.bBlockingHit && IsValidLandingSpot(UpdatedComponent->GetComponentLocation(), Hit))
					{
						ProcessLanded(Hit, RemainingTime, Iterations);
						return;
					}
				}
			}
		}
		// Clears tiny sideways remains, so that a character falling straight down along a wall
		// does not creep.
		if (Velocity.SizeSquared2D() <= KINDA_SMALL_NUMBER * 10.f)
		{
			Velocity.X = 0.f;
			Velocity.Y = 0.f;
		}
	}
}

// Decides whether a hit in the air ends the fall: the surface has to be walkable and touched by
// the capsule's underside away from its rim, and a floor search from the same place has to agree.
// For a start inside geometry only an upward normal is asked for before that search.
bool UCharacterMovementComponent::IsValidLandingSpot(const FVector& CapsuleLocation, const FHitResult& Hit) const
{
	const UCapsuleComponent* Capsule = GetCapsule();
	if (!Hit.bBlockingHit || !Capsule)
	{
		return false;
	}
	const float Radius = Capsule->GetScaledCapsuleRadius();
	const float HalfHeight = Capsule->GetScaledCapsuleHalfHeight();
	if (!Hit.bStartPenetrating)
	{
		if (!IsWalkable(Hit))
		{
			return false;
		}
		// Only the bottom hemisphere lands.
		const float LowerHemisphereZ = Hit.Location.Z - HalfHeight + Radius;
		if (Hit.ImpactPoint.Z >= LowerHemisphereZ)
		{
			return false;
		}
		if (!IsWithinEdgeTolerance(Hit.Location, Hit.ImpactPoint, Radius))
		{
			return false;
		}
	}
	else if (Hit.Normal.Z < KINDA_SMALL_NUMBER)
	{
		return false;
	}
	FFindFloorResult Floor;
	// Written to a local result, so CurrentFloor stays empty until the landing is accepted. In the
	// air this sweep is the short one.
	FindFloor(CapsuleLocation, Floor);
	return Floor.IsWalkableFloor();
}

void UCharacterMovementComponent::ProcessLanded(const FHitResult& Hit, float RemainingTime, int32 Iterations)
{
	(void)Hit;
	// Clears the vertical speed, finds the floor and sets the hover height before the rest of the
	// frame is walked.
	SetMovementMode(MOVE_Walking);
	StartNewPhysics(RemainingTime, Iterations);
}

void UCharacterMovementComponent::PhysicsRotation(float DeltaTime)
{
	// Facing follows the input, not the velocity, so without input the character keeps its last
	// direction.
	if (!bOrientRotationToMovement || !UpdatedComponent || Acceleration.SizeSquared() < KINDA_SMALL_NUMBER)
	{
		return;
	}
	const FRotator CurrentRotation = UpdatedComponent->GetComponentRotation();
	FRotator DesiredRotation = Acceleration.GetSafeNormal().Rotation();
	DesiredRotation.Pitch = 0.f;
	DesiredRotation.Roll = 0.f;
	if (!FMath::IsNearlyEqual(FRotator::ClampAxis(CurrentRotation.Yaw), FRotator::ClampAxis(DesiredRotation.Yaw), 1e-3f))
	{
		// A yaw rate of 360 degrees a second turns at most 3.6 degrees in 0.01 seconds.
		DesiredRotation.Yaw = FixedTurn(CurrentRotation.Yaw, DesiredRotation.Yaw, RotationRate.Yaw * DeltaTime);
	}
	// A rotation in place without a sweep. Pitch and roll are set to 0, so the capsule stays
	// upright.
	MoveUpdatedComponent(FVector::ZeroVector, DesiredRotation.Quaternion(), false);
}
