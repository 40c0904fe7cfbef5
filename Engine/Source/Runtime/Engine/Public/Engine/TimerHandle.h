// Timer handles and timer delegates: what code keeps to name one timer of a timer manager.
#pragma once

#include "CoreMinimal.h"
#include "UObject/DelegateInstancesUObject.h"
#include "TimerHandle.generated.h"

DECLARE_DELEGATE(FTimerDelegate);

// One 64-bit value; 0 means no timer.
USTRUCT(BlueprintType)
struct ENGINE_API FTimerHandle
{
	GENERATED_BODY()

	FTimerHandle() = default;
	bool IsValid() const { return Handle != 0; }
	void Invalidate() { Handle = 0; }
	bool operator==(const FTimerHandle& Other) const { return Handle == Other.Handle; }
	bool operator!=(const FTimerHandle& Other) const { return Handle != Other.Handle; }

	UPROPERTY()
	uint64 Handle = 0;
};
