// ACharacter: a pawn that walks, with a capsule, a movement component and a mesh.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "Character.generated.h"

UCLASS(Config = Game, BlueprintType, Blueprintable)
class ENGINE_API ACharacter : public APawn
{
	GENERATED_BODY()
public:
	ACharacter();
	explicit ACharacter(const FObjectInitializer& ObjectInitializer);
};
