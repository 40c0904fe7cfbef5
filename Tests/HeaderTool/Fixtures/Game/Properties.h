// Every property specifier, every access level and every supported property type.
#pragma once
#include "CoreMinimal.h"
#include "Properties.generated.h"

// The name after Config= ends up as the class's "config" entry, here "Game".
UCLASS(Config=Game)
class ZARN_V005_API UPropertyZoo : public UObject
{
	// The first property stands before any access label, so it takes the private default of a C++
	// class.
	GENERATED_BODY()
	UPROPERTY()
	int32 DefaultAccessIsPrivate;
public:
	// The '|' belongs to the category text, and meta mixes quoted and bare values.
	UPROPERTY(EditAnywhere, Category="Zoo|Edit", meta=(ClampMin="0", UIMin=0, DisplayName="Edit Anywhere"))
	bool bEditAnywhere;
	UPROPERTY(EditDefaultsOnly) uint8 EditDefaults;
	UPROPERTY(EditInstanceOnly) int64 EditInstance;
	UPROPERTY(VisibleAnywhere) uint32 Visible;
	UPROPERTY(VisibleDefaultsOnly) uint64 VisibleDefaults;
	UPROPERTY(VisibleInstanceOnly) double VisibleInstance;
	UPROPERTY(BlueprintReadWrite) FString ReadWrite;
	UPROPERTY(BlueprintReadOnly) FName ReadOnly;
	UPROPERTY(Transient) float TransientValue = 1.0f;
	// The braces are an initialiser here, not the start of a function body.
	UPROPERTY(Config) int32 ConfigValue{3};
	UPROPERTY(GlobalConfig) int32 GlobalConfigValue;
	UPROPERTY(Instanced) UObject* InstancedObject;
	UPROPERTY(SaveGame) FVector SavedLocation;
	UPROPERTY(EditFixedSize) TArray<int32> FixedSize;
	UPROPERTY(NoClear) UObject* NoClearObject;
	UPROPERTY(AdvancedDisplay) FRotator Advanced;
	UPROPERTY(SimpleDisplay) FTransform Simple;
	UPROPERTY(editanywhere, blueprintreadonly, DisplayName="Lower Case", ToolTip="specifiers are case-insensitive")
	FLinearColor LowerCase;
	UPROPERTY(BlueprintGetter=GetX, BlueprintSetter=SetX) FColor WithAccessors;
	UPROPERTY() FQuat Rotation;
	UPROPERTY() FVector2D Flat;
	UPROPERTY() UClass* AnyClass;
	// Writing "class AActor" names the type without including its header.
	UPROPERTY() TSubclassOf<class AActor> ActorClass;
	UPROPERTY() TWeakObjectPtr<AActor> WeakActor;
	UPROPERTY() FTableRowBase Row;
	// The closing ">>" ends two template argument lists, not one.
	UPROPERTY() TArray<TSubclassOf<AActor>> ActorClasses;
	UPROPERTY(Instanced) TArray<UObject*> InstancedObjects;
	// No Instanced here, unlike the line above: the elements get their instancing flags from
	// USceneComponent's hierarchy.
	UPROPERTY() TArray<USceneComponent*> Components;
	UPROPERTY() TArray<TWeakObjectPtr<AActor>> WeakActors;
	UPROPERTY() TArray<FVector> Points;
protected:
	UPROPERTY(VisibleAnywhere) UStaticMeshComponent* Mesh;
private:
	UPROPERTY(EditAnywhere, Config) FString PrivateConfig;
};
