// FTimerManager: calls delegates after a delay or at a rate, driven by the world's frames.
#pragma once

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"

class ENGINE_API FTimerManager
{
public:
	FTimerManager() = default;
	FTimerManager(const FTimerManager&) = delete;
	FTimerManager& operator=(const FTimerManager&) = delete;

	// Sets a timer on the handle: a timer still pending on it is cleared first. The first call comes after
	// InFirstDelay seconds, or after one rate when InFirstDelay is below 0; a rate of 0 or less only clears.
	// The handle is overwritten with the new timer's.
	void SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop, float InFirstDelay = -1.f);
	template <class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, void (UserClass::*InTimerMethod)(), float InRate, bool InbLoop = false, float InFirstDelay = -1.f)
	{
		SetTimer(InOutHandle, FTimerDelegate::CreateUObject(InObj, InTimerMethod), InRate, InbLoop, InFirstDelay);
	}
	void ClearTimer(FTimerHandle& InHandle);
	// Clears every timer bound to the object.
	void ClearAllTimersForObject(const void* Object);

	bool TimerExists(FTimerHandle InHandle) const { return FindTimer(InHandle) != nullptr; }
	bool IsTimerActive(FTimerHandle InHandle) const { return TimerExists(InHandle); }
	// Seconds until the timer's next call, or -1 when there is no such timer.
	float GetTimerRemaining(FTimerHandle InHandle) const;
	int32 GetNumTimers() const { return Timers.Num(); }

	// Advances time and calls what fell due, earliest first; a timer whose object is gone calls nothing
	// and is dropped.
	void Tick(float DeltaTime);
	double GetTime() const { return InternalTime; }

private:
	struct FTimerData
	{
		FTimerHandle Handle;
		FTimerDelegate Delegate;
		float Rate = 0.f;
		bool bLoop = false;
		double ExpireTime = 0.0;
	};
	const FTimerData* FindTimer(FTimerHandle InHandle) const;
	int32 FindTimerIndex(FTimerHandle InHandle) const;

	TArray<FTimerData> Timers;
	double InternalTime = 0.0;
	uint64 LastAssignedHandle = 0;
};
