// TFunction (std::function) and TFunctionRef, a non-owning reference to any callable.
#pragma once

#include "HAL/Platform.h"
#include "Misc/AssertionMacros.h"
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

template <typename FuncType>
using TFunction = std::function<FuncType>;

// Needs copyable callables (std::function underneath).
template <typename FuncType>
using TUniqueFunction = std::function<FuncType>;

template <typename FuncType> class TFunctionRef;

// Refers to the callable it is built from, which must outlive it; cheap to pass by value.
template <typename Ret, typename... ParamTypes>
class TFunctionRef<Ret(ParamTypes...)>
{
public:
	template <typename FunctorType>
		requires(!std::is_same_v<std::decay_t<FunctorType>, TFunctionRef> && std::is_invocable_r_v<Ret, FunctorType&, ParamTypes...>)
	TFunctionRef(FunctorType&& Functor)
		: Object((void*)std::addressof(Functor))
		, Callback(&Call<std::remove_reference_t<FunctorType>>)
	{
	}

	Ret operator()(ParamTypes... Params) const
	{
		return Callback(Object, std::forward<ParamTypes>(Params)...);
	}

private:
	template <typename FunctorType>
	static Ret Call(void* Obj, ParamTypes... Params)
	{
		return std::invoke(*static_cast<FunctorType*>(Obj), std::forward<ParamTypes>(Params)...);
	}

	void* Object;
	Ret (*Callback)(void*, ParamTypes...);
};
