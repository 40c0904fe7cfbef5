// The game module's entry into the engine: its registration, its project name and its call-backs.
#include <gtest/gtest.h>
#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/Package.h"

// Loads the game module through the module manager and checks its identity, then unloads and
// reloads it and compares the number of live objects. Both tests end with the module loaded.
TEST(GameModule, IsTheStaticallyLinkedPrimaryGameModule)
{
	EXPECT_STREQ(GInternalProjectName, TEXT("Zarn_v005"));
	FModuleManager& Modules = FModuleManager::Get();
	IModuleInterface* Module = Modules.LoadModule(TEXT("Zarn_v005"));
	ASSERT_NE(Module, nullptr);
	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	EXPECT_EQ(Modules.LoadModule(TEXT("Zarn_v005")), Module) << "loading a loaded module returns it";
}

TEST(GameModule, LoadingAndUnloadingChangesNoState)
{
	FModuleManager& Modules = FModuleManager::Get();
	Modules.LoadModule(TEXT("Zarn_v005"));
	// Clears garbage left by earlier work, so that the count holds live objects only. Both counts
	// are taken right after a collection and with the module loaded, which makes them comparable.
	CollectGarbage();
	const int32 ObjectsBefore = GetNumLiveObjects();
	Modules.UnloadModule(TEXT("Zarn_v005"));
	EXPECT_FALSE(Modules.IsModuleLoaded(TEXT("Zarn_v005")));
	IModuleInterface* Again = Modules.LoadModule(TEXT("Zarn_v005"));
	ASSERT_NE(Again, nullptr);
	CollectGarbage();
	EXPECT_EQ(GetNumLiveObjects(), ObjectsBefore);
}
