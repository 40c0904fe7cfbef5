// Reading maps from content files and placing their actors.
#include "MapLoader.h"
#include "Engine/ContentLoader.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogMap, Log, All);

namespace
{
	using ZarnContent::FJson;
	using ZarnContent::JsonString;

	bool ReadVector(const FJson& Value, float Out[3])
	{
		if (!Value.is_array() || Value.size() != 3)
		{
			return false;
		}
		for (int32 i = 0; i < 3; ++i)
		{
			if (!Value[i].is_number())
			{
				return false;
			}
			Out[i] = Value[i].get<float>();
		}
		return true;
	}

	FString MapFile(const FString& MapPath)
	{
		FString Path = NormalizeObjectPath(MapPath);
		const int32 Dot = Path.Find(TEXT("."));
		if (Dot != INDEX_NONE)
		{
			Path = Path.Left(Dot);
		}
		if (!Path.StartsWith(TEXT("/Game/")))
		{
			return FString();
		}
		// Maps live where the content loader reads the rest of the content from.
		FContentLoader* Loader = FContentLoader::Get();
		return Loader ? Loader->GetPackageFilename(Path) : FPaths::ProjectContentDir() + Path.Mid(6) + TEXT(".json");
	}
}

bool LoadMapDescription(const FString& MapPath, FZarnMapDescription& Out)
{
	Out = FZarnMapDescription();
	Out.File = MapFile(MapPath);
	if (Out.File.IsEmpty())
	{
		UE_LOG(LogMap, Error, TEXT("Failed to load map '%s': expected a path under /Game/"), *MapPath);
		return false;
	}
	FString Text;
	if (!FFileHelper::LoadFileToString(Text, *Out.File))
	{
		UE_LOG(LogMap, Error, TEXT("Failed to load map '%s': %s does not exist"), *MapPath, *Out.File);
		return false;
	}
	const std::string Utf8 = Text.ToUtf8();
	FJson Root = FJson::parse(Utf8, nullptr, false);
	if (Root.is_discarded() || !Root.is_object())
	{
		UE_LOG(LogMap, Error, TEXT("%s: expected a JSON object describing a map"), *Out.File);
		return false;
	}
	if (!Root.contains("Type") || Root["Type"] != "World")
	{
		UE_LOG(LogMap, Error, TEXT("%s: Type: expected \"World\""), *Out.File);
		return false;
	}
	if (Root.contains("GameMode"))
	{
		Out.GameMode = JsonString(Root["GameMode"]);
	}
	if (!Root.contains("Actors"))
	{
		return true;
	}
	if (!Root["Actors"].is_array())
	{
		UE_LOG(LogMap, Error, TEXT("%s: Actors: expected an array of placed actors"), *Out.File);
		return true;
	}
	int32 Index = 0;
	for (const FJson& Entry : Root["Actors"])
	{
		const FString Where = FString::Printf(TEXT("%s: Actors[%d]"), *Out.File, Index++);
		if (!Entry.is_object() || !Entry.contains("Class") || !Entry["Class"].is_string())
		{
			UE_LOG(LogMap, Error, TEXT("%s: expected an object with a \"Class\" path"), *Where);
			continue;
		}
		FZarnPlacedActor Placed;
		Placed.ClassPath = JsonString(Entry["Class"]);
		if (Entry.contains("Name"))
		{
			Placed.Name = JsonString(Entry["Name"]);
		}
		float V[3];
		if (Entry.contains("Location"))
		{
			if (ReadVector(Entry["Location"], V))
			{
				Placed.Location = FVector(V[0], V[1], V[2]);
			}
			else
			{
				UE_LOG(LogMap, Error, TEXT("%s.Location: expected [X, Y, Z]"), *Where);
			}
		}
		if (Entry.contains("Rotation"))
		{
			if (ReadVector(Entry["Rotation"], V))
			{
				Placed.Rotation = FRotator(V[0], V[1], V[2]);
			}
			else
			{
				UE_LOG(LogMap, Error, TEXT("%s.Rotation: expected [Pitch, Yaw, Roll]"), *Where);
			}
		}
		if (Entry.contains("Scale"))
		{
			if (ReadVector(Entry["Scale"], V))
			{
				Placed.Scale = FVector(V[0], V[1], V[2]);
			}
			else
			{
				UE_LOG(LogMap, Error, TEXT("%s.Scale: expected [X, Y, Z]"), *Where);
			}
		}
		if (Entry.contains("Properties") && Entry["Properties"].is_object())
		{
			for (auto It = Entry["Properties"].begin(); It != Entry["Properties"].end(); ++It)
			{
				Placed.Properties.Add(TPair<FString, FJson>(FString::FromUtf8(It.key().c_str(), int32(It.key().size())), It.value()));
			}
		}
		Out.Actors.Add(std::move(Placed));
	}
	return true;
}

bool ApplyPlacedProperty(UObject* Object, const FString& Key, const FJson& Value, FString& Error)
{
	UObject* Target = Object;
	FString PropertyName = Key;
	FString SubName;
	if (Key.Split(TEXT("."), &SubName, &PropertyName))
	{
		Target = StaticFindObjectFast(nullptr, Object, FName(*SubName));
		if (!Target)
		{
			Error = FString::Printf(TEXT("%s has no sub-object named '%s'"), *Object->GetClass()->GetName(), *SubName);
			return false;
		}
	}
	FProperty* Property = Target->GetClass()->FindPropertyByName(FName(*PropertyName));
	if (!Property)
	{
		Error = FString::Printf(TEXT("%s has no property named '%s'"), *Target->GetClass()->GetName(), *PropertyName);
		return false;
	}
	TArray<ZarnContent::FImportProblem> Problems;
	if (ZarnContent::ImportJsonValue(Value, Property, Property->ContainerPtrToValuePtr(Target), FString(), Problems))
	{
		return true;
	}
	for (const ZarnContent::FImportProblem& Problem : Problems)
	{
		Error += Problem.Key.IsEmpty() ? Problem.Message : FString::Printf(TEXT("%s: %s"), *Problem.Key, *Problem.Message);
	}
	return false;
}

void SpawnMapActors(UWorld* World, const FZarnMapDescription& Map)
{
	for (int32 Index = 0; Index < Map.Actors.Num(); ++Index)
	{
		const FZarnPlacedActor& Placed = Map.Actors[Index];
		const FString Where = FString::Printf(TEXT("%s: Actors[%d]"), *Map.File, Index);
		UClass* Class = StaticLoadClass(AActor::StaticClass(), nullptr, *Placed.ClassPath, true);
		if (!Class)
		{
			UE_LOG(LogMap, Error, TEXT("%s.Class: '%s' is no actor class"), *Where, *Placed.ClassPath);
			continue;
		}
		if (Class->HasAnyClassFlags(CLASS_NotPlaceable | CLASS_Abstract))
		{
			UE_LOG(LogMap, Error, TEXT("%s: %s can't be placed in a level"), *Where, *Class->GetName());
			continue;
		}
		FActorSpawnParameters Params;
		Params.Name = Placed.Name.IsEmpty() ? FName() : FName(*Placed.Name);
		const FTransform Transform(Placed.Rotation, Placed.Location, Placed.Scale);
		AActor* Actor = World->SpawnActor(Class, &Transform, Params);
		if (!Actor)
		{
			UE_LOG(LogMap, Error, TEXT("%s: the actor could not be spawned"), *Where);
			continue;
		}
		for (const TPair<FString, FJson>& Property : Placed.Properties)
		{
			FString Error;
			if (!ApplyPlacedProperty(Actor, Property.Key, Property.Value, Error))
			{
				UE_LOG(LogMap, Error, TEXT("%s.Properties.%s: %s"), *Where, *Property.Key, *Error);
			}
		}
	}
}
