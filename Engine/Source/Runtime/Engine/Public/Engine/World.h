// UWorld: the level being played, its actors, spawning and destruction, and the frame's tick in a fixed order.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineTypes.h"
#include "Engine/CollisionTypes.h"
#include "Templates/SubclassOf.h"
#include "World.generated.h"

class AActor;
class FPhysicsScene;
class FTimerManager;
struct FPhysicsQueryParams;
class AGameModeBase;
class APlayerController;
class UActorComponent;
class UGameInstance;
class ULevel;
class ULocalPlayer;

UCLASS()
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()
public:
	UWorld();
	~UWorld() override;

	UPROPERTY()
	ULevel* PersistentLevel;
	UPROPERTY()
	UGameInstance* OwningGameInstance;
	// The game mode of this world: the authority over the match.
	UPROPERTY()
	AGameModeBase* AuthorityGameMode;

	// Creates an empty world with its level, owned by a game instance or none.
	static UWorld* CreateWorld(UGameInstance* InGameInstance, FName WorldName = NAME_None);
	// Ends play for every actor and destroys the world's objects; the collector frees them.
	void DestroyWorld();

	UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }
	UGameInstance* GetGameInstance() const { return OwningGameInstance; }
	AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }

	// Spawns an actor: it is constructed, placed at the transform, its components registered and its
	// construction call-back run, all before this returns; null when the class can't be spawned.
	AActor* SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	AActor* SpawnActor(UClass* Class, const FVector* Location = nullptr, const FRotator* Rotation = nullptr,
		const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
	template <typename T>
	T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return static_cast<T*>(SpawnActorChecked(T::StaticClass(), Class, Location, Rotation, SpawnParameters));
	}
	template <typename T>
	T* SpawnActor(const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return SpawnActor<T>(T::StaticClass(), Location, Rotation, SpawnParameters);
	}
	template <typename T>
	T* SpawnActor(UClass* Class = T::StaticClass(), const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return SpawnActor<T>(Class, FVector::ZeroVector, FRotator::ZeroRotator, SpawnParameters);
	}
	bool DestroyActor(AActor* Actor);

	// The game mode the world runs under; spawned and made the authority.
	AGameModeBase* SetGameMode(UClass* GameModeClass);
	// Starts play: begin-play for every actor, then for the ones spawned later as they come.
	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }

	// A collider cooked asynchronously is in place by the physics of the frame this many frames on from the
	// one that requested it (counting that one), waiting for it then if it has not arrived yet.
	static constexpr int32 MaxFramesToCookCollision = 3;

	// The world's physics: every registered primitive's body lives here.
	FPhysicsScene* GetPhysicsScene() const { return PhysicsScene.Get(); }
	// The game instance's timers when the world has one, else the world's own; ticked after the actors.
	FTimerManager& GetTimerManager() const;
	// Gravity along Z, in units per second squared.
	float GetGravityZ() const;

	// Collision queries: the first blocking hit along Start..End, of a line or of Shape at Rot, on a trace
	// channel, as the querier with ResponseParams sees the bodies it meets.
	bool LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	bool SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel,
		const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	// Whether Shape at Pos penetrates anything that blocks the channel (touching is not overlapping).
	bool OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	// The same, counting bodies that only overlap the channel too.
	bool OverlapAnyTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
		const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	// When Shape at Pos penetrates blocking bodies, the move that takes it clear of all of them.
	bool ComputePenetrationByChannel(FVector& OutAdjustment, const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel,
		const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params = FCollisionQueryParams::DefaultQueryParam,
		const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;

	// One frame, in this order: player controllers with their input; the other actors, each followed by its
	// components; physics; timers; the cameras.
	void Tick(float DeltaSeconds);
	float GetTimeSeconds() const { return TimeSeconds; }
	float GetDeltaSeconds() const { return DeltaTimeSeconds; }
	uint64 GetFrameNumber() const { return FrameNumber; }

	// The live actors of the world that are of a class, in level order.
	void GetActorsOfClass(UClass* Class, TArray<AActor*>& OutActors) const;

	// Player controllers in order of log-in.
	const TArray<APlayerController*>& GetPlayerControllers() const { return PlayerControllers; }
	APlayerController* GetFirstPlayerController() const;
	APlayerController* GetFirstLocalPlayerController() const;
	ULocalPlayer* GetFirstLocalPlayerFromController() const;

	// Engine-facing bookkeeping.
	void AddController(APlayerController* Controller);
	void RemoveController(APlayerController* Controller);
	void RegisterComponent(UActorComponent* Component);
	void UnregisterComponent(UActorComponent* Component);
	const TArray<UActorComponent*>& GetRegisteredComponents() const { return RegisteredComponents; }

private:
	void TickPhysics(float DeltaSeconds);
	void TickTimers(float DeltaSeconds);
	FPhysicsQueryParams MakePhysicsQueryParams(ECollisionChannel TraceChannel, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const;
	AActor* SpawnActorChecked(UClass* Base, UClass* Class, const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters);

	UPROPERTY()
	TArray<APlayerController*> PlayerControllers;
	UPROPERTY()
	TArray<UActorComponent*> RegisteredComponents;
	float TimeSeconds = 0.f;
	float DeltaTimeSeconds = 0.f;
	uint64 FrameNumber = 0;
	bool bBegunPlay = false;
	// Created with the world, freed with it.
	TUniquePtr<FPhysicsScene> PhysicsScene;
	TUniquePtr<FTimerManager> TimerManager;
};

// Iterates the actors of a world that are of class T, skipping destroyed ones.
template <typename T>
class TActorIterator
{
public:
	explicit TActorIterator(UWorld* World, UClass* Class = T::StaticClass())
	{
		if (World)
		{
			World->GetActorsOfClass(Class, Actors);
		}
	}
	explicit operator bool() const { return Index < Actors.Num(); }
	T* operator*() const { return static_cast<T*>(Actors[Index]); }
	T* operator->() const { return static_cast<T*>(Actors[Index]); }
	TActorIterator& operator++()
	{
		++Index;
		return *this;
	}

private:
	TArray<AActor*> Actors;
	int32 Index = 0;
};
