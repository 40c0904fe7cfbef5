// Module manager: static registration, load/start-up/shut-down order, and the primary game module macro
// (which also replaces global operator new/delete for this test executable).
#include "Modules/ModuleManager.h"
#include "Misc/App.h"
#include "Misc/OutputDeviceCapture.h"
#include "CoreTestPrinters.h"
#include <gtest/gtest.h>
#include <new>

namespace
{
	// Function-local, so the log is created on first use and does not depend on the order in which
	// static objects are initialised. The modules append to it and the load order test clears it
	// between phases.
	TArray<FString>& Events()
	{
		static TArray<FString> Log;
		return Log;
	}

	// The number makes each instantiation a separate class and tags its events, so one shared log
	// shows how the calls of several modules interleave.
	template <int N>
	class TRecordingModule : public IModuleInterface
	{
	public:
		void StartupModule() override { Events().Add(FString::Printf(TEXT("start %d"), N)); }
		void PreUnloadCallback() override { Events().Add(FString::Printf(TEXT("preunload %d"), N)); }
		void ShutdownModule() override { Events().Add(FString::Printf(TEXT("shutdown %d"), N)); }
		// Logging from the destructor shows when the manager really deletes a module, apart from
		// when it shuts it down.
		~TRecordingModule() override { Events().Add(FString::Printf(TEXT("delete %d"), N)); }
	};

	class FStickyModule : public TRecordingModule<3>
	{
	public:
		// Opts out of the bulk unload at shutdown, so this module has to be unloaded by name.
		bool SupportsAutomaticShutdown() override { return false; }
	};

	// An alignment of 64 is above the usual default of operator new, so allocating this type goes
	// through the aligned overloads.
	struct alignas(64) FOverAligned
	{
		float Data[16];
	};
}

// Each macro ties a class to the name by which the tests load it; renaming one here means changing
// the strings below.
IMPLEMENT_MODULE(TRecordingModule<1>, ModuleTestFirst)
IMPLEMENT_MODULE(TRecordingModule<2>, ModuleTestSecond)
IMPLEMENT_GAME_MODULE(FStickyModule, ModuleTestSticky)
IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, ModuleTestGame, "CoreTestGame")

TEST(ModuleManager, StaticRegistrantsAreListed)
{
	TArray<FName> Names;
	FModuleManager::Get().GetStaticallyLinkedModuleNames(Names);
	for (const TCHAR* Name : { TEXT("ModuleTestFirst"), TEXT("ModuleTestSecond"), TEXT("ModuleTestSticky"), TEXT("ModuleTestGame") })
	{
		SCOPED_TRACE(Name);
		EXPECT_TRUE(Names.Contains(FName(Name)));
		EXPECT_TRUE(FModuleManager::Get().IsStaticallyLinked(FName(Name)));
	}
}

TEST(ModuleManager, LoadsStartsAndShutsDownInReverseOrder)
{
	FModuleManager& Manager = FModuleManager::Get();
	Events().Reset();
	IModuleInterface* First = Manager.LoadModule(TEXT("ModuleTestFirst"));
	ASSERT_NE(First, nullptr);
	// The lookup ignores case and must not start the module again, which is why "start 1" appears
	// just once in the log below.
	EXPECT_EQ(Manager.LoadModule(TEXT("moduletestfirst")), First) << "loading a loaded module returns it";
	EXPECT_TRUE(Manager.IsModuleLoaded(TEXT("ModuleTestFirst")));
	EXPECT_EQ(Manager.GetModule(TEXT("ModuleTestFirst")), First);
	Manager.LoadModuleChecked(TEXT("ModuleTestSecond"));
	FModuleManager::LoadModuleChecked<FStickyModule>(TEXT("ModuleTestSticky"));
	EXPECT_EQ(Events(), (TArray<FString>{ TEXT("start 1"), TEXT("start 2"), TEXT("start 3") }));

	Events().Reset();
	Manager.UnloadModulesAtShutdown();
	// Two passes in reverse load order: first PreUnloadCallback on both modules, then shutdown and
	// delete for one module before the next. Module 1 is therefore still alive while module 2
	// shuts down. Nothing is logged for module 3, not even a preunload.
	EXPECT_EQ(Events(), (TArray<FString>{ TEXT("preunload 2"), TEXT("preunload 1"), TEXT("shutdown 2"), TEXT("delete 2"), TEXT("shutdown 1"), TEXT("delete 1") }));
	EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("ModuleTestFirst")));
	EXPECT_TRUE(Manager.IsModuleLoaded(TEXT("ModuleTestSticky"))) << "modules without automatic shutdown stay";

	Events().Reset();
	EXPECT_TRUE(Manager.UnloadModule(TEXT("ModuleTestSticky")));
	// Unloading by name goes straight to shutdown and delete, with no preunload call.
	EXPECT_EQ(Events(), (TArray<FString>{ TEXT("shutdown 3"), TEXT("delete 3") }));
	EXPECT_FALSE(Manager.UnloadModule(TEXT("ModuleTestSticky")));
}

TEST(ModuleManager, UnknownModuleIsNullAndLogged)
{
	FLogCapture Capture(true);
	EXPECT_EQ(FModuleManager::Get().LoadModule(TEXT("ModuleTestDoesNotExist")), nullptr);
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("ModuleTestDoesNotExist")));
	EXPECT_TRUE(Capture.Contains(TEXT("ModuleTestDoesNotExist")));
	// The checked variant ends the process, so gtest runs it in a child process and matches the
	// text against its error output.
	EXPECT_DEATH(FModuleManager::Get().LoadModuleChecked(TEXT("ModuleTestDoesNotExist")), "could not be loaded");
}

TEST(ModuleInterface, Defaults)
{
	// Created directly, without the manager, because the defaults can be queried before any
	// start-up call.
	FDefaultModuleImpl Plain;
	FDefaultGameModuleImpl Game;
	EXPECT_FALSE(Plain.IsGameModule());
	EXPECT_TRUE(Game.IsGameModule());
	EXPECT_TRUE(Game.SupportsDynamicReloading());
	EXPECT_TRUE(Game.SupportsAutomaticShutdown());
	IModuleInterface* Loaded = FModuleManager::Get().LoadModule(TEXT("ModuleTestGame"));
	ASSERT_NE(Loaded, nullptr);
	EXPECT_TRUE(Loaded->IsGameModule());
	// Unloaded again so that no other test finds this module already running.
	FModuleManager::Get().UnloadModule(TEXT("ModuleTestGame"));
}

TEST(PrimaryGameModule, NamesTheProjectAndReplacesOperatorNew)
{
	// Both strings come from the last argument of the primary game module macro, not from the
	// module's name.
	EXPECT_STREQ(GInternalProjectName, TEXT("CoreTestGame"));
	EXPECT_STREQ(FApp::GetProjectName(), TEXT("CoreTestGame"));
	EXPECT_NE(GForeignEngineDir, nullptr);

	FOverAligned* Aligned = new FOverAligned();
	EXPECT_EQ(reinterpret_cast<UPTRINT>(Aligned) % 64, 0u);
	// Asking FMemory for the size shows that plain new reached FMemory, since it has to know the
	// block.
	EXPECT_GE(FMemory::GetAllocSize(Aligned), sizeof(FOverAligned)) << "allocated through FMemory";
	delete Aligned;
	// The array and nothrow forms are separate operators, so each is allocated and released once
	// with its matching delete.
	FOverAligned* AlignedArray = new FOverAligned[3];
	EXPECT_EQ(reinterpret_cast<UPTRINT>(AlignedArray) % 64, 0u);
	delete[] AlignedArray;
	int* NoThrow = new (std::nothrow) int(5);
	ASSERT_NE(NoThrow, nullptr);
	EXPECT_EQ(*NoThrow, 5);
	delete NoThrow;
}

TEST(Memory, MallocReallocAlignment)
{
	// 0 asks for the default alignment. It is kept out of the modulo checks below, because a
	// remainder by zero is undefined.
	for (uint32 Alignment : { 0u, 8u, 16u, 32u, 128u, 4096u })
	{
		SCOPED_TRACE(Alignment);
		uint8* P = static_cast<uint8*>(FMemory::Malloc(100, Alignment));
		ASSERT_NE(P, nullptr);
		if (Alignment)
		{
			EXPECT_EQ(reinterpret_cast<UPTRINT>(P) % Alignment, 0u);
		}
		for (int32 I = 0; I < 100; ++I)
		{
			P[I] = (uint8)I;
		}
		// Growing from 100 to 5000 bytes may move the block, so P is reassigned. The first 100
		// bytes and the alignment must both survive.
		P = static_cast<uint8*>(FMemory::Realloc(P, 5000, Alignment));
		if (Alignment)
		{
			EXPECT_EQ(reinterpret_cast<UPTRINT>(P) % Alignment, 0u);
		}
		for (int32 I = 0; I < 100; ++I)
		{
			ASSERT_EQ(P[I], (uint8)I);
		}
		FMemory::Free(P);
	}
	// A zero-sized request still returns a real pointer that has to be freed, and freeing null
	// must do nothing.
	void* Zero = FMemory::Malloc(0);
	EXPECT_NE(Zero, nullptr);
	FMemory::Free(Zero);
	FMemory::Free(nullptr);
}
