// ConstructorHelpers: finding assets and classes by path while a constructor runs (class defaults included).
#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectGlobals.h"
#include "Templates/SubclassOf.h"

struct ENGINE_API ConstructorHelpers
{
	// Finds the object a path names, in memory or through the content loader, when declared in a constructor.
	// A path may carry its class ("Material'/Game/Dir/Asset.Asset'") and may leave out the object name
	// ("/Game/Dir/Asset" is "/Game/Dir/Asset.Asset"). A found object is added to the root set: what a class
	// default refers to stays loaded. A missing one leaves Object null and is reported once per finder.
	template <class T>
	struct FObjectFinder : public FGCObject
	{
		T* Object = nullptr;

		explicit FObjectFinder(const TCHAR* ObjectToFind)
		{
			FString PathName(ObjectToFind);
			StripObjectClass(PathName);
			Object = static_cast<T*>(FindOrLoadObject(PathName, T::StaticClass()));
			if (!Object)
			{
				FailedToFind(ObjectToFind);
			}
		}

		bool Succeeded() const { return Object != nullptr; }

		void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Object); }
	};

	// The same for a class: a native class path ("/Script/Module.Name") or a content class
	// ("/Game/Dir/BP_Asset", its class "BP_Asset_C"), which must derive from T.
	template <class T>
	struct FClassFinder : public FGCObject
	{
		TSubclassOf<T> Class;

		explicit FClassFinder(const TCHAR* ClassToFind)
		{
			FString PathName(ClassToFind);
			StripObjectClass(PathName);
			Class = FindOrLoadClass(PathName, T::StaticClass());
			if (!*Class)
			{
				FailedToFind(*PathName);
			}
		}

		bool Succeeded() const { return *Class != nullptr; }

		void AddReferencedObjects(FReferenceCollector& Collector) override
		{
			UClass* Found = *Class;
			Collector.AddReferencedObject(Found);
			Class = Found;
		}
	};

	// "Class'/Path'" -> "/Path"; a plain path stays as it is.
	static void StripObjectClass(FString& PathName);
	// Completes a package path with its object name, then finds or loads it as a Class (rooting what it finds).
	static UObject* FindOrLoadObject(FString& PathName, UClass* Class);
	static UClass* FindOrLoadClass(FString& PathName, UClass* BaseClass);
	// "CDO Constructor (<class under construction or Unknown>): Failed to find <path>", to the debug output
	// and as an error to the log.
	static void FailedToFind(const TCHAR* ObjectToFind);
};
