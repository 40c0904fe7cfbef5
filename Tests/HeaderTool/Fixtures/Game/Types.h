// Struct bases, struct specifiers, class specifiers and the FObjectInitializer constructor.
#pragma once
#include "CoreMinimal.h"
#include "Types.generated.h"

USTRUCT(BlueprintType, Atomic, meta=(HasNativeMake="Zoo.Make"))
struct ZARN_V005_API FBaseRow : public FTableRowBase
{
	GENERATED_BODY()
	UPROPERTY(EditAnywhere) FString Label;
};

// Its base is a struct from this same header, not one from a dependency.
USTRUCT()
struct FDerivedRow : public FBaseRow
{
	GENERATED_BODY()
	UPROPERTY(EditAnywhere) FBaseRow Nested;
private:
	// Has no UPROPERTY, so it is not a reflected member.
	float NotReflected;
};

// Without an API macro the class must not get CLASS_RequiredAPI.
UCLASS(Abstract, Transient, NotPlaceable, EditInlineNew, DefaultToInstanced, MinimalAPI, Within=AActor,
	Blueprintable, ClassGroup=(Custom), HideCategories=(Rendering, Physics), meta=(BlueprintSpawnableComponent))
class UInstancedThing : public UActorComponent
{
	GENERATED_BODY()
public:
	UInstancedThing(const FObjectInitializer& ObjectInitializer);
};

// Placeable shows up in clearFlags, as CLASS_NotPlaceable, and not in flags.
UCLASS(Placeable, NotBlueprintable, BlueprintType, NotBlueprintType, ShowCategories=(Zoo), HideDropdown)
class ZARN_V005_API AHolder : public AActor
{
	GENERATED_BODY()
public:
	AHolder() : Thing(nullptr) {}
	// The defaulted second parameter still lets this constructor be called with the initializer
	// alone.
	AHolder(const FObjectInitializer& X, int32 Unused = 0) : Super(X) { (void)Unused; }
	UPROPERTY(EditAnywhere) UInstancedThing* Thing;
	UPROPERTY() TArray<UInstancedThing*> Things;
	UPROPERTY() FDerivedRow Row;
};
