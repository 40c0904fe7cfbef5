// The script virtual machine: frames, opcode dispatch and the opcodes native thunks meet.
#include "UObject/Script.h"
#include "UObject/UObjectGlobals.h"

// Runs script bytecode by table dispatch: FFrame::Step takes one opcode byte and calls the handler
// that GNatives holds for it. A handler reads its operands from the same frame, which moves Code
// forward, and may receive a null result pointer when the value is not wanted; it must still
// consume its operands then. The table is filled during static initialisation, so no script may
// run before that. FScriptWriter produces the byte stream, and its layout has to match the FFrame
// readers.
FNativeFuncPtr GNatives[EX_Max];

namespace
{
	struct FRegisterOpcodes
	{
		FRegisterOpcodes()
		{
			// Every slot gets the failing handler first and the known opcodes then replace it, so
			// an unassigned opcode stops with a message instead of calling a null pointer.
			for (FNativeFuncPtr& Native : GNatives)
			{
				Native = &UObject::execUndefined;
			}
			GNatives[EX_LocalVariable] = &UObject::execLocalVariable;
			GNatives[EX_InstanceVariable] = &UObject::execInstanceVariable;
			GNatives[EX_IntConst] = &UObject::execIntConst;
			GNatives[EX_FloatConst] = &UObject::execFloatConst;
			GNatives[EX_ByteConst] = &UObject::execByteConst;
			GNatives[EX_IntZero] = &UObject::execIntZero;
			GNatives[EX_IntOne] = &UObject::execIntOne;
			GNatives[EX_True] = &UObject::execTrue;
			GNatives[EX_False] = &UObject::execFalse;
			GNatives[EX_Nothing] = &UObject::execNothing;
			GNatives[EX_Self] = &UObject::execSelf;
			GNatives[EX_NoObject] = &UObject::execNoObject;
			GNatives[EX_StringConst] = &UObject::execStringConst;
			GNatives[EX_FinalFunction] = &UObject::execFinalFunction;
			GNatives[EX_CallMath] = &UObject::execCallMath;
			GNatives[EX_EndFunctionParms] = &UObject::execEndFunctionParms;
		}
	} GRegisterOpcodes;
}

FFrame::FFrame(UObject* InObject, UFunction* InNode, void* InLocals, FFrame* InPreviousFrame, FProperty* InPropertyChainForCompiledIn)
	: Node(InNode), Object(InObject), Locals(static_cast<uint8*>(InLocals)), PreviousFrame(InPreviousFrame),
	  PropertyChainForCompiledIn(InPropertyChainForCompiledIn)
{
}

void FFrame::Step(UObject* Context, RESULT_DECL)
{
	// Code moves past the opcode before the handler runs. Handlers thus find their operands at
	// Code, and execUndefined finds the opcode at Code[-1].
	const uint8 Token = *Code++;
	(*GNatives[Token])(Context, *this, RESULT_PARAM);
}

FProperty* FFrame::NextCompiledInProperty()
{
	// Hands out the parameters in link order, one for each argument read. Reading past the last
	// one stops here rather than following a null property.
	FProperty* Property = PropertyChainForCompiledIn;
	checkf(Property, TEXT("%s read more arguments than it has parameters"), Node ? *Node->GetName() : TEXT("A native function"));
	PropertyChainForCompiledIn = Property->PropertyLinkNext;
	return Property;
}

int32 FFrame::ReadInt()
{
	int32 Value;
	// Operands follow one-byte opcodes with no padding and may lie at any address, so they are
	// copied out instead of read through a typed pointer.
	FMemory::Memcpy(&Value, Code, sizeof(Value));
	Code += sizeof(Value);
	return Value;
}

float FFrame::ReadFloat()
{
	float Value;
	FMemory::Memcpy(&Value, Code, sizeof(Value));
	Code += sizeof(Value);
	return Value;
}

uint8 FFrame::ReadByte()
{
	return *Code++;
}

FProperty* FFrame::ReadProperty()
{
	FProperty* Property = ReadPointer<FProperty>();
	// Remembered so that code which evaluated an expression can see which variable it named.
	MostRecentProperty = Property;
	return Property;
}

UObject* FFrame::ReadObject()
{
	return ReadPointer<UObject>();
}

// ---- Opcodes

DEFINE_FUNCTION(UObject::execUndefined)
{
	(void)Context;
	(void)RESULT_PARAM;
	checkf(false, TEXT("Unknown script opcode 0x%02x in %s"), unsigned(Stack.Code[-1]), Stack.Node ? *Stack.Node->GetName() : TEXT("script"));
}

namespace
{
	// Shared by locals and instance variables, which differ only in the container. The address is
	// recorded even without a result buffer, so a caller can step with a null result just to learn
	// where the variable lives.
	void ReadVariable(FFrame& Stack, void* Container, RESULT_DECL)
	{
		FProperty* Property = Stack.ReadProperty();
		Stack.MostRecentPropertyAddress = static_cast<uint8*>(Property->ContainerPtrToValuePtr(Container));
		if (RESULT_PARAM)
		{
			Property->CopyCompleteValue(RESULT_PARAM, Stack.MostRecentPropertyAddress);
		}
	}
}

DEFINE_FUNCTION(UObject::execLocalVariable)
{
	(void)Context;
	ReadVariable(Stack, Stack.Locals, RESULT_PARAM);
}

DEFINE_FUNCTION(UObject::execInstanceVariable)
{
	ReadVariable(Stack, Context, RESULT_PARAM);
}

DEFINE_FUNCTION(UObject::execIntConst)
{
	(void)Context;
	const int32 Value = Stack.ReadInt();
	if (RESULT_PARAM)
	{
		FMemory::Memcpy(RESULT_PARAM, &Value, sizeof(Value));
	}
}

DEFINE_FUNCTION(UObject::execFloatConst)
{
	(void)Context;
	const float Value = Stack.ReadFloat();
	if (RESULT_PARAM)
	{
		FMemory::Memcpy(RESULT_PARAM, &Value, sizeof(Value));
	}
}

DEFINE_FUNCTION(UObject::execByteConst)
{
	(void)Context;
	const uint8 Value = Stack.ReadByte();
	if (RESULT_PARAM)
	{
		*static_cast<uint8*>(RESULT_PARAM) = Value;
	}
}

DEFINE_FUNCTION(UObject::execIntZero)
{
	(void)Context;
	(void)Stack;
	// The value is implied by the opcode, so there is no operand to skip.
	if (RESULT_PARAM)
	{
		const int32 Value = 0;
		FMemory::Memcpy(RESULT_PARAM, &Value, sizeof(Value));
	}
}

DEFINE_FUNCTION(UObject::execIntOne)
{
	(void)Context;
	(void)Stack;
	if (RESULT_PARAM)
	{
		const int32 Value = 1;
		FMemory::Memcpy(RESULT_PARAM, &Value, sizeof(Value));
	}
}

DEFINE_FUNCTION(UObject::execTrue)
{
	(void)Context;
	(void)Stack;
	if (RESULT_PARAM)
	{
		*static_cast<uint8*>(RESULT_PARAM) = 1;
	}
}

DEFINE_FUNCTION(UObject::execFalse)
{
	(void)Context;
	(void)Stack;
	if (RESULT_PARAM)
	{
		*static_cast<uint8*>(RESULT_PARAM) = 0;
	}
}

DEFINE_FUNCTION(UObject::execNothing)
{
	(void)Context;
	(void)Stack;
	(void)RESULT_PARAM;
}

DEFINE_FUNCTION(UObject::execEndFunctionParms)
{
	(void)Context;
	(void)RESULT_PARAM;
	// Reached only when a call reads fewer arguments than the script passes: step back so the callee's
	// P_FINISH consumes it.
	--Stack.Code;
}

DEFINE_FUNCTION(UObject::execSelf)
{
	if (RESULT_PARAM)
	{
		*static_cast<UObject**>(RESULT_PARAM) = Context;
	}
	(void)Stack;
}

DEFINE_FUNCTION(UObject::execNoObject)
{
	(void)Context;
	(void)Stack;
	if (RESULT_PARAM)
	{
		*static_cast<UObject**>(RESULT_PARAM) = nullptr;
	}
}

DEFINE_FUNCTION(UObject::execStringConst)
{
	(void)Context;
	const char* Text = reinterpret_cast<const char*>(Stack.Code);
	const SIZE_T Length = strlen(Text);
	// Skips the text and its terminating zero even when no result is wanted; otherwise the next
	// opcode would be read from inside the string.
	Stack.Code += Length + 1;
	if (RESULT_PARAM)
	{
		*static_cast<FString*>(RESULT_PARAM) = FString(Text);
	}
}

DEFINE_FUNCTION(UObject::execFinalFunction)
{
	// The operand is the function itself. Its arguments follow in the stream, so Stack is passed
	// on positioned at the first of them.
	UFunction* Function = static_cast<UFunction*>(Stack.ReadObject());
	Context->CallFunction(Stack, RESULT_PARAM, Function);
}

DEFINE_FUNCTION(UObject::execCallMath)
{
	(void)Context;
	// A call of a static library function: it runs in the context of its class's default object, while the
	// arguments are still evaluated in the caller's frame.
	UFunction* Function = static_cast<UFunction*>(Stack.ReadObject());
	UObject* NewContext = Function->GetOwnerClass()->GetDefaultObject();
	NewContext->CallFunction(Stack, RESULT_PARAM, Function);
}

// ---- FScriptWriter

FScriptWriter& FScriptWriter::Token(EExprToken T)
{
	// An opcode takes exactly one byte, which is what Step reads. Returning the writer lets calls
	// be chained, as in Token(EX_ByteConst).Byte(7), which adds two bytes.
	Code.Add(uint8(T));
	return *this;
}

FScriptWriter& FScriptWriter::Int(int32 V)
{
	return Raw(V);
}

FScriptWriter& FScriptWriter::Float(float V)
{
	return Raw(V);
}

FScriptWriter& FScriptWriter::Byte(uint8 V)
{
	Code.Add(V);
	return *this;
}

FScriptWriter& FScriptWriter::Property(FProperty* P)
{
	// The pointer itself goes into the code, so the property must outlive the script and the bytes
	// mean nothing in another process.
	return Raw(P);
}

FScriptWriter& FScriptWriter::Object(UObject* O)
{
	return Raw(O);
}

FScriptWriter& FScriptWriter::Ansi(const char* Text)
{
	for (const char* C = Text; *C; ++C)
	{
		Code.Add(uint8(*C));
	}
	// The terminating zero is how execStringConst finds the end, so the text cannot contain a zero
	// itself.
	Code.Add(0);
	return *this;
}
