// Actors that carry game information rather than appear in the world: game and player state, the HUD.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Info.generated.h"

class APlayerController;

UCLASS(Abstract, NotPlaceable)
class ENGINE_API AInfo : public AActor
{
	GENERATED_BODY()
public:
	AInfo();
};

UCLASS(Config = Game, NotPlaceable, BlueprintType, Blueprintable)
class ENGINE_API AGameStateBase : public AInfo
{
	GENERATED_BODY()
public:
	AGameStateBase();
};

UCLASS(Config = Game, NotPlaceable, BlueprintType, Blueprintable)
class ENGINE_API AGameState : public AGameStateBase
{
	GENERATED_BODY()
public:
	AGameState();
};

UCLASS(Config = Game, NotPlaceable, BlueprintType, Blueprintable)
class ENGINE_API APlayerState : public AInfo
{
	GENERATED_BODY()
public:
	APlayerState();
};

// The heads-up display of one player controller; content subclasses draw it.
UCLASS(Config = Game, NotPlaceable, Transient, BlueprintType, Blueprintable)
class ENGINE_API AHUD : public AActor
{
	GENERATED_BODY()
public:
	AHUD();

	UPROPERTY()
	APlayerController* PlayerOwner;
};
