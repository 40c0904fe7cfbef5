// The game module's shared include.
#pragma once

#include "CoreMinimal.h"
