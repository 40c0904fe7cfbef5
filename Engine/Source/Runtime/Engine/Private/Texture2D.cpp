// Textures: image files decoded to RGBA pixels.
#include "Engine/Texture2D.h"
#include <stb_image.h>

UTexture2D::UTexture2D() = default;

bool UTexture2D::ImportImage(const TArray<uint8>& FileBytes, FString& OutError)
{
	SizeX = 0;
	SizeY = 0;
	Pixels.Empty();
	if (FileBytes.Num() == 0)
	{
		OutError = TEXT("the file is empty");
		return false;
	}
	int Width = 0;
	int Height = 0;
	int Channels = 0;
	stbi_uc* Decoded = stbi_load_from_memory(FileBytes.GetData(), FileBytes.Num(), &Width, &Height, &Channels, 4);
	if (!Decoded)
	{
		OutError = FString::Printf(TEXT("expected a PNG image (%s)"), *FString(stbi_failure_reason()));
		return false;
	}
	SizeX = Width;
	SizeY = Height;
	const int32 Count = Width * Height * 4;
	Pixels.SetNumUninitialized(Count);
	FMemory::Memcpy(Pixels.GetData(), Decoded, SIZE_T(Count));
	stbi_image_free(Decoded);
	return true;
}
