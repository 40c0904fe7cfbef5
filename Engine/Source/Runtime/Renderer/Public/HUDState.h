// What the heads-up display shows, read from a player controller through reflection as a designer's HUD would.
#pragma once

#include "CoreMinimal.h"

class APlayerController;
class UTexture2D;

struct RENDERER_API FHUDHand
{
	// One thumbnail per carried item, oldest first; null where an item has no picture.
	TArray<UTexture2D*> Thumbnails;
	float Volume = 0.f;
};

struct RENDERER_API FHUDState
{
	bool bHasFocus = false;
	FString FocusName;
	// Empty unless the focused item is a pick-up.
	FString FocusHint;
	TArray<FHUDHand> Hands;

	// Reads "CurrentInteractable" and "HandsInventory" by name and calls "GetNameText" and "GetPickUpText"
	// on the focused item; a controller without those properties gives an empty state.
	static FHUDState Gather(APlayerController* Controller);
};
