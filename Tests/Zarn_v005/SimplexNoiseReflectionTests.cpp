// The noise library as content sees it: its class and function records, and its thunks called by name with a
// parameter block and from script bytecode.
#include <gtest/gtest.h>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <vector>
#include "CoreUObject.h"
#include "Noise/SimplexNoiseLibrary.h"

namespace
{
	using Lib = USimplexNoiseLibrary;

	const EPropertyFlags In = EPropertyFlags(CPF_Parm | CPF_NativeAccessSpecifierPublic);
	const EPropertyFlags Ret = EPropertyFlags(CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_NativeAccessSpecifierPublic);
	const EPropertyFlags SeedRef =
		EPropertyFlags(CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReferenceParm | CPF_NativeAccessSpecifierPublic);
	const EFunctionFlags Callable = EFunctionFlags(FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_BlueprintCallable);

	// Distinct values for every parameter name, so that any two swapped parameters change the result.
	float ArgumentFor(const FString& Name)
	{
		if (Name == TEXT("x")) return 0.5f;
		if (Name == TEXT("y")) return -2.25f;
		if (Name == TEXT("z")) return 7.75f;
		if (Name == TEXT("w")) return 0.125f;
		if (Name == TEXT("rangeMin")) return -3.f;
		if (Name == TEXT("rangeMax")) return 11.f;
		if (Name == TEXT("s")) return -2.5f;
		ADD_FAILURE() << "unexpected parameter " << *Name;
		return 0.f;
	}

	struct FNoiseRow
	{
		const TCHAR* Name;
		std::vector<const TCHAR*> Params;
		std::function<float(const std::vector<float>&)> Direct;
	};

	// The twelve noise functions in declaration order, each with its native call.
	const std::vector<FNoiseRow>& NoiseRows()
	{
		static const std::vector<FNoiseRow> Rows = {
			{TEXT("SimplexNoise1D"), {TEXT("x")}, [](const std::vector<float>& A) { return Lib::SimplexNoise1D(A[0]); }},
			{TEXT("SimplexNoise2D"), {TEXT("x"), TEXT("y")}, [](const std::vector<float>& A) { return Lib::SimplexNoise2D(A[0], A[1]); }},
			{TEXT("SimplexNoise3D"), {TEXT("x"), TEXT("y"), TEXT("z")},
				[](const std::vector<float>& A) { return Lib::SimplexNoise3D(A[0], A[1], A[2]); }},
			{TEXT("SimplexNoise4D"), {TEXT("x"), TEXT("y"), TEXT("z"), TEXT("w")},
				[](const std::vector<float>& A) { return Lib::SimplexNoise4D(A[0], A[1], A[2], A[3]); }},
			{TEXT("SimplexNoiseInRange1D"), {TEXT("x"), TEXT("rangeMin"), TEXT("rangeMax")},
				[](const std::vector<float>& A) { return Lib::SimplexNoiseInRange1D(A[0], A[1], A[2]); }},
			{TEXT("SimplexNoiseInRange2D"), {TEXT("x"), TEXT("y"), TEXT("rangeMin"), TEXT("rangeMax")},
				[](const std::vector<float>& A) { return Lib::SimplexNoiseInRange2D(A[0], A[1], A[2], A[3]); }},
			{TEXT("SimplexNoiseInRange3D"), {TEXT("x"), TEXT("y"), TEXT("z"), TEXT("rangeMin"), TEXT("rangeMax")},
				[](const std::vector<float>& A) { return Lib::SimplexNoiseInRange3D(A[0], A[1], A[2], A[3], A[4]); }},
			{TEXT("SimplexNoiseInRange4D"), {TEXT("x"), TEXT("y"), TEXT("z"), TEXT("w"), TEXT("rangeMin"), TEXT("rangeMax")},
				[](const std::vector<float>& A) { return Lib::SimplexNoiseInRange4D(A[0], A[1], A[2], A[3], A[4], A[5]); }},
			{TEXT("SimplexNoiseScaled1D"), {TEXT("x"), TEXT("s")}, [](const std::vector<float>& A) { return Lib::SimplexNoiseScaled1D(A[0], A[1]); }},
			{TEXT("SimplexNoiseScaled2D"), {TEXT("x"), TEXT("y"), TEXT("s")},
				[](const std::vector<float>& A) { return Lib::SimplexNoiseScaled2D(A[0], A[1], A[2]); }},
			{TEXT("SimplexNoiseScaled3D"), {TEXT("x"), TEXT("y"), TEXT("z"), TEXT("s")},
				[](const std::vector<float>& A) { return Lib::SimplexNoiseScaled3D(A[0], A[1], A[2], A[3]); }},
			{TEXT("SimplexNoiseScaled4D"), {TEXT("x"), TEXT("y"), TEXT("z"), TEXT("w"), TEXT("s")},
				[](const std::vector<float>& A) { return Lib::SimplexNoiseScaled4D(A[0], A[1], A[2], A[3], A[4]); }},
		};
		return Rows;
	}

	UFunction* Function(const TCHAR* Name)
	{
		UFunction* Found = Lib::StaticClass()->FindFunctionByName(Name);
		EXPECT_NE(Found, nullptr) << Name;
		return Found;
	}

	UObject* Library()
	{
		return Lib::StaticClass()->GetDefaultObject();
	}

	// A zeroed buffer shaped like the function's parameter block.
	std::vector<uint8> ParameterBlock(UFunction* Fn)
	{
		return std::vector<uint8>(size_t(Fn->ParmsSize) + 16, 0);
	}

	// Evaluates one call expression in a frame whose locals are Locals; returns the frame for inspection.
	template <typename TResult>
	TResult RunScript(FScriptWriter& Script, void* Locals, uint8** OutMostRecentAddress = nullptr)
	{
		FFrame Frame(Library(), nullptr, Locals);
		Frame.Code = Script.GetData();
		TResult Result{};
		Frame.Step(Library(), &Result);
		EXPECT_EQ(Frame.Code, Script.GetData() + Script.GetCode().Num()) << "the call consumed exactly its code";
		if (OutMostRecentAddress)
		{
			*OutMostRecentAddress = Frame.MostRecentPropertyAddress;
		}
		return Result;
	}

	std::array<uint8, 512> TableAfterSeed(int32 Seed)
	{
		Lib::setNoiseSeed(Seed);
		std::array<uint8, 512> Copy;
		std::memcpy(Copy.data(), PermutationTable, sizeof(PermutationTable));
		return Copy;
	}

	std::array<uint8, 512> CurrentTable()
	{
		std::array<uint8, 512> Copy;
		std::memcpy(Copy.data(), PermutationTable, sizeof(PermutationTable));
		return Copy;
	}

	class SimplexNoiseReseedCalls : public ::testing::Test
	{
	protected:
		void SetUp() override { Saved = CurrentTable(); }
		void TearDown() override { std::memcpy(PermutationTable, Saved.data(), sizeof(PermutationTable)); }

	private:
		std::array<uint8, 512> Saved{};
	};
}

TEST(SimplexNoiseReflection, ClassIsANativeConcreteLibraryOfTheGamePackage)
{
	UClass* Class = Lib::StaticClass();
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/Zarn_v005.SimplexNoiseLibrary")), Class);
	EXPECT_EQ(Class->GetName(), TEXT("SimplexNoiseLibrary"));
	EXPECT_EQ(Class->GetOuter()->GetName(), TEXT("/Script/Zarn_v005"));
	EXPECT_EQ(Class->GetSuperClass(), UBlueprintFunctionLibrary::StaticClass());
	EXPECT_EQ(Class->ClassWithin, UObject::StaticClass());
	EXPECT_EQ(Class->GetConfigName(), FName(TEXT("Engine")));
	EXPECT_TRUE(Class->GetOwnedProperties().IsEmpty());

	TArray<UClass*> Registered;
	GetRegisteredClasses(Registered);
	EXPECT_TRUE(Registered.Contains(Class));

	// Native and exported from the game module; nothing declared, nothing inherited (the base's Abstract and
	// MinimalAPI don't pass down). Constructed is the registry's mark that the reflection is built.
	EXPECT_EQ(Class->ClassFlags, EClassFlags(CLASS_Native | CLASS_MatchedSerializers | CLASS_RequiredAPI | CLASS_Constructed));

	// Not abstract: the engine keeps a default object, and instances can be made though none is needed.
	ASSERT_NE(Class->GetDefaultObjectIfExists(), nullptr);
	EXPECT_EQ(Class->GetDefaultObjectIfExists()->GetName(), TEXT("Default__SimplexNoiseLibrary"));
	EXPECT_NE(NewObject<Lib>(), nullptr);
	CollectGarbage();
}

TEST(SimplexNoiseReflection, ThirteenCallableFunctionsWithTheirParametersInDeclarationOrder)
{
	struct FRow
	{
		const TCHAR* Name;
		EFunctionFlags Flags;
		std::vector<std::pair<const TCHAR*, EPropertyFlags>> Params;
	};
	std::vector<FRow> Rows = {
		{TEXT("setNoiseSeed"), EFunctionFlags(Callable | FUNC_HasOutParms), {{TEXT("newSeed"), SeedRef}}},
	};
	for (const FNoiseRow& Noise : NoiseRows())
	{
		FRow Row{Noise.Name, Callable, {}};
		for (const TCHAR* Param : Noise.Params)
		{
			Row.Params.push_back({Param, In});
		}
		Row.Params.push_back({TEXT("ReturnValue"), Ret});
		Rows.push_back(Row);
	}

	UClass* Class = Lib::StaticClass();
	ASSERT_EQ(Class->GetOwnedFunctions().Num(), 13);
	for (int32 i = 0; i < int32(Rows.size()); ++i)
	{
		const FRow& Row = Rows[i];
		SCOPED_TRACE(Row.Name);
		UFunction* Fn = Class->GetOwnedFunctions()[i];
		EXPECT_EQ(Fn->GetName(), Row.Name);
		EXPECT_EQ(Class->FindFunctionByName(Row.Name), Fn);
		EXPECT_EQ(Fn->GetOwnerClass(), Class);
		EXPECT_EQ(Fn->GetSuperStruct(), nullptr);
		EXPECT_EQ(Fn->FunctionFlags, Row.Flags);
		// The native table binds each name to the thunk the function record runs.
		ASSERT_NE(Fn->Func, nullptr);
		EXPECT_EQ(Class->FindNativeFunction(Row.Name), Fn->Func);

		ASSERT_EQ(Fn->GetOwnedProperties().Num(), int32(Row.Params.size()));
		EXPECT_EQ(int32(Fn->NumParms), int32(Row.Params.size()));
		for (int32 p = 0; p < int32(Row.Params.size()); ++p)
		{
			const FProperty* Param = Fn->GetOwnedProperties()[p];
			SCOPED_TRACE(Row.Params[p].first);
			EXPECT_EQ(Param->GetName(), Row.Params[p].first);
			EXPECT_EQ(Param->PropertyFlags, Row.Params[p].second);
			EXPECT_EQ(Param->ArrayDim, 1);
			EXPECT_STREQ(Param->GetTypeName(), i == 0 ? TEXT("IntProperty") : TEXT("FloatProperty"));
		}
		if (i == 0)
		{
			EXPECT_EQ(Fn->ReturnProperty, nullptr);
		}
		else
		{
			EXPECT_EQ(Fn->ReturnProperty, Fn->GetOwnedProperties().Last());
		}
	}
	// The natives are registered for exactly these names; the base declares none of its own.
	EXPECT_EQ(Class->FindNativeFunction(TEXT("SimplexNoise5D")), nullptr);
}

TEST(SimplexNoiseReflection, ParameterBlockAndScriptGiveTheNativeResultInDeclarationOrder)
{
	for (const FNoiseRow& Row : NoiseRows())
	{
		SCOPED_TRACE(Row.Name);
		UFunction* Fn = Function(Row.Name);
		ASSERT_NE(Fn, nullptr);
		std::vector<float> Args;
		for (const TCHAR* Param : Row.Params)
		{
			Args.push_back(ArgumentFor(Param));
		}
		const float Expected = Row.Direct(Args);
		if (Args.size() > 1)
		{
			// The arguments are distinct enough that reading them in another order shows.
			std::vector<float> Reversed(Args.rbegin(), Args.rend());
			EXPECT_NE(std::bit_cast<uint32>(Row.Direct(Reversed)), std::bit_cast<uint32>(Expected));
		}

		// By name: each parameter at its property's place in the block, the result written to ReturnValue.
		std::vector<uint8> Block = ParameterBlock(Fn);
		const TArray<FProperty*>& Props = Fn->GetOwnedProperties();
		for (int32 p = 0; p < int32(Args.size()); ++p)
		{
			*static_cast<float*>(Props[p]->ContainerPtrToValuePtr(Block.data())) = Args[p];
		}
		Library()->ProcessEvent(Fn, Block.data());
		const float ByName = *static_cast<float*>(Fn->ReturnProperty->ContainerPtrToValuePtr(Block.data()));
		EXPECT_EQ(std::bit_cast<uint32>(ByName), std::bit_cast<uint32>(Expected));

		// From a graph: one literal per parameter, then the end of the list.
		FScriptWriter Script;
		Script.Token(EX_CallMath).Object(Fn);
		for (float Arg : Args)
		{
			Script.Token(EX_FloatConst).Float(Arg);
		}
		Script.Token(EX_EndFunctionParms);
		EXPECT_EQ(std::bit_cast<uint32>(RunScript<float>(Script, nullptr)), std::bit_cast<uint32>(Expected));
	}
}

TEST(SimplexNoiseReflection, ScaledAndRangedFourDimensionalCallsReadTheirNativeLayout)
{
	// The blocks as the engine lays them out for a call by name: the C++ parameters in order, then the result.
	struct
	{
		float x, y, z, w, rangeMin, rangeMax, ReturnValue;
	} Ranged = {1.f, 2.f, 3.f, 4.f, 0.f, 100.f, -1.f};
	Library()->ProcessEvent(Function(TEXT("SimplexNoiseInRange4D")), &Ranged);
	EXPECT_EQ(std::bit_cast<uint32>(Ranged.ReturnValue), std::bit_cast<uint32>(13.5085764f));

	struct
	{
		float x, y, z, w, s, ReturnValue;
	} Scaled = {1.f, 2.f, 3.f, 4.f, -2.f, 0.f};
	Library()->ProcessEvent(Function(TEXT("SimplexNoiseScaled4D")), &Scaled);
	EXPECT_EQ(std::bit_cast<uint32>(Scaled.ReturnValue), std::bit_cast<uint32>(-0.270171523f));

	// A graph mixing a variable with literals: the variable is read where it stands in the list.
	UFunction* Fn = Function(TEXT("SimplexNoiseInRange4D"));
	FProperty* ZVariable = Fn->GetOwnedProperties()[2];
	std::vector<uint8> Locals = ParameterBlock(Fn);
	*static_cast<float*>(ZVariable->ContainerPtrToValuePtr(Locals.data())) = 3.f;
	FScriptWriter Script;
	Script.Token(EX_CallMath).Object(Fn)
		.Token(EX_FloatConst).Float(1.f)
		.Token(EX_FloatConst).Float(2.f)
		.Token(EX_LocalVariable).Property(ZVariable)
		.Token(EX_FloatConst).Float(4.f)
		.Token(EX_FloatConst).Float(0.f)
		.Token(EX_FloatConst).Float(100.f)
		.Token(EX_EndFunctionParms);
	EXPECT_EQ(std::bit_cast<uint32>(RunScript<float>(Script, Locals.data())), std::bit_cast<uint32>(13.5085764f));
}

TEST_F(SimplexNoiseReseedCalls, SeedFromAGraphVariableIsTakenByReferenceAndLeftUnchanged)
{
	const std::array<uint8, 512> Seed42 = TableAfterSeed(42);
	const std::array<uint8, 512> SeedMinus1 = TableAfterSeed(-1);
	const std::array<uint8, 512> Seed7 = TableAfterSeed(7);
	TableAfterSeed(0);

	UFunction* Fn = Function(TEXT("setNoiseSeed"));
	FProperty* Variable = Fn->GetOwnedProperties()[0];
	std::vector<uint8> Locals = ParameterBlock(Fn);
	int32* VariableAddress = static_cast<int32*>(Variable->ContainerPtrToValuePtr(Locals.data()));
	*VariableAddress = 42;

	// With a variable the thunk's reference is bound to the variable itself: the frame's record of the
	// argument's storage, which the thunk binds to, is the variable's address after the call.
	FScriptWriter WithVariable;
	WithVariable.Token(EX_CallMath).Object(Fn).Token(EX_LocalVariable).Property(Variable).Token(EX_EndFunctionParms);
	uint8* BoundTo = nullptr;
	RunScript<int32>(WithVariable, Locals.data(), &BoundTo);
	EXPECT_EQ(BoundTo, reinterpret_cast<uint8*>(VariableAddress));
	EXPECT_EQ(*VariableAddress, 42);
	EXPECT_EQ(CurrentTable(), Seed42);

	// With a literal there is no caller storage: the reference is the thunk's own local.
	FScriptWriter WithLiteral;
	WithLiteral.Token(EX_CallMath).Object(Fn).Token(EX_IntConst).Int(-1).Token(EX_EndFunctionParms);
	RunScript<int32>(WithLiteral, Locals.data(), &BoundTo);
	EXPECT_EQ(BoundTo, nullptr);
	EXPECT_EQ(CurrentTable(), SeedMinus1);
	EXPECT_EQ(*VariableAddress, 42);

	// By name the reference is the caller's slot in the block, which stays as it was.
	struct
	{
		int32 newSeed;
	} Parms = {7};
	Library()->ProcessEvent(Fn, &Parms);
	EXPECT_EQ(Parms.newSeed, 7);
	EXPECT_EQ(CurrentTable(), Seed7);
}
