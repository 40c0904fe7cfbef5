// The game's own declarations whose flags must come out exactly as the engine computes them.
#pragma once
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameDeclarations.generated.h"

USTRUCT(BlueprintType)
struct FHendInventory
{
	GENERATED_BODY()
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 Count = 0;
};

UCLASS()
class ZARN_V005_API APickUp : public AActor
{
	GENERATED_BODY()
public:
	UFUNCTION(BlueprintPure)
	FString GetNameText() const;
	UFUNCTION()
	void ToggleGlow(bool isGlowing);
};

UCLASS()
class ZARN_V005_API AChunk : public AActor
{
	GENERATED_BODY()
protected:
	// Carries no Instanced specifier, yet FlagTests.cpp expects instancing flags, which come from
	// the component's class.
	UPROPERTY(VisibleAnywhere)
	class UProceduralMeshComponent* ChunkComponent;
};

UCLASS()
class ZARN_V005_API AChunkWorld : public AActor
{
	GENERATED_BODY()
public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSubclassOf<APickUp> Class;
	// VisibleAnywhere makes the array read-only in the editor, and its elements get CPF_EditConst
	// too.
	UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
	TArray<FHendInventory> HandsInventory;
protected:
	// AChunk is an actor and not an instanced class, so neither the array nor its elements get
	// instancing flags.
	UPROPERTY(VisibleAnywhere)
	TArray<AChunk*> ChunkCollection;
private:
	UPROPERTY(EditDefaultsOnly)
	class UDataTable* SimpleCraftDB;
};

UCLASS()
class ZARN_V005_API USimplexNoiseLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()
public:
	// The const reference sets FUNC_HasOutParms although the value is an input.
	UFUNCTION(BlueprintCallable)
	static void setNoiseSeed(const int32& newSeed);
	UFUNCTION(BlueprintCallable)
	static float SimplexNoise2D(float x, float y);
};
