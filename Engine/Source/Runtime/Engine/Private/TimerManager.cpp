// Timers by handle, on the frame time of the world that ticks them.
#include "TimerManager.h"

int32 FTimerManager::FindTimerIndex(FTimerHandle InHandle) const
{
	if (!InHandle.IsValid())
	{
		return INDEX_NONE;
	}
	for (int32 i = 0; i < Timers.Num(); ++i)
	{
		if (Timers[i].Handle == InHandle)
		{
			return i;
		}
	}
	return INDEX_NONE;
}

const FTimerManager::FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle) const
{
	const int32 Index = FindTimerIndex(InHandle);
	return Index == INDEX_NONE ? nullptr : &Timers[Index];
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop, float InFirstDelay)
{
	ClearTimer(InOutHandle);
	if (InRate <= 0.f)
	{
		return;
	}
	FTimerData Timer;
	Timer.Handle.Handle = ++LastAssignedHandle;
	Timer.Delegate = InDelegate;
	Timer.Rate = InRate;
	Timer.bLoop = InbLoop;
	Timer.ExpireTime = InternalTime + double(InFirstDelay < 0.f ? InRate : InFirstDelay);
	InOutHandle = Timer.Handle;
	Timers.Add(std::move(Timer));
}

void FTimerManager::ClearTimer(FTimerHandle& InHandle)
{
	const int32 Index = FindTimerIndex(InHandle);
	if (Index != INDEX_NONE)
	{
		Timers.RemoveAt(Index);
	}
	InHandle.Invalidate();
}

void FTimerManager::ClearAllTimersForObject(const void* Object)
{
	Timers.RemoveAll([Object](const FTimerData& Timer) { return Object && Timer.Delegate.GetObjectForTimerManager() == Object; });
}

float FTimerManager::GetTimerRemaining(FTimerHandle InHandle) const
{
	const FTimerData* Timer = FindTimer(InHandle);
	return Timer ? float(Timer->ExpireTime - InternalTime) : -1.f;
}

void FTimerManager::Tick(float DeltaTime)
{
	InternalTime += double(DeltaTime);
	for (;;)
	{
		// The earliest due timer; calls may set or clear timers, so look again after each.
		int32 Due = INDEX_NONE;
		for (int32 i = 0; i < Timers.Num(); ++i)
		{
			if (Timers[i].ExpireTime <= InternalTime && (Due == INDEX_NONE || Timers[i].ExpireTime < Timers[Due].ExpireTime))
			{
				Due = i;
			}
		}
		if (Due == INDEX_NONE)
		{
			return;
		}
		FTimerData& Timer = Timers[Due];
		if (!Timer.Delegate.IsBound())
		{
			Timers.RemoveAt(Due);
			continue;
		}
		FTimerDelegate Call = Timer.Delegate;
		if (Timer.bLoop)
		{
			Timer.ExpireTime += double(Timer.Rate);
		}
		else
		{
			// Gone before the call, so the call may set a new timer on the same handle.
			Timers.RemoveAt(Due);
		}
		Call.ExecuteIfBound();
	}
}
