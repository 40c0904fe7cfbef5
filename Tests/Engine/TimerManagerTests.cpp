// Timers by handle with explicit time steps: delays, replacement on the same handle, loops, dead objects.
#include <gtest/gtest.h>
#include "FixtureTypes.h"
#include "TimerManager.h"

namespace
{
	// Counts calls through a raw pointer. The timer doesn't own it, so it must live as long as the
	// timer may fire.
	struct FCounter
	{
		int32 Calls = 0;
		void Hit() { ++Calls; }
	};
}

TEST(TimerManager, FirstDelayBelowZeroMeansOneRate)
{
	FTimerManager Timers;
	FCounter Counter;
	FTimerHandle Handle;
	// With a first delay of -1 the rate of 1 second is used as the delay too.
	Timers.SetTimer(Handle, FTimerDelegate::CreateRaw(&Counter, &FCounter::Hit), 1.f, false, -1.f);
	EXPECT_TRUE(Handle.IsValid());
	Timers.Tick(0.99f);
	EXPECT_EQ(Counter.Calls, 0);
	// The time now adds up to 1.01, just past the rate; the step before stopped at 0.99.
	Timers.Tick(0.02f);
	EXPECT_EQ(Counter.Calls, 1);
	EXPECT_FALSE(Timers.TimerExists(Handle)) << "a one-shot timer is gone after its call";
	Timers.Tick(5.f);
	EXPECT_EQ(Counter.Calls, 1);
}

TEST(TimerManager, SettingAPendingHandleAgainReplacesItsTimer)
{
	FTimerManager Timers;
	FCounter Counter;
	FTimerHandle Handle;
	Timers.SetTimer(Handle, FTimerDelegate::CreateRaw(&Counter, &FCounter::Hit), 1.f, false);
	// Setting the timer again writes a new value into Handle, so the old one is kept here to ask
	// about it later.
	const FTimerHandle First = Handle;
	Timers.Tick(0.5f);
	Timers.SetTimer(Handle, FTimerDelegate::CreateRaw(&Counter, &FCounter::Hit), 1.f, false);
	EXPECT_NE(Handle, First);
	EXPECT_FALSE(Timers.TimerExists(First));
	EXPECT_EQ(Timers.GetNumTimers(), 1);
	// The clock stands at 1.25: past 1.0, when the replaced timer was due, but before 1.5, when
	// the new one is. The next step reaches 1.55.
	Timers.Tick(0.75f);
	EXPECT_EQ(Counter.Calls, 0) << "the first timer would have fired at 1.0";
	Timers.Tick(0.3f);
	EXPECT_EQ(Counter.Calls, 1) << "the second fires 1.0 after it was set";
}

TEST(TimerManager, LoopsClearsAndExplicitDelays)
{
	FTimerManager Timers;
	FCounter Loop;
	FCounter Once;
	FTimerHandle LoopHandle;
	FTimerHandle OnceHandle;
	Timers.SetTimer(LoopHandle, FTimerDelegate::CreateRaw(&Loop, &FCounter::Hit), 0.5f, true, 0.f);
	Timers.SetTimer(OnceHandle, FTimerDelegate::CreateRaw(&Once, &FCounter::Hit), 1.f, false, 2.f);
	// A step of zero length is enough for a timer that is already due.
	Timers.Tick(0.f);
	EXPECT_EQ(Loop.Calls, 1) << "a first delay of 0 calls at once";
	Timers.Tick(1.f);
	// The step of 1 second covers the calls due at 0.5 and 1.0. Both are made within one Tick, so
	// 1 + 2 = 3.
	EXPECT_EQ(Loop.Calls, 3);
	EXPECT_NEAR(Timers.GetTimerRemaining(OnceHandle), 1.f, 1e-6f);
	Timers.ClearTimer(LoopHandle);
	EXPECT_FALSE(LoopHandle.IsValid());
	Timers.Tick(1.f);
	EXPECT_EQ(Loop.Calls, 3);
	EXPECT_EQ(Once.Calls, 1);
	// With the one-shot timer fired, its handle names no timer, and -1 says so.
	EXPECT_EQ(Timers.GetTimerRemaining(OnceHandle), -1.f);

	FTimerHandle Zero;
	Timers.SetTimer(Zero, FTimerDelegate::CreateRaw(&Once, &FCounter::Hit), 0.f, false);
	EXPECT_FALSE(Zero.IsValid()) << "a rate of 0 only clears";
}

TEST(TimerManager, ByNameBindingCallsTheReflectedFunctionWithItsBoundValueWhileTheObjectLives)
{
	FTimerManager Timers;
	AFixtureItem* Item = NewObject<AFixtureItem>();
	// Rooted so that a collection can't take the item while the first half needs it alive.
	Item->AddToRoot();
	FTimerDelegate Delegate;
	Delegate.BindUFunction(Item, FName(TEXT("SetFlag")), true);
	EXPECT_EQ(Delegate.TryGetBoundFunctionName(), FName(TEXT("SetFlag")));
	FTimerHandle Handle;
	Timers.SetTimer(Handle, Delegate, 1.f, false);
	Timers.Tick(1.f);
	EXPECT_TRUE(Item->bFlag);

	Item->bFlag = false;
	Timers.SetTimer(Handle, Delegate, 1.f, false);
	Item->RemoveFromRoot();
	// Marking doesn't free the memory; CollectGarbage at the end does. That is why bFlag can still
	// be read after the tick.
	Item->MarkPendingKill();
	Timers.Tick(1.f);
	EXPECT_FALSE(Item->bFlag) << "the object is gone: nothing is called";
	// The timer of a dead object is removed, not merely skipped.
	EXPECT_EQ(Timers.GetNumTimers(), 0);
	CollectGarbage();
}

TEST(TimerManagerDeathTest, BindingToAFunctionThatDoesNotExistIsReportedAtBinding)
{
	AFixtureItem* Item = NewObject<AFixtureItem>();
	// The statement runs in a child process, so the expected abort doesn't end this one. The text
	// is matched against that process's error output.
	EXPECT_DEATH(
		{
			FTimerDelegate Delegate;
			Delegate.BindUFunction(Item, FName(TEXT("NoSuchFunction")), false);
		},
		"has no reflected function named NoSuchFunction");
}
