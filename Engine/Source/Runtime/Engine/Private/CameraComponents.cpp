// The spring arm, which holds the camera at the end of an arm turned with the view, and the camera component.
#include "GameFramework/SpringArmComponent.h"
#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"

// Places a camera point at the end of an arm behind a pivot and fills in the view a camera
// component reports. When the arm registers or ticks, it recomputes that point and stores it
// relative to the component; GetSocketTransform turns the stored values back into world space for
// what is attached to the socket. Arm and camera can both take the owning pawn's view rotation
// through one helper, and both keep their own rotation when the pawn has no controller.
const FName USpringArmComponent::SocketName(TEXT("SpringEndpoint"));

namespace
{
	// The view rotation of the pawn that owns Component, when it has a controller.
	bool GetOwnerControlRotation(const UActorComponent* Component, FRotator& OutRotation)
	{
		const APawn* Pawn = Cast<APawn>(Component->GetOwner());
		if (Pawn && Pawn->GetController())
		{
			OutRotation = Pawn->GetViewRotation();
			return true;
		}
		return false;
	}
}

USpringArmComponent::USpringArmComponent()
	: TargetArmLength(300.f), SocketOffset(FVector::ZeroVector), TargetOffset(FVector::ZeroVector), bDoCollisionTest(true), ProbeSize(12.f),
	  bUsePawnControlRotation(false), RelativeSocketLocation(FVector::ZeroVector), RelativeSocketRotation(FQuat::Identity)
{
	PrimaryComponentTick.bCanEverTick = true;
	// After physics, so the arm starts from where this frame's simulation left its owner.
	PrimaryComponentTick.TickGroup = TG_PostPhysics;
}

bool USpringArmComponent::DoesSocketExist(FName InSocketName) const
{
	return InSocketName == SocketName;
}

FTransform USpringArmComponent::GetSocketTransform(FName InSocketName) const
{
	if (InSocketName != SocketName)
	{
		return USceneComponent::GetSocketTransform(InSocketName);
	}
	const FTransform& ArmToWorld = GetComponentTransform();
	const FTransform RelativeSocket(RelativeSocketRotation, RelativeSocketLocation);
	// Applied left to right: the socket's offset first, then the component's rotation and
	// location. Scale is left out because the stored offset was never divided by it.
	return RelativeSocket * FTransform(ArmToWorld.GetRotation(), ArmToWorld.GetLocation());
}

FRotator USpringArmComponent::GetTargetRotation() const
{
	FRotator Rotation = GetComponentRotation();
	if (bUsePawnControlRotation)
	{
		GetOwnerControlRotation(this, Rotation);
	}
	return Rotation;
}

void USpringArmComponent::UpdateDesiredArmLocation()
{
	const FRotator DesiredRotation = GetTargetRotation();
	const FVector ArmOrigin = GetComponentLocation() + TargetOffset;
	// With yaw 0, length 300 and no offsets this is 300 units behind the origin along X.
	// SocketOffset turns with the view; TargetOffset stays in world axes.
	const FVector DesiredLocation = ArmOrigin - DesiredRotation.Vector() * TargetArmLength + DesiredRotation.RotateVector(SocketOffset);

	FVector ResultLocation = DesiredLocation;
	UWorld* World = GetWorld();
	if (bDoCollisionTest && TargetArmLength != 0.f && World)
	{
		FCollisionQueryParams Params(FName(TEXT("SpringArm")), false, GetOwner());
		FHitResult Hit;
		if (World->SweepSingleByChannel(Hit, ArmOrigin, DesiredLocation, FQuat::Identity, ECC_Camera, FCollisionShape::MakeSphere(ProbeSize), Params))
		{
			// This is the probe's centre at contact, so the camera keeps ProbeSize between itself
			// and the surface.
			ResultLocation = Hit.Location;
		}
	}

	const FTransform& ArmToWorld = GetComponentTransform();
	RelativeSocketLocation = ArmToWorld.GetRotation().UnrotateVector(ResultLocation - ArmToWorld.GetLocation());
	RelativeSocketRotation = ArmToWorld.GetRotation().Inverse() * DesiredRotation.Quaternion();

	for (USceneComponent* Child : GetAttachChildren())
	{
		if (Child)
		{
			// Children hang on the stored socket values and have to be refreshed once these
			// change.
			Child->UpdateComponentToWorld();
		}
	}
}

void USpringArmComponent::OnRegister()
{
	USceneComponent::OnRegister();
	UpdateDesiredArmLocation();
}

void USpringArmComponent::TickComponent(float DeltaTime)
{
	USceneComponent::TickComponent(DeltaTime);
	UpdateDesiredArmLocation();
}

// ---- UCameraComponent

UCameraComponent::UCameraComponent() : FieldOfView(90.f), bUsePawnControlRotation(false) {}

void UCameraComponent::GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView)
{
	(void)DeltaTime;
	FRotator ControlRotation;
	// The order of the tests matters: ControlRotation is read only after the helper has filled it.
	if (bUsePawnControlRotation && GetOwnerControlRotation(this, ControlRotation) && !GetComponentRotation().Equals(ControlRotation))
	{
		SetWorldRotation(ControlRotation);
	}
	DesiredView.Location = GetComponentLocation();
	DesiredView.Rotation = GetComponentRotation();
	DesiredView.FOV = FieldOfView;
}
