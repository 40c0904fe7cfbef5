/*
 * Declares a small struct and an actor that uses it, as input for the driver test, which compares
 * the generated Zarn_v005.gen.cpp with a golden file; edits here can therefore require a new
 * golden file.
 */
#pragma once
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Foo.generated.h"

USTRUCT(BlueprintType)
struct FSlot
{
	GENERATED_BODY()
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<class AFoo> Class;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Volume = 0.f;
};

UCLASS()
class ZARN_V005_API AFoo : public AActor
{
	GENERATED_BODY()
public:
	AFoo();
	UPROPERTY(EditDefaultsOnly)
	FString Name;
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	TArray<FSlot> Slots;
	UFUNCTION(BlueprintCallable)
	static float Twice(float x);
	UFUNCTION(BlueprintPure)
	FString GetNameText() const;
	UFUNCTION()
	void ToggleGlow(bool isGlowing);
	UFUNCTION(BlueprintCallable)
	static void Seed(const int32& newSeed);
protected:
	UPROPERTY(VisibleAnywhere)
	class UStaticMeshComponent* Mesh;
};
