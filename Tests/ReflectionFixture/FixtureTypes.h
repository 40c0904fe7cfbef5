// Declarations of every kind the game module uses: property specifiers and types, access levels,
// parameter kinds, structures with and without a row base, and both constructor forms.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Engine/DataTable.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "FixtureTypes.generated.h"

class AFixtureItem;
class UStaticMeshComponent;

USTRUCT(BlueprintType)
struct FFixtureSlot
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<AFixtureItem> Class;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UObject* Thumb = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Volume = 0.f;

	// Not reflected: invisible to the engine.
	int32 Hidden = 7;
};

USTRUCT()
struct FFixtureRow : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<AActor> Component;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Count = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bConsume = false;
};

UCLASS()
class AFixtureItem : public AActor
{
	GENERATED_BODY()

public:
	AFixtureItem();

	UPROPERTY(EditDefaultsOnly)
	FString Name;

	UPROPERTY(VisibleAnywhere)
	UStaticMeshComponent* Mesh;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	TArray<FFixtureSlot> Slots;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<UObject*> Held;

	UPROPERTY()
	UObject* Single;

	UPROPERTY(EditAnywhere)
	FVector Offset;

	UFUNCTION(BlueprintCallable)
	static float Twice(float x);

	UFUNCTION(BlueprintCallable)
	static float Blend(float x, float y, float s);

	// Records where its argument lives, so tests can tell a reference from a copy.
	UFUNCTION(BlueprintCallable)
	static void Remember(const int32& newValue);

	UFUNCTION(BlueprintPure)
	FString GetNameText() const;

	UFUNCTION()
	void SetFlag(bool bOn);

	bool bFlag = false;
	static const int32* LastRemembered;
	static int32 LastRememberedValue;

protected:
	UPROPERTY(VisibleAnywhere)
	TArray<AActor*> Collection;

private:
	UPROPERTY(EditDefaultsOnly)
	UObject* PrivateRef;
};

UCLASS(Config = Game)
class UFixtureLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFixtureLibrary(const FObjectInitializer& ObjectInitializer);

	UPROPERTY()
	int32 ConstructedWith = 0;
};

// Settings read from a configuration file of the tests' own.
UCLASS(Config = FixtureSettings)
class UFixtureSettings : public UObject
{
	GENERATED_BODY()

public:
	UFixtureSettings();

	UPROPERTY(Config)
	int32 Count = 1;

	UPROPERTY(Config)
	float Scale = 1.f;

	UPROPERTY(Config)
	TArray<FFixtureSlot> Slots;
};
