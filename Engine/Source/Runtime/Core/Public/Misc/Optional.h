// TOptional: std::optional with the engine's member names.
#pragma once

#include "HAL/Platform.h"
#include "Misc/AssertionMacros.h"
#include <optional>
#include <utility>

// Wraps std::optional, with every access through GetValue, * or -> checked, so reading an empty
// one aborts. Get and GetPtrOrNull are the ways to read without first testing IsSet.
template <typename T>
class TOptional
{
public:
	TOptional() = default;
	TOptional(const T& Value) : Storage(Value) {}
	TOptional(T&& Value) : Storage(std::move(Value)) {}

	bool IsSet() const { return Storage.has_value(); }
	explicit operator bool() const { return IsSet(); }
	const T& GetValue() const { check(IsSet()); return *Storage; }
	T& GetValue() { check(IsSet()); return *Storage; }
	// Returns a reference, so when empty the result is DefaultValue itself; do not keep it beyond
	// the life of a temporary default.
	const T& Get(const T& DefaultValue) const { return IsSet() ? *Storage : DefaultValue; }
	const T* GetPtrOrNull() const { return IsSet() ? &*Storage : nullptr; }
	T* GetPtrOrNull() { return IsSet() ? &*Storage : nullptr; }
	void Reset() { Storage.reset(); }
	// Destroys any value already held, so earlier references to it become invalid.
	template <typename... ArgTypes> T& Emplace(ArgTypes&&... Args) { return Storage.emplace(std::forward<ArgTypes>(Args)...); }
	const T* operator->() const { return &GetValue(); }
	T* operator->() { return &GetValue(); }
	const T& operator*() const { return GetValue(); }
	T& operator*() { return GetValue(); }
	// Two empty optionals are equal; an empty one never equals a set one.
	bool operator==(const TOptional& Other) const { return Storage == Other.Storage; }

private:
	std::optional<T> Storage;
};
