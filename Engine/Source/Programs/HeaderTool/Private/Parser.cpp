// Stage 2: reads the annotated declarations of one header into records; types are checked for shape only.
#include "Parser.h"

#include "Diagnostics.h"

#include <algorithm>
#include <cctype>

namespace HeaderTool
{
namespace
{
// One permitted specifier. Name is the spelling that ends up in the records, whatever case the
// header used. bNeedsValue makes a value mandatory; when it is false a value is still accepted.
struct FSpecifierRule
{
	const char* Name;
	bool bNeedsValue;
};

// The permitted specifiers of one kind of annotation. ParseSpecifiers puts What into its messages
// and lists Rules, in this order, when a name is unknown.
struct FSpecifierTable
{
	const char* What; // "property specifier"
	std::vector<FSpecifierRule> Rules;
};

const FSpecifierTable PropertySpecifiers = {"property specifier",
	{{"EditAnywhere", false}, {"EditDefaultsOnly", false}, {"EditInstanceOnly", false}, {"VisibleAnywhere", false},
		{"VisibleDefaultsOnly", false}, {"VisibleInstanceOnly", false}, {"BlueprintReadWrite", false},
		{"BlueprintReadOnly", false}, {"Transient", false}, {"Config", false}, {"GlobalConfig", false},
		{"Instanced", false}, {"SaveGame", false}, {"EditFixedSize", false}, {"NoClear", false},
		{"AdvancedDisplay", false}, {"SimpleDisplay", false}, {"Category", true}, {"meta", true},
		{"DisplayName", true}, {"ToolTip", true}, {"BlueprintGetter", true}, {"BlueprintSetter", true}}};

const FSpecifierTable FunctionSpecifiers = {"function specifier",
	{{"BlueprintCallable", false}, {"BlueprintPure", false}, {"Category", true}, {"meta", true},
		{"DisplayName", true}, {"Keywords", true}, {"ToolTip", true}, {"Exec", false},
		{"BlueprintAuthorityOnly", false}, {"BlueprintCosmetic", false}}};

const FSpecifierTable ClassSpecifiers = {"class specifier",
	{{"Abstract", false}, {"Transient", false}, {"NotPlaceable", false}, {"Placeable", false},
		{"DefaultToInstanced", false}, {"EditInlineNew", false}, {"Config", true}, {"MinimalAPI", false},
		{"Within", true}, {"Blueprintable", false}, {"NotBlueprintable", false}, {"BlueprintType", false},
		{"NotBlueprintType", false}, {"ClassGroup", true}, {"HideCategories", true}, {"ShowCategories", true},
		{"HideDropdown", false}, {"meta", true}}};

const FSpecifierTable StructSpecifiers = {"struct specifier", {{"BlueprintType", false}, {"Atomic", false}, {"meta", true}}};

const FSpecifierTable ParamSpecifiers = {"parameter specifier", {{"ref", false}, {"DisplayName", true}}};

std::string Lower(const std::string& S)
{
	std::string Out = S;
	std::transform(Out.begin(), Out.end(), Out.begin(), [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
	return Out;
}

// Literal text of a specifier value: strings lose their quotes and escapes.
std::string ValueText(const FToken& T)
{
	// Anything that does not begin with a plain double quote, such as a number, a word or a
	// prefixed literal, is returned as written.
	if (T.Kind != ETokenKind::String || T.Text.size() < 2 || T.Text.front() != '"')
	{
		return T.Text;
	}
	std::string Out;
	for (size_t I = 1; I + 1 < T.Text.size(); ++I)
	{
		// The backslash is dropped and the next character copied as it stands, so "a\"b" becomes
		// a"b. The bound on I + 2 keeps the closing quote from being taken for an escaped
		// character.
		if (T.Text[I] == '\\' && I + 2 < T.Text.size())
		{
			++I;
		}
		Out += T.Text[I];
	}
	return Out;
}

// Tokens back to readable C++ for messages: a space only between two words.
std::string Spell(const std::vector<FToken>& Tokens)
{
	std::string Out;
	for (size_t I = 0; I < Tokens.size(); ++I)
	{
		const bool Word = Tokens[I].Kind == ETokenKind::Identifier || Tokens[I].Kind == ETokenKind::Number;
		const bool PrevWord = I > 0 && (Tokens[I - 1].Kind == ETokenKind::Identifier || Tokens[I - 1].Kind == ETokenKind::Number);
		if (Word && PrevWord)
		{
			Out += ' ';
		}
		Out += Tokens[I].Text;
	}
	return Out;
}

// The second letter must be upper case too, which separates AActor from an ordinary word such as
// Actor. This looks at spelling only; whether the class exists is not checked here.
bool StartsWithClassPrefix(const std::string& Name)
{
	return Name.size() > 1 && (Name[0] == 'U' || Name[0] == 'A') && std::isupper(static_cast<unsigned char>(Name[1]));
}

const char* BracketWord(char C)
{
	switch (C)
	{
	case '(':
	case ')':
		return "parentheses";
	case '[':
	case ']':
		return "brackets";
	default:
		return "braces";
	}
}

// Being noreturn lets callers end a branch with this call and give no return value there.
[[noreturn]] void UnsupportedType(const std::vector<FToken>& Tokens, const std::string& Path, int Line)
{
	throw FCompileError(Path, Line,
		"unsupported type '" + Spell(Tokens) +
			"': expected bool, uint8, int32, int64, uint32, uint64, float, double, FString, FName, a UCLASS pointer "
			"(UFoo*), TSubclassOf<AFoo>, TWeakObjectPtr<AFoo>, a USTRUCT (FFoo) or a TArray of one of these");
}

class FTypeParser
{
public:
	FTypeParser(const std::vector<FToken>& InTokens, const std::string& InPath, int InLine)
		: Tokens(InTokens), Path(InPath), Line(InLine)
	{
	}

	FTypeDesc ParseFull()
	{
		bool bConst = Accept("const");
		FTypeDesc Type = ParseCore(End());
		// Accept has to stand first: with bConst on the left, || would skip the call after a
		// leading const and leave a second const unread. "const FFoo&" and "FFoo const&" give the
		// same result.
		bConst = Accept("const") || bConst;
		Type.bConst = bConst;
		if (I < Tokens.size() && Tokens[I].Is("&"))
		{
			Type.bRef = true;
			++I;
		}
		// Each token must have been used. This is what refuses "int32*" and "UFoo**", whose extra
		// star ParseCore leaves behind.
		if (I != Tokens.size())
		{
			Fail();
		}
		return Type;
	}

private:
	const std::vector<FToken>& Tokens;
	const std::string& Path;
	int Line;
	size_t I = 0;

	size_t End() const { return Tokens.size(); }
	[[noreturn]] void Fail() const { UnsupportedType(Tokens, Path, Line); }

	bool Accept(const char* Word)
	{
		if (I < Tokens.size() && Tokens[I].IsIdent(Word))
		{
			++I;
			return true;
		}
		return false;
	}

	// Index of the '>' closing the '<' at Open, or Stop when there is none before it.
	size_t MatchAngle(size_t Open, size_t Stop) const
	{
		// Depth is 1 after the token at Open, so Open must be a '<'; on any other token the search
		// would end at once. Only single '>' tokens count, so nested templates need their closing
		// brackets as separate tokens.
		int Depth = 0;
		for (size_t K = Open; K < Stop; ++K)
		{
			Depth += Tokens[K].Is("<") ? 1 : Tokens[K].Is(">") ? -1 : 0;
			if (Depth == 0)
			{
				return K;
			}
		}
		return Stop;
	}

	// A class name inside TSubclassOf<> / TWeakObjectPtr<>: "[class] AFoo".
	std::string ParseClassArgument(size_t Stop)
	{
		Accept("class");
		if (I + 1 != Stop || Tokens[I].Kind != ETokenKind::Identifier || !StartsWithClassPrefix(Tokens[I].Text))
		{
			Fail();
		}
		return Tokens[I++].Text;
	}

	FTypeDesc ParseCore(size_t Stop)
	{
		if (!Accept("class"))
		{
			Accept("struct");
		}
		if (I >= Stop || Tokens[I].Kind != ETokenKind::Identifier)
		{
			Fail();
		}
		const std::string Name = Tokens[I++].Text;
		FTypeDesc Type;
		static const std::vector<std::pair<const char*, ETypeKind>> Scalars = {{"bool", ETypeKind::Bool},
			{"uint8", ETypeKind::Byte}, {"int32", ETypeKind::Int}, {"int64", ETypeKind::Int64},
			{"uint32", ETypeKind::UInt32}, {"uint64", ETypeKind::UInt64}, {"float", ETypeKind::Float},
			{"double", ETypeKind::Double}, {"FString", ETypeKind::Str}, {"FName", ETypeKind::Name}};
		// Scalars come before the other rules, so that FString and FName are not taken for structs
		// by the F prefix test at the end.
		for (const auto& [ScalarName, Kind] : Scalars)
		{
			if (Name == ScalarName)
			{
				Type.Kind = Kind;
				return Type;
			}
		}
		if (Name == "TArray" || Name == "TSubclassOf" || Name == "TWeakObjectPtr")
		{
			if (I >= Stop || !Tokens[I].Is("<"))
			{
				Fail();
			}
			const size_t Close = MatchAngle(I, Stop);
			if (Close == Stop)
			{
				Fail();
			}
			++I;
			if (Name == "TArray")
			{
				Type.Kind = ETypeKind::Array;
				// The element is parsed by the same routine, bounded by the closing '>'. A
				// leftover token, as in TArray<int32, X>, or an array of arrays is refused. Const
				// is read only in ParseFull, so a const element type fails as well.
				FTypeDesc Inner = ParseCore(Close);
				if (I != Close || Inner.IsArray())
				{
					Fail();
				}
				// An array type holds its single element type here; CppType reads it back with
				// Inner.at(0).
				Type.Inner.push_back(Inner);
			}
			else
			{
				Type.Kind = Name == "TSubclassOf" ? ETypeKind::Class : ETypeKind::WeakObject;
				Type.bSubclassOf = Name == "TSubclassOf";
				Type.TypeName = ParseClassArgument(Close);
			}
			I = Close + 1;
			return Type;
		}
		if (I < Stop && Tokens[I].Is("*"))
		{
			++I;
			if (!StartsWithClassPrefix(Name))
			{
				Fail();
			}
			// A plain UClass* is recorded as a class reference limited to UObject. bSubclassOf is
			// not set on this path, and that is how CppType knows to print "UClass*" and not
			// TSubclassOf.
			if (Name == "UClass")
			{
				Type.Kind = ETypeKind::Class;
				Type.TypeName = "UObject";
			}
			else
			{
				Type.Kind = ETypeKind::Object;
				Type.TypeName = Name;
			}
			return Type;
		}
		// Any other name with F and a capital counts as a struct on spelling alone.
		if (Name.size() > 1 && Name[0] == 'F' && std::isupper(static_cast<unsigned char>(Name[1])))
		{
			Type.Kind = ETypeKind::Struct;
			Type.TypeName = Name;
			return Type;
		}
		Fail();
	}
};

// One forward pass over the tokens with P as the only cursor; each Parse method starts at its
// construct and leaves P just behind it. The first error throws and ends the header. The token
// list must finish with an End token, because Cur reads T[P] without a bounds check.
class FParser
{
public:
	// Path is a reference into the header record, which must have its Path and BaseName filled in
	// before Run; PlaceHeader in the driver does the latter.
	FParser(const FTokenizedFile& InFile, FHeaderRecord& InHeader) : File(InFile), T(InFile.Tokens), Path(InHeader.Path), Header(InHeader) {}

	void Run()
	{
		// Has to come first: the loops further down look for a closing bracket and trust that
		// there is one.
		CheckBalance();
		int FirstReflectedLine = 0;
		while (Cur().Kind != ETokenKind::End)
		{
			const FToken& Tok = Cur();
			const bool Call = Tok.Kind == ETokenKind::Identifier && Next().Is("(");
			if (Call && Tok.Text == "UCLASS")
			{
				// Keeps the line of the first reflected type; 0 stands for none so far.
				FirstReflectedLine = FirstReflectedLine ? FirstReflectedLine : Tok.Line;
				// The index is taken before the record is added, so size() is the position the new
				// class will get. Class, struct, class gives (Class, 0), (Struct, 0), (Class, 1),
				// which preserves the header order across the two lists.
				Header.Order.emplace_back(EDeclKind::Class, Header.Classes.size());
				Header.Classes.push_back(ParseClass());
			}
			else if (Call && Tok.Text == "USTRUCT")
			{
				FirstReflectedLine = FirstReflectedLine ? FirstReflectedLine : Tok.Line;
				Header.Order.emplace_back(EDeclKind::Struct, Header.Structs.size());
				Header.Structs.push_back(ParseStruct());
			}
			else if (Call && (Tok.Text == "UENUM" || Tok.Text == "UINTERFACE" || Tok.Text == "UDELEGATE"))
			{
				Fail(Tok.Line, Tok.Text + " is not supported: only UCLASS and USTRUCT declarations are reflected");
			}
			else if (Call && (Tok.Text == "UPROPERTY" || Tok.Text == "UFUNCTION" || Tok.Text == "GENERATED_BODY"))
			{
				Fail(Tok.Line, Tok.Text + " outside the body of a UCLASS or USTRUCT");
			}
			else
			{
				// Everything else is passed one token at a time, including namespaces and ordinary
				// classes, so an annotated type inside a namespace is still found.
				++P;
			}
		}
		// Runs last, because only now is it known whether the header declares reflected types.
		CheckGeneratedInclude(FirstReflectedLine);
	}

private:
	const FTokenizedFile& File;
	const std::vector<FToken>& T;
	const std::string& Path;
	FHeaderRecord& Header;
	size_t P = 0;

	const FToken& Cur() const { return T[P]; }
	// On the last token this returns that token again instead of reading past the end.
	const FToken& Next() const { return T[std::min(P + 1, T.size() - 1)]; }

	[[noreturn]] void Fail(int Line, const std::string& Message) const { throw FCompileError(Path, Line, Message); }

	void CheckBalance() const
	{
		// Stack of the brackets still open, innermost last. Angle brackets are left out, since '<'
		// and '>' are also comparison operators.
		std::vector<const FToken*> Open;
		for (const FToken& Tok : T)
		{
			if (Tok.Kind != ETokenKind::Punct || Tok.Text.size() != 1)
			{
				continue;
			}
			const char C = Tok.Text[0];
			if (C == '(' || C == '[' || C == '{')
			{
				Open.push_back(&Tok);
				continue;
			}
			if (C != ')' && C != ']' && C != '}')
			{
				continue;
			}
			const char Expected = C == ')' ? '(' : C == ']' ? '[' : '{';
			if (Open.empty())
			{
				Fail(Tok.Line, std::string("unbalanced ") + BracketWord(C) + ": '" + C + "' without a matching '" + Expected + "'");
			}
			// For "( ]" the ']' expects a '[' but finds '(' on top, so the message names the
			// opening bracket and its line.
			if (Open.back()->Text[0] != Expected)
			{
				Fail(Tok.Line, std::string("unbalanced ") + BracketWord(Open.back()->Text[0]) + ": '" + C + "' closes the '" + Open.back()->Text +
						"' opened on line " + std::to_string(Open.back()->Line));
			}
			Open.pop_back();
		}
		if (!Open.empty())
		{
			// If several brackets are open at the end, the innermost one is reported.
			const char C = Open.back()->Text[0];
			Fail(Open.back()->Line, std::string("unbalanced ") + BracketWord(C) + ": '" + C + "' is never closed");
		}
	}

	void CheckGeneratedInclude(int FirstReflectedLine)
	{
		const std::string Expected = Header.BaseName + ".generated.h";
		const FIncludeDirective* Found = nullptr;
		for (const FIncludeDirective& Inc : File.Includes)
		{
			// Accepts the bare name or a path ending in '/' and the name. For Foo,
			// "Sub/Foo.generated.h" matches and "MyFoo.generated.h" does not. The size test comes
			// first so that the subtraction cannot wrap below zero.
			const bool Match = Inc.Path == Expected ||
				(Inc.Path.size() > Expected.size() && Inc.Path.compare(Inc.Path.size() - Expected.size() - 1, std::string::npos, "/" + Expected) == 0);
			if (Match)
			{
				Found = &Inc;
			}
		}
		// Set even when the header has no reflected types, because Generate also emits a file for
		// a header that merely includes it.
		Header.bIncludesGenerated = Found != nullptr;
		if (!Header.HasReflectedTypes())
		{
			return;
		}
		if (!Found)
		{
			Fail(FirstReflectedLine, "missing #include \"" + Expected + "\": a header with UCLASS or USTRUCT declarations must include it as its last #include");
		}
		if (Found != &File.Includes.back())
		{
			// Found is not the last entry here, so the next element exists.
			const FIncludeDirective& After = *(Found + 1);
			Fail(Found->Line, "#include \"" + Expected + "\" must be the last #include, but #include \"" + After.Path +
					"\" follows on line " + std::to_string(After.Line));
		}
	}

	// Moves past the bracket group opening at P; balance was checked up front.
	void SkipGroup()
	{
		// Must start on an opening bracket. One counter serves the three kinds because
		// CheckBalance has proved that they nest properly.
		int Depth = 0;
		do
		{
			const FToken& Tok = Cur();
			if (Tok.Is("(") || Tok.Is("[") || Tok.Is("{"))
			{
				++Depth;
			}
			else if (Tok.Is(")") || Tok.Is("]") || Tok.Is("}"))
			{
				--Depth;
			}
			++P;
		} while (Depth > 0 && Cur().Kind != ETokenKind::End);
	}

	void Expect(const char* Punct, const std::string& Message)
	{
		if (!Cur().Is(Punct))
		{
			Fail(Cur().Line, Message);
		}
		++P;
	}

	// "(Name, Name=Value, Name=(a,b), meta=(k=v))" at P; P ends after the ')'.
	void ParseSpecifiers(const FSpecifierTable& Table, std::vector<FSpecifier>& Out, FMetaData& Meta)
	{
		Expect("(", "expected '('");
		// An empty list is accepted, and so is a comma before the closing parenthesis.
		while (!Cur().Is(")"))
		{
			const FToken& NameTok = Cur();
			if (NameTok.Kind != ETokenKind::Identifier)
			{
				Fail(NameTok.Line, "expected a " + std::string(Table.What) + ", found '" + NameTok.Text + "'");
			}
			const FSpecifierRule* Rule = nullptr;
			for (const FSpecifierRule& R : Table.Rules)
			{
				// Case is ignored, and the rule's own spelling is stored, so "editanywhere" is
				// recorded as EditAnywhere and later stages can compare names exactly.
				if (Lower(R.Name) == Lower(NameTok.Text))
				{
					Rule = &R;
				}
			}
			if (!Rule)
			{
				std::string Allowed;
				for (const FSpecifierRule& R : Table.Rules)
				{
					Allowed += (Allowed.empty() ? "" : ", ") + std::string(R.Name);
				}
				Fail(NameTok.Line, "unknown " + std::string(Table.What) + " '" + NameTok.Text + "': expected one of " + Allowed);
			}
			++P;
			FSpecifier Specifier{Rule->Name, "", false};
			std::vector<std::pair<std::string, std::string>> List;
			if (Cur().Is("="))
			{
				++P;
				Specifier.bHasValue = true;
				if (Cur().Is("("))
				{
					List = ParseValueList();
					for (const auto& [Key, Value] : List)
					{
						// A parenthesised value is flattened to text: HideCategories=(A,B=C) is
						// stored as "A,B=C". The separate pairs in List are used only for meta.
						Specifier.Value += (Specifier.Value.empty() ? "" : ",") + Key + (Value.empty() ? "" : "=" + Value);
					}
				}
				else
				{
					Specifier.Value = ParseValue();
					// An empty string literal ends up here too, since ValueText strips its quotes.
					if (Specifier.Value.empty())
					{
						Fail(Cur().Line, "expected a value after '" + std::string(Rule->Name) + "='");
					}
				}
			}
			if (Rule->bNeedsValue && !Specifier.bHasValue)
			{
				Fail(NameTok.Line, std::string(Table.What) + " '" + Rule->Name + "' needs a value: " + Rule->Name + "=...");
			}
			if (Specifier.Name == std::string("meta"))
			{
				// List stays empty for meta=Name without parentheses, so that form is refused
				// along with meta=().
				if (!Specifier.bHasValue || List.empty())
				{
					Fail(NameTok.Line, "meta needs a parenthesised list: meta=(Key=Value, ...)");
				}
				// Meta pairs go to Meta and not to Out. Several meta lists in one annotation are
				// appended in order, and repeated keys are kept.
				Meta.insert(Meta.end(), List.begin(), List.end());
			}
			else
			{
				Out.push_back(Specifier);
			}
			if (Cur().Is(","))
			{
				++P;
			}
			else if (!Cur().Is(")"))
			{
				Fail(Cur().Line, "expected ',' or ')' after " + std::string(Table.What) + " '" + Rule->Name + "', found '" + Cur().Text + "'");
			}
		}
		++P;
	}

	// One value up to ',' or ')' (or '=' for a key) at this level: words and strings joined ("A|B", "-1", "0.5").
	std::string ParseValue(bool bKey = false)
	{
		std::string Value;
		// With bKey set the value ends at '=', so the caller can read the other half of the pair;
		// without it a '=' is an error. The End test stops the loop from running off the tokens.
		while (!Cur().Is(",") && !Cur().Is(")") && !(bKey && Cur().Is("=")) && Cur().Kind != ETokenKind::End)
		{
			if (Cur().Is("(") || Cur().Is("{") || Cur().Is("["))
			{
				Fail(Cur().Line, "unexpected '" + Cur().Text + "' in a specifier value");
			}
			if (Cur().Is("="))
			{
				Fail(Cur().Line, "unexpected '=' in a specifier value");
			}
			Value += ValueText(Cur());
			++P;
		}
		return Value;
	}

	// "(a, b=c, d="e")" at P; P ends after the ')'.
	std::vector<std::pair<std::string, std::string>> ParseValueList()
	{
		std::vector<std::pair<std::string, std::string>> List;
		++P;
		while (!Cur().Is(")"))
		{
			// An entry without '=' is kept with an empty value: (a, b=c) gives the pairs (a, "")
			// and (b, c).
			std::string Key = ParseValue(true);
			if (Key.empty())
			{
				Fail(Cur().Line, "expected a name in the list, found '" + Cur().Text + "'");
			}
			std::string Value;
			if (Cur().Is("="))
			{
				++P;
				Value = ParseValue();
			}
			List.emplace_back(Key, Value);
			if (Cur().Is(","))
			{
				++P;
			}
			else if (Cur().Is("="))
			{
				Fail(Cur().Line, "unexpected '=' in a specifier list");
			}
		}
		++P;
		return List;
	}

	bool IsAccessLabel() const
	{
		// The colon is required, so that "public" is taken for a label only where it really opens
		// a section.
		return (Cur().IsIdent("public") || Cur().IsIdent("protected") || Cur().IsIdent("private")) && Next().Is(":");
	}

	// True where a declaration cannot start: the end of the body or another annotation.
	bool AtDeclarationEnd() const
	{
		const FToken& Tok = Cur();
		return Tok.Kind == ETokenKind::End || Tok.Is("}") || Tok.Is(";") || IsAccessLabel() || Tok.IsIdent("UPROPERTY") ||
			Tok.IsIdent("UFUNCTION") || Tok.IsIdent("GENERATED_BODY");
	}

	// Starts at the UCLASS token and ends after the ';' of the class body. The checks go from left
	// to right, so the message concerns the first thing that is wrong.
	FClassRecord ParseClass()
	{
		const int MacroLine = Cur().Line;
		++P;
		FClassRecord Class;
		ParseSpecifiers(ClassSpecifiers, Class.Specifiers, Class.Meta);
		if (!Cur().IsIdent("class"))
		{
			// At the end of the file the current line would say little, so the line of the macro
			// is reported instead.
			Fail(Cur().Kind == ETokenKind::End ? MacroLine : Cur().Line, "expected 'class' after UCLASS(...), found '" + Cur().Text + "'");
		}
		++P;
		std::vector<const FToken*> Names;
		// Collects the words between 'class' and the ':'. "class MY_API AFoo final" leaves MY_API
		// and AFoo: the last word is the name, and a word before it is the API macro.
		while (Cur().Kind == ETokenKind::Identifier)
		{
			if (!Cur().IsIdent("final"))
			{
				Names.push_back(&Cur());
			}
			++P;
		}
		if (Names.empty() || Names.size() > 2)
		{
			Fail(Cur().Line, "expected 'class [API_MACRO] Name' after UCLASS(...)");
		}
		Class.Name = Names.back()->Text;
		Class.Line = Names.back()->Line;
		Class.ApiMacro = Names.size() == 2 ? Names[0]->Text : "";
		if (Cur().Is(";"))
		{
			Fail(Class.Line, "UCLASS must be followed by a class definition, not the declaration 'class " + Class.Name + ";'");
		}
		if (!StartsWithClassPrefix(Class.Name))
		{
			Fail(Class.Line, "class name '" + Class.Name + "' must start with U (objects) or A (actors)");
		}
		if (!Cur().Is(":"))
		{
			Fail(Class.Line, "class '" + Class.Name + "' has no base class: a UCLASS derives from UObject or another UCLASS");
		}
		++P;
		Class.Super = ParseBaseList();
		// The two pointers turn on the parts that only classes have: UFUNCTION records and the
		// search for a constructor taking FObjectInitializer.
		ParseBody(Class.Name, Class.Line, false, Class.Properties, &Class.Functions, &Class.bObjectInitializerConstructor, Class.GeneratedBodyLine);
		return Class;
	}

	// Follows the steps of ParseClass with three differences: the base is optional, an API macro
	// is accepted but not recorded, and functions are not allowed in the body.
	FStructRecord ParseStruct()
	{
		const int MacroLine = Cur().Line;
		++P;
		FStructRecord Struct;
		ParseSpecifiers(StructSpecifiers, Struct.Specifiers, Struct.Meta);
		if (!Cur().IsIdent("struct"))
		{
			Fail(Cur().Kind == ETokenKind::End ? MacroLine : Cur().Line, "expected 'struct' after USTRUCT(...), found '" + Cur().Text + "'");
		}
		++P;
		std::vector<const FToken*> Names;
		while (Cur().Kind == ETokenKind::Identifier)
		{
			if (!Cur().IsIdent("final"))
			{
				Names.push_back(&Cur());
			}
			++P;
		}
		if (Names.empty() || Names.size() > 2)
		{
			Fail(Cur().Line, "expected 'struct [API_MACRO] Name' after USTRUCT(...)");
		}
		Struct.Name = Names.back()->Text;
		Struct.Line = Names.back()->Line;
		if (Cur().Is(";"))
		{
			Fail(Struct.Line, "USTRUCT must be followed by a struct definition, not the declaration 'struct " + Struct.Name + ";'");
		}
		// The capital after F is part of the rule: FFoo passes, Foo does not.
		if (Struct.Name.size() < 2 || Struct.Name[0] != 'F' || !std::isupper(static_cast<unsigned char>(Struct.Name[1])))
		{
			Fail(Struct.Line, "struct name '" + Struct.Name + "' must start with F");
		}
		if (Cur().Is(":"))
		{
			++P;
			Struct.Super = ParseBaseList();
		}
		ParseBody(Struct.Name, Struct.Line, true, Struct.Properties, nullptr, nullptr, Struct.GeneratedBodyLine);
		return Struct;
	}

	// "public ABase, public IOther" up to the '{'; returns the first base.
	std::string ParseBaseList()
	{
		std::string First;
		while (!Cur().Is("{"))
		{
			if (Cur().Kind == ETokenKind::End || Cur().Is(";"))
			{
				Fail(Cur().Line, "expected '{' after the base class list");
			}
			// Access words and 'virtual' are passed over, and once First is set the remaining
			// bases are skipped without a look.
			if (First.empty() && Cur().Kind == ETokenKind::Identifier && !Cur().IsIdent("public") && !Cur().IsIdent("protected") &&
				!Cur().IsIdent("private") && !Cur().IsIdent("virtual"))
			{
				First = Cur().Text;
			}
			++P;
		}
		if (First.empty())
		{
			Fail(Cur().Line, "expected a base class name after ':'");
		}
		return First;
	}

	void ParseBody(const std::string& TypeName, int NameLine, bool bStruct, std::vector<FPropertyRecord>& Properties,
		std::vector<FFunctionRecord>* Functions, bool* bObjectInitializerConstructor, int& GeneratedBodyLine)
	{
		Expect("{", "expected '{'");
		// Same defaults as C++: struct members start public, class members private.
		EAccess Access = bStruct ? EAccess::Public : EAccess::Private;
		while (!Cur().Is("}"))
		{
			const FToken& Tok = Cur();
			// Skipping whole groups keeps function bodies and nested types out of the scan. An
			// access label inside a nested class therefore cannot change Access, and the '}' that
			// ends the loop is the one of this type.
			if (Tok.Is("{") || Tok.Is("(") || Tok.Is("["))
			{
				SkipGroup();
			}
			else if (IsAccessLabel())
			{
				Access = Tok.Text == "public" ? EAccess::Public : Tok.Text == "protected" ? EAccess::Protected : EAccess::Private;
				P += 2;
			}
			else if (Tok.IsIdent("GENERATED_BODY") && Next().Is("("))
			{
				// GeneratedBodyLine must be 0 on entry, as 0 means the macro has not been seen.
				if (GeneratedBodyLine)
				{
					Fail(Tok.Line, "second GENERATED_BODY() in '" + TypeName + "'");
				}
				GeneratedBodyLine = Tok.Line;
				++P;
				Expect("(", "expected '(' after GENERATED_BODY");
				Expect(")", "expected ')': GENERATED_BODY() takes no arguments");
				// After the macro the access returns to the type's default, so a "public:" written
				// before it does not reach the members that follow.
				Access = bStruct ? EAccess::Public : EAccess::Private;
			}
			else if (Tok.IsIdent("UPROPERTY") && Next().Is("("))
			{
				Properties.push_back(ParseProperty(Access));
			}
			else if (Tok.IsIdent("UFUNCTION") && Next().Is("("))
			{
				if (!Functions)
				{
					Fail(Tok.Line, "UFUNCTION is not allowed in a USTRUCT");
				}
				Functions->push_back(ParseFunction(Access));
			}
			else if (Tok.Kind == ETokenKind::Identifier && Next().Is("(") &&
				(Tok.Text == "UCLASS" || Tok.Text == "USTRUCT" || Tok.Text == "UENUM" || Tok.Text == "UINTERFACE"))
			{
				Fail(Tok.Line, "nested reflected types are not supported: declare " + Tok.Text + " types at namespace scope");
			}
			else if (bObjectInitializerConstructor && Tok.IsIdent(TypeName.c_str()) && Next().Is("(") && (P == 0 || !T[P - 1].Is("~")))
			{
				// TakesObjectInitializer expects P at the '('. One matching constructor is enough;
				// later ones cannot clear the flag.
				++P;
				*bObjectInitializerConstructor = *bObjectInitializerConstructor || TakesObjectInitializer();
				SkipGroup();
			}
			else
			{
				++P;
			}
		}
		++P;
		if (!Cur().Is(";"))
		{
			Fail(Cur().Line, "expected ';' after the body of '" + TypeName + "'");
		}
		++P;
		// Tested after the body, since the macro could have come at any point in it; the error
		// points at the type's name.
		if (!GeneratedBodyLine)
		{
			Fail(NameLine, "'" + TypeName + "' has no GENERATED_BODY(): a " + (bStruct ? "USTRUCT" : "UCLASS") + " body must start with it");
		}
	}

	// At the '(' of a constructor: is the first parameter "const FObjectInitializer&"?
	bool TakesObjectInitializer() const
	{
		// Gathers the words of the first parameter only. Their order is not examined, so
		// "FObjectInitializer const&" counts as well.
		std::vector<std::string> Words;
		for (size_t K = P + 1; K < T.size() && !T[K].Is(",") && !T[K].Is(")"); ++K)
		{
			Words.push_back(T[K].Text);
		}
		auto Has = [&](const char* W) { return std::find(Words.begin(), Words.end(), W) != Words.end(); };
		return Has("FObjectInitializer") && Has("const") && Has("&");
	}

	FPropertyRecord ParseProperty(EAccess Access)
	{
		const int MacroLine = Cur().Line;
		++P;
		FPropertyRecord Prop;
		Prop.Access = Access;
		ParseSpecifiers(PropertySpecifiers, Prop.Specifiers, Prop.Meta);
		const std::string Expected = "UPROPERTY(...) must be followed by a member variable declaration 'Type Name;'";
		if (AtDeclarationEnd())
		{
			Fail(MacroLine, Expected);
		}
		Prop.Line = Cur().Line;
		std::vector<FToken> Decl;
		int Angle = 0;
		// Collects type and name up to ';', '=' or '{' outside angle brackets. "TArray<int32>
		// Items = {1, 2};" leaves TArray, <, int32, > and Items in Decl; the last is the name and
		// the rest the type.
		while (!(Angle == 0 && (Cur().Is(";") || Cur().Is("=") || Cur().Is("{"))))
		{
			const FToken& Tok = Cur();
			if (Tok.Kind == ETokenKind::End || Tok.Is("}"))
			{
				Fail(MacroLine, Expected);
			}
			if (Tok.Is("("))
			{
				Fail(Tok.Line, "UPROPERTY(...) must be followed by a member variable, not a function: use UFUNCTION for functions");
			}
			if (Tok.Is("["))
			{
				Fail(Tok.Line, "C arrays are not supported as properties: use TArray<>");
			}
			// A comma inside angle brackets separates template arguments and is let through;
			// ParseType judges it later.
			if (Angle == 0 && Tok.Is(","))
			{
				Fail(Tok.Line, "one UPROPERTY declares one member: split the comma-separated declaration");
			}
			if (Angle == 0 && Tok.Is(":"))
			{
				Fail(Tok.Line, "bit fields are not supported as properties: use bool");
			}
			Angle += Tok.Is("<") ? 1 : Tok.Is(">") ? -1 : 0;
			Decl.push_back(Tok);
			++P;
		}
		if (Decl.size() < 2 || Decl.back().Kind != ETokenKind::Identifier)
		{
			Fail(Prop.Line, Expected);
		}
		Prop.Name = Decl.back().Text;
		Decl.pop_back();
		if (Cur().Is("{"))
		{
			SkipGroup();
		}
		else if (Cur().Is("="))
		{
			while (!Cur().Is(";") && !Cur().Is("}") && Cur().Kind != ETokenKind::End)
			{
				// Bracket groups in the initialiser are skipped whole, so a ';' inside a lambda
				// body does not end the declaration.
				Cur().Is("(") || Cur().Is("{") || Cur().Is("[") ? SkipGroup() : void(++P);
			}
		}
		Expect(";", "expected ';' after the declaration of property '" + Prop.Name + "'");
		Prop.Type = ParseType(Decl, Path, Prop.Line);
		// ParseType accepts const and '&' because parameters use them; a reflected member may have
		// neither.
		if (Prop.Type.bRef || Prop.Type.bConst)
		{
			UnsupportedType(Decl, Path, Prop.Line);
		}
		return Prop;
	}

	FFunctionRecord ParseFunction(EAccess Access)
	{
		const int MacroLine = Cur().Line;
		++P;
		FFunctionRecord Func;
		Func.Access = Access;
		ParseSpecifiers(FunctionSpecifiers, Func.Specifiers, Func.Meta);
		const std::string Expected = "UFUNCTION(...) must be followed by a member function declaration 'ReturnType Name(Parameters);'";
		if (AtDeclarationEnd())
		{
			Fail(MacroLine, Expected);
		}
		Func.Line = Cur().Line;
		std::vector<FToken> Prefix;
		int Angle = 0;
		// Collects everything before the parameter list. A '(' within angle brackets, as in a
		// function type argument, does not end the loop and is refused inside it.
		while (!(Angle == 0 && Cur().Is("(")))
		{
			const FToken& Tok = Cur();
			if (Tok.Kind == ETokenKind::End || Tok.Is("}") || Tok.Is(";") || Tok.Is("{") || Tok.Is("=") || Tok.Is("("))
			{
				Fail(MacroLine, Expected);
			}
			Angle += Tok.Is("<") ? 1 : Tok.Is(">") ? -1 : 0;
			Prefix.push_back(Tok);
			++P;
		}
		// Skips the leading keywords and notes static and virtual. For "static FORCEINLINE int32
		// Get" First ends at 2, which leaves int32 as the return type and Get as the name.
		size_t First = 0;
		while (First < Prefix.size() && Prefix[First].Kind == ETokenKind::Identifier)
		{
			const std::string& W = Prefix[First].Text;
			if (W == "static")
			{
				Func.bStatic = true;
			}
			else if (W == "virtual")
			{
				Func.bVirtual = true;
			}
			else if (W != "inline" && W != "FORCEINLINE" && W != "constexpr")
			{
				break;
			}
			++First;
		}
		// At least one type token and a name must remain. This refuses constructors, and it keeps
		// the range for Return below valid.
		if (Prefix.size() < First + 2 || Prefix.back().Kind != ETokenKind::Identifier)
		{
			Fail(Func.Line, Expected);
		}
		Func.Name = Prefix.back().Text;
		const std::vector<FToken> Return(Prefix.begin() + static_cast<std::ptrdiff_t>(First), Prefix.end() - 1);
		// Only a lone void means no return value. "void*" goes to ParseType, which rejects it.
		if (!(Return.size() == 1 && Return[0].IsIdent("void")))
		{
			Func.bHasReturn = true;
			Func.ReturnType = ParseType(Return, Path, Func.Line);
			if (Func.ReturnType.bRef)
			{
				UnsupportedType(Return, Path, Func.Line);
			}
		}
		ParseParameters(Func);
		while (Cur().IsIdent("const") || Cur().IsIdent("override") || Cur().IsIdent("final") || Cur().IsIdent("noexcept"))
		{
			Func.bConst = Func.bConst || Cur().Text == "const";
			// An override is virtual even when the keyword is not written in front.
			Func.bVirtual = Func.bVirtual || Cur().Text == "override";
			++P;
		}
		// A function with a body needs no ';'. If one follows, ParseBody passes it like any other
		// token.
		if (Cur().Is("{"))
		{
			SkipGroup();
		}
		else if (Cur().Is("="))
		{
			while (!Cur().Is(";") && Cur().Kind != ETokenKind::End && !Cur().Is("}"))
			{
				++P;
			}
			Expect(";", "expected ';' after the declaration of function '" + Func.Name + "'");
		}
		else
		{
			Expect(";", "expected ';' or a body after the declaration of function '" + Func.Name + "'");
		}
		return Func;
	}

	void ParseParameters(FFunctionRecord& Func)
	{
		++P; // '('
		// "(void)" is the C spelling of an empty list and yields no parameters.
		if (Cur().IsIdent("void") && Next().Is(")"))
		{
			++P;
		}
		while (!Cur().Is(")"))
		{
			FPropertyRecord Param;
			Param.Line = Cur().Line;
			if (Cur().IsIdent("UPARAM") && Next().Is("("))
			{
				++P;
				std::vector<FSpecifier> Specs;
				ParseSpecifiers(ParamSpecifiers, Specs, Param.Meta);
				for (const FSpecifier& S : Specs)
				{
					Param.bUParamRef = Param.bUParamRef || S.Name == std::string("ref");
				}
				Param.Specifiers = Specs;
			}
			std::vector<FToken> Decl;
			int Depth = 0;
			// Angle brackets count towards the depth here, so a comma between template arguments
			// does not end the parameter.
			while (!(Depth == 0 && (Cur().Is(",") || Cur().Is(")") || Cur().Is("="))))
			{
				const FToken& Tok = Cur();
				Depth += (Tok.Is("<") || Tok.Is("(") || Tok.Is("{") || Tok.Is("[")) ? 1 : 0;
				Depth -= (Tok.Is(">") || Tok.Is(")") || Tok.Is("}") || Tok.Is("]")) ? 1 : 0;
				Decl.push_back(Tok);
				++P;
			}
			if (Cur().Is("="))
			{
				// Default values are C++'s business; they do not change the reflected signature.
				int DefaultDepth = 0;
				// In "TArray<int32> A = {1, 2}, int32 B" the first comma lies at depth 1 and is
				// skipped; the one after '}' is at depth 0 and ends the default value.
				while (!(DefaultDepth == 0 && (Cur().Is(",") || Cur().Is(")"))))
				{
					DefaultDepth += (Cur().Is("(") || Cur().Is("{") || Cur().Is("[")) ? 1 : 0;
					DefaultDepth -= (Cur().Is(")") || Cur().Is("}") || Cur().Is("]")) ? 1 : 0;
					++P;
				}
			}
			// Unnamed parameters are refused, because the record needs a name: "int32" alone is
			// too short, and "const FFoo&" does not end in a word.
			if (Decl.size() < 2 || Decl.back().Kind != ETokenKind::Identifier)
			{
				Fail(Param.Line, "every parameter of UFUNCTION '" + Func.Name + "' needs a type and a name");
			}
			Param.Name = Decl.back().Text;
			Decl.pop_back();
			Param.Type = ParseType(Decl, Path, Param.Line);
			// The ref mark is only meaningful on a parameter the function can write through, hence
			// a reference that is not const.
			if (Param.bUParamRef && (!Param.Type.bRef || Param.Type.bConst))
			{
				Fail(Param.Line, "UPARAM(ref) needs a non-const reference parameter, '" + Param.Name + "' is not one");
			}
			Func.Params.push_back(Param);
			if (Cur().Is(","))
			{
				++P;
			}
		}
		++P; // ')'
	}
};
} // namespace

// Spells the type from its record and recurses once for an array's element. bConst and bRef are
// not part of the text, so a caller that needs them must add them.
std::string FTypeDesc::CppType() const
{
	switch (Kind)
	{
	case ETypeKind::Bool: return "bool";
	case ETypeKind::Byte: return "uint8";
	case ETypeKind::Int: return "int32";
	case ETypeKind::Int64: return "int64";
	case ETypeKind::UInt32: return "uint32";
	case ETypeKind::UInt64: return "uint64";
	case ETypeKind::Float: return "float";
	case ETypeKind::Double: return "double";
	case ETypeKind::Str: return "FString";
	case ETypeKind::Name: return "FName";
	case ETypeKind::Object: return TypeName + "*";
	case ETypeKind::Class: return bSubclassOf ? "TSubclassOf<" + TypeName + ">" : "UClass*";
	case ETypeKind::WeakObject: return "TWeakObjectPtr<" + TypeName + ">";
	case ETypeKind::Struct: return TypeName;
	case ETypeKind::Array: return "TArray<" + Inner.at(0).CppType() + ">";
	}
	// Reached only for a Kind that has no case above.
	return "";
}

// Throws FCompileError with the given path and line if the tokens do not form a supported type.
FTypeDesc ParseType(const std::vector<FToken>& Tokens, const std::string& Path, int Line)
{
	return FTypeParser(Tokens, Path, Line).ParseFull();
}

// If this throws, Header may be partly filled; Generate then drops the record.
void ParseHeader(const FTokenizedFile& File, FHeaderRecord& Header)
{
	FParser(File, Header).Run();
}
} // namespace HeaderTool
