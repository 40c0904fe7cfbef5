// UPrimitiveComponent: a scene component that can be drawn and can collide, with its body in the world's physics scene.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/CollisionTypes.h"
#include "PhysicsTypes.h"
#include "PrimitiveComponent.generated.h"

class FPhysicsScene;
struct FPhysicsShape;
struct FPhysicsCookId;

// What a profile name stands for: whether the body collides, its object type and its responses.
struct ENGINE_API FCollisionProfile
{
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	ECollisionChannel ObjectType = ECC_WorldDynamic;
	FCollisionResponseContainer Responses;

	// The engine's profiles: "BlockAll", "BlockAllDynamic", "Pawn", "NoCollision", "PhysicsActor". An unknown
	// name gives false and leaves Out as "BlockAllDynamic".
	static bool Find(FName ProfileName, FCollisionProfile& Out);
};

UCLASS(Abstract)
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()
public:
	UPrimitiveComponent();

	// Drawn into the custom-depth buffer, from which the project's rendering highlights it.
	UPROPERTY(EditAnywhere)
	bool bRenderCustomDepth = false;
	void SetRenderCustomDepth(bool bValue) { bRenderCustomDepth = bValue; }

	// The collision profile by name ("BlockAllDynamic", "Pawn", ...); the physics scene applies it. No name
	// means "BlockAllDynamic".
	UPROPERTY(EditAnywhere)
	FName CollisionProfileName;
	virtual void SetCollisionProfileName(FName InCollisionProfileName);
	FName GetCollisionProfileName() const { return CollisionProfileName; }

	UPROPERTY(EditAnywhere)
	bool bSimulatePhysics = false;
	virtual void SetSimulatePhysics(bool bSimulate);
	bool IsSimulatingPhysics() const { return bSimulatePhysics; }

	// Static bodies never move in the simulation; movable ones that don't simulate are kinematic, so they
	// push simulated bodies out of their way. Takes effect when the body is next created.
	EComponentMobility::Type Mobility = EComponentMobility::Movable;
	void SetMobility(EComponentMobility::Type NewMobility);

	// The profile's values as they apply to this component now.
	FCollisionProfile GetCollisionProfile() const;
	ECollisionChannel GetCollisionObjectType() const { return GetCollisionProfile().ObjectType; }
	ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const { return GetCollisionProfile().Responses.GetResponse(Channel); }
	ECollisionEnabled::Type GetCollisionEnabled() const { return GetCollisionProfile().CollisionEnabled; }

	// The shape of this component's body in world units (scale applied), centred on the component. False
	// when the component has no collision geometry of its own.
	virtual bool GetCollisionShape(FCollisionShape& OutShape) const;
	// Collision geometry that is not one convex shape (a triangle mesh, ...): the subclass builds its body
	// itself and returns its handle, or an invalid handle when it has none.
	virtual FPhysicsBodyHandle CreateCustomPhysicsBody(FPhysicsScene& Scene, const FPhysicsBodyParams& Params);

	bool HasPhysicsBody() const { return BodyHandle.IsValid(); }
	// The body is being cooked on the physics scene's workers and arrives in a later frame.
	bool HasPendingPhysicsCook() const { return PendingCookScene != nullptr; }
	FPhysicsBodyHandle GetBodyHandle() const { return BodyHandle; }
	// Rebuilds the body after the shape, the profile or the simulation changed.
	void RecreatePhysicsState();

	// Simulated bodies only.
	FVector GetPhysicsLinearVelocity() const;
	void SetPhysicsLinearVelocity(const FVector& NewVelocity);
	void AddImpulse(const FVector& Impulse, bool bVelChange = false);
	void WakeRigidBody();

	// Engine-facing: the world copies a simulated body's pose back after each physics step.
	void SyncComponentToBody();

protected:
	void OnRegister() override;
	void OnUnregister() override;
	void OnUpdateTransform() override;

	// For a CreateCustomPhysicsBody that has the scene cook its body asynchronously: the request in flight,
	// cancelled whenever the body would be destroyed (unregistering, recreating), and the body it made,
	// installed as this component's when it arrives.
	void SetPendingPhysicsCook(FPhysicsScene& Scene, FPhysicsCookId Cook);
	void InstallCookedPhysicsBody(FPhysicsCookId Cook, FPhysicsBodyHandle Body);

private:
	void CreatePhysicsState();
	void DestroyPhysicsState();
	FPhysicsScene* GetPhysicsScene() const;

	FPhysicsBodyHandle BodyHandle;
	// The scene the body lives in; a body outlives no world, since unregistering destroys it.
	FPhysicsScene* BodyScene = nullptr;
	bool bSyncingFromBody = false;
	uint32 PendingCookId = 0;
	FPhysicsScene* PendingCookScene = nullptr;
	bool bMovedWhileCooking = false;
};
