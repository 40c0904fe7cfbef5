// FContentLoader: finds designer assets (text files under Content/) by their object paths and loads them.
//
// Paths. "/Game/Dir/Asset.Object" (also written Class'/Game/Dir/Asset.Object', and "/Game/Dir/Asset" for
// "/Game/Dir/Asset.Asset") is the object Object inside the package "/Game/Dir/Asset", read from the file
// <ContentDir>/Dir/Asset.json (or Asset.png for a texture, a PNG image decoded to RGBA). Path parts are
// letters, digits, '_', '-' and spaces; "." and ".." are not parts.
//
// Asset files. One asset per file: a JSON object whose "Type" says what it holds.
//
//   { "Type": "Class",                    a class made by content: a data-driven subclass of a native or
//     "Name": "BP_ZarnGameMode_C",        content class, named by "Name" (default: the asset's name + "_C"),
//     "Parent": "/Script/Zarn_v005.ZarnGameMode",   a class path, native or content
//     "Defaults": {                       applied to the class default object by reflected property name:
//       "SimpleCraftDB": "/Game/Data/Recipes.Recipes",   a string is the property's text form (or the text
//       "Count": 3, "bOn": true,                         itself for FString and FName), numbers and bools
//       "Offset": { "X": 1, "Y": 2, "Z": 0 },            as such, an object sets a structure's members, an
//       "Held": [ "/Game/A.A", null ],                   array fills a list, null is None;
//       "Mesh.StaticMesh": "/Game/Meshes/Cube.Cube" } }  "SubObject.Property" sets a property of the class
//                                                        default object's default sub-object of that name.
//     Only properties a designer may edit on class defaults (EditAnywhere, EditDefaultsOnly) can be set.
//
//   { "Type": "DataTable",                a UDataTable named after the asset
//     "RowStruct": "/Script/Zarn_v005.SimpleCraftData",   a structure derived from FTableRowBase
//     "Rows": [ { "Name": "Axe", "Member": value, ... }, ... ] }   values as under "Defaults"; members not
//                                                                  named keep the structure's defaults.
//   { "Type": "Material", "TopColor": { "R": 1, "G": 0, "B": 0, "A": 1 }, "SideColor": "(R=0,G=0,B=1,A=1)" }
//     a UMaterial named after the asset; every other key is a UMaterial property.
//   { "Type": "StaticMesh" }              not supported yet: reported as such.
//
// Problems are logged as errors in LogContent, once each, as "<file>: <key>: <what was expected>" (keys like
// "Defaults.SimpleCraftDB", "Rows[2].Count"); a bad value is skipped and the rest of the asset still loads.
// Malformed JSON is reported as "<file>:<line>:<column>: malformed JSON: ..." and loads nothing. A table
// whose row structure can't be found or isn't a row structure, and a class whose parent isn't a class, are
// not created.
//
// Lifetime. Classes made by content, and the packages of assets, are permanent like native ones (rooted, never
// collected). Other assets are held by the loader until they are destroyed (MarkPendingKill); the next load of
// their path then reads the file again.
#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectGlobals.h"
#include "Misc/Paths.h"
#include <functional>
#include <vector>

class UPackage;

ENGINE_API DECLARE_LOG_CATEGORY_EXTERN(LogContent, Log, All);

// What a handler of a further asset type gets: the package to create its object in, the object's name (the
// asset's name), the file and its text.
struct FContentAssetSource
{
	UPackage* Package = nullptr;
	FName ObjectName;
	FString Filename;
	FString Text;
};

class ENGINE_API FContentLoader : public FGCObject
{
public:
	// Creates the loader (once) for ContentDir and installs it as the object system's loader: from then on
	// StaticLoadObject, LoadObject and LoadClass load content paths that aren't in memory yet. Called at
	// engine start-up; calling it again points the loader at another directory (tests use their own).
	static FContentLoader& Initialize(const FString& ContentDir = FPaths::ProjectContentDir());
	// Uninstalls and frees the loader; what it held may then be collected (classes stay).
	static void Shutdown();
	static FContentLoader* Get();

	const FString& GetContentDir() const { return ContentDir; }
	void SetContentDir(const FString& InContentDir);

	// "/Game/Dir/Asset.Object:Sub" -> "/Game/Dir/Asset", "Object", "Sub". False when the path isn't a
	// well-formed content path.
	static bool SplitAssetPath(const FString& ObjectPath, FString& OutPackageName, FString& OutObjectName, FString* OutSubObjectPath = nullptr);
	// "/Game/Dir/Asset" -> "<ContentDir>/Dir/Asset<Extension>".
	FString GetPackageFilename(const FString& PackageName, const TCHAR* Extension = TEXT(".json")) const;

	// Loads the asset a content path names (reading its file only if its package hasn't been read) and
	// returns the object it names, or null with the problem logged. What the installed hook calls.
	UObject* LoadAsset(const FString& ObjectPath);

	// Further asset types by their "Type" (the level loader's, for one): the handler creates the asset's object
	// in Source.Package, or returns null having reported why.
	using FAssetTypeHandler = std::function<UObject*(const FContentAssetSource& Source)>;
	static void RegisterAssetType(const FString& TypeName, FAssetTypeHandler Handler);

	void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
	FContentLoader() = default;
	UObject* LoadPackageFile(const FString& PackageName, const FString& AssetName);
	// A problem that stops a load: logged for a load asked for from outside, kept for the asset that asked for
	// it otherwise (that asset names the path in its own message and adds this one).
	void Fail(const FString& Message, bool bAskedByAnAsset);

	FString ContentDir;
	// Each package whose file was read, with the asset it gave (cleared when the asset is destroyed).
	TMap<FString, UObject*> LoadedPackages;
	std::vector<FString> LoadStack;
};
