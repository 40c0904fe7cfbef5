// Engine-wide globals of Core: the log, the config cache, the config file names, the project name and
// the predefined log categories.
#pragma once

#include "HAL/Platform.h"
#include "Logging/LogMacros.h"
#include "Containers/UnrealString.h"

class FOutputDeviceRedirector;
class FConfigCacheIni;

extern CORE_API FOutputDeviceRedirector* GLog;

// The project name. Core has a weak, empty definition; IMPLEMENT_PRIMARY_GAME_MODULE in the game module
// provides the strong one with the game's name.
extern CORE_API TCHAR GInternalProjectName[64];
// The engine directory relative to the executable, recorded by IMPLEMENT_PRIMARY_GAME_MODULE (weak null default).
extern CORE_API const TCHAR* GForeignEngineDir;

extern CORE_API bool GIsRequestingExit;
extern CORE_API bool GIsRunning;
extern CORE_API uint64 GFrameCounter;

CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogInit, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogExit, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogCore, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogConfig, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogModuleManager, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogOutputDevice, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogStreaming, Display, All);
