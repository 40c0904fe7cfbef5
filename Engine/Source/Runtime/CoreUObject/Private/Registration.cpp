// Registration of compiled-in classes, structures and packages: the records static initialisation leaves
// behind, and their processing at engine start-up.
#include "UObject/GeneratedCppIncludes.h"
#include "UObjectHash.h"
#include <vector>

namespace
{
	// What static initialisation records for one class. StaticClass creates the bare class and
	// Construct builds its reflection; they are kept apart so that ProcessNewlyLoadedUObjects can
	// run the first for a whole batch before the second for any of it.
	struct FPendingClass
	{
		UClass* (*Construct)();
		UClass* (*StaticClass)();
		const TCHAR* PackageName;
		const TCHAR* NativeName;
	};
	struct FPendingStruct
	{
		UScriptStruct* (*StaticStruct)();
		const TCHAR* PackageName;
		const TCHAR* Name;
	};
	// A function-local static is created on first use. The FCompiledInDefer constructors run
	// during static initialisation, whose order across source files is not fixed, so a plain
	// global could still be unconstructed when they add to it.
	std::vector<FPendingClass>& PendingClasses()
	{
		static std::vector<FPendingClass> List;
		return List;
	}
	std::vector<FPendingStruct>& PendingStructs()
	{
		static std::vector<FPendingStruct> List;
		return List;
	}
	TArray<UClass*>& RegisteredClasses()
	{
		static TArray<UClass*> List;
		return List;
	}
	TArray<UScriptStruct*>& RegisteredStructs()
	{
		static TArray<UScriptStruct*> List;
		return List;
	}
}

namespace ZarnReflection
{
	UPackage* ConstructPackage(const TCHAR* PackageName, EPackageFlags Flags)
	{
		UPackage* Package = CreatePackage(nullptr, PackageName);
		Package->SetPackageFlags(Flags);
		return Package;
	}

	void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass, void (*RegisterNativeFunc)(), uint32 Size,
		uint32 Alignment, EClassFlags Flags, EClassCastFlags CastFlags, const TCHAR* ConfigName, ClassConstructorType InternalConstructor,
		ClassAddReferencedObjectsType AddReferencedObjects, StaticClassFunctionType SuperClassFn, StaticClassFunctionType WithinClassFn)
	{
		UPackage* Package = ConstructPackage(PackageName, PKG_CompiledIn);
		// The class is published before its base is asked for, so a base that refers back finds it.
		ReturnClass = new UClass(FName(Name), Package, Size, Alignment, Flags, CastFlags, ConfigName, InternalConstructor, AddReferencedObjects);
		UClass* Super = SuperClassFn ? SuperClassFn() : nullptr;
		// The root class names itself as its base and gets back the pointer published above.
		// Dropping it keeps the chain of bases from looping.
		if (Super == ReturnClass)
		{
			Super = nullptr;
		}
		ReturnClass->SetSuperStruct(Super);
		UClass* Within = WithinClassFn ? WithinClassFn() : UObject::StaticClass();
		if (Super)
		{
			ReturnClass->ClassFlags = EClassFlags(ReturnClass->ClassFlags | (Super->ClassFlags & CLASS_Inherit));
			// A class without a configuration name of its own uses the file of its base.
			if (!ConfigName)
			{
				ReturnClass->ClassConfigName = Super->ClassConfigName;
			}
			// A base's narrower requirement on its outer holds for the derived class too.
			if (Within == UObject::StaticClass() && Super->ClassWithin)
			{
				Within = Super->ClassWithin;
			}
		}
		ReturnClass->ClassWithin = Within;
		// Link what the base has, so the class is usable before its own reflection is built.
		ReturnClass->StaticLink();
		// The callback takes no arguments, so it has to find the class through the pointer
		// published above. The native functions must be in place before ConstructFunction looks
		// them up.
		if (RegisterNativeFunc)
		{
			RegisterNativeFunc();
		}
	}

	bool IsConstructed(UClass* Class)
	{
		return Class->HasAnyClassFlags(CLASS_Constructed);
	}

	void AddFunction(UClass* Class, UFunction* Function)
	{
		Class->AddFunctionToFunctionMap(Function);
	}

	void FinishClass(UClass* Class, const TCHAR* ConfigName)
	{
		if (ConfigName)
		{
			Class->ClassConfigName = FName(ConfigName);
		}
		// Links again, now with the class's own members. The flag is set last, so IsConstructed
		// does not report a class that is still unlinked.
		Class->StaticLink();
		Class->ClassFlags = EClassFlags(Class->ClassFlags | CLASS_Constructed);
	}

	UScriptStruct* ConstructScriptStruct(UPackage* Package, UScriptStruct* Super, const TCHAR* Name, int32 Size, int32 Alignment,
		void (*BuildMembers)(UScriptStruct*))
	{
		UScriptStruct* Struct = new UScriptStruct(Package, FName(Name), Super, Size, Alignment, STRUCT_Native);
		// Members must be added before StaticLink, which links the members present at that point.
		if (BuildMembers)
		{
			BuildMembers(Struct);
		}
		Struct->StaticLink();
		return Struct;
	}

	UFunction* ConstructFunction(UClass* Outer, const TCHAR* Name, EFunctionFlags Flags, int32 ParmsSize, int32 Alignment)
	{
		UFunction* Function = new UFunction(Outer, FName(Name), Flags, ParmsSize, Alignment);
		// Finds the native code by name, so the class's functions must be registered first. A
		// function without FUNC_Native may have a null Func; a native one stops at the check.
		Function->Func = Outer->FindNativeFunction(Function->GetFName());
		checkf(Function->Func || !(Flags & FUNC_Native), TEXT("The native function %s.%s was not registered"), *Outer->GetName(), Name);
		return Function;
	}

	void FinishFunction(UFunction* Function)
	{
		Function->StaticLink();
	}

	FCompiledInDefer::FCompiledInDefer(UClass* (*InConstruct)(), UClass* (*InStaticClass)(), const TCHAR* PackageName, const TCHAR* NativeName)
	{
		PendingClasses().push_back({InConstruct, InStaticClass, PackageName, NativeName});
	}

	FCompiledInDeferStruct::FCompiledInDeferStruct(UScriptStruct* (*InStaticStruct)(), const TCHAR* PackageName, const TCHAR* Name)
	{
		PendingStructs().push_back({InStaticStruct, PackageName, Name});
	}
}

void FNativeFunctionRegistrar::RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 NumFunctions)
{
	for (int32 i = 0; i < NumFunctions; ++i)
	{
		Class->AddNativeFunction(*FString(InArray[i].NameUTF8), InArray[i].Pointer);
	}
}

// Turns the pending records into structs, classes and default objects, repeating until both lists
// are empty, because any of these steps may queue further records.
void ProcessNewlyLoadedUObjects()
{
	UClass::GetIntrinsicClasses();
	while (!PendingStructs().empty() || !PendingClasses().empty())
	{
		std::vector<FPendingStruct> Structs;
		// Swapping empties the shared list before the calls begin. Records added meanwhile go
		// there for the next pass and cannot invalidate this loop's iterators.
		Structs.swap(PendingStructs());
		for (const FPendingStruct& Pending : Structs)
		{
			RegisteredStructs().AddUnique(Pending.StaticStruct());
		}
		std::vector<FPendingClass> Classes;
		Classes.swap(PendingClasses());
		TArray<UClass*> NewClasses;
		// All classes of the batch exist before any reflection is built, so properties may refer
		// to classes that come later in the list.
		for (const FPendingClass& Pending : Classes)
		{
			Pending.StaticClass();
		}
		for (const FPendingClass& Pending : Classes)
		{
			UClass* Class = Pending.Construct();
			RegisteredClasses().AddUnique(Class);
			NewClasses.Add(Class);
		}
		// Default objects come last: a constructor may use any class's reflection.
		for (UClass* Class : NewClasses)
		{
			Class->GetDefaultObject();
		}
	}
}

void GetRegisteredClasses(TArray<UClass*>& OutClasses)
{
	OutClasses = RegisteredClasses();
}

void GetRegisteredStructs(TArray<UScriptStruct*>& OutStructs)
{
	OutStructs = RegisteredStructs();
}
