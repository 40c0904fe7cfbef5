// SDL2 window, OpenGL context and input events for the game loop.
#include "GameWindow.h"
#include "GameFramework/PlayerController.h"
#include <SDL.h>

// Opens an SDL window with an OpenGL 3.3 core context and feeds its events to a player controller
// as named keys and axes. Create builds the state in steps and hands back null with SDL's error
// text if one fails; the destructor undoes whatever steps were reached. In a windowed frame
// PumpEvents drains the queue before the game advances, and Swap shows the finished picture.
struct FGameWindow::FState
{
	SDL_Window* Window = nullptr;
	SDL_GLContext Context = nullptr;
};

namespace
{
	// SDL's key codes by the names the input configuration uses.
	const TCHAR* KeyName(SDL_Keycode Code)
	{
		switch (Code)
		{
		case SDLK_w: return TEXT("W");
		case SDLK_a: return TEXT("A");
		case SDLK_s: return TEXT("S");
		case SDLK_d: return TEXT("D");
		case SDLK_q: return TEXT("Q");
		case SDLK_e: return TEXT("E");
		case SDLK_c: return TEXT("C");
		case SDLK_f: return TEXT("F");
		case SDLK_r: return TEXT("R");
		case SDLK_SPACE: return TEXT("SpaceBar");
		case SDLK_LSHIFT: return TEXT("LeftShift");
		case SDLK_UP: return TEXT("Up");
		case SDLK_DOWN: return TEXT("Down");
		case SDLK_LEFT: return TEXT("Left");
		case SDLK_RIGHT: return TEXT("Right");
		// A key outside this table yields null and PumpEvents drops its event, so a new key in the
		// input configuration needs a case here as well.
		default: return nullptr;
		}
	}

	const TCHAR* MouseButtonName(uint8 Button)
	{
		switch (Button)
		{
		case SDL_BUTTON_LEFT: return TEXT("LeftMouseButton");
		case SDL_BUTTON_RIGHT: return TEXT("RightMouseButton");
		case SDL_BUTTON_MIDDLE: return TEXT("MiddleMouseButton");
		default: return nullptr;
		}
	}
}

std::unique_ptr<FGameWindow> FGameWindow::Create(int32 Width, int32 Height, FString& OutError)
{
	if (SDL_Init(SDL_INIT_VIDEO) != 0)
	{
		OutError = FString(SDL_GetError());
		return nullptr;
	}
	std::unique_ptr<FGameWindow> Result(new FGameWindow());
	Result->State = std::make_unique<FState>();
	// Attributes only affect windows and contexts created afterwards, so they have to be set
	// before SDL_CreateWindow.
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
	SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
	Result->State->Window = SDL_CreateWindow("Zarn_v005", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
	if (!Result->State->Window)
	{
		OutError = FString(SDL_GetError());
		// Result goes out of scope here, so the destructor runs with both handles null; its checks
		// allow for that, and SDL_Quit still balances SDL_Init.
		return nullptr;
	}
	Result->State->Context = SDL_GL_CreateContext(Result->State->Window);
	if (!Result->State->Context)
	{
		OutError = FString(SDL_GetError());
		return nullptr;
	}
	// Vertical sync paces the fixed-step loop at the display's rate.
	SDL_GL_SetSwapInterval(1);
	// The mouse turns the view; its pointer stays in the window.
	SDL_SetRelativeMouseMode(SDL_TRUE);
	return Result;
}

FGameWindow::~FGameWindow()
{
	if (State)
	{
		// The context goes before the window it was created for.
		if (State->Context)
		{
			SDL_GL_DeleteContext(State->Context);
		}
		if (State->Window)
		{
			SDL_DestroyWindow(State->Window);
		}
	}
	SDL_Quit();
}

bool FGameWindow::PumpEvents(APlayerController* Controller)
{
	bool bKeepRunning = true;
	SDL_Event Event;
	while (SDL_PollEvent(&Event))
	{
		switch (Event.type)
		{
		case SDL_QUIT:
			// The loop carries on, so events queued behind the quit are still handled.
			bKeepRunning = false;
			break;
		case SDL_KEYDOWN:
		case SDL_KEYUP:
			if (Event.key.keysym.sym == SDLK_ESCAPE)
			{
				bKeepRunning = false;
			}
			else if (const TCHAR* Key = KeyName(Event.key.keysym.sym); Key && Controller && !Event.key.repeat)
			{
				// Auto-repeat is filtered out above, so a held key gives one press and one
				// release.
				Controller->InputKey(FName(Key), Event.type == SDL_KEYDOWN ? IE_Pressed : IE_Released);
			}
			break;
		case SDL_MOUSEBUTTONDOWN:
		case SDL_MOUSEBUTTONUP:
			if (const TCHAR* Button = MouseButtonName(Event.button.button); Button && Controller)
			{
				Controller->InputKey(FName(Button), Event.type == SDL_MOUSEBUTTONDOWN ? IE_Pressed : IE_Released);
			}
			break;
		case SDL_MOUSEMOTION:
			if (Controller)
			{
				// Pixels to axis units at the engine's usual mouse sensitivity; screen rows grow downward, the
				// engine's MouseY upward.
				constexpr float MouseSensitivity = 0.07f;
				// Moving 10 pixels right gives MouseX 0.7; moving 10 pixels up arrives as yrel -10
				// and gives MouseY 0.7.
				Controller->InputAxis(TEXT("MouseX"), float(Event.motion.xrel) * MouseSensitivity);
				Controller->InputAxis(TEXT("MouseY"), float(-Event.motion.yrel) * MouseSensitivity);
			}
			break;
		default:
			break;
		}
	}
	return bKeepRunning;
}

void FGameWindow::Swap()
{
	SDL_GL_SwapWindow(State->Window);
}

int32 FGameWindow::GetWidth() const
{
	int W = 0, H = 0;
	// The drawable size is in pixels, which can differ from the window's size in screen
	// coordinates on high-density displays.
	SDL_GL_GetDrawableSize(State->Window, &W, &H);
	return W;
}

int32 FGameWindow::GetHeight() const
{
	int W = 0, H = 0;
	SDL_GL_GetDrawableSize(State->Window, &W, &H);
	return H;
}
