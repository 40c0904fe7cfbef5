// The object model in one include: objects, classes, properties, script frames, weak references.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"
#include "UObject/Script.h"
#include "UObject/ScriptMacros.h"
#include "UObject/CoreStructs.h"
#include "Templates/SubclassOf.h"
