// Maps as the content holds them: the placed actors of a level and the game mode it asks for.
#pragma once

#include "CoreMinimal.h"
#include "Content/ContentValueImport.h"

class UWorld;

struct FZarnPlacedActor
{
	// Its place in the file's "Actors", for messages: entries that can't be read leave gaps.
	int32 Index = 0;
	FString ClassPath;
	FString Name;
	FVector Location = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	FVector Scale = FVector(1.f, 1.f, 1.f);
	// Property name (or "SubObject.Property") and the designer's value.
	TArray<TPair<FString, ZarnContent::FJson>> Properties;
};

struct FZarnMapDescription
{
	FString File;
	FString GameMode;
	TArray<FZarnPlacedActor> Actors;
};

// Reads /Game/... map paths from Content/<path>.json. False for a file that is no map (missing, malformed JSON, not
// "Type": "World"); otherwise true with what could be read, each problem reported with the file and its key
// ("Actors[2].Location[0]") and the bad field or entry left out.
bool LoadMapDescription(const FString& MapPath, FZarnMapDescription& Out);
// Places the map's actors in the world; refuses classes that can't be placed, with a message.
void SpawnMapActors(UWorld* World, const FZarnMapDescription& Map);
// Sets one property of a placed actor (or of its sub-object, "Sub.Property") that may be edited on an instance;
// false with what was wrong, each problem under Key or a key below it (Key + "[1]", Key + ".X").
bool ApplyPlacedProperty(UObject* Object, const FString& Key, const ZarnContent::FJson& Value, TArray<ZarnContent::FImportProblem>& OutProblems);
