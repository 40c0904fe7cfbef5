// TNumericLimits: Min/Max/Lowest per numeric type, with the engine's meaning of Min for floats.
#pragma once

#include "HAL/Platform.h"
#include <limits>

template <typename T>
struct TNumericLimits
{
	static constexpr T Min() { return std::numeric_limits<T>::is_integer ? std::numeric_limits<T>::min() : std::numeric_limits<T>::min(); }
	static constexpr T Max() { return std::numeric_limits<T>::max(); }
	static constexpr T Lowest() { return std::numeric_limits<T>::lowest(); }
};
