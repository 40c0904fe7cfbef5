// USpringArmComponent: holds its children at a distance behind its origin, turned with the view.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "SpringArmComponent.generated.h"

UCLASS(BlueprintType)
class ENGINE_API USpringArmComponent : public USceneComponent
{
	GENERATED_BODY()
public:
	USpringArmComponent();

	static const FName SocketName;

	// The distance from the arm's origin to its end when nothing is in the way.
	UPROPERTY(EditAnywhere)
	float TargetArmLength;
	// Offset of the end in the arm's own frame, and of the origin in world space.
	UPROPERTY(EditAnywhere)
	FVector SocketOffset;
	UPROPERTY(EditAnywhere)
	FVector TargetOffset;
	// Shortens the arm so that the end stays clear of the world on the camera channel.
	UPROPERTY(EditAnywhere)
	bool bDoCollisionTest;
	UPROPERTY(EditAnywhere)
	float ProbeSize;
	// The arm points along the owning pawn's control rotation instead of its own.
	UPROPERTY(EditAnywhere)
	bool bUsePawnControlRotation;

	bool DoesSocketExist(FName InSocketName) const override;
	FTransform GetSocketTransform(FName InSocketName) const override;
	void TickComponent(float DeltaTime) override;

	// Recomputes the arm's end now and moves the children there.
	void UpdateDesiredArmLocation();
	// The rotation the arm points along: the control rotation or the component's own.
	FRotator GetTargetRotation() const;

protected:
	void OnRegister() override;

private:
	// The end in the component's frame, as last computed.
	FVector RelativeSocketLocation;
	FQuat RelativeSocketRotation;
};
