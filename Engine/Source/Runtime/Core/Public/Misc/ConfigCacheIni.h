// INI configuration: FConfigFile (one parsed file) and FConfigCacheIni (GConfig, the files by name).
//
// File format: [Section] headers (any characters but a closing ']' at the end of the line, e.g.
// [/Script/EngineSettings.GameMapsSettings]); Key=Value; +Key=Value appends unless that exact value is
// there; .Key=Value appends always; -Key=Value removes the first exact match; !Key=... clears the key;
// plain Key=Value replaces the key's first value (or adds it). ';' and '#' start comment lines. Keys and
// section names are case-insensitive; values are exact. The value is everything after the first '=',
// trimmed; when the whole value is one "quoted string" the quotes go and \" and \\ are unescaped.
// Malformed lines are reported once each as "file:line: expected ..." warnings in LogConfig and skipped.
//
// GConfig files: GEngineIni ("Engine"), GGameIni ("Game"), GInputIni ("Input") are Config/Default<Name>.ini
// of FPaths::ProjectDir(). Any other filename given to the readers is loaded from that path on first use.
#pragma once

#include "HAL/Platform.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Templates/UniquePtr.h"

// A section: its key/value pairs in file order (a key may repeat).
class CORE_API FConfigSection
{
public:
	struct FEntry
	{
		FString Key;
		FString Value;
	};

	const FString* Find(const FString& Key) const;
	FString* Find(const FString& Key);
	void MultiFind(const FString& Key, TArray<FString>& OutValues) const;
	int32 Num() const { return Entries.Num(); }
	bool Contains(const FString& Key) const { return Find(Key) != nullptr; }
	// Sets the first value of Key (adding the key when missing).
	void Set(const FString& Key, const FString& Value);
	void Add(const FString& Key, const FString& Value) { Entries.Add(FEntry{ Key, Value }); }
	void AddUnique(const FString& Key, const FString& Value);
	int32 Remove(const FString& Key);
	bool RemoveSingle(const FString& Key, const FString& Value);
	const TArray<FEntry>& GetEntries() const { return Entries; }

private:
	TArray<FEntry> Entries;
};

class CORE_API FConfigFile
{
public:
	// Loads from disk; a missing or unreadable file gives an empty config and returns false.
	bool Read(const FString& Filename);
	// Parses text; FilenameForMessages names the source in warnings.
	void ProcessInputFileContents(const FString& Contents, const FString& FilenameForMessages);
	void Empty() { Sections.Empty(); }

	const FConfigSection* FindSection(const FString& Section) const;
	FConfigSection* FindSection(const FString& Section);
	FConfigSection& FindOrAddSection(const FString& Section);
	void GetSectionNames(TArray<FString>& OutNames) const;
	int32 NumSections() const { return Sections.Num(); }

	bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value) const;
	bool GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value) const;
	bool GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value) const;
	bool GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value) const;
	int32 GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& Value) const;
	void SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value);

	const FString& GetFilename() const { return Filename; }
	// Every malformed-line warning of the last Read/ProcessInputFileContents, as logged.
	const TArray<FString>& GetWarnings() const { return Warnings; }

private:
	struct FNamedSection
	{
		FString Name;
		FConfigSection Section;
	};

	TArray<FNamedSection> Sections;
	FString Filename;
	TArray<FString> Warnings;
};

class CORE_API FConfigCacheIni
{
public:
	// Creates GConfig if needed and (re)loads Engine, Game and Input from the project's Config dir.
	static void InitializeConfigSystem();
	// Destroys GConfig's files (the next use starts afresh).
	static void TearDown();
	// Normalises a file name: "Engine" etc. stay names, paths stay paths.
	static bool LoadGlobalIniFile(FString& OutFinalIniFilename, const TCHAR* BaseIniName);

	// The file, loading it from disk by path on first use; null for a name that is no known file.
	FConfigFile* Find(const FString& Filename);
	// Loads (or reloads) Filename from Path and keys it as Filename.
	FConfigFile& LoadFile(const FString& Filename, const FString& Path);
	FConfigFile& Add(const FString& Filename);
	void Remove(const FString& Filename);
	bool ContainsFile(const FString& Filename) const;
	void GetConfigFilenames(TArray<FString>& OutFilenames) const;

	bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename);
	bool GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename);
	bool GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename);
	bool GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename);
	// True for "True", "Yes", "On" (any case) and non-zero numbers.
	bool GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename);
	int32 GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutArray, const FString& Filename);
	bool GetSection(const TCHAR* Section, TArray<FString>& Result, const FString& Filename);
	bool DoesSectionExist(const TCHAR* Section, const FString& Filename);
	bool GetSectionNames(const FString& Filename, TArray<FString>& OutSectionNames);
	FString GetStr(const TCHAR* Section, const TCHAR* Key, const FString& Filename);
	int32 GetIntOrDefault(const TCHAR* Section, const TCHAR* Key, int32 DefaultValue, const FString& Filename);
	float GetFloatOrDefault(const TCHAR* Section, const TCHAR* Key, float DefaultValue, const FString& Filename);
	bool GetBoolOrDefault(const TCHAR* Section, const TCHAR* Key, bool DefaultValue, const FString& Filename);

	// In memory only (nothing is written back to disk).
	void SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename);
	void SetInt(const TCHAR* Section, const TCHAR* Key, int32 Value, const FString& Filename);
	void SetFloat(const TCHAR* Section, const TCHAR* Key, float Value, const FString& Filename);
	void SetBool(const TCHAR* Section, const TCHAR* Key, bool Value, const FString& Filename);
	void SetArray(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Value, const FString& Filename);
	void Flush(bool bRemoveFromCache, const FString& Filename = FString()) { (void)bRemoveFromCache; (void)Filename; }

private:
	struct FNamedFile
	{
		FString Name;
		TUniquePtr<FConfigFile> File;
	};
	TArray<FNamedFile> Files;
};

// Created on first use; `if (GConfig)` and `GConfig->GetString(...)` work as with a plain pointer.
struct CORE_API FConfigCacheIniPtr
{
	FConfigCacheIni* Get() const;
	FConfigCacheIni* operator->() const { return Get(); }
	FConfigCacheIni& operator*() const { return *Get(); }
	operator FConfigCacheIni*() const { return Get(); }
};

extern CORE_API FConfigCacheIniPtr GConfig;
extern CORE_API FString GEngineIni;
extern CORE_API FString GGameIni;
extern CORE_API FString GInputIni;
extern CORE_API FString GGameUserSettingsIni;
extern CORE_API FString GScalabilityIni;
extern CORE_API FString GHardwareIni;
extern CORE_API FString GEditorIni;
