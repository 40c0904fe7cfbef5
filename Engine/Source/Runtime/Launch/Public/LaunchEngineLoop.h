// The engine's start-up, frame loop and shut-down, as the game executable runs them.
#pragma once

#include "CoreMinimal.h"
#include <memory>

class FGameRenderer;
class FGameWindow;

class FEngineLoop
{
public:
	FEngineLoop();
	~FEngineLoop();
	FEngineLoop(const FEngineLoop&) = delete;
	FEngineLoop& operator=(const FEngineLoop&) = delete;

	// Reads the command line, starts the object system and loads the engine's and the game's modules.
	// Returns non-zero when the engine can't start.
	int32 PreInit(const TCHAR* CmdLine);
	int32 Init();
	void Tick();
	// Unloads the modules in reverse order and frees every object.
	void Exit();
	bool ShouldExit() const { return bRequestExit; }
	int64 GetFrameCount() const { return FrameCount; }

private:
	bool bRequestExit = false;
	int64 FrameCount = 0;
	int64 MaxFrames = 0;
	// Null under -nullrhi: the engine then runs without drawing.
	std::unique_ptr<FGameRenderer> Renderer;
	// With a display: the window the game is played in, drawn every frame.
	std::unique_ptr<FGameWindow> Window;
	bool bExplicitLength = false;
	bool bNullRHI = false;
	// Where the last frame goes; empty for no screenshot.
	FString ScreenshotPath;
};

// Runs the whole game: start-up, the loop until it is asked to stop, shut-down.
int32 GuardedMain(const TCHAR* CmdLine);
