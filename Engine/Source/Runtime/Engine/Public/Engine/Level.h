// ULevel: the actors of a world.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Level.generated.h"

class AActor;
class UWorld;

UCLASS()
class ENGINE_API ULevel : public UObject
{
	GENERATED_BODY()
public:
	ULevel();

	// Every actor of the level, in order of spawning; destroyed actors leave it at once.
	UPROPERTY()
	TArray<AActor*> Actors;

	UPROPERTY()
	UWorld* OwningWorld;

	UWorld* GetWorld() const override { return OwningWorld; }
};
