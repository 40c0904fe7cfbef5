// UObject: the base of every engine object, with naming, class tests, destruction and function calls by name.
#pragma once

#include "UObject/UObjectBase.h"

class UWorld;

class COREUOBJECT_API UObject : public UObjectBase
{
public:
	using Super = UObject;
	using ThisClass = UObject;

	UObject();
	explicit UObject(const FObjectInitializer& ObjectInitializer);
	UObject(EIntrinsicTag Tag, UClass* InClass, EObjectFlags InFlags, FName InName, UObject* InOuter)
		: UObjectBase(InClass, InFlags, InName, InOuter)
	{
		(void)Tag;
	}
	virtual ~UObject() override;

	static UClass* StaticClass();
	static const TCHAR* StaticPackage() { return TEXT("/Script/CoreUObject"); }
	static void __DefaultConstructor(const FObjectInitializer& X);
	static constexpr EClassFlags StaticClassFlags = EClassFlags(CLASS_Native | CLASS_MatchedSerializers | CLASS_Intrinsic);
	// Reports the references that reflection can't see; every override calls its base's.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	FString GetName() const;
	// "/Script/Pkg.Outer:Inner" style path, from the outermost package down.
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	// "ClassName /Path/To.Object"
	FString GetFullName() const;
	UPackage* GetOutermost() const;

	bool IsA(const UClass* SomeBase) const;
	template <typename T>
	bool IsA() const { return IsA(T::StaticClass()); }
	template <typename T>
	T* GetTypedOuter() const
	{
		for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
		{
			if (Outer->IsA<T>())
			{
				return static_cast<T*>(Outer);
			}
		}
		return nullptr;
	}
	bool IsIn(const UObject* SomeOuter) const;

	// Destroyed objects stay in memory until the next garbage collection, which frees them and clears every
	// reflected reference to them.
	bool IsPendingKill() const;
	void MarkPendingKill();
	void ClearPendingKill();
	void AddToRoot();
	void RemoveFromRoot();
	bool IsRooted() const;
	bool IsTemplate() const { return HasAnyFlags(EObjectFlags(RF_ClassDefaultObject | RF_ArchetypeObject)); }
	// The class default object for an instance, the object itself for a default object.
	UObject* GetArchetype() const;

	virtual UWorld* GetWorld() const;

	// Reads the object's config properties from its class's configuration file ("Game", "Engine", "Input"),
	// section "/Script/Package.ClassName" of the class that declares each property. Bad values are reported
	// with the file, the section and the key, and leave the property as it was.
	void LoadConfig();
	FString GetConfigSectionName(const UClass* ForClass) const;
	virtual void PostInitProperties() {}
	virtual void PostLoad() {}
	virtual void BeginDestroy();
	virtual void FinishDestroy() {}

	UFunction* FindFunction(FName InName) const;
	UFunction* FindFunctionChecked(FName InName) const;
	// Calls a reflected function with a parameter block laid out as the function's parameters.
	virtual void ProcessEvent(UFunction* Function, void* Parms);
	// Runs a function from inside a script frame: a native one reads its arguments from the caller's code.
	void CallFunction(FFrame& Stack, RESULT_DECL, UFunction* Function);

	// Default sub-objects; only valid inside a constructor, on the object under construction.
	template <typename T>
	T* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false);
	UObject* CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bTransient);

	// Script virtual machine opcodes.
	DECLARE_FUNCTION(execUndefined);
	DECLARE_FUNCTION(execLocalVariable);
	DECLARE_FUNCTION(execInstanceVariable);
	DECLARE_FUNCTION(execIntConst);
	DECLARE_FUNCTION(execFloatConst);
	DECLARE_FUNCTION(execByteConst);
	DECLARE_FUNCTION(execIntZero);
	DECLARE_FUNCTION(execIntOne);
	DECLARE_FUNCTION(execTrue);
	DECLARE_FUNCTION(execFalse);
	DECLARE_FUNCTION(execNothing);
	DECLARE_FUNCTION(execSelf);
	DECLARE_FUNCTION(execNoObject);
	DECLARE_FUNCTION(execStringConst);
	DECLARE_FUNCTION(execFinalFunction);
	DECLARE_FUNCTION(execCallMath);
	DECLARE_FUNCTION(execEndFunctionParms);
};

template <typename T>
T* UObject::CreateDefaultSubobject(FName SubobjectName, bool bTransient)
{
	UClass* ReturnType = T::StaticClass();
	return static_cast<T*>(CreateDefaultSubobject(SubobjectName, ReturnType, ReturnType, /*bIsRequired*/ true, bTransient));
}
