// FPaths: the project's directories and path string helpers. Paths use '/' and directories end with '/'.
//
// ProjectDir(): FPaths::SetProjectDir override if set, else "-projectdir=" on the command line, else the
// build's ZARN_PROJECT_DIR (the repository root).
#pragma once

#include "HAL/Platform.h"
#include "Containers/UnrealString.h"

class CORE_API FPaths
{
public:
	static FString ProjectDir();
	// Empty restores the default.
	static void SetProjectDir(const FString& NewProjectDir);
	static FString ProjectConfigDir() { return ProjectDir() + TEXT("Config/"); }
	static FString ProjectContentDir() { return ProjectDir() + TEXT("Content/"); }
	static FString ProjectSavedDir() { return ProjectDir() + TEXT("Saved/"); }
	static FString ProjectLogDir() { return ProjectSavedDir() + TEXT("Logs/"); }
	static FString ProjectIntermediateDir() { return ProjectDir() + TEXT("Intermediate/"); }
	static FString ProjectPluginsDir() { return ProjectDir() + TEXT("Plugins/"); }
	static FString GeneratedConfigDir() { return ProjectSavedDir() + TEXT("Config/"); }
	static FString EngineDir() { return ProjectDir() + TEXT("Engine/"); }
	static FString EngineContentDir() { return EngineDir() + TEXT("Content/"); }
	static FString EngineConfigDir() { return EngineDir() + TEXT("Config/"); }
	static FString GetProjectFilePath();
	// The current working directory (with a trailing '/').
	static FString LaunchDir();
	static FString RootDir() { return ProjectDir(); }

	static bool FileExists(const FString& InPath);
	static bool DirectoryExists(const FString& InPath);
	static bool IsRelative(const FString& InPath);
	static bool IsDrive(const FString& InPath) { (void)InPath; return false; }

	// "dir/name.ext" -> "ext" (or ".ext")
	static FString GetExtension(const FString& InPath, bool bIncludeDot = false);
	// "dir/name.ext" -> "name.ext"
	static FString GetCleanFilename(const FString& InPath);
	// "dir/name.ext" -> "name" (or "dir/name" when !bRemovePath)
	static FString GetBaseFilename(const FString& InPath, bool bRemovePath = true);
	// "dir/name.ext" -> "dir"
	static FString GetPath(const FString& InPath);
	static FString GetPathLeaf(const FString& InPath);
	static FString ChangeExtension(const FString& InPath, const FString& InNewExtension);
	static FString SetExtension(const FString& InPath, const FString& InNewExtension);

	// Backslashes to slashes.
	static void NormalizeFilename(FString& InPath);
	// Slashes, and no trailing slash.
	static void NormalizeDirectoryName(FString& InPath);
	// Removes "." and "dir/.." pairs; false when ".." would climb above the start.
	static bool CollapseRelativeDirectories(FString& InPath);
	static void RemoveDuplicateSlashes(FString& InPath);
	// Normalised, collapsed, absolute.
	static void MakeStandardFilename(FString& InPath);
	static FString ConvertRelativePathToFull(const FString& InPath);
	static FString ConvertRelativePathToFull(const FString& BasePath, const FString& InPath);
	static bool MakePathRelativeTo(FString& InPath, const TCHAR* InRelativeTo);
	static bool IsSamePath(const FString& PathA, const FString& PathB);

	// Joins with single '/' separators; empty parts are skipped.
	template <typename... PathTypes>
	static FString Combine(const PathTypes&... InPaths)
	{
		const FString Parts[] = { FString(InPaths)... };
		return CombineInternal(Parts, (int32)sizeof...(PathTypes));
	}

private:
	static FString CombineInternal(const FString* Paths, int32 NumPaths);
};
