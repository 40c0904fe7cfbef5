// The module manager: registration table, load/unload, shutdown order.
#include "Modules/ModuleManager.h"
#include "CoreGlobals.h"

// Keeps two tables: initializers registered by module name, and the modules actually loaded, in
// load order. Loading looks for a live module first, then runs the registered initializer, takes
// ownership of the result and starts it, so registration has to come before the first load.
// Unloading removes the entry, shuts the module down and destroys it. Shutdown walks the loaded
// table backwards, so later modules go before the ones they were built on. Get creates the single
// manager on first use and never deletes it, which keeps it reachable from static constructors and
// destructors.
FModuleManager& FModuleManager::Get()
{
	static FModuleManager* Singleton = new FModuleManager();
	return *Singleton;
}

void FModuleManager::RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate)
{
	// Registering a name again replaces its initializer instead of adding a second entry. A module
	// already loaded under that name is unaffected.
	for (FRegistration& Registration : StaticallyLinked)
	{
		if (Registration.Name == InModuleName)
		{
			Registration.Initializer = InInitializerDelegate;
			return;
		}
	}
	StaticallyLinked.Add(FRegistration{ InModuleName, InInitializerDelegate });
}

bool FModuleManager::IsStaticallyLinked(const FName InModuleName) const
{
	return StaticallyLinked.ContainsByPredicate([&](const FRegistration& R) { return R.Name == InModuleName; });
}

void FModuleManager::GetStaticallyLinkedModuleNames(TArray<FName>& OutNames) const
{
	OutNames.Reset();
	for (const FRegistration& Registration : StaticallyLinked)
	{
		OutNames.Add(Registration.Name);
	}
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName)
{
	// A repeated load returns the running module without a second StartupModule. Two modules that
	// load each other also end here, and the inner call gets one whose start-up has not finished.
	if (IModuleInterface* Existing = GetModule(InModuleName))
	{
		return Existing;
	}
	const FRegistration* Registration = StaticallyLinked.FindByPredicate([&](const FRegistration& R) { return R.Name == InModuleName; });
	// Covers both a name that was never registered and one registered with an unbound initializer.
	if (!Registration || !Registration->Initializer)
	{
		UE_LOG(LogModuleManager, Warning, TEXT("No module named '%s' is linked into this executable"), *InModuleName.ToString());
		return nullptr;
	}
	IModuleInterface* Module = Registration->Initializer();
	if (!Module)
	{
		UE_LOG(LogModuleManager, Warning, TEXT("The initializer of module '%s' returned no module"), *InModuleName.ToString());
		return nullptr;
	}
	// Recorded before StartupModule, so a module that loads others during start-up still unloads after them.
	Modules.Add(FLoadedModule{ InModuleName, TUniquePtr<IModuleInterface>(Module) });
	// The raw pointer stays good if start-up loads more modules and the table reallocates, because
	// the table holds owning pointers and not the modules themselves.
	Module->StartupModule();
	return Module;
}

// For callers that cannot go on without the module: failure trips the check instead of returning
// null.
IModuleInterface& FModuleManager::LoadModuleChecked(const FName InModuleName)
{
	IModuleInterface* Module = LoadModule(InModuleName);
	checkf(Module != nullptr, TEXT("Module %s could not be loaded"), *InModuleName.ToString());
	return *Module;
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	return GetModule(InModuleName) != nullptr;
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName) const
{
	const FLoadedModule* Loaded = Modules.FindByPredicate([&](const FLoadedModule& M) { return M.Name == InModuleName; });
	return Loaded ? Loaded->Module.Get() : nullptr;
}

bool FModuleManager::UnloadModule(const FName InModuleName, bool bIsShutdown)
{
	(void)bIsShutdown;
	const int32 Index = Modules.IndexOfByPredicate([&](const FLoadedModule& M) { return M.Name == InModuleName; });
	if (Index == INDEX_NONE)
	{
		return false;
	}
	// Take it out of the table first: ShutdownModule may ask about other modules.
	TUniquePtr<IModuleInterface> Module = MoveTemp(Modules[Index].Module);
	// The array closes the gap in order, which the backward walk at shutdown relies on.
	Modules.RemoveAt(Index);
	// The local owner keeps the object alive through this call and destroys it on return, so
	// pointers obtained earlier from GetModule dangle afterwards.
	Module->ShutdownModule();
	return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	// Names are collected up front because unloading changes the table that would otherwise be
	// iterated.
	TArray<FName> ToUnload;
	for (int32 Index = Modules.Num() - 1; Index >= 0; --Index)
	{
		if (Modules[Index].Module->SupportsAutomaticShutdown())
		{
			ToUnload.Add(Modules[Index].Name);
		}
	}
	// Every module gets its pre-unload callback before the first one is shut down. The lookup is
	// repeated by name in case a callback has unloaded another module.
	for (const FName& Name : ToUnload)
	{
		if (IModuleInterface* Module = GetModule(Name))
		{
			Module->PreUnloadCallback();
		}
	}
	for (const FName& Name : ToUnload)
	{
		// A module that has gone in the meantime is simply not found, and the false result is
		// ignored.
		UnloadModule(Name, true);
	}
}

void FModuleManager::GetLoadedModuleNames(TArray<FName>& OutNames) const
{
	OutNames.Reset();
	for (const FLoadedModule& Loaded : Modules)
	{
		OutNames.Add(Loaded.Name);
	}
}
