// Start-up and shut-down of the engine around the game module.
#include "LaunchEngineLoop.h"
#include "Engine/ContentLoader.h"
#include "Engine/GameEngine.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "UObject/Package.h"
#include "Misc/Parse.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogLaunch, Log, All);

int32 FEngineLoop::PreInit(const TCHAR* CmdLine)
{
	FCommandLine::Set(CmdLine);
	FConfigCacheIni::InitializeConfigSystem();
	FModuleManager& Modules = FModuleManager::Get();
	for (const TCHAR* Name : {TEXT("CoreUObject"), TEXT("Engine")})
	{
		if (!Modules.LoadModule(FName(Name)))
		{
			UE_LOG(LogLaunch, Error, TEXT("The engine module %s is missing from this executable"), Name);
			return 1;
		}
	}
	// Content first: class default objects look up their assets while they are constructed.
	FContentLoader::Initialize();
	ProcessNewlyLoadedUObjects();
	const FName GameModule(GInternalProjectName);
	IModuleInterface* Game = Modules.LoadModule(GameModule);
	if (!Game || !Game->IsGameModule())
	{
		UE_LOG(LogLaunch, Error, TEXT("The game module %s is missing from this executable"), GInternalProjectName);
		return 1;
	}
	UE_LOG(LogLaunch, Display, TEXT("Loaded the game module %s"), GInternalProjectName);
	MaxFrames = 300;
	FParse::Value(FCommandLine::Get(), TEXT("-frames="), MaxFrames);
	float Seconds = 0.f;
	if (FParse::Value(FCommandLine::Get(), TEXT("-seconds="), Seconds) && Seconds > 0.f)
	{
		MaxFrames = int64(Seconds * 60.f + 0.5f);
	}
	return 0;
}

int32 FEngineLoop::Init()
{
	GEngine = NewObject<UGameEngine>(GetTransientPackage(), TEXT("GameEngine"));
	GEngine->AddToRoot();
	GEngine->Init();
	FString Map;
	const bool bLoaded = FParse::Value(FCommandLine::Get(), TEXT("-map="), Map) ? GEngine->LoadMap(Map) : GEngine->LoadDefaultMap();
	return bLoaded ? 0 : 1;
}

void FEngineLoop::Tick()
{
	// A fixed step: runs without a display are the same on every machine.
	constexpr float DeltaSeconds = 1.f / 60.f;
	GEngine->Tick(DeltaSeconds);
	++FrameCount;
	if (FrameCount % 600 == 0)
	{
		CollectGarbage();
	}
	if (FrameCount >= FMath::Max<int64>(MaxFrames, 1))
	{
		bRequestExit = true;
	}
}

void FEngineLoop::Exit()
{
	if (GEngine)
	{
		GEngine->Shutdown();
		GEngine->RemoveFromRoot();
		GEngine->MarkPendingKill();
		GEngine = nullptr;
	}
	FContentLoader::Shutdown();
	CollectGarbage();
	FModuleManager::Get().UnloadModulesAtShutdown();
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
		Loop.Exit();
		return Error;
	}
	while (!Loop.ShouldExit())
	{
		Loop.Tick();
	}
	Loop.Exit();
	return 0;
}
