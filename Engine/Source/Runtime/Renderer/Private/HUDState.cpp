// Reads the HUD's data by reflected name, so the renderer knows nothing of the game module's types.
#include "HUDState.h"
#include "Engine/Texture2D.h"
#include "GameFramework/PlayerController.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include <cstddef>
#include <vector>

namespace
{
	// Calls a reflected function that takes nothing and returns a string; false when Object has no such function.
	bool CallStringGetter(UObject* Object, const TCHAR* Name, FString& Out)
	{
		UFunction* Function = Object->FindFunction(FName(Name));
		// The return type is checked before the call because the result is later read as an
		// FString; a function returning nothing or another type is refused without being run.
		if (!Function || !Function->ReturnProperty || !CastField<FStrProperty>(Function->ReturnProperty))
		{
			return false;
		}
		// max_align_t storage: the parameter block must suit any member type.
		std::vector<std::max_align_t> Block((Function->ParmsSize + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t) + 1);
		// The block holds only raw zeroed storage, so each value, the return slot included, has to
		// be constructed before ProcessEvent may write to it.
		for (FProperty* Param : Function->GetOwnedProperties())
		{
			Param->InitializeValue(Param->ContainerPtrToValuePtr(Block.data()));
		}
		Object->ProcessEvent(Function, Block.data());
		Out = *Function->ReturnProperty->ContainerPtrToValuePtr<FString>(Block.data());
		// The vector frees memory but runs no property destructors, so the values are destroyed
		// here, after the string has been copied out.
		for (FProperty* Param : Function->GetOwnedProperties())
		{
			Param->DestroyValue(Param->ContainerPtrToValuePtr(Block.data()));
		}
		return true;
	}

	// Gives null for a null Struct, a missing name or a property of another type, so lookups can
	// be chained.
	template <typename T>
	T* FindField(const UStruct* Struct, const TCHAR* Name)
	{
		return Struct ? CastField<T>(Struct->FindPropertyByName(FName(Name))) : nullptr;
	}
}

FHUDState FHUDState::Gather(APlayerController* Controller)
{
	FHUDState State;
	if (!Controller)
	{
		return State;
	}
	UClass* Class = Controller->GetClass();
	if (const FObjectProperty* FocusProperty = FindField<FObjectProperty>(Class, TEXT("CurrentInteractable")))
	{
		if (UObject* Focus = FocusProperty->GetObjectPropertyValue(FocusProperty->ContainerPtrToValuePtr(Controller)))
		{
			// Focus counts only if GetNameText could be called; an object without it leaves
			// bHasFocus false.
			State.bHasFocus = CallStringGetter(Focus, TEXT("GetNameText"), State.FocusName);
			CallStringGetter(Focus, TEXT("GetPickUpText"), State.FocusHint);
		}
	}
	const FArrayProperty* HandsProperty = FindField<FArrayProperty>(Class, TEXT("HandsInventory"));
	const FStructProperty* HandProperty = HandsProperty ? CastField<FStructProperty>(HandsProperty->Inner) : nullptr;
	// Focus data gathered above is still returned when the hands can't be read.
	if (!HandProperty)
	{
		return State;
	}
	const FArrayProperty* ItemsProperty = FindField<FArrayProperty>(HandProperty->Struct, TEXT("Hand"));
	const FFloatProperty* VolumeProperty = FindField<FFloatProperty>(HandProperty->Struct, TEXT("HandVolume"));
	const FStructProperty* ItemProperty = ItemsProperty ? CastField<FStructProperty>(ItemsProperty->Inner) : nullptr;
	const FObjectProperty* ThumbnailProperty = ItemProperty ? FindField<FObjectProperty>(ItemProperty->Struct, TEXT("Thumnmail")) : nullptr;

	void* Hands = HandsProperty->ContainerPtrToValuePtr(Controller);
	for (int32 h = 0; h < HandsProperty->Num(Hands); ++h)
	{
		void* Hand = HandsProperty->GetElement(Hands, h);
		// Added before the checks below, so State.Hands keeps the indices of HandsInventory even
		// for a hand whose items can't be read.
		FHUDHand& Out = State.Hands.Emplace_GetRef();
		if (VolumeProperty)
		{
			Out.Volume = VolumeProperty->GetPropertyValue_InContainer(Hand);
		}
		if (!ItemsProperty)
		{
			continue;
		}
		void* Items = ItemsProperty->ContainerPtrToValuePtr(Hand);
		for (int32 i = 0; i < ItemsProperty->Num(Items); ++i)
		{
			UObject* Picture = ThumbnailProperty
				? ThumbnailProperty->GetObjectPropertyValue(ThumbnailProperty->ContainerPtrToValuePtr(ItemsProperty->GetElement(Items, i)))
				: nullptr;
			// Null is added too, for a missing picture or one that is not a UTexture2D, so
			// positions match the items: three items with no picture on the second give texture,
			// null, texture.
			Out.Thumbnails.Add(Cast<UTexture2D>(Picture));
		}
	}
	return State;
}
