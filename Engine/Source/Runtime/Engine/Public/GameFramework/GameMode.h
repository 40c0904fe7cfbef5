// AGameMode: the game mode with a match state on top of the base's rules.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "GameMode.generated.h"

UCLASS(Config = Game, NotPlaceable, BlueprintType, Blueprintable, Transient)
class ENGINE_API AGameMode : public AGameModeBase
{
	GENERATED_BODY()
public:
	AGameMode();
	explicit AGameMode(const FObjectInitializer& ObjectInitializer);

	FName GetMatchState() const { return MatchState; }
	void StartMatch();
	void PostLogin(APlayerController* NewPlayer) override;

private:
	FName MatchState;
};
