// Argument readers for native thunks; each reads the next parameter from the frame in declaration order.
#pragma once

#include "UObject/Script.h"
#include "UObject/UObjectGlobals.h"

// Declares the local variables of a native thunk and fills them from the frame called Stack,
// either by evaluating script code or by copying from a parameter block. Each reader consumes one
// argument, so a thunk lists them in the function's parameter order, then P_FINISH, then the
// native call between P_NATIVE_BEGIN and P_NATIVE_END. The _REF forms bind to the caller's storage
// where there is some.
#define P_GET_PROPERTY(PropertyType, ParamName) \
	PropertyType::TCppType ParamName = PropertyType::GetDefaultPropertyValue(); \
	Stack.StepCompiledIn<PropertyType>(&ParamName);

// The temporary is declared beside the reference because the reference may bind to it and needs it
// alive until the thunk ends.
#define P_GET_PROPERTY_REF(PropertyType, ParamName) \
	PropertyType::TCppType ParamName##Temp = PropertyType::GetDefaultPropertyValue(); \
	PropertyType::TCppType& ParamName = Stack.StepCompiledInRef<PropertyType, PropertyType::TCppType>(&ParamName##Temp);

// Bools travel as one byte; any non-zero value is true.
#define P_GET_UBOOL(ParamName) \
	uint8 ParamName##Byte = 0; \
	Stack.StepCompiledIn<FBoolProperty>(&ParamName##Byte); \
	const bool ParamName = ParamName##Byte != 0;

#define P_GET_UBOOL_REF(ParamName) \
	bool ParamName##Temp = false; \
	bool& ParamName = Stack.StepCompiledInRef<FBoolProperty, bool>(&ParamName##Temp);

// Read as a UObject* and then cast without a run-time test, so ObjectType has to be the
// parameter's declared class or a base of it.
#define P_GET_OBJECT(ObjectType, ParamName) \
	UObject* ParamName##Object = nullptr; \
	Stack.StepCompiledIn<FObjectProperty>(&ParamName##Object); \
	ObjectType* ParamName = static_cast<ObjectType*>(ParamName##Object);

#define P_GET_OBJECT_REF(ObjectType, ParamName) \
	ObjectType* ParamName##Temp = nullptr; \
	ObjectType*& ParamName = Stack.StepCompiledInRef<FObjectProperty, ObjectType*>(&ParamName##Temp);

#define P_GET_STRUCT(StructType, ParamName) \
	StructType ParamName; \
	Stack.StepCompiledIn<FStructProperty>(&ParamName);

#define P_GET_STRUCT_REF(StructType, ParamName) \
	StructType ParamName##Temp; \
	StructType& ParamName = Stack.StepCompiledInRef<FStructProperty, StructType>(&ParamName##Temp);

#define P_GET_TARRAY(ElementType, ParamName) \
	TArray<ElementType> ParamName; \
	Stack.StepCompiledIn<FArrayProperty>(&ParamName);

#define P_GET_TARRAY_REF(ElementType, ParamName) \
	TArray<ElementType> ParamName##Temp; \
	TArray<ElementType>& ParamName = Stack.StepCompiledInRef<FArrayProperty, TArray<ElementType>>(&ParamName##Temp);

#define P_GET_WEAKOBJECT(WeakType, ParamName) \
	WeakType ParamName; \
	Stack.StepCompiledIn<FWeakObjectProperty>(&ParamName);

// Steps over the token that closes the argument list of a call from script.
#define P_FINISH Stack.Code += !!Stack.Code;
#define P_THIS_OBJECT (Context)
#define P_THIS_CAST(ClassType) static_cast<ClassType*>(P_THIS_OBJECT)
// Needs ThisClass in scope, so it works inside members of the class.
#define P_THIS P_THIS_CAST(ThisClass)
#define P_NATIVE_BEGIN {
#define P_NATIVE_END }
