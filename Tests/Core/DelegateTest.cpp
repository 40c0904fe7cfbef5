// Delegates: binding kinds with payloads, unbound behaviour, copies, multicast add/remove, and the
// extension point that CoreUObject builds on.
#include "Delegates/Delegate.h"
#include "Containers/UnrealString.h"
#include "CoreTestPrinters.h"
#include <gtest/gtest.h>

// Binds functions of several signatures to single and multicast delegates, runs them, and checks
// the effects left in counters, strings and an FReceiver. Single delegates are also copied and
// unbound, while multicast ones gain and lose bindings, even in the middle of a broadcast.
// FFakeObjectInstance enters through the same instance interface, but lets a test switch its
// target off after binding. GStaticSum is shared by the tests that bind StaticAdd, so it has to be
// zeroed before a test reads it.
DECLARE_DELEGATE(FTestSimple);
DECLARE_DELEGATE_OneParam(FTestOneParam, int32);
DECLARE_DELEGATE_TwoParams(FTestTwoParams, int32, const FString&);
DECLARE_DELEGATE_RetVal(int32, FTestRetVal);
DECLARE_DELEGATE_RetVal_OneParam(int32, FTestRetValOne, int32);
DECLARE_MULTICAST_DELEGATE_OneParam(FTestMulticast, int32);

namespace
{
	// Logs its calls as text, so one comparison covers the number of calls, their order and their
	// arguments. Twice is const and Constant is not, which covers both kinds of member function.
	struct FReceiver
	{
		TArray<FString> Calls;
		void OnInt(int32 Value) { Calls.Add(FString::Printf(TEXT("int %d"), Value)); }
		// Value comes from the caller at execution time, while Tag and Extra are stored when the
		// delegate is bound.
		void OnIntWithPayload(int32 Value, FString Tag, int32 Extra) { Calls.Add(FString::Printf(TEXT("%s %d %d"), *Tag, Value, Extra)); }
		int32 Twice(int32 Value) const { return Value * 2; }
		int32 Constant() { return 7; }
	};

	int32 GStaticSum = 0;
	void StaticAdd(int32 Value, int32 Payload) { GStaticSum += Value + Payload; }
	int32 StaticSeven() { return 7; }

	// A binding whose target can disappear, as a UObject binding's can.
	struct FFakeObjectInstance final : public TCommonDelegateInstanceState<void(int32)>
	{
		// Held as a pointer so that a test can change the flag after binding, and clones see the
		// change too.
		bool* bAlive;
		int32* Target;
		FFakeObjectInstance(bool* InAlive, int32* InTarget) : bAlive(InAlive), Target(InTarget) {}
		// Does not test the flag itself; the delegate has to ask IsSafeToExecute first.
		void Execute(int32 Value) const override { *Target += Value; }
		// The copy constructor carries over both pointers and the state held in the base class.
		TUniquePtr<IBaseDelegateInstance<void(int32)>> Clone() const override { return TUniquePtr<IBaseDelegateInstance<void(int32)>>(new FFakeObjectInstance(*this)); }
		UObject* GetUObject() const override { return nullptr; }
		const void* GetObjectForTimerManager() const override { return Target; }
		// The address of the target integer serves as the object's identity for IsBoundToObject.
		bool HasSameObject(const void* Object) const override { return Object == Target; }
		bool IsSafeToExecute() const override { return *bAlive; }
	};
}

TEST(Delegate, EachBindingKindCallsWithPayloadAfterTheArguments)
{
	FReceiver Receiver;
	FTestOneParam Raw;
	Raw.BindRaw(&Receiver, &FReceiver::OnIntWithPayload, FString(TEXT("raw")), 9);
	EXPECT_TRUE(Raw.IsBound());
	EXPECT_TRUE(Raw.IsBoundToObject(&Receiver));
	Raw.Execute(1);
	EXPECT_EQ(Receiver.Calls, (TArray<FString>{ TEXT("raw 1 9") }));

	GStaticSum = 0;
	// The argument 5 and the payload 100 give 105.
	FTestOneParam Static = FTestOneParam::CreateStatic(&StaticAdd, 100);
	EXPECT_TRUE(Static.ExecuteIfBound(5));
	EXPECT_EQ(GStaticSum, 105);

	FString Seen;
	FTestTwoParams Lambda;
	Lambda.BindLambda([&Seen](int32 A, const FString& B, const TCHAR* Suffix) { Seen = FString::Printf(TEXT("%d%s%s"), A, *B, Suffix); }, TEXT("!"));
	Lambda.Execute(3, TEXT("x"));
	EXPECT_EQ(Seen, TEXT("3x!"));

	FTestRetValOne Const = FTestRetValOne::CreateRaw(&Receiver, &FReceiver::Twice);
	EXPECT_EQ(Const.Execute(21), 42);
	const FReceiver& ConstReceiver = Receiver;
	FTestRetValOne OnConst;
	// A pointer to a const object can be bound only to a const member function.
	OnConst.BindRaw(&ConstReceiver, &FReceiver::Twice);
	EXPECT_EQ(OnConst.Execute(4), 8);
	EXPECT_EQ(FTestRetVal::CreateStatic(&StaticSeven).Execute(), 7);
	EXPECT_EQ(FTestRetVal::CreateRaw(&Receiver, &FReceiver::Constant).Execute(), 7);

	TSharedRef<FReceiver> Shared = MakeShared<FReceiver>();
	FTestOneParam SP = FTestOneParam::CreateSP(Shared, &FReceiver::OnInt);
	SP.Execute(2);
	EXPECT_EQ(Shared->Calls, (TArray<FString>{ TEXT("int 2") }));
}

TEST(Delegate, UnboundDelegatesDoNothingAndExecuteFailsACheck)
{
	FTestSimple Unbound;
	EXPECT_FALSE(Unbound.IsBound());
	EXPECT_FALSE(Unbound.ExecuteIfBound());
	EXPECT_FALSE(Unbound.GetHandle().IsValid());
	int32 Calls = 0;
	Unbound.BindLambda([&Calls]() { ++Calls; });
	EXPECT_TRUE(Unbound.ExecuteIfBound());
	Unbound.Unbind();
	EXPECT_FALSE(Unbound.ExecuteIfBound());
	EXPECT_EQ(Calls, 1);
	// Execute requires a binding and aborts without one, unlike ExecuteIfBound, which returns
	// false. The death test runs the statement in a child process.
	EXPECT_DEATH(FTestRetVal().Execute(), "unbound delegate");
}

TEST(Delegate, CopiesCloneTheBindingAndKeepTheHandle)
{
	int32 Counter = 0;
	FTestSimple Original;
	Original.BindLambda([&Counter](int32 Step) { Counter += Step; }, 10);
	FTestSimple Copy = Original;
	// Unbinding the original must not affect the copy, which owns its own clone of the binding.
	Original.Unbind();
	EXPECT_TRUE(Copy.ExecuteIfBound());
	EXPECT_EQ(Counter, 10);
	FTestSimple Another;
	Another = Copy;
	EXPECT_EQ(Another.GetHandle(), Copy.GetHandle());
	// Equal handles do not mean a shared binding: the instances are separate, so Another still
	// runs after Copy is unbound and takes Counter from 10 to 20.
	EXPECT_NE(Another.GetInstance(), Copy.GetInstance());
	Copy.Unbind();
	Another.Execute();
	EXPECT_EQ(Counter, 20);
}

TEST(Delegate, ExtensionPointChecksSafetyBeforeExecuting)
{
	bool bAlive = true;
	int32 Target = 0;
	FTestOneParam Delegate;
	Delegate.BindInstance<FFakeObjectInstance>(&bAlive, &Target);
	EXPECT_TRUE(Delegate.ExecuteIfBound(4));
	EXPECT_EQ(Target, 4);
	bAlive = false;
	// The binding is still stored, but it counts as unbound once its target is gone.
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_FALSE(Delegate.ExecuteIfBound(4));
	EXPECT_EQ(Target, 4);

	bAlive = true;
	FTestMulticast Multicast;
	FTestOneParam Entry;
	Entry.SetInstance(MakeUnique<FFakeObjectInstance>(&bAlive, &Target));
	Multicast.Add(Entry);
	EXPECT_TRUE(Multicast.IsBoundToObject(&Target));
	Multicast.Broadcast(1);
	EXPECT_EQ(Target, 5);
	bAlive = false;
	EXPECT_FALSE(Multicast.IsBound());
	// This broadcast both skips the dead binding and removes it, which is why the count below is
	// zero without any call to Remove.
	Multicast.Broadcast(1);
	EXPECT_EQ(Target, 5) << "a binding whose object is gone is not called";
	EXPECT_EQ(Multicast.GetNumBindings(), 0) << "and it is dropped";
}

TEST(MulticastDelegate, AddRemoveAndBroadcast)
{
	FReceiver Receiver;
	FTestMulticast Event;
	EXPECT_FALSE(Event.IsBound());
	TArray<int32> Order;
	// The last digit identifies the binding: broadcasting 5 records 51 here and 52 from the second
	// lambda.
	const FDelegateHandle First = Event.AddLambda([&Order](int32 V) { Order.Add(V * 10 + 1); });
	const FDelegateHandle Second = Event.AddLambda([&Order](int32 V, int32 Payload) { Order.Add(V * 10 + Payload); }, 2);
	Event.AddRaw(&Receiver, &FReceiver::OnInt);
	// With a payload of 0 the sum grows by exactly the broadcast value.
	Event.AddStatic(&StaticAdd, 0);
	EXPECT_TRUE(First.IsValid());
	EXPECT_NE(First, Second);
	EXPECT_TRUE(Event.IsBound());
	GStaticSum = 0;
	Event.Broadcast(5);
	EXPECT_EQ(Order, (TArray<int32>{ 52, 51 })) << "bindings run in reverse order of addition";
	EXPECT_EQ(Receiver.Calls.Num(), 1);
	EXPECT_EQ(GStaticSum, 5);

	EXPECT_TRUE(Event.Remove(First));
	// A handle works once; removing it again reports that nothing was found.
	EXPECT_FALSE(Event.Remove(First));
	EXPECT_EQ(Event.RemoveAll(&Receiver), 1);
	Order.Reset();
	Event.Broadcast(1);
	// The second lambda and the static function remain, and only the lambda writes to Order: 1 *
	// 10 + 2.
	EXPECT_EQ(Order, (TArray<int32>{ 12 }));
	EXPECT_EQ(Receiver.Calls.Num(), 1);
	Event.Clear();
	EXPECT_FALSE(Event.IsBound());
	Event.Broadcast(1);
	EXPECT_EQ(Order.Num(), 1);
}

TEST(MulticastDelegate, BindingsMayRemoveThemselvesOrAddOthersDuringBroadcast)
{
	FTestMulticast Event;
	int32 Calls = 0;
	FDelegateHandle SelfRemoving;
	// SelfRemoving is captured by reference because its handle is assigned only after the lambda
	// has been created. The lambda still uses its captures after removing itself, so the event
	// must keep the running binding alive until the call returns.
	SelfRemoving = Event.AddLambda([&](int32) {
		++Calls;
		Event.Remove(SelfRemoving);
		Event.AddLambda([&Calls](int32) { Calls += 100; });
	});
	Event.Broadcast(0);
	EXPECT_EQ(Calls, 1) << "a binding added during the broadcast waits for the next one";
	Event.Broadcast(0);
	// The first broadcast added 1 and swapped the binding for one that adds 100, which is now the
	// only one left.
	EXPECT_EQ(Calls, 101);
	EXPECT_EQ(Event.GetNumBindings(), 1);
}
