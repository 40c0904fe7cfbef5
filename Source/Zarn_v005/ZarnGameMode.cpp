// The game mode adds nothing to the engine's but its reference to the recipe table.
#include "ZarnGameMode.h"

AZarnGameMode::AZarnGameMode(const FObjectInitializer& ObjectInitializer) : AGameMode(ObjectInitializer)
{
}
