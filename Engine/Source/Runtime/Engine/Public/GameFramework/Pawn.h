// APawn: an actor that a controller can possess.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

UCLASS(Config = Game, BlueprintType, Blueprintable)
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()
public:
	APawn();
	explicit APawn(const FObjectInitializer& ObjectInitializer);
};
