// AActor: an object that can be placed or spawned in a level, made of components.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Actor.generated.h"

class USceneComponent;

UCLASS(BlueprintType, Blueprintable, Config = Engine)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()
public:
	AActor();
	explicit AActor(const FObjectInitializer& ObjectInitializer);

protected:
	// The component that gives the actor its place in the world.
	UPROPERTY()
	USceneComponent* RootComponent;
};
