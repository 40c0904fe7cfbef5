// FGameRenderer: draws a world's registered primitives, the custom-depth outline and the HUD with OpenGL 3.3.
#pragma once

#include "CoreMinimal.h"
#include "Camera/PlayerCameraManager.h"
#include <memory>

class UWorld;

// A pixel rectangle of the frame, rows counted from the top.
struct RENDERER_API FPixelRect
{
	int32 X = 0;
	int32 Y = 0;
	int32 Width = 0;
	int32 Height = 0;
};

class RENDERER_API FGameRenderer
{
public:
	// A renderer drawing into an offscreen frame of Width x Height through a surfaceless EGL context (Mesa's
	// software rasteriser works without a display). Null, with the reason in OutError, when no context can be made.
	static std::unique_ptr<FGameRenderer> CreateOffscreen(int32 Width, int32 Height, FString& OutError);
	// A renderer drawing with the OpenGL 3.3 context current on this thread (a window's); its frame goes to the
	// window with PresentToWindow.
	static std::unique_ptr<FGameRenderer> CreateForCurrentContext(int32 Width, int32 Height, FString& OutError);
	~FGameRenderer();
	// Copies the last frame into the current context's window, scaled to its size.
	void PresentToWindow(int32 WindowWidth, int32 WindowHeight) const;
	FGameRenderer(const FGameRenderer&) = delete;
	FGameRenderer& operator=(const FGameRenderer&) = delete;

	// Draws the world as the first player controller's camera sees it, then that controller's HUD.
	void RenderWorld(UWorld* World);
	// Draws the world from View; the HUD is drawn for the first player controller when bDrawHUD.
	void RenderWorld(UWorld* World, const FMinimalViewInfo& View, bool bDrawHUD);

	int32 GetWidth() const;
	int32 GetHeight() const;
	// The last frame, rows from the top, four bytes (R, G, B, A) a pixel.
	void ReadPixels(TArray<uint8>& OutRGBA) const;
	// Writes the last frame as a PNG, creating the directory; false with a message on failure.
	bool WritePNG(const FString& Path, FString& OutError) const;

	// Where the HUD writes the focused item's name and hint.
	FPixelRect GetFocusTextRect() const;
	// Mesh sections held on the GPU, and how many uploads happened since the renderer was made.
	int32 GetNumCachedSections() const;
	int64 GetNumSectionUploads() const;

	struct FImpl;

private:
	explicit FGameRenderer(std::unique_ptr<FImpl> InImpl);
	std::unique_ptr<FImpl> Impl;
};
