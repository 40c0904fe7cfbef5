// UTexture2D: a two-dimensional image asset.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Texture2D.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UTexture2D : public UObject
{
	GENERATED_BODY()
public:
	UTexture2D();

	// The largest width and height an imported image may have: more than any texture the game draws.
	static constexpr int32 MaxImageSize = 8192;

	// Decodes a PNG file's bytes into 8-bit RGBA pixels; false, with what was expected, when the bytes are no
	// PNG image it can read or the image is larger than MaxImageSize on a side.
	bool ImportImage(const TArray<uint8>& FileBytes, FString& OutError);

	int32 GetSizeX() const { return SizeX; }
	int32 GetSizeY() const { return SizeY; }
	// Rows from the top, four bytes (R, G, B, A) a pixel.
	const TArray<uint8>& GetPixels() const { return Pixels; }

private:
	int32 SizeX = 0;
	int32 SizeY = 0;
	TArray<uint8> Pixels;
};
