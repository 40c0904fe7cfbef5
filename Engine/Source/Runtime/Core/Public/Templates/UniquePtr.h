// TUniquePtr/MakeUnique: std::unique_ptr with the engine's member names (IsValid, Get, Reset, Release).
#pragma once

#include "HAL/Platform.h"
#include <memory>
#include <utility>

// Adds engine-style member names to std::unique_ptr while keeping its single ownership and its
// constructors. The Super&& constructor takes over a plain std::unique_ptr of the same type. The
// MakeUnique overloads split on their constraints: one forwards arguments to a single object's
// constructor, the other allocates a run-time sized array.
template <typename T, typename Deleter = std::default_delete<T>>
class TUniquePtr : public std::unique_ptr<T, Deleter>
{
	using Super = std::unique_ptr<T, Deleter>;

public:
	using Super::Super;
	using Super::operator=;
	TUniquePtr() = default;
	TUniquePtr(Super&& Other) noexcept : Super(std::move(Other)) {}

	bool IsValid() const { return Super::get() != nullptr; }
	auto Get() const { return Super::get(); }
	auto Release() { return Super::release(); }
	void Reset(typename Super::pointer Ptr = nullptr) { Super::reset(Ptr); }
};

template <typename T, typename... ArgTypes>
	requires(!std::is_array_v<T>)
TUniquePtr<T> MakeUnique(ArgTypes&&... Args)
{
	return TUniquePtr<T>(new T(std::forward<ArgTypes>(Args)...));
}

// The trailing () value-initialises the elements, so MakeUnique<int32[]>(4) yields four zeros.
template <typename T>
	requires std::is_unbounded_array_v<T>
TUniquePtr<T> MakeUnique(SIZE_T Size)
{
	return TUniquePtr<T>(new std::remove_extent_t<T>[Size]());
}
