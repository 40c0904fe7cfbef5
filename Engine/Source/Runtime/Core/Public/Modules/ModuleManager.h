// FModuleManager: the table of statically linked modules and the loaded module instances.
//
// Registration (during static initialisation, via IMPLEMENT_MODULE) only records a name and a factory;
// LoadModule creates the instance and calls StartupModule. UnloadModulesAtShutdown shuts modules down in
// reverse load order (PreUnloadCallback for all first, then ShutdownModule and delete, one by one).
#pragma once

#include "HAL/Platform.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Modules/ModuleInterface.h"
#include "Modules/Boilerplate/ModuleBoilerplate.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"
#include "UObject/NameTypes.h"
#include "Misc/App.h"

class CORE_API FModuleManager
{
public:
	typedef TFunction<IModuleInterface*()> FInitializeStaticallyLinkedModule;

	// Construct-on-first-use, never destroyed.
	static FModuleManager& Get();

	// Safe during static initialisation. A second registration of a name replaces the first.
	void RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate);
	bool IsStaticallyLinked(const FName InModuleName) const;
	// Registration order.
	void GetStaticallyLinkedModuleNames(TArray<FName>& OutNames) const;

	// Null when the name is not registered (or the factory returns null). Loading a loaded module returns it.
	IModuleInterface* LoadModule(const FName InModuleName);
	// Fails a check when the module cannot be loaded.
	IModuleInterface& LoadModuleChecked(const FName InModuleName);
	bool IsModuleLoaded(const FName InModuleName) const;
	IModuleInterface* GetModule(const FName InModuleName) const;
	// ShutdownModule, then delete. False when it was not loaded.
	bool UnloadModule(const FName InModuleName, bool bIsShutdown = false);
	void UnloadModulesAtShutdown();
	// Number of loaded modules.
	int32 GetModuleCount() const { return Modules.Num(); }
	// Loaded modules, in load order.
	void GetLoadedModuleNames(TArray<FName>& OutNames) const;

	template <typename TModuleInterface>
	static TModuleInterface& LoadModuleChecked(const FName ModuleName)
	{
		return static_cast<TModuleInterface&>(Get().LoadModuleChecked(ModuleName));
	}
	template <typename TModuleInterface>
	static TModuleInterface* LoadModulePtr(const FName ModuleName)
	{
		return static_cast<TModuleInterface*>(Get().LoadModule(ModuleName));
	}
	template <typename TModuleInterface>
	static TModuleInterface& GetModuleChecked(const FName ModuleName)
	{
		IModuleInterface* Module = Get().GetModule(ModuleName);
		checkf(Module != nullptr, TEXT("Module %s is not loaded"), *ModuleName.ToString());
		return static_cast<TModuleInterface&>(*Module);
	}
	template <typename TModuleInterface>
	static TModuleInterface* GetModulePtr(const FName ModuleName)
	{
		return static_cast<TModuleInterface*>(Get().GetModule(ModuleName));
	}

private:
	FModuleManager() = default;

	struct FRegistration
	{
		FName Name;
		FInitializeStaticallyLinkedModule Initializer;
	};
	struct FLoadedModule
	{
		FName Name;
		TUniquePtr<IModuleInterface> Module;
	};

	TArray<FRegistration> StaticallyLinked;
	TArray<FLoadedModule> Modules; // load order
};

class FDefaultModuleImpl : public IModuleInterface
{
};

class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override { return true; }
};

// Registers ModuleClass under a name at static-initialisation time; its factory returns `new ModuleClass`.
template <class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const TCHAR* InModuleName)
	{
		FModuleManager::Get().RegisterStaticallyLinkedModule(FName(InModuleName), &InitializeModule);
	}

	explicit FStaticallyLinkedModuleRegistrant(const ANSICHAR* InModuleName)
	{
		FModuleManager::Get().RegisterStaticallyLinkedModule(FName(InModuleName), &InitializeModule);
	}

	static IModuleInterface* InitializeModule() { return new ModuleClass(); }
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(TEXT(#ModuleName)); \
	extern "C" void IMPLEMENT_MODULE_##ModuleName() {}

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

// Where the engine is relative to the executable's directory; recorded only, nothing reads it.
#define IMPLEMENT_FOREIGN_ENGINE_DIR() const TCHAR* GForeignEngineDir = TEXT("../../..");

// The game's main module: names the project (GInternalProjectName), replaces operator new/delete with
// FMemory, and registers the module. Use once per executable.
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) \
	TCHAR GInternalProjectName[64] = TEXT(GameName); \
	IMPLEMENT_FOREIGN_ENGINE_DIR() \
	REPLACEMENT_OPERATOR_NEW_AND_DELETE \
	IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName)
