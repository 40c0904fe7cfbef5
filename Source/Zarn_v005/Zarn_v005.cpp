// Registers the game module with the engine as the project's primary game module.
#include "Zarn_v005.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Zarn_v005, "Zarn_v005");
