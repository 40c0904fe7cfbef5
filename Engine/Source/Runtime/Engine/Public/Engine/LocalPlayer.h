// UPlayer and ULocalPlayer: a person at this machine, and the controller they play through.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "LocalPlayer.generated.h"

class APlayerController;

UCLASS()
class ENGINE_API UPlayer : public UObject
{
	GENERATED_BODY()
public:
	UPlayer();

	UPROPERTY()
	APlayerController* PlayerController;
};

UCLASS()
class ENGINE_API ULocalPlayer : public UPlayer
{
	GENERATED_BODY()
public:
	ULocalPlayer();
};
