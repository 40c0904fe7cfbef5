// UActorComponent: a piece of an actor's behaviour, owned by the actor and registered with its world.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineTypes.h"
#include "ActorComponent.generated.h"

class AActor;
class UWorld;

UCLASS(DefaultToInstanced, BlueprintType, Abstract, Config = Engine)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()
public:
	UActorComponent();

	FActorComponentTickFunction PrimaryComponentTick;

	// The actor this component belongs to: its outer.
	AActor* GetOwner() const;
	void PostInitProperties() override;
	UWorld* GetWorld() const override;

	// Registration makes the component part of its world: it ticks and, for primitives, draws and collides.
	void RegisterComponent();
	void RegisterComponentWithWorld(UWorld* InWorld);
	void UnregisterComponent();
	bool IsRegistered() const { return bRegistered; }
	void DestroyComponent();
	bool HasBegunPlay() const { return bHasBegunPlay; }

	virtual void BeginPlay();
	virtual void EndPlay(EEndPlayReason::Type Reason);
	virtual void TickComponent(float DeltaTime);
	// Engine-facing: runs the tick when the component wants one this frame.
	void ConditionalTickComponent(float DeltaTime);

protected:
	virtual void OnRegister() {}
	virtual void OnUnregister() {}

private:
	UWorld* RegisteredWorld = nullptr;
	bool bRegistered = false;
	bool bHasBegunPlay = false;
};
