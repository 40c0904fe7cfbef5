// APlayerStart: where a game mode puts a player's pawn.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "PlayerStart.generated.h"

UCLASS(BlueprintType, Blueprintable)
class ENGINE_API APlayerStart : public AActor
{
	GENERATED_BODY()
public:
	APlayerStart();
};
