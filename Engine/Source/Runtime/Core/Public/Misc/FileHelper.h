// FFileHelper: whole-file reads and writes. Text is UTF-8 on disk; reading also understands UTF-16
// files with a byte-order mark and skips a UTF-8 BOM. Saving creates missing parent directories.
#pragma once

#include "HAL/Platform.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

struct CORE_API FFileHelper
{
	enum class EEncodingOptions
	{
		AutoDetect,
		ForceAnsi,
		ForceUnicode,
		ForceUTF8,            // with a BOM
		ForceUTF8WithoutBOM,
	};

	static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags = 0);
	static bool LoadFileToString(FString& Result, const TCHAR* Filename, uint32 Flags = 0);
	static bool LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename);
	// Decodes file bytes as LoadFileToString does.
	static void BufferToString(FString& Result, const uint8* Buffer, int32 Size);

	static bool SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename, uint32 WriteFlags = 0);
	// AutoDetect, ForceAnsi, ForceUnicode and ForceUTF8WithoutBOM all write UTF-8 without a BOM.
	static bool SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect, uint32 WriteFlags = 0);
	static bool SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename, EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect);
};

// The few file-manager calls the game needs, on std::filesystem.
class CORE_API IFileManager
{
public:
	static IFileManager& Get();
	bool FileExists(const TCHAR* Filename) const;
	bool DirectoryExists(const TCHAR* Directory) const;
	bool MakeDirectory(const TCHAR* Path, bool bTree = false);
	bool Delete(const TCHAR* Filename);
	bool DeleteDirectory(const TCHAR* Path, bool bRequireExists = false, bool bTree = false);
	bool Move(const TCHAR* Dest, const TCHAR* Src);
	int64 FileSize(const TCHAR* Filename) const;
	// Names (not paths) of the files matching "Dir/*.ext"-style wildcards.
	void FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool bFiles, bool bDirectories) const;
};
