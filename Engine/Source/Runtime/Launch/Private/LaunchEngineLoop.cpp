// Start-up and shut-down of the engine around the game module.
#include "LaunchEngineLoop.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogLaunch, Log, All);

int32 FEngineLoop::PreInit(const TCHAR* CmdLine)
{
	FCommandLine::Set(CmdLine);
	FModuleManager& Modules = FModuleManager::Get();
	for (const TCHAR* Name : {TEXT("CoreUObject"), TEXT("Engine")})
	{
		if (!Modules.LoadModule(FName(Name)))
		{
			UE_LOG(LogLaunch, Error, TEXT("The engine module %s is missing from this executable"), Name);
			return 1;
		}
	}
	ProcessNewlyLoadedUObjects();
	const FName GameModule(GInternalProjectName);
	IModuleInterface* Game = Modules.LoadModule(GameModule);
	if (!Game || !Game->IsGameModule())
	{
		UE_LOG(LogLaunch, Error, TEXT("The game module %s is missing from this executable"), GInternalProjectName);
		return 1;
	}
	UE_LOG(LogLaunch, Display, TEXT("Loaded the game module %s"), GInternalProjectName);
	FParse::Value(FCommandLine::Get(), TEXT("-frames="), MaxFrames);
	return 0;
}

int32 FEngineLoop::Init()
{
	return 0;
}

void FEngineLoop::Tick()
{
	++FrameCount;
	// With no world to run yet, the loop ends after the frames it was asked for.
	if (FrameCount >= FMath::Max<int64>(MaxFrames, 1))
	{
		bRequestExit = true;
	}
}

void FEngineLoop::Exit()
{
	FModuleManager::Get().UnloadModulesAtShutdown();
	CollectGarbage();
	UE_LOG(LogLaunch, Display, TEXT("Shut down after %lld frames"), (long long)FrameCount);
}

int32 GuardedMain(const TCHAR* CmdLine)
{
	FEngineLoop Loop;
	if (const int32 Error = Loop.PreInit(CmdLine))
	{
		return Error;
	}
	if (const int32 Error = Loop.Init())
	{
		return Error;
	}
	while (!Loop.ShouldExit())
	{
		Loop.Tick();
	}
	Loop.Exit();
	return 0;
}
