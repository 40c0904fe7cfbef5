// Reflection of the core math types, so properties of these types can be declared, copied and read from text.
#pragma once

#include "UObject/Class.h"

COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FVector();
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FVector2D();
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FRotator();
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FQuat();
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FColor();
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FLinearColor();

// The reflected structure of a core type, for code that needs it by C++ type.
template <typename T>
struct TBaseStructure;
#define ZARN_BASE_STRUCTURE(Type) \
	template <> \
	struct TBaseStructure<Type> \
	{ \
		static UScriptStruct* Get() { return Z_Construct_UScriptStruct_##Type(); } \
	};
ZARN_BASE_STRUCTURE(FVector)
ZARN_BASE_STRUCTURE(FVector2D)
ZARN_BASE_STRUCTURE(FRotator)
ZARN_BASE_STRUCTURE(FQuat)
ZARN_BASE_STRUCTURE(FColor)
ZARN_BASE_STRUCTURE(FLinearColor)
#undef ZARN_BASE_STRUCTURE
