// Calls of reflected functions: by name with a parameter block, and from script bytecode.
#include <gtest/gtest.h>
#include "CoreUObject.h"
#include "FixtureTypes.h"

namespace
{
	UFunction* Function(const TCHAR* Name)
	{
		UFunction* Found = AFixtureItem::StaticClass()->FindFunctionByName(Name);
		EXPECT_NE(Found, nullptr) << Name;
		return Found;
	}

	// Runs one call expression in a frame whose locals are Locals.
	template <typename TResult>
	TResult RunScript(FScriptWriter& Script, void* Locals, UObject* Context)
	{
		FFrame Frame(Context, nullptr, Locals);
		Frame.Code = Script.GetData();
		TResult Result{};
		Frame.Step(Context, &Result);
		EXPECT_EQ(Frame.Code, Script.GetData() + Script.GetCode().Num()) << "the call consumed exactly its code";
		return Result;
	}
}

TEST(ScriptCalls, ParameterBlockAndScriptGiveTheSameResultInDeclarationOrder)
{
	UObject* CDO = AFixtureItem::StaticClass()->GetDefaultObject();
	struct { float x; float y; float s; float ReturnValue; } Parms = {1.f, 5.f, 0.25f, 0.f};
	CDO->ProcessEvent(Function(TEXT("Blend")), &Parms);
	EXPECT_EQ(Parms.ReturnValue, 2.f);

	FScriptWriter Script;
	Script.Token(EX_CallMath).Object(Function(TEXT("Blend")))
		.Token(EX_FloatConst).Float(1.f)
		.Token(EX_FloatConst).Float(5.f)
		.Token(EX_FloatConst).Float(0.25f)
		.Token(EX_EndFunctionParms);
	EXPECT_EQ(RunScript<float>(Script, nullptr, CDO), 2.f);
}

TEST(ScriptCalls, ReferenceParameterBindsToTheCallersVariable)
{
	UObject* CDO = AFixtureItem::StaticClass()->GetDefaultObject();
	UFunction* Remember = Function(TEXT("Remember"));
	FProperty* Param = Remember->GetOwnedProperties()[0];

	// From a graph with a variable: the reference is the variable itself, which stays unchanged.
	alignas(int32) uint8 Locals[16] = {};
	FIntProperty* Variable = CastField<FIntProperty>(Param);
	ASSERT_NE(Variable, nullptr);
	*reinterpret_cast<int32*>(Param->ContainerPtrToValuePtr(Locals)) = 42;
	FScriptWriter WithVariable;
	WithVariable.Token(EX_CallMath).Object(Remember).Token(EX_LocalVariable).Property(Param).Token(EX_EndFunctionParms);
	RunScript<int32>(WithVariable, Locals, CDO);
	EXPECT_EQ(AFixtureItem::LastRemembered, reinterpret_cast<int32*>(Param->ContainerPtrToValuePtr(Locals)));
	EXPECT_EQ(AFixtureItem::LastRememberedValue, 42);
	EXPECT_EQ(*reinterpret_cast<int32*>(Param->ContainerPtrToValuePtr(Locals)), 42);

	// From a literal: the thunk's own local holds the value.
	FScriptWriter WithLiteral;
	WithLiteral.Token(EX_CallMath).Object(Remember).Token(EX_IntConst).Int(-7).Token(EX_EndFunctionParms);
	RunScript<int32>(WithLiteral, Locals, CDO);
	EXPECT_EQ(AFixtureItem::LastRememberedValue, -7);
	EXPECT_NE(AFixtureItem::LastRemembered, reinterpret_cast<int32*>(Param->ContainerPtrToValuePtr(Locals)));

	// By name with a parameter block: the caller's slot.
	struct { int32 newValue; } Parms = {9};
	CDO->ProcessEvent(Remember, &Parms);
	EXPECT_EQ(AFixtureItem::LastRemembered, &Parms.newValue);
	EXPECT_EQ(AFixtureItem::LastRememberedValue, 9);
}

TEST(ScriptCalls, MemberFunctionsRunOnTheirObject)
{
	AFixtureItem* Item = NewObject<AFixtureItem>();
	Item->Name = TEXT("100% wool");
	struct { FString ReturnValue; } TextParms;
	Item->ProcessEvent(Function(TEXT("GetNameText")), &TextParms);
	EXPECT_EQ(TextParms.ReturnValue, TEXT("100% wool"));

	// Bools travel as a byte: any non-zero value is true.
	struct { uint8 bOn; } FlagParms = {2};
	Item->ProcessEvent(Function(TEXT("SetFlag")), &FlagParms);
	EXPECT_TRUE(Item->bFlag);
	FlagParms.bOn = 0;
	Item->ProcessEvent(Function(TEXT("SetFlag")), &FlagParms);
	EXPECT_FALSE(Item->bFlag);

	FScriptWriter Script;
	Script.Token(EX_FinalFunction).Object(Function(TEXT("SetFlag"))).Token(EX_True).Token(EX_EndFunctionParms);
	RunScript<int32>(Script, nullptr, Item);
	EXPECT_TRUE(Item->bFlag);
	CollectGarbage();
}
