// FMemory: the engine's allocator entry points, here on top of the C allocator.
#pragma once

#include "HAL/Platform.h"
#include <cstring>

enum { DEFAULT_ALIGNMENT = 0, MIN_ALIGNMENT = 8 };

struct CORE_API FMemory
{
	// Alignment 0 means "the C allocator's natural alignment" (16 bytes here). Never returns null for a
	// successful request; Malloc(0) returns a valid, freeable pointer. Free(nullptr) is a no-op.
	static void* Malloc(SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);
	static void* Realloc(void* Original, SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);
	static void Free(void* Original);
	static SIZE_T GetAllocSize(void* Original);
	// Returns null instead of aborting when the C allocator has no memory (used by operator new).
	static void* TryMalloc(SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);

	static FORCEINLINE void* Memcpy(void* Dest, const void* Src, SIZE_T Count) { return Count ? std::memcpy(Dest, Src, Count) : Dest; }
	static FORCEINLINE void* Memmove(void* Dest, const void* Src, SIZE_T Count) { return Count ? std::memmove(Dest, Src, Count) : Dest; }
	static FORCEINLINE void* Memset(void* Dest, uint8 Char, SIZE_T Count) { return Count ? std::memset(Dest, Char, Count) : Dest; }
	static FORCEINLINE void* Memzero(void* Dest, SIZE_T Count) { return Memset(Dest, 0, Count); }
	static FORCEINLINE int32 Memcmp(const void* A, const void* B, SIZE_T Count) { return Count ? std::memcmp(A, B, Count) : 0; }
	template <typename T> static FORCEINLINE void Memzero(T& Src) { Memzero(&Src, sizeof(T)); }
	template <typename T> static FORCEINLINE void Memcpy(T& Dest, const T& Src) { Memcpy(&Dest, &Src, sizeof(T)); }
};
