// AController: an actor that possesses a pawn and owns the control rotation.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Controller.generated.h"

UCLASS(NotPlaceable, Config = Game, BlueprintType, Blueprintable)
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()
public:
	AController();
	explicit AController(const FObjectInitializer& ObjectInitializer);
};
