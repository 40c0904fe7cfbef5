// Fuzz target: a texture's image import (UTexture2D::ImportImage) on arbitrary file bytes.
//
// Input: the bytes of a texture file as Content/ holds them (Name.png).
#include "FuzzSupport.h"
#include "Engine/Texture2D.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	UTexture2D* Texture = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
	ZarnFuzz::SilenceLogEcho();
	ProcessNewlyLoadedUObjects();
	Texture = NewObject<UTexture2D>(GetTransientPackage(), TEXT("FuzzTexture"));
	Texture->AddToRoot();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	if (Size > (1u << 20))
	{
		return 0;
	}
	TArray<uint8> Bytes;
	Bytes.Append(Data, int32(Size));
	FString Error;
	const bool bImported = Texture->ImportImage(Bytes, Error);
	if (bImported)
	{
		ZARN_FUZZ_CHECK(Texture->GetSizeX() > 0 && Texture->GetSizeY() > 0, "an imported image of %d x %d", Texture->GetSizeX(), Texture->GetSizeY());
		ZARN_FUZZ_CHECK(int64_t(Texture->GetPixels().Num()) == int64_t(Texture->GetSizeX()) * Texture->GetSizeY() * 4, "%d bytes of pixels for %d x %d",
			Texture->GetPixels().Num(), Texture->GetSizeX(), Texture->GetSizeY());
	}
	else
	{
		// Refused: no pixels left over from an earlier image, and a reason (the loader adds the file name).
		ZARN_FUZZ_CHECK(Texture->GetSizeX() == 0 && Texture->GetSizeY() == 0 && Texture->GetPixels().Num() == 0, "a refused image left %d x %d pixels",
			Texture->GetSizeX(), Texture->GetSizeY());
		ZARN_FUZZ_CHECK(Error.StartsWith(TEXT("expected "), ESearchCase::CaseSensitive) || Error == TEXT("the file is empty"), "a refusal that says nothing of what was expected: %s",
			Error.ToUtf8().c_str());
	}
	return 0;
}
