// AActor: an object placed or spawned in a level, made of components, with begin-play, tick and destruction.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineTypes.h"
#include "Actor.generated.h"

class UActorComponent;
class UInputComponent;
class ULevel;
class USceneComponent;
class UWorld;
class UGameInstance;

UCLASS(BlueprintType, Blueprintable, Config = Engine)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()
public:
	AActor();
	explicit AActor(const FObjectInitializer& ObjectInitializer);

	FActorTickFunction PrimaryActorTick;

	// The input component a controller or a pawn receives input through, when it has one.
	UPROPERTY()
	UInputComponent* InputComponent;

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	UWorld* GetWorld() const override;
	ULevel* GetLevel() const;
	UGameInstance* GetGameInstance() const;
	// The timer manager of the actor's world.
	class FTimerManager& GetWorldTimerManager() const;

	// Construction call-back: runs with the spawn transform while a spawned actor is built, before begin-play.
	virtual void OnConstruction(const FTransform& Transform);
	virtual void PostInitializeComponents() {}
	virtual void BeginPlay();
	virtual void EndPlay(EEndPlayReason::Type EndPlayReason);
	virtual void Tick(float DeltaSeconds);
	bool HasActorBegunPlay() const { return bActorHasBegunPlay; }

	// Destroys the actor: it leaves its level at once, its components unregister, and the collector frees it.
	bool Destroy();
	// The same, as Blueprints call it.
	void K2_DestroyActor();
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }
	virtual void Destroyed() {}

	USceneComponent* GetRootComponent() const { return RootComponent; }
	bool SetRootComponent(USceneComponent* NewRootComponent);
	// Every component of this actor, in creation order.
	void GetComponents(TArray<UActorComponent*>& OutComponents) const;
	// Components announce themselves to the actor they are created in.
	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);
	template <typename T>
	T* FindComponentByClass() const
	{
		return static_cast<T*>(FindComponentByClass(T::StaticClass()));
	}
	UActorComponent* FindComponentByClass(UClass* ComponentClass) const;
	void RegisterAllComponents();
	void UnregisterAllComponents();

	FTransform GetActorTransform() const;
	FVector GetActorLocation() const;
	FRotator GetActorRotation() const;
	FQuat GetActorQuat() const;
	FVector GetActorScale3D() const;
	FVector GetActorForwardVector() const;
	FVector GetActorRightVector() const;
	FVector GetActorUpVector() const;
	bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, struct FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(const FRotator& NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep = false, struct FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false, struct FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddActorWorldOffset(const FVector& DeltaLocation, bool bSweep = false, struct FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);

	// The view this actor gives when it is a camera's view target: an active camera component's, else its eyes.
	virtual void CalcCamera(float DeltaTime, struct FMinimalViewInfo& OutResult);
	virtual void GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const;

	AActor* GetOwner() const { return Owner; }
	void SetOwner(AActor* NewOwner) { Owner = NewOwner; }

	// Engine-facing: the steps of spawning and ticking, in the order the world runs them.
	void PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner);
	void DispatchBeginPlay();
	void TickActor(float DeltaSeconds);
	// Ticks the components that want it, right after their actor.
	void TickComponents(float DeltaSeconds);
	void RouteEndPlay(EEndPlayReason::Type EndPlayReason);
	void MarkBeingDestroyed() { bActorIsBeingDestroyed = true; }

protected:
	// The component that gives the actor its place in the world.
	UPROPERTY()
	USceneComponent* RootComponent;

private:
	UPROPERTY()
	AActor* Owner;
	// Not reflected: an instance made from an archetype must keep its own components, not copy the list.
	TArray<UActorComponent*> OwnedComponents;
	bool bActorHasBegunPlay = false;
	bool bActorIsBeingDestroyed = false;
};
