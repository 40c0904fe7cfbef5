// The game engine: the game instance, loading a map with its placed actors, starting play and running frames.
#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "MapLoader.h"

// Owns the game instance and drives the world it points to. Init must run before LoadMap, which
// checks for the instance. LoadMap destroys the old world, reads the map, spawns its actors, picks
// a game mode, logs in the local players and then begins play. Tick and Shutdown reach the world
// through GetGameWorld and do nothing to it when there is none.
DEFINE_LOG_CATEGORY_STATIC(LogLoad, Log, All);

UGameEngine* GEngine = nullptr;

UGameEngine::UGameEngine() : GameInstance(nullptr) {}

void UGameEngine::Init()
{
	GameInstance = NewObject<UGameInstance>(this, TEXT("GameInstance"));
	GameInstance->CreateLocalPlayer();
}

UWorld* UGameEngine::GetGameWorld() const
{
	return GameInstance ? GameInstance->World : nullptr;
}

bool UGameEngine::LoadDefaultMap()
{
	FString Map;
	const TCHAR* Section = TEXT("/Script/EngineSettings.GameMapsSettings");
	if (!GConfig->GetString(Section, TEXT("GameDefaultMap"), Map, GEngineIni) || Map.IsEmpty())
	{
		UE_LOG(LogLoad, Error, TEXT("DefaultEngine.ini [%s] names no GameDefaultMap"), Section);
		return false;
	}
	FString GameMode;
	// The result is ignored because this setting is optional: an empty string lets LoadMap use the
	// map's own game mode.
	GConfig->GetString(Section, TEXT("GlobalDefaultGameMode"), GameMode, GEngineIni);
	return LoadMap(Map, GameMode);
}

bool UGameEngine::LoadMap(const FString& MapPath, const FString& GameModeOverride)
{
	check(GameInstance);
	if (UWorld* Old = GetGameWorld())
	{
		Old->DestroyWorld();
	}
	FZarnMapDescription Map;
	if (!LoadMapDescription(MapPath, Map))
	{
		return false;
	}
	UWorld* World = UWorld::CreateWorld(GameInstance, FName(*FPaths::GetBaseFilename(MapPath)));
	SpawnMapActors(World, Map);

	// The override wins over the map's GameMode. If both are empty, or the chosen path doesn't
	// load, AGameModeBase is used.
	FString GameModePath = GameModeOverride.IsEmpty() ? Map.GameMode : GameModeOverride;
	UClass* GameModeClass = AGameModeBase::StaticClass();
	if (!GameModePath.IsEmpty())
	{
		UClass* Found = StaticLoadClass(AGameModeBase::StaticClass(), nullptr, *GameModePath, true);
		if (Found)
		{
			GameModeClass = Found;
		}
		else
		{
			UE_LOG(LogLoad, Error, TEXT("The game mode '%s' is no game mode class; playing under %s"), *GameModePath, *GameModeClass->GetName());
		}
	}
	AGameModeBase* GameMode = World->SetGameMode(GameModeClass);
	if (!GameMode)
	{
		return false;
	}
	GameMode->InitGame(FPaths::GetBaseFilename(MapPath), FString());
	GameMode->InitGameState();
	// Log-in comes before BeginPlay, so controllers and pawns already exist when play starts. A
	// player whose log-in yields no controller is skipped and the map still runs.
	for (ULocalPlayer* Player : GameInstance->LocalPlayers)
	{
		if (APlayerController* Controller = GameMode->Login(Player))
		{
			GameMode->PostLogin(Controller);
		}
	}
	World->BeginPlay();
	UE_LOG(LogLoad, Display, TEXT("Playing %s under %s"), *MapPath, *GameModeClass->GetPathName());
	return true;
}

void UGameEngine::Tick(float DeltaSeconds)
{
	if (UWorld* World = GetGameWorld())
	{
		World->Tick(DeltaSeconds);
	}
}

void UGameEngine::Shutdown()
{
	if (UWorld* World = GetGameWorld())
	{
		World->DestroyWorld();
	}
	if (GameInstance)
	{
		GameInstance->MarkPendingKill();
		// Makes GetGameWorld return null from here on, so a later Tick or Shutdown has no effect.
		GameInstance = nullptr;
	}
}
