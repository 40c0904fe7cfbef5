// Designer values from JSON into reflected properties, member by member, with the property's text form at the leaves.
#include "Content/ContentValueImport.h"
#include "UObject/UObjectGlobals.h"
#include <charconv>

namespace ZarnContent
{
	namespace
	{
		// Deeper than any structure a designer writes; keeps hostile files from exhausting the stack.
		constexpr int32 MaxNesting = 32;
		// Lists longer than this are surely a broken file; refusing them keeps a hostile file from
		// allocating without bound.
		constexpr size_t MaxListLength = 1u << 20;

		// Holds one reason at a time, so a later SetNestedLoadFailure overwrites an earlier one.
		// ImportLeaf empties it before each property import and takes it only when that import
		// fails.
		FString NestedFailure;

		// Wraps text in quotes and puts a backslash before each quote or backslash inside, so the
		// importer can tell them from the closing quote. For example, a"b becomes "a\"b", and
		// empty text becomes a pair of quotes.
		FString QuoteText(const FString& In)
		{
			FString Out(TEXT("\""));
			for (const TCHAR C : In)
			{
				if (C == TEXT('"') || C == TEXT('\\'))
				{
					Out.AppendChar(TEXT('\\'));
				}
				Out.AppendChar(C);
			}
			Out.AppendChar(TEXT('"'));
			return Out;
		}

		// String and name properties take a designer's text literally, so LeafText quotes it for
		// them. Other types get the text bare, because there it is already in the property's own
		// text form.
		bool TakesPlainText(const FProperty* Property)
		{
			return CastField<FStrProperty>(Property) || CastField<FNameProperty>(Property);
		}

		FString NumberText(const FJson& Value)
		{
			// The order of the tests matters: is_number_integer is also true for unsigned values.
			// Without this branch first, 18446744073709551615 would go through int64_t and print
			// as -1.
			if (Value.is_number_unsigned())
			{
				return FString::Printf(TEXT("%llu"), (unsigned long long)Value.get<uint64_t>());
			}
			if (Value.is_number_integer())
			{
				return FString::Printf(TEXT("%lld"), (long long)Value.get<int64_t>());
			}
			// The shortest text that reads back as the same double.
			char Buffer[64];
			// One byte is held back for the terminator below, since to_chars writes none. A value
			// such as 0.1 gives "0.1", not a long run of digits.
			const auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer) - 1, Value.get<double>());
			*Result.ptr = 0;
			return FString(Buffer);
		}

		// References, structures and lists have no number or bool form: saying so beats "no object named '3'".
		bool TakesNumbers(const FProperty* Property)
		{
			return !CastField<FObjectProperty>(Property) && !CastField<FWeakObjectProperty>(Property) && !CastField<FStructProperty>(Property) &&
				!CastField<FArrayProperty>(Property);
		}

		// The property's text form of a JSON scalar; false (with Error) for what has none.
		bool LeafText(const FJson& Value, const FProperty* Property, FString& Out, FString& Error)
		{
			// Has to come before the switch, whose number and boolean cases produce text without
			// looking at the property's type.
			if ((Value.is_number() || Value.is_boolean()) && !TakesNumbers(Property))
			{
				Error = FString::Printf(TEXT("expected %s, not %s"), *Property->GetCPPType(), DescribeJson(Value));
				return false;
			}
			switch (Value.type())
			{
			case FJson::value_t::null:
				Out = TEXT("None");
				return true;
			case FJson::value_t::boolean:
				Out = Value.get<bool>() ? TEXT("True") : TEXT("False");
				return true;
			case FJson::value_t::number_integer:
			case FJson::value_t::number_unsigned:
			case FJson::value_t::number_float:
				Out = NumberText(Value);
				return true;
			case FJson::value_t::string:
			{
				const std::string& Utf8 = Value.get_ref<const std::string&>();
				// ImportText receives the text as a C string, so everything after an embedded NUL
				// would be dropped without a message.
				if (Utf8.find('\0') != std::string::npos)
				{
					Error = TEXT("a text value can't hold a NUL character");
					return false;
				}
				const FString Text = JsonString(Value);
				Out = TakesPlainText(Property) ? QuoteText(Text) : Text;
				return true;
			}
			// Lists and objects don't get here from ImportValue, which handles both before it asks
			// for leaf text.
			default:
				Error = FString::Printf(TEXT("expected %s, not %s"), *Property->GetCPPType(), DescribeJson(Value));
				return false;
			}
		}

		FString Excerpt(const TCHAR* Text)
		{
			FString Out(Text);
			return Out.Len() > 40 ? Out.Left(40) + TEXT("...") : Out;
		}

		// Imports Text into a scratch copy first: a property's import may have changed part of the value before it
		// found the problem, and a bad value must leave the old one as it was.
		bool ImportLeaf(const FProperty* Property, const FString& Text, void* ValuePtr, FString& Error)
		{
			void* Scratch = FMemory::Malloc(SIZE_T(Property->ElementSize), uint32(FMath::Max(Property->Alignment, 1)));
			FMemory::Memzero(Scratch, SIZE_T(Property->ElementSize));
			Property->InitializeValue(Scratch);
			// Starting from the current value means that whatever the import leaves untouched is
			// written back unchanged by the final copy.
			Property->CopyCompleteValue(Scratch, ValuePtr);
			// Clears any reason left by earlier work, so the failure message below can't blame
			// this value on an unrelated load.
			NestedFailure.Empty();
			const TCHAR* End = Property->ImportText(*Text, Scratch, Error);
			bool bImported = End != nullptr;
			if (!bImported)
			{
				// A message from the property itself is more precise, so the general one is used
				// only when it gave none.
				if (Error.IsEmpty())
				{
					Error = FString::Printf(TEXT("'%s' is not a value of type %s"), *Text, *Property->GetCPPType());
				}
				const FString Reason = TakeNestedLoadFailure();
				if (!Reason.IsEmpty())
				{
					Error += FString::Printf(TEXT(" (%s)"), *Reason);
				}
			}
			else
			{
				// A non-null End only says that a value was read from the front of the text. If an
				// integer import stops after the 12 in "12 apples", the space is skipped and
				// 'apples' is reported, and the old value stays.
				End = SkipImportWhitespace(End);
				if (*End)
				{
					Error = FString::Printf(TEXT("unexpected '%s' after the %s value"), *Excerpt(End), *Property->GetCPPType());
					bImported = false;
				}
			}
			if (bImported)
			{
				// The only write to the real value, reached after both the import and the check
				// for trailing text have passed.
				Property->CopyCompleteValue(ValuePtr, Scratch);
			}
			Property->DestroyValue(Scratch);
			FMemory::Free(Scratch);
			return bImported;
		}

		// Accepts 1 to 256 ASCII letters, digits and underscores. This also rejects a key with a
		// NUL inside, which would otherwise be cut short when the FName is made and could match a
		// different member.
		bool IsMemberName(const FString& Name)
		{
			if (Name.IsEmpty() || Name.Len() > 256)
			{
				return false;
			}
			for (const TCHAR C : Name)
			{
				if (!((C >= TEXT('a') && C <= TEXT('z')) || (C >= TEXT('A') && C <= TEXT('Z')) || (C >= TEXT('0') && C <= TEXT('9')) || C == TEXT('_')))
				{
					return false;
				}
			}
			return true;
		}

		// Recurses through lists and structures and hands everything else to LeafText and
		// ImportLeaf. Key grows on the way down, so a bad member is reported as, say,
		// "Loot[2].Count". False means at least one problem was added to Problems, though the good
		// parts have still been written.
		bool ImportValue(const FJson& Value, const FProperty* Property, void* ValuePtr, const FString& Key, TArray<FImportProblem>& Problems, int32 Depth)
		{
			if (Depth > MaxNesting)
			{
				Problems.Add({Key, FString::Printf(TEXT("values nest deeper than %d levels"), MaxNesting)});
				return false;
			}
			if (Value.is_array())
			{
				const FArrayProperty* Array = CastField<FArrayProperty>(Property);
				if (!Array || !Array->Inner)
				{
					Problems.Add({Key, FString::Printf(TEXT("expected %s, not a list"), *Property->GetCPPType())});
					return false;
				}
				// Checked before SetNum, so an oversized list allocates no elements and leaves the
				// old list alone. It also keeps the cast to int32 below in range.
				if (Value.size() > MaxListLength)
				{
					Problems.Add({Key, FString::Printf(TEXT("a list of %llu values is longer than the %llu allowed"), (unsigned long long)Value.size(),
						(unsigned long long)MaxListLength)});
					return false;
				}
				const int32 Num = int32(Value.size());
				// Emptying first drops the old elements, so no slot keeps the value that used to
				// be at its index. An element that fails to import stays as SetNum made it.
				Array->SetNum(ValuePtr, 0);
				Array->SetNum(ValuePtr, Num);
				bool bAllImported = true;
				for (int32 Index = 0; Index < Num; ++Index)
				{
					// The &= evaluates the import whatever the result so far; a short-circuiting
					// && would skip every element after the first bad one.
					bAllImported &= ImportValue(Value[size_t(Index)], Array->Inner, Array->GetElement(ValuePtr, Index),
						FString::Printf(TEXT("%s[%d]"), *Key, Index), Problems, Depth + 1);
				}
				return bAllImported;
			}
			if (Value.is_object())
			{
				const FStructProperty* Struct = CastField<FStructProperty>(Property);
				if (!Struct)
				{
					Problems.Add({Key, FString::Printf(TEXT("expected %s, not an object"), *Property->GetCPPType())});
					return false;
				}
				bool bAllImported = true;
				// Unlike a list, a structure isn't reset first: members the object doesn't name
				// keep their present values.
				for (const auto& Item : Value.items())
				{
					const FString MemberName = FString::FromUtf8(Item.key().data(), int32(Item.key().size()));
					const FString MemberKey = Key + TEXT(".") + MemberName;
					// A key that fails IsMemberName is never looked up and is reported like an
					// unknown member.
					FProperty* Member = IsMemberName(MemberName) ? Struct->Struct->FindPropertyByName(FName(*MemberName)) : nullptr;
					if (!Member)
					{
						Problems.Add({MemberKey, FString::Printf(TEXT("%s has no member '%s'"), *Struct->Struct->GetName(), *MemberName)});
						bAllImported = false;
						continue;
					}
					bAllImported &= ImportValue(Item.value(), Member, Member->ContainerPtrToValuePtr(ValuePtr), MemberKey, Problems, Depth + 1);
				}
				return bAllImported;
			}
			FString Text;
			FString Error;
			if (!LeafText(Value, Property, Text, Error) || !ImportLeaf(Property, Text, ValuePtr, Error))
			{
				Problems.Add({Key, Error});
				return false;
			}
			return true;
		}
	}

	bool ImportJsonValue(const FJson& Value, const FProperty* Property, void* ValuePtr, const FString& Key, TArray<FImportProblem>& OutProblems)
	{
		return ImportValue(Value, Property, ValuePtr, Key, OutProblems, 0);
	}

	const TCHAR* DescribeJson(const FJson& Value)
	{
		switch (Value.type())
		{
		case FJson::value_t::null: return TEXT("null");
		case FJson::value_t::object: return TEXT("an object");
		case FJson::value_t::array: return TEXT("a list");
		case FJson::value_t::string: return TEXT("a string");
		case FJson::value_t::boolean: return TEXT("a bool");
		case FJson::value_t::number_integer:
		case FJson::value_t::number_unsigned:
		case FJson::value_t::number_float: return TEXT("a number");
		default: return TEXT("a value of no JSON type");
		}
	}

	// Value must hold a string, because get_ref rejects any other type; callers test the type
	// first. The length is passed explicitly, so the conversion doesn't depend on a terminator.
	FString JsonString(const FJson& Value)
	{
		const std::string& Utf8 = Value.get_ref<const std::string&>();
		return FString::FromUtf8(Utf8.data(), int32(Utf8.size()));
	}

	void SetNestedLoadFailure(const FString& Reason)
	{
		NestedFailure = Reason;
	}

	FString TakeNestedLoadFailure()
	{
		// The explicit Empty makes the clearing certain instead of relying on the state a move
		// leaves behind.
		FString Reason = MoveTemp(NestedFailure);
		NestedFailure.Empty();
		return Reason;
	}
}
