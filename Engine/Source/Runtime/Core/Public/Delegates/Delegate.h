// Delegates: single-cast TDelegate<Ret(Params...)> and multicast TMulticastDelegate<void(Params...)>.
//
// Bindings: Static (function pointer), Lambda (any functor), Raw (object pointer + method), SP (shared
// pointer + method, weakly held). Each may carry a payload: extra values stored in the binding and passed
// after the call's own arguments:
//     DECLARE_DELEGATE_OneParam(FOnHit, int32);
//     FOnHit D; D.BindRaw(&Obj, &FObj::OnHit, FString(TEXT("tag")));   // void FObj::OnHit(int32, FString)
//     D.ExecuteIfBound(3);                                             // Obj.OnHit(3, "tag")
//
// EXTENSION POINT (used by CoreUObject for BindUObject / BindUFunction):
// a binding is an object implementing IBaseDelegateInstance<Ret(Params...)> (Execute, IsSafeToExecute,
// Clone, GetHandle, HasSameObject, GetUObject, GetObjectForTimerManager, IsCompactable). Give a delegate a
// binding of your own with
//     Delegate.BindInstance<FMyInstance>(ConstructorArgs...);   // constructs it in place
//     Delegate.SetInstance(MakeUnique<FMyInstance>(...));        // or hands over an instance
// and build a multicast entry with Multicast.Add(TDelegate<...> with that binding). Derive from
// TCommonDelegateInstanceState<Ret(Params...), Payload...> to get the handle and payload storage.
// IsBound/ExecuteIfBound/Broadcast call IsSafeToExecute first, so a binding whose object has gone is
// never executed; Execute on such a binding fails a check.
#pragma once

#include "HAL/Platform.h"
#include "Misc/AssertionMacros.h"
#include "Delegates/IDelegateInstance.h"
#include "Templates/UniquePtr.h"
#include "Templates/SharedPointer.h"
#include "Containers/Array.h"
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// Stores a call target behind a common interface, so that code can call it later without knowing
// whether it is a function, a functor or a method. Binding picks a concrete instance class and
// allocates it; calling first asks that instance whether its target can still run, then passes the
// call's arguments followed by the stored payload. A single delegate owns one instance, and
// copying clones it with the same handle. A multicast delegate owns a list of such clones and uses
// a lock count, so that callbacks can change the list while it is being walked.
template <typename FuncType> class IBaseDelegateInstance;

// This specialisation splits a signature such as int32(float) into its return and parameter types.
// The primary template has no body here, so a type that is not a function signature fails to
// compile.
template <typename RetType, typename... ParamTypes>
class IBaseDelegateInstance<RetType(ParamTypes...)> : public IDelegateInstance
{
public:
	// Const, so that a const delegate can be called. Bindings that need to change stored values
	// while running mark those members mutable.
	virtual RetType Execute(ParamTypes... Params) const = 0;
	// A copy with the same handle (copies of a delegate are the same binding).
	virtual TUniquePtr<IBaseDelegateInstance> Clone() const = 0;
};

// Handle and payload storage shared by the binding kinds.
template <typename FuncType, typename... PayloadTypes> class TCommonDelegateInstanceState;

// Two parameter packs can stand side by side here because the first is enclosed in the function
// type, which lets the compiler tell call parameters from payload.
template <typename RetType, typename... ParamTypes, typename... PayloadTypes>
class TCommonDelegateInstanceState<RetType(ParamTypes...), PayloadTypes...> : public IBaseDelegateInstance<RetType(ParamTypes...)>
{
public:
	// Each newly built binding gets a fresh handle. Copying goes through the implicit copy
	// constructor instead, which is how Clone keeps the old one.
	template <typename... InPayloadTypes>
	explicit TCommonDelegateInstanceState(InPayloadTypes&&... InPayload)
		: Payload(std::forward<InPayloadTypes>(InPayload)...)
		, Handle(FDelegateHandle::GenerateNewHandle)
	{
	}

	FDelegateHandle GetHandle() const override { return Handle; }

protected:
	// Calls Callable(Params..., Payload...).
	template <typename CallableType>
	RetType CallWithPayload(CallableType&& Callable, ParamTypes... Params) const
	{
		// Unpacks the tuple behind the call's arguments: Params 3 and 4 with a payload of 10 end
		// in Callable(3, 4, 10). Params are forwarded, so by-value ones can be moved into the
		// target, but payload values go in as lvalues because they must survive for the next call.
		return std::apply([&](auto&... Stored) -> RetType { return Callable(std::forward<ParamTypes>(Params)..., Stored...); }, Payload);
	}

	// Mutable because Execute is const while a target may take a payload value by non-const
	// reference. Such a change lasts into later calls of this instance and does not reach clones
	// made before it.
	mutable std::tuple<PayloadTypes...> Payload;
	// The identity of the binding, used for removal and for comparing delegates. It is set when
	// the binding is made and copied along by Clone.
	FDelegateHandle Handle;
};

template <typename FuncType, typename... PayloadTypes> class TBaseStaticDelegateInstance;

// Binding to a plain function. There is no object behind it, so it does not expire and no
// object-based query finds it.
template <typename RetType, typename... ParamTypes, typename... PayloadTypes>
class TBaseStaticDelegateInstance<RetType(ParamTypes...), PayloadTypes...> final : public TCommonDelegateInstanceState<RetType(ParamTypes...), PayloadTypes...>
{
	typedef TCommonDelegateInstanceState<RetType(ParamTypes...), PayloadTypes...> Super;

public:
	// Payload parameters come last in the target's signature, matching the order in which
	// CallWithPayload passes them.
	typedef RetType (*FFuncPtr)(ParamTypes..., PayloadTypes...);

	template <typename... InPayloadTypes>
	explicit TBaseStaticDelegateInstance(FFuncPtr InFunc, InPayloadTypes&&... InPayload)
		: Super(std::forward<InPayloadTypes>(InPayload)...), StaticFuncPtr(InFunc)
	{
		// Catches a null function when it is bound, where the mistake is easier to trace than at
		// the later call.
		check(StaticFuncPtr != nullptr);
	}

	RetType Execute(ParamTypes... Params) const override
	{
		// The explicit this-> is required because the base class depends on template parameters,
		// so an unqualified name would not be looked up there.
		return this->CallWithPayload([this](auto&&... Args) -> RetType { return StaticFuncPtr(std::forward<decltype(Args)>(Args)...); }, std::forward<ParamTypes>(Params)...);
	}
	TUniquePtr<IBaseDelegateInstance<RetType(ParamTypes...)>> Clone() const override { return TUniquePtr<IBaseDelegateInstance<RetType(ParamTypes...)>>(new TBaseStaticDelegateInstance(*this)); }
	UObject* GetUObject() const override { return nullptr; }
	const void* GetObjectForTimerManager() const override { return nullptr; }
	// Even a null query does not match, so RemoveAll passes over these bindings; they go by handle
	// or through Clear.
	bool HasSameObject(const void*) const override { return false; }
	bool IsSafeToExecute() const override { return true; }

private:
	FFuncPtr StaticFuncPtr;
};

template <typename FuncType, typename FunctorType, typename... PayloadTypes> class TBaseFunctorDelegateInstance;

// Binding that holds its own copy of a functor together with the payload.
template <typename RetType, typename... ParamTypes, typename FunctorType, typename... PayloadTypes>
class TBaseFunctorDelegateInstance<RetType(ParamTypes...), FunctorType, PayloadTypes...> final : public TCommonDelegateInstanceState<RetType(ParamTypes...), PayloadTypes...>
{
	typedef TCommonDelegateInstanceState<RetType(ParamTypes...), PayloadTypes...> Super;

public:
	template <typename InFunctorType, typename... InPayloadTypes>
	explicit TBaseFunctorDelegateInstance(InFunctorType&& InFunctor, InPayloadTypes&&... InPayload)
		: Super(std::forward<InPayloadTypes>(InPayload)...), Functor(std::forward<InFunctorType>(InFunctor))
	{
	}

	RetType Execute(ParamTypes... Params) const override
	{
		// The functor is called as an lvalue, so it stays usable for further calls.
		return this->CallWithPayload([this](auto&&... Args) -> RetType { return Functor(std::forward<decltype(Args)>(Args)...); }, std::forward<ParamTypes>(Params)...);
	}
	// Clone is const, so the copy constructor is chosen over the forwarding constructor above. It
	// copies the functor, which means move-only functors, such as a lambda that captured a
	// std::unique_ptr, cannot be bound.
	TUniquePtr<IBaseDelegateInstance<RetType(ParamTypes...)>> Clone() const override { return TUniquePtr<IBaseDelegateInstance<RetType(ParamTypes...)>>(new TBaseFunctorDelegateInstance(*this)); }
	UObject* GetUObject() const override { return nullptr; }
	const void* GetObjectForTimerManager() const override { return nullptr; }
	bool HasSameObject(const void*) const override { return false; }
	// Captured pointers are not tracked. Whoever binds the functor must remove the binding before
	// anything it points to goes away.
	bool IsSafeToExecute() const override { return true; }

private:
	// Mutable so that a lambda declared mutable can run from the const Execute. Its state lives in
	// this instance, so copies of a delegate count separately from the moment they are cloned.
	mutable std::remove_reference_t<FunctorType> Functor;
};

template <typename UserClass, typename MethodPtrType, typename FuncType, typename... PayloadTypes> class TBaseRawMethodDelegateInstance;

// Binding to a method through a plain pointer. It neither owns the object nor learns of its
// destruction.
template <typename UserClass, typename MethodPtrType, typename RetType, typename... ParamTypes, typename... PayloadTypes>
class TBaseRawMethodDelegateInstance<UserClass, MethodPtrType, RetType(ParamTypes...), PayloadTypes...> final : public TCommonDelegateInstanceState<RetType(ParamTypes...), PayloadTypes...>
{
	typedef TCommonDelegateInstanceState<RetType(ParamTypes...), PayloadTypes...> Super;

public:
	template <typename... InPayloadTypes>
	TBaseRawMethodDelegateInstance(UserClass* InUserObject, MethodPtrType InMethodPtr, InPayloadTypes&&... InPayload)
		: Super(std::forward<InPayloadTypes>(InPayload)...), UserObject(InUserObject), MethodPtr(InMethodPtr)
	{
		check(InUserObject != nullptr && MethodPtr != nullptr);
	}

	RetType Execute(ParamTypes... Params) const override
	{
		// Works for const and non-const methods alike, since MethodPtrType carries the exact
		// pointer type.
		return this->CallWithPayload([this](auto&&... Args) -> RetType { return (UserObject->*MethodPtr)(std::forward<decltype(Args)>(Args)...); }, std::forward<ParamTypes>(Params)...);
	}
	TUniquePtr<IBaseDelegateInstance<RetType(ParamTypes...)>> Clone() const override { return TUniquePtr<IBaseDelegateInstance<RetType(ParamTypes...)>>(new TBaseRawMethodDelegateInstance(*this)); }
	UObject* GetUObject() const override { return nullptr; }
	const void* GetObjectForTimerManager() const override { return UserObject; }
	// Compares plain addresses. With multiple inheritance a base pointer can differ from the
	// derived one, so query with the same pointer type that was bound.
	bool HasSameObject(const void* InUserObject) const override { return UserObject == InUserObject; }
	// Reports nothing about the object's lifetime, so the owner has to call Unbind, Remove or
	// RemoveAll before the object is destroyed.
	bool IsSafeToExecute() const override { return true; }

private:
	UserClass* UserObject;
	MethodPtrType MethodPtr;
};

template <typename UserClass, typename MethodPtrType, typename FuncType, typename... PayloadTypes> class TBaseSPMethodDelegateInstance;

// Binding to a method of a shared object. The weak pointer lets the object die normally, after
// which the binding reports itself as not executable.
template <typename UserClass, typename MethodPtrType, typename RetType, typename... ParamTypes, typename... PayloadTypes>
class TBaseSPMethodDelegateInstance<UserClass, MethodPtrType, RetType(ParamTypes...), PayloadTypes...> final : public TCommonDelegateInstanceState<RetType(ParamTypes...), PayloadTypes...>
{
	typedef TCommonDelegateInstanceState<RetType(ParamTypes...), PayloadTypes...> Super;

public:
	template <typename... InPayloadTypes>
	TBaseSPMethodDelegateInstance(const TSharedPtr<UserClass>& InUserObject, MethodPtrType InMethodPtr, InPayloadTypes&&... InPayload)
		: Super(std::forward<InPayloadTypes>(InPayload)...), UserObject(InUserObject), MethodPtr(InMethodPtr)
	{
		// The object must be alive when it is bound; expiry is allowed only later.
		check(InUserObject.IsValid() && MethodPtr != nullptr);
	}

	RetType Execute(ParamTypes... Params) const override
	{
		// The strong reference is held until the method returns, so the object survives the call
		// even if the callback releases its last other owner.
		const TSharedPtr<UserClass> Pinned = UserObject.Pin();
		check(Pinned.IsValid());
		UserClass* Object = Pinned.Get();
		return this->CallWithPayload([this, Object](auto&&... Args) -> RetType { return (Object->*MethodPtr)(std::forward<decltype(Args)>(Args)...); }, std::forward<ParamTypes>(Params)...);
	}
	TUniquePtr<IBaseDelegateInstance<RetType(ParamTypes...)>> Clone() const override { return TUniquePtr<IBaseDelegateInstance<RetType(ParamTypes...)>>(new TBaseSPMethodDelegateInstance(*this)); }
	UObject* GetUObject() const override { return nullptr; }
	// The temporary strong reference ends with this statement, so the result serves as an identity
	// and does not keep the object alive.
	const void* GetObjectForTimerManager() const override { return UserObject.Pin().Get(); }
	// The validity test comes first so that an expired binding, whose pinned pointer is null, does
	// not match a null query.
	bool HasSameObject(const void* InUserObject) const override { return UserObject.IsValid() && UserObject.Pin().Get() == InUserObject; }
	bool IsSafeToExecute() const override { return UserObject.IsValid(); }

private:
	TWeakPtr<UserClass> UserObject;
	MethodPtrType MethodPtr;
};

// Bindings to objects of the object system; CoreUObject defines them (UObject/DelegateInstancesUObject.h),
// and code that binds to an object includes that header.
template <typename UserClass, typename MethodPtrType, typename FuncType, typename... PayloadTypes> class TBaseUObjectMethodDelegateInstance;
// A declaration is enough here because the class is named only inside member templates. Its
// definition has to be visible where BindUFunction is actually used.
template <typename UserClass, typename FuncType, typename... PayloadTypes> class TBaseUFunctionDelegateInstance;

template <typename FuncType> class TDelegate;

// Owns at most one binding. An empty Instance means unbound, but a present one may also have
// expired, which is why most callers should ask IsBound rather than look for an instance.
template <typename RetType, typename... ParamTypes>
class TDelegate<RetType(ParamTypes...)>
{
public:
	typedef IBaseDelegateInstance<RetType(ParamTypes...)> InstanceType;
	typedef RetType RetValType;
	typedef RetType TFuncType(ParamTypes...);

	// Describes a method that takes the call's parameters followed by the payload types; the alias
	// below does the same for const methods.
	template <typename UserClass, typename... VarTypes>
	using TMethodPtr = RetType (UserClass::*)(ParamTypes..., VarTypes...);
	template <typename UserClass, typename... VarTypes>
	using TConstMethodPtr = RetType (UserClass::*)(ParamTypes..., VarTypes...) const;

	TDelegate() = default;
	// Lets nullptr be passed or returned where an unbound delegate is meant.
	TDelegate(TYPE_OF_NULLPTR) {}
	// Clones the binding, so both delegates share a handle and compare equal while each owns its
	// own payload.
	TDelegate(const TDelegate& Other) : Instance(Other.Instance ? Other.Instance->Clone() : nullptr) {}
	TDelegate(TDelegate&& Other) noexcept = default;
	TDelegate& operator=(const TDelegate& Other)
	{
		if (this != &Other)
		{
			// The clone is made before the old binding is released. An unbound source leaves this
			// delegate unbound too.
			Instance = Other.Instance ? Other.Instance->Clone() : nullptr;
		}
		return *this;
	}
	TDelegate& operator=(TDelegate&& Other) noexcept = default;
	~TDelegate() = default;

	// --- factories ---
	template <typename... VarTypes>
	[[nodiscard]] static TDelegate CreateStatic(RetType (*InFunc)(ParamTypes..., std::type_identity_t<VarTypes>...), VarTypes... Vars)
	{
		// The factories bind a local delegate and return it, so they follow the same rules as the
		// matching Bind function.
		TDelegate Result;
		Result.BindStatic(InFunc, std::move(Vars)...);
		return Result;
	}

	template <typename FunctorType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateLambda(FunctorType&& InFunctor, VarTypes... Vars)
	{
		TDelegate Result;
		Result.BindLambda(std::forward<FunctorType>(InFunctor), std::move(Vars)...);
		return Result;
	}

	// The constraint leaves const objects to the overload below, which accepts only const methods.
	template <typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateRaw(UserClass* InUserObject, TMethodPtr<std::type_identity_t<UserClass>, std::type_identity_t<VarTypes>...> InFunc, VarTypes... Vars)
		requires(!std::is_const_v<UserClass>)
	{
		TDelegate Result;
		Result.BindRaw(InUserObject, InFunc, std::move(Vars)...);
		return Result;
	}

	template <typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateRaw(UserClass* InUserObject, TConstMethodPtr<std::remove_const_t<UserClass>, std::type_identity_t<VarTypes>...> InFunc, VarTypes... Vars)
	{
		TDelegate Result;
		Result.BindRaw(InUserObject, InFunc, std::move(Vars)...);
		return Result;
	}

	template <typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSP(const TSharedRef<UserClass>& InUserObject, TMethodPtr<std::type_identity_t<UserClass>, std::type_identity_t<VarTypes>...> InFunc, VarTypes... Vars)
	{
		TDelegate Result;
		Result.BindSP(InUserObject, InFunc, std::move(Vars)...);
		return Result;
	}

	// --- binding ---
	template <typename... VarTypes>
	void BindStatic(RetType (*InFunc)(ParamTypes..., std::type_identity_t<VarTypes>...), VarTypes... Vars)
	{
		// VarTypes is deduced from the payload values alone, since std::type_identity_t keeps the
		// function pointer out of deduction. The types must then match exactly: a target whose
		// payload parameter is float needs 1.0f, because 1.0 would make the expected parameter
		// double.
		BindInstance<TBaseStaticDelegateInstance<RetType(ParamTypes...), VarTypes...>>(InFunc, std::move(Vars)...);
	}

	template <typename FunctorType, typename... VarTypes>
	void BindLambda(FunctorType&& InFunctor, VarTypes... Vars)
	{
		// Tests the call as it will really be made, with payload values as lvalues, so a mismatch
		// is reported here in words instead of deep inside Execute.
		static_assert(std::is_invocable_r_v<RetType, std::decay_t<FunctorType>&, ParamTypes..., VarTypes&...>, "The functor cannot be called with the delegate's parameters followed by the payload");
		// Decaying the type means a named functor is copied into the binding; later changes to the
		// caller's functor do not reach it.
		BindInstance<TBaseFunctorDelegateInstance<RetType(ParamTypes...), std::decay_t<FunctorType>, VarTypes...>>(std::forward<FunctorType>(InFunctor), std::move(Vars)...);
	}

	// UserClass is deduced from the object alone, so a pointer to a method inherited from a base
	// class converts to the object's own class.
	template <typename UserClass, typename... VarTypes>
	void BindRaw(UserClass* InUserObject, TMethodPtr<std::type_identity_t<UserClass>, std::type_identity_t<VarTypes>...> InFunc, VarTypes... Vars)
		requires(!std::is_const_v<UserClass>)
	{
		BindInstance<TBaseRawMethodDelegateInstance<UserClass, TMethodPtr<UserClass, VarTypes...>, RetType(ParamTypes...), VarTypes...>>(InUserObject, InFunc, std::move(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindRaw(UserClass* InUserObject, TConstMethodPtr<std::remove_const_t<UserClass>, std::type_identity_t<VarTypes>...> InFunc, VarTypes... Vars)
	{
		// Const is stripped because a pointer to member names the plain class and carries the
		// constness on the method instead.
		typedef TConstMethodPtr<std::remove_const_t<UserClass>, VarTypes...> MethodType;
		BindInstance<TBaseRawMethodDelegateInstance<UserClass, MethodType, RetType(ParamTypes...), VarTypes...>>(InUserObject, InFunc, std::move(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindSP(const TSharedRef<UserClass>& InUserObject, TMethodPtr<std::type_identity_t<UserClass>, std::type_identity_t<VarTypes>...> InFunc, VarTypes... Vars)
	{
		// Converts to a shared pointer so that both forms end in the overload below. The binding
		// still keeps only a weak reference.
		BindSP(InUserObject.ToSharedPtr(), InFunc, std::move(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindSP(const TSharedPtr<UserClass>& InUserObject, TMethodPtr<std::type_identity_t<UserClass>, std::type_identity_t<VarTypes>...> InFunc, VarTypes... Vars)
	{
		// An empty shared pointer compiles here but fails the check in the instance's constructor.
		BindInstance<TBaseSPMethodDelegateInstance<UserClass, TMethodPtr<UserClass, VarTypes...>, RetType(ParamTypes...), VarTypes...>>(InUserObject, InFunc, std::move(Vars)...);
	}

	// A method of an object that the binding holds weakly.
	template <typename UserClass, typename... VarTypes>
	void BindUObject(UserClass* InUserObject, TMethodPtr<std::type_identity_t<UserClass>, std::type_identity_t<VarTypes>...> InFunc, VarTypes... Vars)
		requires(!std::is_const_v<UserClass>)
	{
		// Needs the definition of the instance class from the CoreUObject header; with only this
		// header the template cannot be instantiated.
		BindInstance<TBaseUObjectMethodDelegateInstance<UserClass, TMethodPtr<UserClass, VarTypes...>, RetType(ParamTypes...), VarTypes...>>(InUserObject, InFunc, std::move(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindUObject(UserClass* InUserObject, TConstMethodPtr<std::remove_const_t<UserClass>, std::type_identity_t<VarTypes>...> InFunc, VarTypes... Vars)
	{
		using MethodType = TConstMethodPtr<std::remove_const_t<UserClass>, VarTypes...>;
		BindInstance<TBaseUObjectMethodDelegateInstance<UserClass, MethodType, RetType(ParamTypes...), VarTypes...>>(InUserObject, InFunc, std::move(Vars)...);
	}

	// A reflected function of an object, by name, with the bound values as its trailing parameters.
	template <typename UserClass, typename... VarTypes>
	void BindUFunction(UserClass* InUserObject, const FName& InFunctionName, VarTypes... Vars)
	{
		// The target is given by name, so the compiler cannot compare its parameters with the
		// payload here, unlike the bindings that take a method pointer.
		BindInstance<TBaseUFunctionDelegateInstance<UserClass, RetType(ParamTypes...), std::decay_t<VarTypes>...>>(InUserObject, InFunctionName, std::move(Vars)...);
	}

	// The parameter type admits non-const methods only; a const method is bound by calling
	// BindUObject on a delegate.
	template <typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateUObject(UserClass* InUserObject, TMethodPtr<std::type_identity_t<UserClass>, std::type_identity_t<VarTypes>...> InFunc, VarTypes... Vars)
	{
		TDelegate Result;
		Result.BindUObject(InUserObject, InFunc, std::move(Vars)...);
		return Result;
	}

	template <typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateUFunction(UserClass* InUserObject, const FName& InFunctionName, VarTypes... Vars)
	{
		TDelegate Result;
		Result.BindUFunction(InUserObject, InFunctionName, std::move(Vars)...);
		return Result;
	}

	// The extension point: constructs any IBaseDelegateInstance implementation as this delegate's binding.
	template <typename InstanceClass, typename... ArgTypes>
	void BindInstance(ArgTypes&&... Args)
	{
		// Without this test a wrong class would fail in the pointer conversion below with a far
		// less helpful message.
		static_assert(std::is_base_of_v<InstanceType, InstanceClass>, "The binding must implement IBaseDelegateInstance<Ret(Params...)>");
		// The new instance is complete before the assignment releases the old one, so Args may
		// refer to values held by the old binding. Rebinding also brings a new handle, since the
		// instance is newly built.
		Instance = TUniquePtr<InstanceType>(new InstanceClass(std::forward<ArgTypes>(Args)...));
	}

	// Takes ownership; passing an empty pointer leaves the delegate unbound.
	void SetInstance(TUniquePtr<InstanceType> NewInstance) { Instance = std::move(NewInstance); }
	// The pointer is borrowed and lasts until the binding is replaced or released. It can be
	// non-null while IsBound is false, when the target has expired.
	const InstanceType* GetInstance() const { return Instance.Get(); }

	// --- state ---
	bool IsBound() const { return Instance && Instance->IsSafeToExecute(); }
	bool IsBoundToObject(const void* InUserObject) const { return Instance && Instance->HasSameObject(InUserObject); }
	// An empty delegate counts as compactable, since there is nothing left in it to keep.
	bool IsCompactable() const { return !Instance || Instance->IsCompactable(); }
	void Unbind() { Instance.Reset(); }
	// An expired binding still returns its handle, so it can be removed or compared after its
	// object has gone.
	FDelegateHandle GetHandle() const { return Instance ? Instance->GetHandle() : FDelegateHandle(); }
	UObject* GetUObject() const { return Instance ? Instance->GetUObject() : nullptr; }
	const void* GetObjectForTimerManager() const { return Instance ? Instance->GetObjectForTimerManager() : nullptr; }
	FName TryGetBoundFunctionName() const { return Instance ? Instance->TryGetBoundFunctionName() : NAME_None; }

	// --- calling ---
	RetType Execute(ParamTypes... Params) const
	{
		// Covers both a missing instance and an expired one. There is no silent skip here because
		// a delegate with a return type would have no value to give back.
		checkf(IsBound(), TEXT("Execute called on an unbound delegate (use ExecuteIfBound or check IsBound)"));
		return Instance->Execute(std::forward<ParamTypes>(Params)...);
	}

	// Limited to void signatures because the returned bool only says whether the call took place;
	// a target's own result would have nowhere to go.
	bool ExecuteIfBound(ParamTypes... Params) const
		requires std::is_void_v<RetType>
	{
		if (!IsBound())
		{
			return false;
		}
		Instance->Execute(std::forward<ParamTypes>(Params)...);
		return true;
	}

	// Same binding (same handle), as in the engine's comparison.
	bool operator==(const TDelegate& Other) const { return GetHandle() == Other.GetHandle(); }
	// Explicit, so that a delegate does not slip into arithmetic or comparisons as a number. An
	// expired target makes it false.
	explicit operator bool() const { return IsBound(); }

private:
	TUniquePtr<InstanceType> Instance;
};

// Only the void form gets a body below, as there is no rule for combining the results of several
// bindings. A signature with another return type fails to compile once the type is used.
template <typename FuncType> class TMulticastDelegate;

// Broadcast calls the bindings in reverse order of addition, as the engine does. Adding or removing
// bindings from inside a broadcast is safe: removed bindings are skipped at once, added ones wait for
// the next broadcast.
template <typename... ParamTypes>
class TMulticastDelegate<void(ParamTypes...)>
{
public:
	typedef TDelegate<void(ParamTypes...)> FDelegate;
	typedef IBaseDelegateInstance<void(ParamTypes...)> InstanceType;

	TMulticastDelegate() = default;
	// Takes over the bindings but not the lock count or the pending list, so a copy made during a
	// broadcast starts out idle.
	TMulticastDelegate(const TMulticastDelegate& Other) { CopyFrom(Other); }
	TMulticastDelegate& operator=(const TMulticastDelegate& Other)
	{
		if (this != &Other)
		{
			// Clearing comes first because CopyFrom appends. During a broadcast the old bindings
			// are kept until it ends.
			Clear();
			CopyFrom(Other);
		}
		return *this;
	}
	TMulticastDelegate(TMulticastDelegate&&) = default;
	TMulticastDelegate& operator=(TMulticastDelegate&&) = default;

	// Takes a copy of the delegate's binding; returns its handle (invalid when the delegate is unbound).
	FDelegateHandle Add(const FDelegate& InNewDelegate)
	{
		// Tests for an instance and not for IsBound, so a delegate whose object has expired is
		// still added and returns its handle.
		if (!InNewDelegate.GetInstance())
		{
			return FDelegateHandle();
		}
		// Dropping dead entries before each idle addition keeps the list from growing when
		// short-lived objects bind and vanish without removing themselves.
		CompactIfIdle();
		// The clone keeps the delegate's handle, so adding one delegate twice makes two entries
		// with the same handle, and one call to Remove takes out just the first.
		InvocationList.push_back(InNewDelegate.GetInstance()->Clone());
		return InvocationList.back()->GetHandle();
	}

	// A temporary is cloned as well, not moved from, so both overloads behave alike.
	FDelegateHandle Add(FDelegate&& InNewDelegate) { return Add(static_cast<const FDelegate&>(InNewDelegate)); }

	template <typename... VarTypes>
	FDelegateHandle AddStatic(void (*InFunc)(ParamTypes..., std::type_identity_t<VarTypes>...), VarTypes... Vars)
	{
		return Add(FDelegate::CreateStatic(InFunc, std::move(Vars)...));
	}

	// Keep the returned handle if the functor must be removable by itself, since RemoveAll cannot
	// find functors by object.
	template <typename FunctorType, typename... VarTypes>
	FDelegateHandle AddLambda(FunctorType&& InFunctor, VarTypes... Vars)
	{
		return Add(FDelegate::CreateLambda(std::forward<FunctorType>(InFunctor), std::move(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	FDelegateHandle AddRaw(UserClass* InUserObject, typename FDelegate::template TMethodPtr<std::type_identity_t<UserClass>, std::type_identity_t<VarTypes>...> InFunc, VarTypes... Vars)
		requires(!std::is_const_v<UserClass>)
	{
		return Add(FDelegate::CreateRaw(InUserObject, InFunc, std::move(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	FDelegateHandle AddRaw(UserClass* InUserObject, typename FDelegate::template TConstMethodPtr<std::remove_const_t<UserClass>, std::type_identity_t<VarTypes>...> InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::CreateRaw(InUserObject, InFunc, std::move(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	FDelegateHandle AddSP(const TSharedRef<UserClass>& InUserObject, typename FDelegate::template TMethodPtr<std::type_identity_t<UserClass>, std::type_identity_t<VarTypes>...> InFunc, VarTypes... Vars)
	{
		// Adding a method of a shared object does not keep that object alive; once it dies,
		// broadcasts pass over the entry.
		return Add(FDelegate::CreateSP(InUserObject, InFunc, std::move(Vars)...));
	}

	// Returns whether a binding with that handle was found.
	bool Remove(FDelegateHandle Handle)
	{
		// Rejecting an invalid handle up front makes it harmless to remove a handle that was never
		// set.
		if (!Handle.IsValid())
		{
			return false;
		}
		for (size_t Index = 0; Index < InvocationList.size(); ++Index)
		{
			// Slots emptied during a running broadcast stay in the list as null, so each walk over
			// it has to test the pointer first.
			if (InvocationList[Index] && InvocationList[Index]->GetHandle() == Handle)
			{
				RemoveAtIndex(Index);
				// Compaction may shift later entries, which is fine here because the function
				// returns without using Index again.
				CompactIfIdle();
				return true;
			}
		}
		return false;
	}

	// Removes every binding to InUserObject; returns how many went.
	int32 RemoveAll(const void* InUserObject)
	{
		int32 Removed = 0;
		for (size_t Index = 0; Index < InvocationList.size(); ++Index)
		{
			if (InvocationList[Index] && InvocationList[Index]->HasSameObject(InUserObject))
			{
				RemoveAtIndex(Index);
				++Removed;
			}
		}
		// Runs after the loop so that positions stay fixed while the list is walked.
		CompactIfIdle();
		return Removed;
	}

	// Empties slot by slot instead of clearing the vector, because a broadcast further up the call
	// stack may still be using those positions.
	void Clear()
	{
		for (size_t Index = 0; Index < InvocationList.size(); ++Index)
		{
			if (InvocationList[Index])
			{
				RemoveAtIndex(Index);
			}
		}
		CompactIfIdle();
	}

	// True if at least one entry could run now; a list holding only expired bindings reports
	// false.
	bool IsBound() const
	{
		for (const TUniquePtr<InstanceType>& Entry : InvocationList)
		{
			if (Entry && Entry->IsSafeToExecute())
			{
				return true;
			}
		}
		return false;
	}

	bool IsBoundToObject(const void* InUserObject) const
	{
		for (const TUniquePtr<InstanceType>& Entry : InvocationList)
		{
			if (Entry && Entry->HasSameObject(InUserObject))
			{
				return true;
			}
		}
		return false;
	}

	// Counts filled slots, including bindings whose object has expired but which have not been
	// compacted yet, so it can be above zero while IsBound is false.
	int32 GetNumBindings() const
	{
		int32 Count = 0;
		for (const TUniquePtr<InstanceType>& Entry : InvocationList)
		{
			Count += Entry ? 1 : 0;
		}
		return Count;
	}

	void Broadcast(ParamTypes... Params) const
	{
		// While the count is above zero no slot is erased and no removed binding is destroyed,
		// which keeps Index and the running instance valid.
		++LockCount;
		// The size is read once, so entries appended by a callback lie beyond the walk. With three
		// entries the test-then-decrement visits 2, 1 and 0 and stops without the unsigned index
		// wrapping into the body.
		for (size_t Index = InvocationList.size(); Index-- > 0;)
		{
			// Copy the pointer: a binding may add entries (reallocating the list) while it runs.
			InstanceType* Entry = InvocationList[Index].Get();
			// Checked just before each call, so a binding that an earlier callback removed, or
			// whose object it destroyed, is passed over.
			if (Entry && Entry->IsSafeToExecute())
			{
				// Params are not forwarded as they are in a single delegate: moving a value into
				// the first target could leave it empty for the next one.
				Entry->Execute(Params...);
			}
		}
		// A count, not a flag, because a callback may broadcast the same delegate again. The inner
		// call drops it from 2 to 1 and cleans up nothing; the outer one reaches 0 and does.
		--LockCount;
		// Broadcast is const for its callers, yet the clean-up changes the lists, hence the cast.
		const_cast<TMulticastDelegate*>(this)->CompactIfIdle();
	}

private:
	// Appends clones in the source's order, which preserves the calling order and the handles.
	// Null slots of a source in the middle of a broadcast are left out.
	void CopyFrom(const TMulticastDelegate& Other)
	{
		for (const TUniquePtr<InstanceType>& Entry : Other.InvocationList)
		{
			if (Entry)
			{
				InvocationList.push_back(Entry->Clone());
			}
		}
	}

	// Drops the binding now, or at the end of the running broadcast (it may be the one running).
	void RemoveAtIndex(size_t Index)
	{
		if (LockCount > 0)
		{
			// Moving the owner aside empties the slot at once while the instance, perhaps the one
			// now running, stays alive. The Reset below then has nothing to destroy; when idle, it
			// is what destroys the binding.
			PendingDestroy.push_back(std::move(InvocationList[Index]));
		}
		InvocationList[Index].Reset();
	}

	void CompactIfIdle()
	{
		// The outermost broadcast calls this again when it finishes, so work put off here is
		// caught up then.
		if (LockCount > 0)
		{
			return;
		}
		PendingDestroy.clear();
		// Removes emptied slots and bindings that report themselves compactable. The remaining
		// entries keep their relative order, on which the calling order depends.
		std::erase_if(InvocationList, [](const TUniquePtr<InstanceType>& Entry) { return !Entry || Entry->IsCompactable(); });
	}

	// Kept in order of addition. Each entry is owned here, and a null one marks a binding removed
	// while a broadcast was running.
	std::vector<TUniquePtr<InstanceType>> InvocationList;
	// Holds removed bindings until no broadcast is running; it is not searched by any query, so
	// they already count as gone.
	std::vector<TUniquePtr<InstanceType>> PendingDestroy;
	// Depth of nested broadcasts, mutable because Broadcast is const. It guards against re-entry
	// on one thread and is not a lock between threads.
	mutable int32 LockCount = 0;
};

// Helper so the DECLARE macros work with the engine's spelling of the delegate types.
#define FUNC_DECLARE_DELEGATE(DelegateName, ReturnType, ...) typedef TDelegate<ReturnType(__VA_ARGS__)> DelegateName;
// ReturnType has to be void here, since that is the only multicast form with a body.
#define FUNC_DECLARE_MULTICAST_DELEGATE(MulticastDelegateName, ReturnType, ...) typedef TMulticastDelegate<ReturnType(__VA_ARGS__)> MulticastDelegateName;

#define DECLARE_DELEGATE(DelegateName) FUNC_DECLARE_DELEGATE(DelegateName, void)
// DECLARE_DELEGATE_OneParam(FOnValue, int32) becomes a typedef of TDelegate<void(int32)> named
// FOnValue. A parameter type with a bare comma, such as a two-argument template, would be split by
// the preprocessor, so give it a typedef first.
#define DECLARE_DELEGATE_OneParam(DelegateName, Param1Type) FUNC_DECLARE_DELEGATE(DelegateName, void, Param1Type)
#define DECLARE_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type) FUNC_DECLARE_DELEGATE(DelegateName, void, Param1Type, Param2Type)
#define DECLARE_DELEGATE_ThreeParams(DelegateName, Param1Type, Param2Type, Param3Type) FUNC_DECLARE_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type)
#define DECLARE_DELEGATE_FourParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type) FUNC_DECLARE_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type, Param4Type)
#define DECLARE_DELEGATE_FiveParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type) FUNC_DECLARE_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type)
#define DECLARE_DELEGATE_SixParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type) FUNC_DECLARE_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type)

// The return type comes before the name in this family. With a non-void type, ExecuteIfBound is
// unavailable, so callers test IsBound and then call Execute.
#define DECLARE_DELEGATE_RetVal(ReturnValueType, DelegateName) FUNC_DECLARE_DELEGATE(DelegateName, ReturnValueType)
#define DECLARE_DELEGATE_RetVal_OneParam(ReturnValueType, DelegateName, Param1Type) FUNC_DECLARE_DELEGATE(DelegateName, ReturnValueType, Param1Type)
#define DECLARE_DELEGATE_RetVal_TwoParams(ReturnValueType, DelegateName, Param1Type, Param2Type) FUNC_DECLARE_DELEGATE(DelegateName, ReturnValueType, Param1Type, Param2Type)
#define DECLARE_DELEGATE_RetVal_ThreeParams(ReturnValueType, DelegateName, Param1Type, Param2Type, Param3Type) FUNC_DECLARE_DELEGATE(DelegateName, ReturnValueType, Param1Type, Param2Type, Param3Type)
#define DECLARE_DELEGATE_RetVal_FourParams(ReturnValueType, DelegateName, Param1Type, Param2Type, Param3Type, Param4Type) FUNC_DECLARE_DELEGATE(DelegateName, ReturnValueType, Param1Type, Param2Type, Param3Type, Param4Type)

// Same naming scheme as the single delegates, but there is no return-value family.
#define DECLARE_MULTICAST_DELEGATE(DelegateName) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void)
#define DECLARE_MULTICAST_DELEGATE_OneParam(DelegateName, Param1Type) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, Param1Type)
#define DECLARE_MULTICAST_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, Param1Type, Param2Type)
#define DECLARE_MULTICAST_DELEGATE_ThreeParams(DelegateName, Param1Type, Param2Type, Param3Type) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type)
#define DECLARE_MULTICAST_DELEGATE_FourParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type, Param4Type)
#define DECLARE_MULTICAST_DELEGATE_FiveParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type)
#define DECLARE_MULTICAST_DELEGATE_SixParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type) FUNC_DECLARE_MULTICAST_DELEGATE(DelegateName, void, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type)

// OwningType is accepted and then dropped by the expansion, so the result is an ordinary multicast
// type that does not limit Broadcast to the owner.
#define DECLARE_EVENT(OwningType, EventName) FUNC_DECLARE_MULTICAST_DELEGATE(EventName, void)
#define DECLARE_EVENT_OneParam(OwningType, EventName, Param1Type) FUNC_DECLARE_MULTICAST_DELEGATE(EventName, void, Param1Type)
#define DECLARE_EVENT_TwoParams(OwningType, EventName, Param1Type, Param2Type) FUNC_DECLARE_MULTICAST_DELEGATE(EventName, void, Param1Type, Param2Type)

// The non-template convenience types of the engine.
typedef TDelegate<void()> FSimpleDelegate;
typedef TMulticastDelegate<void()> FSimpleMulticastDelegate;
