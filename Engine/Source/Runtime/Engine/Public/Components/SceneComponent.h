// USceneComponent: a component with a transform, relative to the component it is attached to.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "SceneComponent.generated.h"

UCLASS(BlueprintType)
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()
public:
	USceneComponent();

	UPROPERTY(EditAnywhere)
	FVector RelativeLocation;
	UPROPERTY(EditAnywhere)
	FRotator RelativeRotation;
	UPROPERTY(EditAnywhere)
	FVector RelativeScale3D;

	// Before registration: the parent this component will be attached to.
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
	bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName InSocketName = NAME_None);
	void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);
	USceneComponent* GetAttachParent() const { return AttachParent; }
	FName GetAttachSocketName() const { return AttachSocketName; }
	const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }

	// Sockets are named places on a component; a plain scene component has none, so a socket name that
	// doesn't exist means the component's own transform.
	virtual bool DoesSocketExist(FName InSocketName) const;
	virtual FTransform GetSocketTransform(FName InSocketName) const;

	const FTransform& GetComponentTransform() const { return ComponentToWorld; }
	FVector GetComponentLocation() const { return ComponentToWorld.GetLocation(); }
	FRotator GetComponentRotation() const { return ComponentToWorld.Rotator(); }
	FQuat GetComponentQuat() const { return ComponentToWorld.GetRotation(); }
	FVector GetComponentScale() const { return ComponentToWorld.GetScale3D(); }
	FVector GetForwardVector() const;
	FVector GetRightVector() const;
	FVector GetUpVector() const;
	FTransform GetRelativeTransform() const;

	void SetRelativeLocation(const FVector& NewLocation);
	void SetRelativeRotation(const FRotator& NewRotation);
	void SetRelativeScale3D(const FVector& NewScale);
	void SetRelativeTransform(const FTransform& NewTransform);
	void SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);
	void SetWorldTransform(const FTransform& NewTransform, bool bSweep = false, struct FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocation(const FVector& NewLocation);
	void SetWorldRotation(const FRotator& NewRotation);
	void SetWorldLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation);
	void AddWorldOffset(const FVector& DeltaLocation);
	void AddWorldRotation(const FRotator& DeltaRotation);

	// Recomputes the world transform from the parent's and this component's relative one, then the children's.
	void UpdateComponentToWorld();

protected:
	// Called whenever the world transform changed (physics bodies and render data follow it).
	virtual void OnUpdateTransform() {}
	void OnRegister() override;

private:
	UPROPERTY()
	USceneComponent* AttachParent;
	FName AttachSocketName;
	UPROPERTY()
	TArray<USceneComponent*> AttachChildren;
	FTransform ComponentToWorld;
};
