// A game engine for one test: content from a directory, one local player, worlds with explicit frame steps.
#pragma once

#include <gtest/gtest.h>
#include "Engine/ContentLoader.h"
#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Misc/Paths.h"

class FGameTest : public ::testing::Test
{
protected:
	static constexpr float Frame = 1.f / 60.f;

	// The content the test plays with; the project's own unless a test says otherwise.
	virtual FString GetContentDir() const { return FPaths::ProjectContentDir(); }

	void SetUp() override
	{
		FContentLoader::Initialize(GetContentDir());
		Engine = NewObject<UGameEngine>();
		Engine->AddToRoot();
		Engine->Init();
	}
	void TearDown() override
	{
		Engine->Shutdown();
		Engine->RemoveFromRoot();
		FContentLoader::Initialize(FPaths::ProjectContentDir());
		CollectGarbage();
	}

	UWorld* CreateWorld()
	{
		World = UWorld::CreateWorld(Engine->GameInstance);
		return World;
	}
	// The local player logs in under a game mode of GameModeClass with these classes, and play starts.
	APlayerController* StartPlay(UClass* GameModeClass, UClass* ControllerClass, UClass* PawnClass)
	{
		AGameModeBase* GameMode = World->SetGameMode(GameModeClass);
		if (ControllerClass)
		{
			GameMode->PlayerControllerClass = ControllerClass;
		}
		GameMode->DefaultPawnClass = PawnClass;
		APlayerController* Controller = GameMode->Login(Engine->GameInstance->GetFirstGamePlayer());
		GameMode->PostLogin(Controller);
		World->BeginPlay();
		return Controller;
	}
	void Tick(int32 Frames = 1)
	{
		for (int32 i = 0; i < Frames; ++i)
		{
			World->Tick(Frame);
		}
	}

	UGameEngine* Engine = nullptr;
	UWorld* World = nullptr;
};
