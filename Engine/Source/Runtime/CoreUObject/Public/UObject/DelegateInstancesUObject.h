// Delegate bindings to objects: a method of an object held weakly, and a reflected function by name.
#pragma once

#include "Delegates/Delegate.h"
#include "UObject/WeakObjectPtr.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

// Binds delegates to objects that may go away: both binding types hold the object through a weak
// pointer, resolve it again on each Execute and stop on a check when it no longer resolves, so
// IsSafeToExecute has to be asked first. The method binding calls through a member pointer, with
// CallWithPayload adding the bound payload. The by-name binding looks its function up once, in the
// constructor; its Execute then builds a parameter block, has Store fill it property by property
// and hands it to ProcessEvent.
template <typename UserClass, typename MethodPtrType, typename FuncType, typename... PayloadTypes> class TBaseUObjectMethodDelegateInstance;

// Calls a method of an object it doesn't keep alive; once the object is destroyed the binding is not safe to run.
template <typename UserClass, typename MethodPtrType, typename RetType, typename... ParamTypes, typename... PayloadTypes>
class TBaseUObjectMethodDelegateInstance<UserClass, MethodPtrType, RetType(ParamTypes...), PayloadTypes...> final
	: public TCommonDelegateInstanceState<RetType(ParamTypes...), PayloadTypes...>
{
	using Super = TCommonDelegateInstanceState<RetType(ParamTypes...), PayloadTypes...>;

public:
	template <typename... InPayloadTypes>
	TBaseUObjectMethodDelegateInstance(UserClass* InUserObject, MethodPtrType InMethodPtr, InPayloadTypes&&... InPayload)
		: Super(std::forward<InPayloadTypes>(InPayload)...), UserObject(InUserObject), MethodPtr(InMethodPtr)
	{
		check(InUserObject != nullptr && MethodPtr != nullptr);
	}

	RetType Execute(ParamTypes... Params) const override
	{
		UserClass* Object = UserObject.Get();
		check(Object);
		// The explicit RetType keeps a reference result a reference; a deduced lambda return type
		// would decay it to a copy.
		return this->CallWithPayload([this, Object](auto&&... Args) -> RetType { return (Object->*MethodPtr)(std::forward<decltype(Args)>(Args)...); },
			std::forward<ParamTypes>(Params)...);
	}
	TUniquePtr<IBaseDelegateInstance<RetType(ParamTypes...)>> Clone() const override
	{
		// The copy constructor carries over the payload, the weak pointer and the method pointer,
		// so the clone can outlive this instance but keeps the object alive no more than this one
		// does.
		return TUniquePtr<IBaseDelegateInstance<RetType(ParamTypes...)>>(new TBaseUObjectMethodDelegateInstance(*this));
	}
	UObject* GetUObject() const override { return (UObject*)UserObject.Get(); }
	const void* GetObjectForTimerManager() const override { return UserObject.Get(); }
	bool HasSameObject(const void* InUserObject) const override { return UserObject.Get() == InUserObject; }
	bool IsSafeToExecute() const override { return UserObject.IsValid(); }

private:
	TWeakObjectPtr<UserClass> UserObject;
	MethodPtrType MethodPtr;
};

// Declared without a body: only the specialisation for a signature of the form
// RetType(ParamTypes...) can be instantiated, and another FuncType fails to compile.
template <typename UserClass, typename FuncType, typename... PayloadTypes> class TBaseUFunctionDelegateInstance;

// Calls a reflected function of an object, found by name when bound, with the payload as its parameters:
// the engine's generic binding for functions that code only knows by name. The object is held weakly.
template <typename UserClass, typename RetType, typename... ParamTypes, typename... PayloadTypes>
class TBaseUFunctionDelegateInstance<UserClass, RetType(ParamTypes...), PayloadTypes...> final
	: public TCommonDelegateInstanceState<RetType(ParamTypes...), PayloadTypes...>
{
	using Super = TCommonDelegateInstanceState<RetType(ParamTypes...), PayloadTypes...>;
	// Execute has no return statement and reads nothing back from the parameter block, so a result
	// would have nowhere to come from.
	static_assert(std::is_void_v<RetType>, "By-name bindings return nothing");

public:
	template <typename... InPayloadTypes>
	TBaseUFunctionDelegateInstance(UserClass* InUserObject, const FName& InFunctionName, InPayloadTypes&&... InPayload)
		: Super(std::forward<InPayloadTypes>(InPayload)...), FunctionName(InFunctionName), UserObjectPtr(InUserObject)
	{
		check(InUserObject != nullptr && !InFunctionName.IsNone());
		CachedFunction = ((UObject*)InUserObject)->FindFunction(InFunctionName);
		checkf(CachedFunction, TEXT("Binding to %s: the class %s has no reflected function named %s"), *((UObject*)InUserObject)->GetFullName(),
			*((UObject*)InUserObject)->GetClass()->GetName(), *InFunctionName.ToString());
		// Delegate parameters and payload values both fill parameters of the function: a delegate
		// with one parameter and two payload values needs NumParms to be 3.
		checkf(int32(CachedFunction->NumParms) == int32(sizeof...(ParamTypes) + sizeof...(PayloadTypes)),
			TEXT("Binding to %s: it takes %d parameters, the binding passes %d"), *InFunctionName.ToString(), int32(CachedFunction->NumParms),
			int32(sizeof...(ParamTypes) + sizeof...(PayloadTypes)));
	}

	FName TryGetBoundFunctionName() const override { return FunctionName; }

	RetType Execute(ParamTypes... Params) const override
	{
		UObject* Object = (UObject*)UserObjectPtr.Get();
		check(Object && CachedFunction);
		// The parameter block is laid out by the function's own parameter properties.
		const int32 Size = FMath::Max(int32(CachedFunction->ParmsSize), 1);
		// Size is at least 1, so a function without parameters still gets a real block, and the
		// alignment is at least 8 even when the function asks for less.
		void* Parms = FMemory::Malloc(SIZE_T(Size), uint32(FMath::Max(CachedFunction->GetMinAlignment(), 8)));
		FMemory::Memzero(Parms, SIZE_T(Size));
		FProperty* Property = CachedFunction->PropertyLink;
		// The block is raw memory, so each value has to be initialised before Store assigns to it;
		// assigning to an unconstructed string or array would be undefined.
		for (FProperty* P = Property; P; P = P->PropertyLinkNext)
		{
			P->InitializeValue(P->ContainerPtrToValuePtr(Parms));
		}
		// The comma fold runs left to right and Store advances Property by reference, so the first
		// value lands in the first property, the second in the next, and so on.
		this->CallWithPayload([&](auto&&... Args) { (Store(Property, Parms, Args), ...); }, std::forward<ParamTypes>(Params)...);
		Object->ProcessEvent(CachedFunction, Parms);
		// Starts again from PropertyLink because Store has moved Property along the chain. Free
		// runs no destructors, so values that own memory must be destroyed first.
		for (FProperty* P = CachedFunction->PropertyLink; P; P = P->PropertyLinkNext)
		{
			P->DestroyValue(P->ContainerPtrToValuePtr(Parms));
		}
		FMemory::Free(Parms);
	}
	TUniquePtr<IBaseDelegateInstance<RetType(ParamTypes...)>> Clone() const override
	{
		return TUniquePtr<IBaseDelegateInstance<RetType(ParamTypes...)>>(new TBaseUFunctionDelegateInstance(*this));
	}
	UObject* GetUObject() const override { return (UObject*)UserObjectPtr.Get(); }
	const void* GetObjectForTimerManager() const override { return UserObjectPtr.Get(); }
	bool HasSameObject(const void* InUserObject) const override { return UserObjectPtr.Get() == InUserObject; }
	bool IsSafeToExecute() const override { return UserObjectPtr.IsValid(); }

	UFunction* GetCachedFunction() const { return CachedFunction; }

private:
	template <typename T>
	static void Store(FProperty*& Property, void* Parms, const T& Value)
	{
		check(Property);
		void* Dest = Property->ContainerPtrToValuePtr(Parms);
		if constexpr (std::is_same_v<std::decay_t<T>, bool>)
		{
			// Bool parameters are one byte, whatever the binding's C++ type.
			*static_cast<uint8*>(Dest) = Value ? 1 : 0;
		}
		else
		{
			// Compares sizes, for example 4 for an int32; choosing a bound type of the same kind
			// as the parameter is up to the code that binds.
			checkf(Property->ElementSize == int32(sizeof(T)), TEXT("Parameter %s doesn't match the bound value's type"), *Property->GetName());
			*static_cast<std::decay_t<T>*>(Dest) = Value;
		}
		Property = Property->PropertyLinkNext;
	}

	FName FunctionName;
	TWeakObjectPtr<UserClass> UserObjectPtr;
	UFunction* CachedFunction = nullptr;
};
