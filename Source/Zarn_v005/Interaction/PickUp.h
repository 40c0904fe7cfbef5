// An interactable a hand can carry: the class, picture and room that a hand keeps in place of the actor.
#pragma once

#include "CoreMinimal.h"
#include "Interaction/Interactable.h"
#include "Templates/SubclassOf.h"
#include "PickUp.generated.h"

class UTexture2D;

UCLASS()
class ZARN_V005_API APickUp : public AInteractable
{
	GENERATED_BODY()

public:
	APickUp();

	// The class a hand stores for this item and spawns when the item is dropped again.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<APickUp> Class;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UTexture2D* Thumnmail;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Volume;

	UFUNCTION(BlueprintPure)
	FString GetPickUpText() const;
};
