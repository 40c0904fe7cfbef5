// Allocator tags accepted by the containers for source compatibility; every container uses the heap.
#pragma once

#include "HAL/Platform.h"
#include "Misc/CoreMiscDefines.h"

class FDefaultAllocator {};
template <uint32 NumInlineElements, typename SecondaryAllocator = FDefaultAllocator> class TInlineAllocator {};
template <uint32 NumInlineElements> class TFixedAllocator {};
class FDefaultSetAllocator {};

// The engine's slack policy: a first allocation of 4 elements, then about 1.375x + 16.
inline int32 DefaultCalculateSlackGrow(int32 NumElements, int32 NumAllocatedElements)
{
	int64 Grow = 4;
	if (NumAllocatedElements || NumElements > Grow)
	{
		Grow = (int64)NumElements + 3 * (int64)NumElements / 8 + 16;
	}
	return Grow > MAX_int32 ? MAX_int32 : (int32)Grow;
}

// Give storage back only when the slack is large both relatively and absolutely (or the array is empty).
inline int32 DefaultCalculateSlackShrink(int32 NumElements, int32 NumAllocatedElements, SIZE_T BytesPerElement)
{
	const int64 SlackElements = (int64)NumAllocatedElements - NumElements;
	const bool bTooManySlackBytes = (SIZE_T)SlackElements * BytesPerElement >= 16384;
	const bool bTooManySlackElements = 3 * (int64)NumElements < 2 * (int64)NumAllocatedElements;
	if ((bTooManySlackBytes || bTooManySlackElements) && (SlackElements > 64 || NumElements == 0))
	{
		return NumElements;
	}
	return NumAllocatedElements;
}
