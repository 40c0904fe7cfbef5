// ABlockingBox: a placed box that blocks everything, such as a level's floor or a wall.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "BlockingBox.generated.h"

class UBoxComponent;

UCLASS(BlueprintType)
class ENGINE_API ABlockingBox : public AActor
{
	GENERATED_BODY()
public:
	ABlockingBox();

	// Half extents; a level sets it among the placed values, and play starts with the box at this size.
	UPROPERTY(EditAnywhere)
	FVector BoxExtent;

	UPROPERTY(VisibleAnywhere)
	UBoxComponent* CollisionComponent;

	void OnConstruction(const FTransform& Transform) override;
	void BeginPlay() override;
};
