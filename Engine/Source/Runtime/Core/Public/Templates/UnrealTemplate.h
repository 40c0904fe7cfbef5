// Small generic helpers with the engine's names: MoveTemp, Forward, Swap, ARRAY_COUNT, Align.
#pragma once

#include "HAL/Platform.h"
#include <type_traits>
#include <utility>

// Gives move, forward and swap helpers, power-of-two alignment arithmetic and comparison functors
// for sorting. Swap and Exchange are built on MoveTemp and Forward, so they also work for
// move-only types. The dereference wrappers let one predicate written for values serve both arrays
// of values and arrays of pointers.
template <typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTemp(T&& Obj) noexcept
{
	return static_cast<std::remove_reference_t<T>&&>(Obj);
}

template <typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>& Obj) noexcept
{
	return static_cast<T&&>(Obj);
}

template <typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>&& Obj) noexcept
{
	return static_cast<T&&>(Obj);
}

template <typename T>
FORCEINLINE constexpr T CopyTemp(const T& Val) { return Val; }

template <typename T>
FORCEINLINE void Swap(T& A, T& B)
{
	T Temp = MoveTemp(A);
	A = MoveTemp(B);
	B = MoveTemp(Temp);
}

template <typename T, typename U = T>
FORCEINLINE T Exchange(T& Obj, U&& NewValue)
{
	T Old = MoveTemp(Obj);
	Obj = Forward<U>(NewValue);
	return Old;
}

// The array is taken by reference so that N is deduced; a plain pointer fails to compile instead
// of giving a wrong count.
template <typename T, SIZE_T N>
constexpr SIZE_T UE_ArrayCountHelper(T (&)[N]) { return N; }
#define UE_ARRAY_COUNT(Array) (UE_ArrayCountHelper(Array))
#define ARRAY_COUNT(Array) UE_ARRAY_COUNT(Array)

#define STRUCT_OFFSET(Struct, Member) offsetof(Struct, Member)

// Rounds up to a multiple of Alignment, which must be a power of two for the mask to work:
// Align(13, 8) is (13 + 7) & ~7 = 16, and 16 stays 16.
template <typename T>
FORCEINLINE constexpr T Align(T Val, uint64 Alignment)
{
	return (T)(((uint64)Val + Alignment - 1) & ~(Alignment - 1));
}

template <typename T>
FORCEINLINE constexpr bool IsAligned(T Val, uint64 Alignment)
{
	return !((uint64)Val & (Alignment - 1));
}

// Dereferences pointers for sorting, as the engine's TArray::Sort does for arrays of pointers.
template <typename T, typename Predicate>
struct TDereferenceWrapper
{
	// Held by reference, so the predicate must outlive the wrapper.
	const Predicate& Pred;
	explicit TDereferenceWrapper(const Predicate& InPred) : Pred(InPred) {}
	bool operator()(const T& A, const T& B) const { return Pred(A, B); }
};

// Chosen when the element type is a pointer; both pointers are dereferenced and so must not be
// null.
template <typename T, typename Predicate>
struct TDereferenceWrapper<T*, Predicate>
{
	const Predicate& Pred;
	explicit TDereferenceWrapper(const Predicate& InPred) : Pred(InPred) {}
	bool operator()(T* A, T* B) const { return Pred(*A, *B); }
};

struct TLess
{
	template <typename A, typename B>
	bool operator()(const A& L, const B& R) const { return L < R; }
};

struct TGreater
{
	// Written as R < L, so the compared types need only operator<.
	template <typename A, typename B>
	bool operator()(const A& L, const B& R) const { return R < L; }
};
