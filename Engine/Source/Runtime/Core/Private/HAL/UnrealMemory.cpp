// FMemory on the C allocator: malloc for natural alignment, posix_memalign above it.
#include "HAL/UnrealMemory.h"

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace
{
	constexpr SIZE_T NaturalAlignment = alignof(std::max_align_t);

	SIZE_T EffectiveAlignment(uint32 Alignment)
	{
		SIZE_T Result = Alignment;
		// posix_memalign wants a power of two that is a multiple of sizeof(void*).
		if (Result & (Result - 1))
		{
			SIZE_T Pow2 = 1;
			while (Pow2 < Result) { Pow2 <<= 1; }
			Result = Pow2;
		}
		return Result < sizeof(void*) ? sizeof(void*) : Result;
	}

	// Streaming builds and frees chunk-sized buffers (hundreds of KB) every few seconds. By default the C
	// allocator maps each such block afresh and unmaps it on free, or trims the heap back, so every new chunk
	// pays page faults for memory just given back. Keeping freed blocks in the heap lets the next chunk reuse
	// them; the heap then stays at the size of the window's working set instead of going up and down.
	struct FKeepFreedBlocks
	{
		FKeepFreedBlocks()
		{
#if defined(__GLIBC__)
			mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
			mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
		}
	};
	const FKeepFreedBlocks KeepFreedBlocks;

	[[noreturn]] void OutOfMemory(SIZE_T Count)
	{
		std::fprintf(stderr, "FMemory: out of memory allocating %zu bytes\n", (size_t)Count);
		std::abort();
	}
}

void* FMemory::TryMalloc(SIZE_T Count, uint32 Alignment)
{
	if (Count == 0)
	{
		Count = 1;
	}
	if (Alignment <= NaturalAlignment)
	{
		return std::malloc(Count);
	}
	void* Result = nullptr;
	if (posix_memalign(&Result, EffectiveAlignment(Alignment), Count) != 0)
	{
		return nullptr;
	}
	return Result;
}

void* FMemory::Malloc(SIZE_T Count, uint32 Alignment)
{
	void* Result = TryMalloc(Count, Alignment);
	if (!Result)
	{
		OutOfMemory(Count);
	}
	return Result;
}

void* FMemory::Realloc(void* Original, SIZE_T Count, uint32 Alignment)
{
	if (!Original)
	{
		return Malloc(Count, Alignment);
	}
	if (Count == 0)
	{
		Free(Original);
		return Malloc(0, Alignment);
	}
	if (Alignment <= NaturalAlignment)
	{
		void* Result = std::realloc(Original, Count);
		if (!Result)
		{
			OutOfMemory(Count);
		}
		return Result;
	}
	// realloc does not keep over-alignment: move by hand.
	void* Result = Malloc(Count, Alignment);
	const SIZE_T OldSize = malloc_usable_size(Original);
	Memcpy(Result, Original, OldSize < Count ? OldSize : Count);
	Free(Original);
	return Result;
}

void FMemory::Free(void* Original)
{
	std::free(Original);
}

SIZE_T FMemory::GetAllocSize(void* Original)
{
	return Original ? malloc_usable_size(Original) : 0;
}
