// UGameInstance: what lasts across worlds: the local players and the world being played.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "TimerManager.h"
#include "GameInstance.generated.h"

class APlayerController;
class ULocalPlayer;
class UWorld;

UCLASS()
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_BODY()
public:
	UGameInstance();

	UPROPERTY()
	TArray<ULocalPlayer*> LocalPlayers;
	UPROPERTY()
	UWorld* World;

	UWorld* GetWorld() const override { return World; }
	ULocalPlayer* CreateLocalPlayer();
	ULocalPlayer* GetFirstGamePlayer() const { return LocalPlayers.Num() ? LocalPlayers[0] : nullptr; }
	APlayerController* GetFirstLocalPlayerController(const UWorld* InWorld = nullptr) const;

	// Timers that outlive any one world; the world uses these when it has a game instance.
	FTimerManager& GetTimerManager() const { return *TimerManager; }

private:
	TUniquePtr<FTimerManager> TimerManager = MakeUnique<FTimerManager>();
};
