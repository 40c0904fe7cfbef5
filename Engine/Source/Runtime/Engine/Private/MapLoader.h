// Maps as the content holds them: the placed actors of a level and the game mode it asks for.
#pragma once

#include "CoreMinimal.h"
#include "Content/ContentValueImport.h"

class UWorld;

struct FZarnPlacedActor
{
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

// Reads /Game/... map paths from Content/<path>.json; reports what is wrong with the file and its key.
bool LoadMapDescription(const FString& MapPath, FZarnMapDescription& Out);
// Places the map's actors in the world; refuses classes that can't be placed, with a message.
void SpawnMapActors(UWorld* World, const FZarnMapDescription& Map);
// Sets one property of an object (or of its sub-object, "Sub.Property"); false with what was wrong.
bool ApplyPlacedProperty(UObject* Object, const FString& Key, const ZarnContent::FJson& Value, FString& Error);
