// The basic types every engine file needs: platform types, assertion macros, common defines.
#pragma once

#include "HAL/Platform.h"
#include "Misc/CoreMiscDefines.h"
#include "Misc/AssertionMacros.h"
