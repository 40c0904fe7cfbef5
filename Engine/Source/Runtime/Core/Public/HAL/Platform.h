// Platform layer: fixed-size types, character types, compiler macros and the assertion macros.
#pragma once

#include "HAL/PlatformTypes.h"
#include "Misc/AssertionMacros.h"
