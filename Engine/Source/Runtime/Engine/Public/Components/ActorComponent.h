// UActorComponent: a piece of an actor's behaviour, owned by the actor.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ActorComponent.generated.h"

class AActor;

UCLASS(DefaultToInstanced, BlueprintType, Abstract, Config = Engine)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()
public:
	UActorComponent();

	// The actor this component belongs to: its outer.
	AActor* GetOwner() const;
};
