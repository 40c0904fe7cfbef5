// AGameModeBase: the rules of a match: which classes its players get, their log-in and their start.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "GameModeBase.generated.h"

class AController;
class AGameStateBase;
class AHUD;
class APawn;
class APlayerController;
class APlayerStart;
class APlayerState;
class UPlayer;

UCLASS(Config = Game, NotPlaceable, BlueprintType, Blueprintable, Transient)
class ENGINE_API AGameModeBase : public AActor
{
	GENERATED_BODY()
public:
	AGameModeBase();
	explicit AGameModeBase(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly)
	TSubclassOf<APawn> DefaultPawnClass;
	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly)
	TSubclassOf<APlayerController> PlayerControllerClass;
	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly)
	TSubclassOf<AHUD> HUDClass;
	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly)
	TSubclassOf<AGameStateBase> GameStateClass;
	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly)
	TSubclassOf<APlayerState> PlayerStateClass;
	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly)
	TSubclassOf<APawn> SpectatorClass;

	// Name a player gets when nothing else names them; read from the game's configuration.
	UPROPERTY(Config)
	FString DefaultPlayerName;

	UPROPERTY()
	AGameStateBase* GameState;

	virtual void InitGame(const FString& MapName, const FString& Options);
	virtual void InitGameState();
	// A local player joins: their controller is spawned and handed to them, then their pawn.
	virtual APlayerController* Login(UPlayer* NewPlayer);
	virtual void PostLogin(APlayerController* NewPlayer);
	virtual void RestartPlayer(AController* NewPlayer);
	virtual AActor* FindPlayerStart(AController* Player);
	virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);
	virtual UClass* GetDefaultPawnClassForController(AController* InController) const;

protected:
	virtual APlayerController* SpawnPlayerController(const FVector& SpawnLocation, const FRotator& SpawnRotation);
};
