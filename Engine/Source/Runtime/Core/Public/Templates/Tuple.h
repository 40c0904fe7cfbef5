// TPair (Key/Value) and a minimal TTuple on std::tuple.
#pragma once

#include "HAL/Platform.h"
#include "Templates/TypeHash.h"
#include <tuple>
#include <utility>

// Holds a key and a value with equality, ordering and hashing, next to a thin std::tuple wrapper
// for other sizes. MakeTuple with two arguments gives a TPair, because that overload is more
// specialised than the variadic one; other counts give a TTuple.
template <typename KeyType, typename ValueType>
struct TPair
{
	KeyType Key;
	ValueType Value;

	TPair() = default;
	template <typename K, typename V>
	TPair(K&& InKey, V&& InValue) : Key(std::forward<K>(InKey)), Value(std::forward<V>(InValue)) {}

	bool operator==(const TPair& Other) const { return Key == Other.Key && Value == Other.Value; }
	bool operator!=(const TPair& Other) const { return !(*this == Other); }
	// Compares keys first, using only operator<: (1,5) sorts before (2,0) by key, while (1,5) and
	// (1,7) tie there and are decided by value.
	bool operator<(const TPair& Other) const { return Key < Other.Key || (!(Other.Key < Key) && Value < Other.Value); }

	// With if constexpr just one return survives per Index, so the deduced type can differ between
	// Key and Value.
	template <int32 Index> auto& Get() { if constexpr (Index == 0) return Key; else return Value; }
	template <int32 Index> const auto& Get() const { if constexpr (Index == 0) return Key; else return Value; }
};

template <typename K, typename V>
TPair<std::decay_t<K>, std::decay_t<V>> MakeTuple(K&& Key, V&& Value)
{
	return TPair<std::decay_t<K>, std::decay_t<V>>(std::forward<K>(Key), std::forward<V>(Value));
}

// Equal pairs hash equal as long as the hashes of both parts agree with their own operator==.
template <typename K, typename V>
uint32 GetTypeHash(const TPair<K, V>& Pair)
{
	return HashCombine(GetTypeHash(Pair.Key), GetTypeHash(Pair.Value));
}

template <typename... Types>
struct TTuple : public std::tuple<Types...>
{
	using std::tuple<Types...>::tuple;
	template <int32 Index> auto& Get() { return std::get<Index>(*this); }
	template <int32 Index> const auto& Get() const { return std::get<Index>(*this); }
};

template <typename... Types>
TTuple<std::decay_t<Types>...> MakeTuple(Types&&... Args)
{
	return TTuple<std::decay_t<Types>...>(std::forward<Types>(Args)...);
}
