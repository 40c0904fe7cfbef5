// Path handling and failure reports of the constructor-time finders.
#include "UObject/ConstructorHelpers.h"
#include "HAL/PlatformMisc.h"

DEFINE_LOG_CATEGORY_STATIC(LogConstructorHelpers, Log, All);

void ConstructorHelpers::StripObjectClass(FString& PathName)
{
	PathName = NormalizeObjectPath(PathName);
}

namespace
{
	// "/Game/Dir/Asset" names the object Asset in its package; a path that already names an object is kept.
	void AddObjectName(FString& PathName)
	{
		int32 LastSlash = INDEX_NONE;
		if (!PathName.FindLastChar(TEXT('/'), LastSlash))
		{
			return;
		}
		int32 Dot = INDEX_NONE;
		if (PathName.FindLastChar(TEXT('.'), Dot) && Dot > LastSlash)
		{
			return;
		}
		const FString ObjectName = PathName.Mid(LastSlash + 1);
		if (!ObjectName.IsEmpty())
		{
			PathName += TEXT(".");
			PathName += ObjectName;
		}
	}
}

UObject* ConstructorHelpers::FindOrLoadObject(FString& PathName, UClass* Class)
{
	AddObjectName(PathName);
	UObject* Object = StaticLoadObject(Class, nullptr, *PathName);
	if (Object)
	{
		Object->AddToRoot();
	}
	return Object;
}

UClass* ConstructorHelpers::FindOrLoadClass(FString& PathName, UClass* BaseClass)
{
	// A content class is the asset's generated class: "/Game/Dir/BP_Asset.BP_Asset_C".
	AddObjectName(PathName);
	if (PathName.StartsWith(TEXT("/Game/")) && !PathName.EndsWith(TEXT("_C")))
	{
		PathName += TEXT("_C");
	}
	UClass* Class = StaticLoadClass(BaseClass, nullptr, *PathName);
	if (Class)
	{
		Class->AddToRoot();
	}
	return Class;
}

void ConstructorHelpers::FailedToFind(const TCHAR* ObjectToFind)
{
	const FObjectInitializer* Current = FObjectInitializer::GetCurrent();
	const FString ClassName = Current && Current->GetClass() ? Current->GetClass()->GetName() : FString(TEXT("Unknown"));
	FPlatformMisc::LowLevelOutputDebugStringf(TEXT("CDO Constructor (%s): Failed to find %s\n"), *ClassName, ObjectToFind);
	UE_LOG(LogConstructorHelpers, Error, TEXT("CDO Constructor (%s): Failed to find %s"), *ClassName, ObjectToFind);
}
