// UGameEngine: owns the game instance and the world being played, loads maps and runs frames.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameEngine.generated.h"

class UGameInstance;
class UWorld;

UCLASS(Config = Engine, Transient)
class ENGINE_API UGameEngine : public UObject
{
	GENERATED_BODY()
public:
	UGameEngine();

	UPROPERTY()
	UGameInstance* GameInstance;

	// Creates the game instance with one local player.
	void Init();
	// Loads a map and starts play under the game mode the map or the configuration names; false (with a
	// message) when the map or the game mode can't be had.
	bool LoadMap(const FString& MapPath, const FString& GameModeOverride = FString());
	// The map and game mode of the project's configuration.
	bool LoadDefaultMap();
	void Tick(float DeltaSeconds);
	void Shutdown();
	UWorld* GetGameWorld() const;
};

extern ENGINE_API UGameEngine* GEngine;
