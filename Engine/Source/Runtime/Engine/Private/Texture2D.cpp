// Textures: image files decoded to RGBA pixels.
#include "Engine/Texture2D.h"
#include <stb_image.h>

namespace
{
	// The eight bytes every PNG file starts with.
	const uint8 PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

	// The chunk structure the decoder trusts: it allocates what a chunk's length claims before reading the
	// chunk, so a file of a hundred bytes claiming a gigabyte would be allocated a gigabyte. Every chunk up to
	// IEND must fit in the bytes that follow its header.
	bool CheckPngChunks(const TArray<uint8>& Bytes, FString& OutError)
	{
		const int64 Size = Bytes.Num();
		int64 Offset = sizeof(PngSignature);
		for (int32 Chunk = 0;; ++Chunk)
		{
			// Length, type, data, checksum.
			if (Size - Offset < 12)
			{
				OutError = FString::Printf(TEXT("expected a PNG image (the file ends at offset %lld, before an IEND chunk)"), Size);
				return false;
			}
			const uint8* Header = Bytes.GetData() + Offset;
			const uint32 Length = (uint32(Header[0]) << 24) | (uint32(Header[1]) << 16) | (uint32(Header[2]) << 8) | uint32(Header[3]);
			if (int64(Length) > Size - Offset - 12)
			{
				OutError = FString::Printf(TEXT("expected a PNG image (chunk %d at offset %lld claims %u bytes of data, but the file has %lld after it)"), Chunk,
					Offset, Length, Size - Offset - 12);
				return false;
			}
			Offset += 12 + int64(Length);
			if (FMemory::Memcmp(Header + 4, "IEND", 4) == 0)
			{
				return true;
			}
		}
	}
}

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
	// Only PNG reaches the decoder: textures are .png files, and the decoder's readers of other formats would
	// take any bytes that happen to look like one of their headers.
	if (FileBytes.Num() < int32(sizeof(PngSignature)) || FMemory::Memcmp(FileBytes.GetData(), PngSignature, sizeof(PngSignature)) != 0)
	{
		OutError = TEXT("expected a PNG image (the file doesn't start with the PNG signature)");
		return false;
	}
	if (!CheckPngChunks(FileBytes, OutError))
	{
		return false;
	}
	int Width = 0;
	int Height = 0;
	int Channels = 0;
	// The header alone first: a file of a few bytes can claim an image of gigabytes, which the decoder would
	// allocate before finding the pixels missing.
	if (!stbi_info_from_memory(FileBytes.GetData(), FileBytes.Num(), &Width, &Height, &Channels))
	{
		OutError = FString::Printf(TEXT("expected a PNG image (%s)"), *FString(stbi_failure_reason()));
		return false;
	}
	if (Width > MaxImageSize || Height > MaxImageSize)
	{
		OutError = FString::Printf(TEXT("expected a PNG image of at most %d x %d pixels, not %d x %d"), MaxImageSize, MaxImageSize, Width, Height);
		return false;
	}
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
