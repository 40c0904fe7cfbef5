// ADefaultPawn: the pawn a game mode gives its players when nothing else is named.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "DefaultPawn.generated.h"

UCLASS(Config = Game, Blueprintable, BlueprintType)
class ENGINE_API ADefaultPawn : public APawn
{
	GENERATED_BODY()
public:
	ADefaultPawn();
};

UCLASS(Config = Game, Blueprintable, BlueprintType)
class ENGINE_API ASpectatorPawn : public ADefaultPawn
{
	GENERATED_BODY()
public:
	ASpectatorPawn();
};
