// Bad headers stop the build with "header:line: error: what was expected" — one table row per mistake.
#include "TestSupport.h"

using namespace HeaderToolTest;

namespace
{
// One row of the table: a header text and the single error it must produce. Each text holds one
// mistake, because the test compares the whole error list; a second mistake in the same row would
// add an entry and fail it.
struct FBadHeader
{
	// Printed by SCOPED_TRACE when the row fails; it reaches neither the header nor the expected
	// message.
	const char* Name;
	const char* Text; // written to Bad.h, whose first line is line 1
	int Line;
	// The part after "error: ", without path and line, which the test puts in front. It is a
	// std::string and not a const char* because many rows join a literal with one of the lists
	// below at start-up.
	std::string Message;
};

// Repeats the tool's own list, order and commas included, since the message is compared as a
// whole: a property specifier added to the tool has to be added here at the same place. It is
// defined ahead of BadHeaders because objects in one source file are initialised in order of
// definition, and the table's initialiser reads it.
const std::string PropertySpecifierList =
	"EditAnywhere, EditDefaultsOnly, EditInstanceOnly, VisibleAnywhere, VisibleDefaultsOnly, VisibleInstanceOnly, "
	"BlueprintReadWrite, BlueprintReadOnly, Transient, Config, GlobalConfig, Instanced, SaveGame, EditFixedSize, NoClear, "
	"AdvancedDisplay, SimpleDisplay, Category, meta, DisplayName, ToolTip, BlueprintGetter, BlueprintSetter";
// Kept apart from the property list because the accepted names differ by kind of annotation:
// Transient and Config are in both, while Within and Abstract are for classes. 'Const' is missing
// here, which is what makes the "UnknownClassSpecifier" row an error.
const std::string ClassSpecifierList =
	"Abstract, Transient, NotPlaceable, Placeable, DefaultToInstanced, EditInlineNew, Config, MinimalAPI, Within, "
	"Blueprintable, NotBlueprintable, BlueprintType, NotBlueprintType, ClassGroup, HideCategories, ShowCategories, HideDropdown, meta";
// BlueprintImplementableEvent is absent, so the row that uses it gets this list as its answer.
// Supporting that specifier in the tool would mean changing both this list and that row.
const std::string FunctionSpecifierList =
	"BlueprintCallable, BlueprintPure, Category, meta, DisplayName, Keywords, ToolTip, Exec, BlueprintAuthorityOnly, BlueprintCosmetic";
// Begins with "expected" because rows append it straight after the quoted type: "unsupported type
// 'int': expected bool, uint8, ...". The closing "TArray of one of these" is also why an array
// inside an array is refused.
const std::string TypeList =
	"expected bool, uint8, int32, int64, uint32, uint64, float, double, FString, FName, a UCLASS pointer (UFoo*), "
	"TSubclassOf<AFoo>, TWeakObjectPtr<AFoo>, a USTRUCT (FFoo) or a TArray of one of these";

const FBadHeader BadHeaders[] = {
	{"UnknownPropertySpecifier", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n"
								 "\tUPROPERTY(EditAnywhere, Editable)\n\tint32 X;\n};\n",
		6, "unknown property specifier 'Editable': expected one of " + PropertySpecifierList},
	{"UnknownClassSpecifier", "#include \"Bad.generated.h\"\nUCLASS(Const)\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n};\n",
		2, "unknown class specifier 'Const': expected one of " + ClassSpecifierList},
	{"UnknownFunctionSpecifier", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n"
								 "\tUFUNCTION(BlueprintImplementableEvent)\n\tvoid F();\n};\n",
		6, "unknown function specifier 'BlueprintImplementableEvent': expected one of " + FunctionSpecifierList},
	{"UnknownStructSpecifier", "#include \"Bad.generated.h\"\nUSTRUCT(Immutable)\nstruct FBad\n{\n\tGENERATED_BODY()\n};\n",
		2, "unknown struct specifier 'Immutable': expected one of BlueprintType, Atomic, meta"},
	{"SpecifierWithoutItsValue", "#include \"Bad.generated.h\"\nUCLASS(Within)\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n};\n",
		2, "class specifier 'Within' needs a value: Within=..."},
	{"MissingGeneratedBody", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad : public UObject\n{\n\tUPROPERTY()\n\tint32 X;\n};\n",
		3, "'UBad' has no GENERATED_BODY(): a UCLASS body must start with it"},
	{"StructMissingGeneratedBody", "#include \"Bad.generated.h\"\nUSTRUCT()\nstruct FBad\n{\n\tint32 X;\n};\n",
		3, "'FBad' has no GENERATED_BODY(): a USTRUCT body must start with it"},
	{"MissingGeneratedInclude", "#include \"CoreMinimal.h\"\n\nUSTRUCT()\nstruct FBad\n{\n\tGENERATED_BODY()\n};\n",
		3, "missing #include \"Bad.generated.h\": a header with UCLASS or USTRUCT declarations must include it as its last #include"},
	{"GeneratedIncludeNotLast", "#include \"Bad.generated.h\"\n#include \"Other.h\"\nUSTRUCT()\nstruct FBad\n{\n\tGENERATED_BODY()\n};\n",
		1, "#include \"Bad.generated.h\" must be the last #include, but #include \"Other.h\" follows on line 2"},
	{"PropertyAtEndOfBody", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(EditAnywhere)\n};\n",
		6, "UPROPERTY(...) must be followed by a member variable declaration 'Type Name;'"},
	{"PropertyFollowedByAnnotation", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n"
									 "\tUPROPERTY()\n\tUPROPERTY()\n\tint32 X;\n};\n",
		6, "UPROPERTY(...) must be followed by a member variable declaration 'Type Name;'"},
	{"PropertyOnFunction", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tvoid F();\n};\n",
		7, "UPROPERTY(...) must be followed by a member variable, not a function: use UFUNCTION for functions"},
	{"PropertyCommaList", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tint32 A, B;\n};\n",
		7, "one UPROPERTY declares one member: split the comma-separated declaration"},
	{"FunctionAtEndOfBody", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n};\n",
		6, "UFUNCTION(...) must be followed by a member function declaration 'ReturnType Name(Parameters);'"},
	{"FunctionOnVariable", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tint32 X;\n};\n",
		6, "UFUNCTION(...) must be followed by a member function declaration 'ReturnType Name(Parameters);'"},
	{"PlainIntType", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tint Count;\n};\n",
		7, "unsupported type 'int': " + TypeList},
	{"MapType", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tTMap<FName, int32> Map;\n};\n",
		7, "unsupported type 'TMap<FName,int32>': " + TypeList},
	{"NestedArray", "#include \"Bad.generated.h\"\nUSTRUCT()\nstruct FBad\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tTArray<TArray<int32>> Grid;\n};\n",
		7, "unsupported type 'TArray<TArray<int32>>': " + TypeList},
	{"EnumAsByte", "#include \"Bad.generated.h\"\nUSTRUCT()\nstruct FBad\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tTEnumAsByte<EKind> Kind;\n};\n",
		7, "unsupported type 'TEnumAsByte<EKind>': " + TypeList},
	{"ObjectByValue", "#include \"Bad.generated.h\"\nUSTRUCT()\nstruct FBad\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tAActor Actor;\n};\n",
		7, "unsupported type 'AActor': " + TypeList},
	{"UnsupportedParameterType", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n"
								 "\tUFUNCTION()\n\tvoid F(int32 A,\n\t\tunsigned B);\n};\n",
		8, "unsupported type 'unsigned': " + TypeList},
	{"UnknownStruct", "#include \"Bad.generated.h\"\nUSTRUCT()\nstruct FBad\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tFMissing Missing;\n};\n",
		7, "unknown type 'FMissing': expected a USTRUCT declared in this module or in a module it depends on, a UCLASS pointer, or a built-in type"},
	{"UnknownClassPointer", "#include \"Bad.generated.h\"\nUSTRUCT()\nstruct FBad\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tTSubclassOf<AMissing> Kind;\n};\n",
		7, "unknown class 'AMissing': expected a UCLASS declared in this module or in a module it depends on"},
	{"UnclosedBrace", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tvoid F() {\n};\n",
		4, "unbalanced braces: '{' is never closed"},
	{"ExtraBrace", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n};\n}\n",
		7, "unbalanced braces: '}' without a matching '{'"},
	{"MismatchedParenthesis", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(EditAnywhere\n\tint32 X;\n};\n",
		8, "unbalanced parentheses: '}' closes the '(' opened on line 6"},
	{"StructNameWithoutF", "#include \"Bad.generated.h\"\nUSTRUCT()\nstruct Slot\n{\n\tGENERATED_BODY()\n};\n",
		3, "struct name 'Slot' must start with F"},
	{"ClassNameWithoutPrefix", "#include \"Bad.generated.h\"\nUCLASS()\nclass Bad : public UObject\n{\n\tGENERATED_BODY()\n};\n",
		3, "class name 'Bad' must start with U (objects) or A (actors)"},
	{"ClassWithoutBase", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad\n{\n\tGENERATED_BODY()\n};\n",
		3, "class 'UBad' has no base class: a UCLASS derives from UObject or another UCLASS"},
	{"UnknownBase", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad : public UMissing\n{\n\tGENERATED_BODY()\n};\n",
		3, "unknown base class 'UMissing' of 'UBad': expected a UCLASS declared in this module or in a module it depends on"},
	{"ForwardDeclarationOnly", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad;\n",
		3, "UCLASS must be followed by a class definition, not the declaration 'class UBad;'"},
	{"PropertyOutsideType", "#include \"Bad.generated.h\"\nstruct FPlain\n{\n\tUPROPERTY()\n\tint32 X;\n};\n",
		4, "UPROPERTY outside the body of a UCLASS or USTRUCT"},
	{"TwoEditSpecifiers", "#include \"Bad.generated.h\"\nUSTRUCT()\nstruct FBad\n{\n\tGENERATED_BODY()\n\tUPROPERTY(EditAnywhere, VisibleAnywhere)\n\tint32 X;\n};\n",
		7, "property 'X' has both EditAnywhere and VisibleAnywhere: use only one"},
	{"UParamRefOnValue", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n"
						 "\tUFUNCTION()\n\tvoid F(UPARAM(ref) int32 X);\n};\n",
		7, "UPARAM(ref) needs a non-const reference parameter, 'X' is not one"},
	{"OverloadedFunction", "#include \"Bad.generated.h\"\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n"
						   "\tUFUNCTION()\n\tvoid F();\n\tUFUNCTION()\n\tvoid F(int32 X);\n};\n",
		9, "UFUNCTION 'F' is declared twice in 'UBad': reflected functions cannot be overloaded"},
	{"UnterminatedComment", "#include \"Bad.generated.h\"\n/* never closed\nUSTRUCT()\n", 2, "unterminated /* comment"},
	{"Enum", "#include \"Bad.generated.h\"\nUENUM()\nenum class EKind : uint8 { A };\n",
		2, "UENUM is not supported: only UCLASS and USTRUCT declarations are reflected"},
};
} // namespace

// Runs the rows one after another through the generator in memory. The checks in the loop are
// EXPECTs, so a failing row does not hide the ones after it.
TEST(HeaderToolBadInput, EachMistakeIsReportedAtItsLineWithWhatWasExpected)
{
	const fs::path Dir = ScratchDir();
	for (const FBadHeader& Bad : BadHeaders)
	{
		// Without the row's name a failure would show just the loop's source line, which is the
		// same for every row.
		SCOPED_TRACE(Bad.Name);
		// The file has to be called Bad.h: the texts include "Bad.generated.h" and some messages
		// quote that name. Each pass overwrites the text of the previous one.
		const fs::path Header = Dir / "Bad.h";
		WriteText(Header, Bad.Text);
		const HeaderTool::FGeneratorOutput Output = HeaderTool::Generate(GameInput(Dir, {Header}));
		// For the "UnknownBase" row this gives the header's path, then ":3: error: unknown base
		// class 'UMissing' of 'UBad': ...".
		const std::string Expected = Header.string() + ":" + std::to_string(Bad.Line) + ": error: " + Bad.Message;
		// Comparing with a one-element vector checks the count as well as the text, so a follow-up
		// error caused by the first mistake also fails the row.
		EXPECT_EQ(Output.Errors, std::vector<std::string>{Expected});
		// A header with an error must yield no output at all, not a partial set of files.
		EXPECT_TRUE(Output.Files.empty());
	}
}

// Two broken headers with a good one between them: the generator has to carry on after the first
// failure and past the good file to find the second.
TEST(HeaderToolBadInput, EveryBrokenHeaderIsReportedNotJustTheFirst)
{
	const fs::path Dir = ScratchDir();
	WriteText(Dir / "A.h", "#include \"A.generated.h\"\nUSTRUCT()\nstruct A\n{\n\tGENERATED_BODY()\n};\n");
	WriteText(Dir / "Good.h", "#include \"Good.generated.h\"\nUSTRUCT()\nstruct FGood\n{\n\tGENERATED_BODY()\n};\n");
	WriteText(Dir / "B.h", "#include \"B.generated.h\"\nUCLASS(Bogus)\nclass UB : public UObject\n{\n\tGENERATED_BODY()\n};\n");
	const HeaderTool::FGeneratorOutput Output = HeaderTool::Generate(GameInput(Dir, {Dir / "A.h", Dir / "Good.h", Dir / "B.h"}));
	// An ASSERT, because the next lines index both entries; Good.h must add none.
	ASSERT_EQ(Output.Errors.size(), 2u) << ErrorsText(Output);
	// Errors come in the order in which the headers were passed, so A.h is first and B.h second.
	EXPECT_EQ(Output.Errors[0], (Dir / "A.h").string() + ":3: error: struct name 'A' must start with F");
	// rfind with position 0 can match at the very start or not at all, which makes this a "starts
	// with" test. The list of accepted specifiers that follows is left out here, as the table
	// above already checks it in full.
	EXPECT_EQ(Output.Errors[1].rfind((Dir / "B.h").string() + ":2: error: unknown class specifier 'Bogus'", 0), 0u) << Output.Errors[1];
}
