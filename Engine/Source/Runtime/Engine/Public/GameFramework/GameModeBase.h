// AGameModeBase: the rules of a match: which classes its players get, and their log-in.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "GameModeBase.generated.h"

class APawn;
class APlayerController;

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
	TSubclassOf<AActor> HUDClass;
	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly)
	TSubclassOf<AActor> GameStateClass;
	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly)
	TSubclassOf<AActor> PlayerStateClass;
	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly)
	TSubclassOf<APawn> SpectatorClass;

	// Name a player gets when nothing else names them; read from the game's configuration.
	UPROPERTY(Config)
	FString DefaultPlayerName;
};
