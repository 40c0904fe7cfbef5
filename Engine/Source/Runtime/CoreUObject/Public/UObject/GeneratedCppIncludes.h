// Everything the reflection generator's glue code calls, and nothing else.
#pragma once

#include "UObject/UObjectGlobals.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/ScriptMacros.h"
#include <type_traits>

class COREUOBJECT_API FNativeFunctionRegistrar
{
public:
	static void RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 NumFunctions);
};

namespace ZarnReflection
{
	template <typename C, typename T>
	C* MemberClassOf(T C::*);

	// The accessor of one member, formed where the member is accessible (the generated statics are friends).
	template <auto Member>
	void* MemberAccessor(void* Container)
	{
		using C = std::remove_pointer_t<decltype(MemberClassOf(Member))>;
		return &(static_cast<C*>(Container)->*Member);
	}

	template <typename T>
	const FScriptArrayOps* ArrayOps()
	{
		static const FScriptArrayOps Ops = {
			[](const void* A) { return static_cast<const TArray<T>*>(A)->Num(); },
			[](void* A) { return static_cast<void*>(static_cast<TArray<T>*>(A)->GetData()); },
			[](void* A, int32 N) { static_cast<TArray<T>*>(A)->SetNum(N); },
			[](void* D, const void* S) { *static_cast<TArray<T>*>(D) = *static_cast<const TArray<T>*>(S); },
			[](void* D) { ::new (D) TArray<T>(); },
			[](void* D) { static_cast<TArray<T>*>(D)->~TArray<T>(); },
			int32(sizeof(T)),
		};
		return &Ops;
	}

	COREUOBJECT_API UPackage* ConstructPackage(const TCHAR* PackageName, EPackageFlags Flags);

	// Creates the class object on the first call of a class's StaticClass; the base and within classes come
	// from their own accessors, the inheritable flags and an unset config name from the base.
	COREUOBJECT_API void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass,
		void (*RegisterNativeFunc)(), uint32 Size, uint32 Alignment, EClassFlags Flags, EClassCastFlags CastFlags,
		const TCHAR* ConfigName, ClassConstructorType InternalConstructor, ClassAddReferencedObjectsType AddReferencedObjects,
		StaticClassFunctionType SuperClassFn, StaticClassFunctionType WithinClassFn);
	COREUOBJECT_API bool IsConstructed(UClass* Class);
	COREUOBJECT_API void AddFunction(UClass* Class, UFunction* Function);
	// Links the class's reflection; ConfigName, when given, names the class's own configuration.
	COREUOBJECT_API void FinishClass(UClass* Class, const TCHAR* ConfigName);

	COREUOBJECT_API UScriptStruct* ConstructScriptStruct(UPackage* Package, UScriptStruct* Super, const TCHAR* Name,
		int32 Size, int32 Alignment, void (*BuildMembers)(UScriptStruct*));
	COREUOBJECT_API UFunction* ConstructFunction(UClass* Outer, const TCHAR* Name, EFunctionFlags Flags, int32 ParmsSize, int32 Alignment);
	COREUOBJECT_API void FinishFunction(UFunction* Function);

	// Static-initialisation records, processed by ProcessNewlyLoadedUObjects.
	struct COREUOBJECT_API FCompiledInDefer
	{
		FCompiledInDefer(UClass* (*InConstruct)(), UClass* (*InStaticClass)(), const TCHAR* PackageName, const TCHAR* NativeName);
	};
	struct COREUOBJECT_API FCompiledInDeferStruct
	{
		FCompiledInDeferStruct(UScriptStruct* (*InStaticStruct)(), const TCHAR* PackageName, const TCHAR* Name);
	};
	template <typename T>
	struct TStructOpsRegistrar
	{
		explicit TStructOpsRegistrar(const TCHAR* Name)
		{
			UScriptStruct::DeferCppStructOps(FName(Name), new UScriptStruct::TCppStructOps<T>);
		}
	};
}
