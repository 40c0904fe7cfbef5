// Reading maps from content files and placing their actors.
#include "MapLoader.h"
#include "Engine/ContentLoader.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include <cfloat>
#include <initializer_list>

DEFINE_LOG_CATEGORY_STATIC(LogMap, Log, All);

namespace
{
	using ZarnContent::DescribeJson;
	using ZarnContent::FJson;
	using ZarnContent::JsonString;

	// Half the engine's world extent, in centimetres: an actor placed beyond it is outside the world, where the
	// game's arithmetic on positions (the chunk the player stands in, for one) is no longer defined.
	constexpr double HalfWorldMax = 1048576.0;
	// The longest name the engine gives an object.
	constexpr int32 MaxObjectNameLength = 1023;

	FString FromUtf8(const std::string& Text)
	{
		return FString::FromUtf8(Text.data(), int32(Text.size()));
	}

	// Not None (which means no name), and nothing that would make the name read as a path, a list or a quoted
	// value wherever it is written out.
	bool IsObjectName(const FString& Name)
	{
		if (Name.IsEmpty() || Name.Len() > MaxObjectNameLength || Name.Equals(TEXT("None"), ESearchCase::IgnoreCase))
		{
			return false;
		}
		for (const TCHAR C : Name)
		{
			if (C < 0x20 || C == 0x7f || FCString::Strchr(TEXT("\"' ,/.:|&!~@#(){}[]=;^%$`*?\\"), C))
			{
				return false;
			}
		}
		return true;
	}

	// One map file's problems, each as "<file>: <key>: <what was expected>"; the rest of the map still loads.
	struct FMapReader
	{
		FString File;

		void Report(const FString& Key, const FString& Message) const
		{
			if (Key.IsEmpty())
			{
				UE_LOG(LogMap, Error, TEXT("%s: %s"), *File, *Message);
			}
			else
			{
				UE_LOG(LogMap, Error, TEXT("%s: %s: %s"), *File, *Key, *Message);
			}
		}

		// A misspelt key is a value the designer would lose without a word.
		void ReportUnknownKeys(const FJson& Object, const FString& Prefix, std::initializer_list<const char*> Known) const
		{
			for (const auto& Item : Object.items())
			{
				bool bKnown = false;
				FString Expected;
				for (const char* Name : Known)
				{
					bKnown |= Item.key() == Name;
					Expected += Expected.IsEmpty() ? FString(Name) : FString(TEXT(", ")) + FString(Name);
				}
				if (!bKnown)
				{
					Report(Prefix + FromUtf8(Item.key()), FString::Printf(TEXT("unknown key (expected one of %s)"), *Expected));
				}
			}
		}

		// Names and paths end at a NUL wherever they are used as C strings: one inside is refused, not cut off.
		bool ReadString(const FJson& Value, const FString& Key, const TCHAR* What, FString& Out) const
		{
			if (!Value.is_string())
			{
				Report(Key, FString::Printf(TEXT("expected a string (%s), not %s"), What, DescribeJson(Value)));
				return false;
			}
			if (Value.get_ref<const std::string&>().find('\0') != std::string::npos)
			{
				Report(Key, TEXT("a name or path can't hold a NUL character"));
				return false;
			}
			Out = JsonString(Value);
			return true;
		}

		// Three numbers, each no farther from zero than Limit; false, with every bad one reported, otherwise (the
		// caller keeps its default then, not a mix of the file's numbers and its own).
		bool ReadVector(const FJson& Value, const FString& Key, const TCHAR* Form, double Limit, const TCHAR* Range, float Out[3]) const
		{
			if (!Value.is_array() || Value.size() != 3)
			{
				const FString Found = Value.is_array() ? FString::Printf(TEXT("a list of %llu values"), (unsigned long long)Value.size()) : FString(DescribeJson(Value));
				Report(Key, FString::Printf(TEXT("expected %s, not %s"), Form, *Found));
				return false;
			}
			bool bRead = true;
			for (int32 i = 0; i < 3; ++i)
			{
				const FJson& Number = Value[size_t(i)];
				const FString NumberKey = FString::Printf(TEXT("%s[%d]"), *Key, i);
				if (!Number.is_number())
				{
					Report(NumberKey, FString::Printf(TEXT("expected a number, not %s"), DescribeJson(Number)));
					bRead = false;
					continue;
				}
				const double Read = Number.get<double>();
				if (!(FMath::Abs(Read) <= Limit))
				{
					Report(NumberKey, FString::Printf(TEXT("%g is out of range (expected %s)"), Read, Range));
					bRead = false;
					continue;
				}
				Out[i] = float(Read);
			}
			return bRead;
		}
	};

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

	// What a designer may set on a placed actor: what the editor would let them edit on an instance. The rest
	// (the root component, the owner, what the actor keeps for itself) is the actor's own business.
	bool IsEditableOnInstance(const FProperty* Property)
	{
		return Property->HasAnyPropertyFlags(CPF_Edit) && !Property->HasAnyPropertyFlags(EPropertyFlags(CPF_EditConst | CPF_DisableEditOnInstance));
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
	TArray<uint8> Bytes;
	if (!FFileHelper::LoadFileToArray(Bytes, *Out.File))
	{
		UE_LOG(LogMap, Error, TEXT("Failed to load map '%s': %s does not exist"), *MapPath, *Out.File);
		return false;
	}
	FJson Root;
	TArray<FString> ParseProblems;
	const bool bParsed = ZarnContent::ParseContentJson(Out.File, Bytes, Root, ParseProblems);
	for (const FString& Problem : ParseProblems)
	{
		UE_LOG(LogMap, Error, TEXT("%s"), *Problem);
	}
	if (!bParsed)
	{
		return false;
	}
	const FMapReader Reader{Out.File};
	if (!Root.is_object())
	{
		Reader.Report(FString(), FString::Printf(TEXT("expected an object with \"Type\": \"World\" at the top, not %s"), DescribeJson(Root)));
		return false;
	}
	const auto TypeIt = Root.find("Type");
	if (TypeIt == Root.end())
	{
		Reader.Report(FString(), TEXT("missing key 'Type' (\"World\" for a map)"));
		return false;
	}
	if (*TypeIt != "World")
	{
		const FString Found = TypeIt->is_string() ? FString::Printf(TEXT("'%s'"), *JsonString(*TypeIt)) : FString(DescribeJson(*TypeIt));
		Reader.Report(TEXT("Type"), FString::Printf(TEXT("expected \"World\", not %s"), *Found));
		return false;
	}
	Reader.ReportUnknownKeys(Root, FString(), {"Type", "GameMode", "Actors"});
	const auto GameModeIt = Root.find("GameMode");
	if (GameModeIt != Root.end())
	{
		Reader.ReadString(*GameModeIt, TEXT("GameMode"), TEXT("the path of a game mode class"), Out.GameMode);
	}
	const auto ActorsIt = Root.find("Actors");
	if (ActorsIt == Root.end())
	{
		return true;
	}
	if (!ActorsIt->is_array())
	{
		Reader.Report(TEXT("Actors"), FString::Printf(TEXT("expected a list of placed actors, not %s"), DescribeJson(*ActorsIt)));
		return true;
	}
	// Each name given so far and the actor (in Out.Actors) that has it; names compare as the object system
	// compares them, without regard to case.
	TMap<FName, int32> NamedActors;
	for (size_t Index = 0; Index < ActorsIt->size(); ++Index)
	{
		const FJson& Entry = (*ActorsIt)[Index];
		const FString Key = FString::Printf(TEXT("Actors[%llu]"), (unsigned long long)Index);
		if (!Entry.is_object())
		{
			Reader.Report(Key, FString::Printf(TEXT("expected an object with the actor's \"Class\", not %s"), DescribeJson(Entry)));
			continue;
		}
		Reader.ReportUnknownKeys(Entry, Key + TEXT("."), {"Class", "Name", "Location", "Rotation", "Scale", "Properties"});
		const auto ClassIt = Entry.find("Class");
		if (ClassIt == Entry.end())
		{
			Reader.Report(Key, TEXT("missing key 'Class' (the path of the actor's class)"));
			continue;
		}
		FZarnPlacedActor Placed;
		Placed.Index = int32(Index);
		if (!Reader.ReadString(*ClassIt, Key + TEXT(".Class"), TEXT("the path of the actor's class"), Placed.ClassPath))
		{
			continue;
		}
		// A bad name costs the actor its name only: it is placed under one the level gives it.
		const auto NameIt = Entry.find("Name");
		FString Name;
		const FString NameKey = Key + TEXT(".Name");
		if (NameIt != Entry.end() && Reader.ReadString(*NameIt, NameKey, TEXT("the actor's name"), Name) && !Name.IsEmpty())
		{
			if (!IsObjectName(Name))
			{
				Reader.Report(NameKey, FString::Printf(TEXT("'%s' is no actor name (expected up to %d characters, not None, without spaces or any of "
					"\"',/.:|&!~@#(){}[]=;^%%$`*?\\)"), *Name.Left(64), MaxObjectNameLength));
			}
			else if (const int32* Earlier = NamedActors.Find(FName(*Name)))
			{
				const FZarnPlacedActor& Other = Out.Actors[*Earlier];
				Reader.Report(NameKey, FString::Printf(TEXT("Actors[%d] is already named '%s'; this one is placed under another name"), Other.Index, *Other.Name));
			}
			else
			{
				NamedActors.Add(FName(*Name), Out.Actors.Num());
				Placed.Name = Name;
			}
		}
		float V[3];
		const auto LocationIt = Entry.find("Location");
		if (LocationIt != Entry.end() &&
			Reader.ReadVector(*LocationIt, Key + TEXT(".Location"), TEXT("[X, Y, Z]"), HalfWorldMax, TEXT("-1048576 to 1048576, inside the world"), V))
		{
			Placed.Location = FVector(V[0], V[1], V[2]);
		}
		const auto RotationIt = Entry.find("Rotation");
		if (RotationIt != Entry.end() &&
			Reader.ReadVector(*RotationIt, Key + TEXT(".Rotation"), TEXT("[Pitch, Yaw, Roll]"), double(FLT_MAX), TEXT("degrees a float can hold"), V))
		{
			Placed.Rotation = FRotator(V[0], V[1], V[2]);
		}
		const auto ScaleIt = Entry.find("Scale");
		if (ScaleIt != Entry.end() && Reader.ReadVector(*ScaleIt, Key + TEXT(".Scale"), TEXT("[X, Y, Z]"), double(FLT_MAX), TEXT("a factor a float can hold"), V))
		{
			Placed.Scale = FVector(V[0], V[1], V[2]);
		}
		const auto PropertiesIt = Entry.find("Properties");
		if (PropertiesIt != Entry.end())
		{
			if (!PropertiesIt->is_object())
			{
				Reader.Report(Key + TEXT(".Properties"),
					FString::Printf(TEXT("expected an object of property values (\"Property\" or \"Component.Property\": value), not %s"), DescribeJson(*PropertiesIt)));
			}
			else
			{
				for (const auto& Item : PropertiesIt->items())
				{
					Placed.Properties.Add(TPair<FString, FJson>(FromUtf8(Item.key()), Item.value()));
				}
			}
		}
		Out.Actors.Add(std::move(Placed));
	}
	return true;
}

bool ApplyPlacedProperty(UObject* Object, const FString& Key, const FJson& Value, TArray<ZarnContent::FImportProblem>& OutProblems)
{
	UObject* Target = Object;
	FString PropertyName = Key;
	FString SubName;
	if (Key.Split(TEXT("."), &SubName, &PropertyName))
	{
		Target = StaticFindObjectFast(nullptr, Object, FName(*SubName));
		if (!Target)
		{
			OutProblems.Add({Key, FString::Printf(TEXT("%s has no sub-object named '%s'"), *Object->GetClass()->GetName(), *SubName)});
			return false;
		}
	}
	FProperty* Property = Target->GetClass()->FindPropertyByName(FName(*PropertyName));
	if (!Property)
	{
		OutProblems.Add({Key, FString::Printf(TEXT("%s has no property named '%s'"), *Target->GetClass()->GetName(), *PropertyName)});
		return false;
	}
	if (!IsEditableOnInstance(Property))
	{
		OutProblems.Add({Key, FString::Printf(TEXT("%s.%s can't be set on a placed actor: it isn't EditAnywhere or EditInstanceOnly"),
			*Target->GetClass()->GetName(), *PropertyName)});
		return false;
	}
	return ZarnContent::ImportJsonValue(Value, Property, Property->ContainerPtrToValuePtr(Target), Key, OutProblems);
}

void SpawnMapActors(UWorld* World, const FZarnMapDescription& Map)
{
	for (const FZarnPlacedActor& Placed : Map.Actors)
	{
		const FString Where = FString::Printf(TEXT("%s: Actors[%d]"), *Map.File, Placed.Index);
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
		if (!Params.Name.IsNone() && StaticFindObjectFast(nullptr, World->PersistentLevel, Params.Name))
		{
			UE_LOG(LogMap, Error, TEXT("%s.Name: the level already holds an object named '%s'; this actor is placed under another name"), *Where,
				*Placed.Name);
			Params.Name = FName();
		}
		const FTransform Transform(Placed.Rotation, Placed.Location, Placed.Scale);
		AActor* Actor = World->SpawnActor(Class, &Transform, Params);
		if (!Actor)
		{
			UE_LOG(LogMap, Error, TEXT("%s: the actor could not be spawned"), *Where);
			continue;
		}
		for (const TPair<FString, FJson>& Property : Placed.Properties)
		{
			TArray<ZarnContent::FImportProblem> Problems;
			ApplyPlacedProperty(Actor, Property.Key, Property.Value, Problems);
			for (const ZarnContent::FImportProblem& Problem : Problems)
			{
				UE_LOG(LogMap, Error, TEXT("%s.Properties.%s: %s"), *Where, *Problem.Key, *Problem.Message);
			}
		}
	}
}
