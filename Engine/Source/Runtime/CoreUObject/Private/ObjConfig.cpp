// Configuration properties of objects, read from the class's configuration file.
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "Misc/ConfigCacheIni.h"
#include "UObjectHash.h"

FString UObject::GetConfigSectionName(const UClass* ForClass) const
{
	return ForClass->GetPathName();
}

void UObject::LoadConfig()
{
	UClass* Class = GetClass();
	const FString Filename = Class->GetConfigName().ToString();
	for (FProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (!Property->HasAnyPropertyFlags(CPF_Config))
		{
			continue;
		}
		// A property belongs to the section of the class that declares it, so a base's settings apply to
		// every class derived from it.
		const UClass* Owner = static_cast<const UClass*>(Property->GetOwnerStruct());
		const FString Section = GetConfigSectionName(Owner);
		const FString Key = Property->GetName();
		void* Value = Property->ContainerPtrToValuePtr(this);
		auto Report = [&](const FString& Text, const FString& Error) {
			UE_LOG(LogUObject, Warning, TEXT("Default%s.ini [%s] %s=%s: %s"), *Filename, *Section, *Key, *Text, *Error);
		};
		if (FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			TArray<FString> Lines;
			if (GConfig->GetArray(*Section, *Key, Lines, Filename) == 0)
			{
				continue;
			}
			Array->SetNum(Value, 0);
			int32 Count = 0;
			for (const FString& Line : Lines)
			{
				Array->SetNum(Value, Count + 1);
				FString Error;
				if (!Array->Inner->ImportText(*Line, Array->GetElement(Value, Count), Error))
				{
					Report(Line, Error);
					Array->SetNum(Value, Count);
					continue;
				}
				++Count;
			}
			continue;
		}
		FString Text;
		if (!GConfig->GetString(*Section, *Key, Text, Filename))
		{
			continue;
		}
		// Read into a scratch value first, so a bad line leaves the default in place.
		void* Scratch = FMemory::Malloc(SIZE_T(FMath::Max(Property->ElementSize, 1)), uint32(FMath::Max(Property->Alignment, 8)));
		Property->InitializeValue(Scratch);
		Property->CopyCompleteValue(Scratch, Value);
		FString Error;
		if (Property->ImportText(*Text, Scratch, Error))
		{
			Property->CopyCompleteValue(Value, Scratch);
		}
		else
		{
			Report(Text, Error);
		}
		Property->DestroyValue(Scratch);
		FMemory::Free(Scratch);
	}
}
