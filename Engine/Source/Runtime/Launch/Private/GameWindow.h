// The game's window: an SDL2 window with an OpenGL context, its keyboard and mouse fed to the player's input.
#pragma once

#include "CoreMinimal.h"
#include <memory>

class APlayerController;

class FGameWindow
{
public:
	// Null (with the reason) when there is no display or no OpenGL 3.3 context for it.
	static std::unique_ptr<FGameWindow> Create(int32 Width, int32 Height, FString& OutError);
	~FGameWindow();
	FGameWindow(const FGameWindow&) = delete;
	FGameWindow& operator=(const FGameWindow&) = delete;

	// Hands this frame's events to the controller's input by the key names of the input configuration;
	// false once the player asked to quit (Escape, or closing the window).
	bool PumpEvents(APlayerController* Controller);
	void Swap();
	int32 GetWidth() const;
	int32 GetHeight() const;

private:
	FGameWindow() = default;
	struct FState;
	std::unique_ptr<FState> State;
};
