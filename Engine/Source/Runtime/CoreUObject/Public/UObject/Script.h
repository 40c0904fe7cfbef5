// The script virtual machine's frame and opcodes: how native thunks receive their arguments, both from a
// Blueprint graph's bytecode and from a prepared parameter block.
#pragma once

#include "UObject/UnrealType.h"

enum EExprToken : uint8
{
	EX_LocalVariable = 0x00,
	EX_InstanceVariable = 0x01,
	EX_Return = 0x04,
	EX_Nothing = 0x0B,
	EX_EndFunctionParms = 0x16,
	EX_Self = 0x17,
	EX_FinalFunction = 0x1C,
	EX_IntConst = 0x1D,
	EX_FloatConst = 0x1E,
	EX_StringConst = 0x1F,
	EX_ByteConst = 0x24,
	EX_IntZero = 0x25,
	EX_IntOne = 0x26,
	EX_True = 0x27,
	EX_False = 0x28,
	EX_NoObject = 0x2A,
	EX_EndOfScript = 0x53,
	EX_CallMath = 0x68,
};

struct COREUOBJECT_API FFrame
{
	// A frame without Code runs a native function on a parameter block: each argument is read from the next
	// parameter property, in declaration order, starting at InPropertyChainForCompiledIn.
	FFrame(UObject* InObject, UFunction* InNode, void* InLocals, FFrame* InPreviousFrame = nullptr, FProperty* InPropertyChainForCompiledIn = nullptr);

	UFunction* Node;
	UObject* Object;
	uint8* Code = nullptr;
	uint8* Locals;
	FProperty* MostRecentProperty = nullptr;
	uint8* MostRecentPropertyAddress = nullptr;
	FFrame* PreviousFrame;
	FProperty* PropertyChainForCompiledIn;

	// Evaluates the next expression of Code into Result.
	void Step(UObject* Context, RESULT_DECL);

	template <typename TProperty>
	void StepCompiledIn(void* Result)
	{
		if (Code)
		{
			Step(Object, Result);
		}
		else
		{
			FProperty* Property = NextCompiledInProperty();
			Property->CopyCompleteValueFromScriptVM(Result, Property->ContainerPtrToValuePtr(Locals));
		}
	}

	// A by-reference argument binds to the caller's storage when the expression names some (a variable, or the
	// parameter block's slot), else to TemporaryBuffer holding the evaluated value.
	template <typename TProperty, typename TNativeType>
	TNativeType& StepCompiledInRef(void* TemporaryBuffer)
	{
		MostRecentPropertyAddress = nullptr;
		if (Code)
		{
			Step(Object, TemporaryBuffer);
		}
		else
		{
			FProperty* Property = NextCompiledInProperty();
			MostRecentPropertyAddress = static_cast<uint8*>(Property->ContainerPtrToValuePtr(Locals));
			Property->CopyCompleteValueFromScriptVM(TemporaryBuffer, MostRecentPropertyAddress);
		}
		return MostRecentPropertyAddress ? *reinterpret_cast<TNativeType*>(MostRecentPropertyAddress) : *static_cast<TNativeType*>(TemporaryBuffer);
	}

	int32 ReadInt();
	float ReadFloat();
	uint8 ReadByte();
	FProperty* ReadProperty();
	UObject* ReadObject();
	template <typename T>
	T* ReadPointer()
	{
		T* Value;
		FMemory::Memcpy(&Value, Code, sizeof(Value));
		Code += sizeof(Value);
		return Value;
	}

private:
	FProperty* NextCompiledInProperty();
};

// The opcode table of the virtual machine.
constexpr int32 EX_Max = 0x100;
COREUOBJECT_API extern FNativeFuncPtr GNatives[EX_Max];

// Writes bytecode the way the Blueprint compiler would, for the engine's own script and for tests.
class COREUOBJECT_API FScriptWriter
{
public:
	FScriptWriter& Token(EExprToken T);
	FScriptWriter& Int(int32 V);
	FScriptWriter& Float(float V);
	FScriptWriter& Byte(uint8 V);
	FScriptWriter& Property(FProperty* P);
	FScriptWriter& Object(UObject* O);
	FScriptWriter& Ansi(const char* Text);
	TArray<uint8>& GetCode() { return Code; }
	uint8* GetData() { return Code.GetData(); }

private:
	template <typename T>
	FScriptWriter& Raw(const T& Value)
	{
		const uint8* Bytes = reinterpret_cast<const uint8*>(&Value);
		for (SIZE_T i = 0; i < sizeof(T); ++i)
		{
			Code.Add(Bytes[i]);
		}
		return *this;
	}
	TArray<uint8> Code;
};
