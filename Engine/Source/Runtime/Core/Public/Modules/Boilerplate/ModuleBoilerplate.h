// REPLACEMENT_OPERATOR_NEW_AND_DELETE: global operator new/delete forwarding to FMemory.
// Expand it exactly once per executable (IMPLEMENT_PRIMARY_GAME_MODULE does), at namespace scope in a .cpp.
#pragma once

#include "HAL/UnrealMemory.h"
#include <new>

namespace UE::Core::Private
{
	// Routes C++ allocation to FMemory: this helper serves the throwing forms of new, and the
	// macro below defines the global operators. The nothrow forms call TryMalloc themselves and
	// return its null on failure, where the throwing forms raise std::bad_alloc. The delete forms
	// all pass the bare pointer to FMemory::Free, ignoring size and alignment.
	inline void* OperatorNewImpl(SIZE_T Size, SIZE_T Alignment)
	{
		// A zero-byte request becomes one byte, because operator new must return a non-null
		// pointer even for size 0.
		if (void* Result = FMemory::TryMalloc(Size ? Size : 1, (uint32)Alignment))
		{
			return Result;
		}
		// A throwing operator new must not return null: the new-expression does not test for it
		// and would go on to construct the object there.
		throw std::bad_alloc();
	}
}

// The language forbids inline replacements of these operators, hence a macro expanded in a .cpp.
// The compiler picks the overload by type, so an alignas(64) type normally arrives through the
// align_val_t forms with Align = 64. Keep new and delete matched when editing, since memory from
// FMemory must go back to FMemory.
#define REPLACEMENT_OPERATOR_NEW_AND_DELETE \
	void* operator new(std::size_t Size) { return UE::Core::Private::OperatorNewImpl(Size, 0); } \
	void* operator new[](std::size_t Size) { return UE::Core::Private::OperatorNewImpl(Size, 0); } \
	void* operator new(std::size_t Size, const std::nothrow_t&) noexcept { return FMemory::TryMalloc(Size ? Size : 1); } \
	void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept { return FMemory::TryMalloc(Size ? Size : 1); } \
	void* operator new(std::size_t Size, std::align_val_t Align) { return UE::Core::Private::OperatorNewImpl(Size, (std::size_t)Align); } \
	void* operator new[](std::size_t Size, std::align_val_t Align) { return UE::Core::Private::OperatorNewImpl(Size, (std::size_t)Align); } \
	void* operator new(std::size_t Size, std::align_val_t Align, const std::nothrow_t&) noexcept { return FMemory::TryMalloc(Size ? Size : 1, (uint32)Align); } \
	void* operator new[](std::size_t Size, std::align_val_t Align, const std::nothrow_t&) noexcept { return FMemory::TryMalloc(Size ? Size : 1, (uint32)Align); } \
	void operator delete(void* Ptr) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, std::size_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, std::size_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, std::align_val_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, std::align_val_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, std::size_t, std::align_val_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, std::size_t, std::align_val_t) noexcept { FMemory::Free(Ptr); } \
	void operator delete(void* Ptr, std::align_val_t, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); } \
	void operator delete[](void* Ptr, std::align_val_t, const std::nothrow_t&) noexcept { FMemory::Free(Ptr); }
