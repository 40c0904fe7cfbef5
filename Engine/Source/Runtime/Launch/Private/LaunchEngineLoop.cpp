// Start-up and shut-down of the engine around the game module.
#include "LaunchEngineLoop.h"
#include "Engine/ContentLoader.h"
#include "Engine/GameEngine.h"
#include "GameRenderer.h"
#include "GameWindow.h"
#include "Engine/World.h"
#include "Misc/Paths.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "UObject/Package.h"
#include "Misc/Parse.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"
#include <cstdlib>

// Drives a whole run from command line to exit code. GuardedMain calls PreInit, then Init, then
// Tick until an exit is requested, then Exit. PreInit loads the modules and reads options, Init
// creates the global engine, loads a map and picks a window, an offscreen renderer or neither, and
// Tick advances the game by one fixed step. Window and Renderer may be null, and which of them
// exist decides whether input is read, what is drawn and when the run ends.
DEFINE_LOG_CATEGORY_STATIC(LogLaunch, Log, All);

namespace
{
	// An X11 or Wayland variable that is set but empty counts as no display.
	bool HasDisplay()
	{
		const char* X = std::getenv("DISPLAY");
		const char* Wayland = std::getenv("WAYLAND_DISPLAY");
		return (X && *X) || (Wayland && *Wayland);
	}
}

FEngineLoop::FEngineLoop() = default;
FEngineLoop::~FEngineLoop() = default;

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
	bExplicitLength = FParse::Value(FCommandLine::Get(), TEXT("-frames="), MaxFrames);
	float Seconds = 0.f;
	if (FParse::Value(FCommandLine::Get(), TEXT("-seconds="), Seconds) && Seconds > 0.f)
	{
		// Seconds become 60 Hz frames rounded to the nearest: 2.51 gives 150.6 + 0.5, cut to 151.
		// A positive -seconds overrides -frames.
		MaxFrames = int64(Seconds * 60.f + 0.5f);
		bExplicitLength = true;
	}
	bNullRHI = FParse::Param(FCommandLine::Get(), TEXT("nullrhi"));
	FParse::Value(FCommandLine::Get(), TEXT("-screenshot="), ScreenshotPath);
	return 0;
}

int32 FEngineLoop::Init()
{
	GEngine = NewObject<UGameEngine>(GetTransientPackage(), TEXT("GameEngine"));
	// Rooting keeps the engine object alive through the periodic CollectGarbage in Tick; Exit
	// takes it out again.
	GEngine->AddToRoot();
	GEngine->Init();
	FString Map;
	const bool bLoaded = FParse::Value(FCommandLine::Get(), TEXT("-map="), Map) ? GEngine->LoadMap(Map) : GEngine->LoadDefaultMap();
	if (!bLoaded)
	{
		return 1;
	}
	if (!bNullRHI)
	{
		int32 Width = 1280, Height = 720;
		FParse::Value(FCommandLine::Get(), TEXT("-resx="), Width);
		FParse::Value(FCommandLine::Get(), TEXT("-resy="), Height);
		FString Error;
		if (HasDisplay() && !FParse::Param(FCommandLine::Get(), TEXT("offscreen")))
		{
			Window = FGameWindow::Create(Width, Height, Error);
			// The renderer uses the context current on this thread, which creating the window has
			// just made so; without a window it is not attempted.
			Renderer = Window ? FGameRenderer::CreateForCurrentContext(Width, Height, Error) : nullptr;
			if (!Renderer)
			{
				UE_LOG(LogLaunch, Warning, TEXT("No game window (%s): rendering offscreen"), *Error);
				Window.reset();
			}
		}
		if (!Renderer)
		{
			// Without a window a run plays by itself for its frames and keeps its last frame.
			Renderer = FGameRenderer::CreateOffscreen(Width, Height, Error);
			if (ScreenshotPath.IsEmpty())
			{
				ScreenshotPath = FPaths::ProjectSavedDir() + TEXT("Screenshots/Zarn_v005.png");
			}
		}
		if (!Renderer)
		{
			UE_LOG(LogLaunch, Error, TEXT("Can't render: %s (run with -nullrhi to play without drawing)"), *Error);
			return 1;
		}
	}
	return 0;
}

void FEngineLoop::Tick()
{
	// A fixed step: runs without a display are the same on every machine.
	constexpr float DeltaSeconds = 1.f / 60.f;
	if (Window && !Window->PumpEvents(GEngine->GetGameWorld() ? GEngine->GetGameWorld()->GetFirstPlayerController() : nullptr))
	{
		// The rest of this tick still runs, so a requested screenshot is attempted before the loop
		// ends.
		bRequestExit = true;
	}
	GEngine->Tick(DeltaSeconds);
	++FrameCount;
	// Every 600 frames is every 10 seconds of game time at the fixed step.
	if (FrameCount % 600 == 0)
	{
		CollectGarbage();
	}
	// A window plays until the player quits unless a length was asked for.
	if ((!Window || bExplicitLength) && FrameCount >= FMath::Max<int64>(MaxFrames, 1))
	{
		// The lower bound of 1 means that -frames=0 still plays one frame.
		bRequestExit = true;
	}
	if (Window)
	{
		Renderer->RenderWorld(GEngine->GetGameWorld());
		Renderer->PresentToWindow(Window->GetWidth(), Window->GetHeight());
		Window->Swap();
	}
	// Offscreen, only the frame that is kept is worth drawing.
	if (Renderer && bRequestExit && !ScreenshotPath.IsEmpty())
	{
		if (!Window)
		{
			Renderer->RenderWorld(GEngine->GetGameWorld());
		}
		FString Error;
		if (!ScreenshotPath.IsEmpty() && Renderer->WritePNG(ScreenshotPath, Error))
		{
			UE_LOG(LogLaunch, Display, TEXT("Wrote the screenshot of frame %lld to %s"), (long long)FrameCount, *ScreenshotPath);
		}
		else if (!ScreenshotPath.IsEmpty())
		{
			UE_LOG(LogLaunch, Error, TEXT("Screenshot failed: %s"), *Error);
		}
	}
}

void FEngineLoop::Exit()
{
	// The renderer goes first because its OpenGL objects belong to the window's context, which the
	// window's destructor deletes.
	Renderer.reset();
	Window.reset();
	if (GEngine)
	{
		GEngine->Shutdown();
		GEngine->RemoveFromRoot();
		GEngine->MarkPendingKill();
		GEngine = nullptr;
	}
	FContentLoader::Shutdown();
	// By now the engine is unrooted and marked for destruction, so this pass can reclaim it before
	// the modules are unloaded.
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
		// Init creates the engine before its first failure return, so a failed Init still needs
		// the full shutdown.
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
