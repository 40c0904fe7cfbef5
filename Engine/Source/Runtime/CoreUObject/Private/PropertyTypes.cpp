// The property types: construction into their owner, value operations and the text form of values.
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include <cerrno>
#include <cwchar>
#include <limits>

// ---- FProperty

FProperty::FProperty(UStruct* InOwner, const TCHAR* InName, EPropertyFlags InFlags, FPropertyAccessor InAccessor, int32 InElementSize, int32 InAlignment)
	: PropertyFlags(InFlags), ElementSize(InElementSize), Alignment(InAlignment), NamePrivate(InName), OwnerStruct(InOwner), Accessor(InAccessor)
{
	check(InOwner);
	// The owner receives the property while only its FProperty part is built, so AddOwnedProperty
	// may keep the pointer but cannot yet reach the overrides of the derived property type.
	InOwner->AddOwnedProperty(this);
}

// An element property belongs to its array instead of a struct: it records OwnerArray in place of
// OwnerStruct and takes no accessor, because elements are reached by index through GetElement.
FProperty::FProperty(FArrayProperty* InOwner, const TCHAR* InName, EPropertyFlags InFlags, int32 InElementSize, int32 InAlignment)
	: PropertyFlags(InFlags), ElementSize(InElementSize), Alignment(InAlignment), NamePrivate(InName), OwnerArray(InOwner)
{
	// An array has a single element type. A second inner property is refused here, since replacing
	// Inner would lose the first one, which the array's destructor is meant to delete.
	check(InOwner && !InOwner->Inner);
	InOwner->Inner = this;
}

// ---- Text helpers

const TCHAR* SkipImportWhitespace(const TCHAR* Buffer)
{
	// The terminating zero is not among the skipped characters, so the loop stops at the end of
	// the text. Buffer must not be null.
	while (*Buffer == TEXT(' ') || *Buffer == TEXT('\t') || *Buffer == TEXT('\r') || *Buffer == TEXT('\n'))
	{
		++Buffer;
	}
	return Buffer;
}

// Reads one quoted or bare token and returns the position after it. The delimiter that ends a bare
// token is not consumed, so the caller can test for it: from Name=3 the token is Name and the
// result points at '='. Null means a missing closing quote and nothing else; an empty bare token
// counts as success, and each caller decides whether it accepts one.
const TCHAR* ReadImportToken(const TCHAR* Buffer, FString& Out, bool& bWasQuoted)
{
	Out.Empty();
	Buffer = SkipImportWhitespace(Buffer);
	bWasQuoted = false;
	if (*Buffer == TEXT('"'))
	{
		bWasQuoted = true;
		++Buffer;
		while (*Buffer && *Buffer != TEXT('"'))
		{
			// A backslash that is the last character is not an escape. Stepping over the pair
			// would pass the terminating zero, so it is kept as plain text and the missing quote
			// then fails the token.
			if (*Buffer == TEXT('\\') && Buffer[1])
			{
				++Buffer;
				switch (*Buffer)
				{
				case TEXT('n'): Out.AppendChar(TEXT('\n')); break;
				case TEXT('t'): Out.AppendChar(TEXT('\t')); break;
				default: Out.AppendChar(*Buffer); break;
				}
				++Buffer;
				continue;
			}
			Out.AppendChar(*Buffer++);
		}
		if (*Buffer != TEXT('"'))
		{
			return nullptr;
		}
		return Buffer + 1;
	}
	// Unquoted: up to a delimiter of the enclosing list; a path's Class'...' quotes may hold anything.
	bool bInSingleQuotes = false;
	// Between single quotes, commas and brackets are ordinary text: Class'A(1),B',Next yields the
	// whole of Class'A(1),B' and stops at the second comma. If a single quote is never closed, the
	// token runs to the end of the text.
	while (*Buffer)
	{
		const TCHAR C = *Buffer;
		if (C == TEXT('\''))
		{
			bInSingleQuotes = !bInSingleQuotes;
		}
		else if (!bInSingleQuotes && (C == TEXT(',') || C == TEXT(')') || C == TEXT('(') || C == TEXT('=')))
		{
			break;
		}
		Out.AppendChar(C);
		++Buffer;
	}
	// Leading whitespace is already gone and inner spaces are kept, so "Big Red ," gives "Big
	// Red". Quoted tokens return earlier and keep all their spaces.
	Out.TrimEndInline();
	return Buffer;
}

namespace
{
	// Escapes exactly the two characters that ReadImportToken treats specially inside quotes.
	// Newlines and tabs are written raw and read back unchanged.
	FString QuoteString(const FString& In)
	{
		FString Out(TEXT("\""));
		for (int32 i = 0; i < In.Len(); ++i)
		{
			const TCHAR C = In[i];
			if (C == TEXT('"') || C == TEXT('\\'))
			{
				Out.AppendChar(TEXT('\\'));
			}
			Out.AppendChar(C);
		}
		Out.AppendChar(TEXT('"'));
		return Out;
	}

	// Shared by all the integer properties: the text is parsed at 64 bits, checked against the
	// limits of T and only then narrowed. Data is written last, so a failed read leaves the old
	// value in place.
	template <typename T>
	const TCHAR* ImportInteger(const TCHAR* Buffer, void* Data, FString& Error, const TCHAR* What)
	{
		FString Token;
		bool bQuoted;
		const TCHAR* End = ReadImportToken(Buffer, Token, bQuoted);
		// An empty token has to be caught here. The parser would return 0 for it with Parsed
		// already at the terminator, and the later checks would accept that as a valid zero.
		if (!End || Token.IsEmpty())
		{
			Error = FString::Printf(TEXT("expected %s"), What);
			return nullptr;
		}
		// The C parsers report overflow through errno but do not clear it on success, so a value
		// left by an earlier call would look like a range error.
		errno = 0;
		TCHAR* Parsed = nullptr;
		T Value;
		if constexpr (std::is_signed_v<T>)
		{
			const long long V = wcstoll(*Token, &Parsed, 10);
			// For narrow types the limits decide: 2147483648 parses without error but exceeds the
			// int32 maximum. For int64 no parsed value can fail the limits, and errno alone
			// reports the overflow.
			if (errno || V < (long long)std::numeric_limits<T>::min() || V > (long long)std::numeric_limits<T>::max())
			{
				Error = FString::Printf(TEXT("'%s' is out of range for %s"), *Token, What);
				return nullptr;
			}
			Value = T(V);
		}
		else
		{
			// wcstoull accepts a minus sign and wraps the result, so "-1" would become the largest
			// 64-bit value with no error. The sign is therefore tested in the text itself.
			const bool bNegative = Token.StartsWith(TEXT("-"));
			const unsigned long long V = wcstoull(*Token, &Parsed, 10);
			if (bNegative || errno || V > (unsigned long long)std::numeric_limits<T>::max())
			{
				Error = FString::Printf(TEXT("'%s' is out of range for %s"), *Token, What);
				return nullptr;
			}
			Value = T(V);
		}
		// The number must fill the whole token: "12abc" stops at 'a' and fails. Text without
		// digits leaves Parsed at the start of the token and fails the same way.
		if (!Parsed || *Parsed != 0)
		{
			Error = FString::Printf(TEXT("expected %s, not '%s'"), What, *Token);
			return nullptr;
		}
		*static_cast<T*>(Data) = Value;
		return End;
	}

	// Both floating types are parsed as double and narrowed by T(V) at the end. Exponents are
	// accepted, so 1e3 reads as 1000.
	template <typename T>
	const TCHAR* ImportFloating(const TCHAR* Buffer, void* Data, FString& Error)
	{
		FString Token;
		bool bQuoted;
		const TCHAR* End = ReadImportToken(Buffer, Token, bQuoted);
		if (!End || Token.IsEmpty())
		{
			Error = TEXT("expected a number");
			return nullptr;
		}
		TCHAR* Parsed = nullptr;
		const double V = wcstod(*Token, &Parsed);
		// Designers write "1.5f" now and then; take it as the number it means.
		if (Parsed && (*Parsed == TEXT('f') || *Parsed == TEXT('F')) && Parsed[1] == 0)
		{
			++Parsed;
		}
		if (!Parsed || Parsed == *Token || *Parsed != 0)
		{
			Error = FString::Printf(TEXT("expected a number, not '%s'"), *Token);
			return nullptr;
		}
		*static_cast<T*>(Data) = T(V);
		return End;
	}
}

// ---- Plain values

#define ZARN_IMPLEMENT_TYPE(Class, TypeName, CppName) \
	const TCHAR* Class::GetTypeName() const { return TEXT(TypeName); } \
	FString Class::GetCPPType() const { return FString(TEXT(CppName)); }

ZARN_IMPLEMENT_TYPE(FBoolProperty, "BoolProperty", "bool")
ZARN_IMPLEMENT_TYPE(FByteProperty, "ByteProperty", "uint8")
ZARN_IMPLEMENT_TYPE(FIntProperty, "IntProperty", "int32")
ZARN_IMPLEMENT_TYPE(FInt64Property, "Int64Property", "int64")
ZARN_IMPLEMENT_TYPE(FUInt32Property, "UInt32Property", "uint32")
ZARN_IMPLEMENT_TYPE(FUInt64Property, "UInt64Property", "uint64")
ZARN_IMPLEMENT_TYPE(FFloatProperty, "FloatProperty", "float")
ZARN_IMPLEMENT_TYPE(FDoubleProperty, "DoubleProperty", "double")
ZARN_IMPLEMENT_TYPE(FStrProperty, "StrProperty", "FString")
ZARN_IMPLEMENT_TYPE(FNameProperty, "NameProperty", "FName")
#undef ZARN_IMPLEMENT_TYPE

void FBoolProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
	// Copying and comparing both go through GetPropertyValue, so they work on the logical value
	// rather than on raw bytes.
	SetPropertyValue(Dest, GetPropertyValue(Src));
}

bool FBoolProperty::Identical(const void* A, const void* B) const
{
	return GetPropertyValue(A) == GetPropertyValue(B);
}

void FBoolProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	ValueStr += GetPropertyValue(PropertyValue) ? TEXT("True") : TEXT("False");
}

// Like the other readers, it returns the position after the value, or null with Error set. Data is
// touched only when one of the spellings matches; the export writes just True or False, which are
// both among them.
const TCHAR* FBoolProperty::ImportText(const TCHAR* Buffer, void* Data, FString& Error) const
{
	FString Token;
	bool bQuoted;
	const TCHAR* End = ReadImportToken(Buffer, Token, bQuoted);
	if (End && (Token == TEXT("True") || Token == TEXT("Yes") || Token == TEXT("1")))
	{
		SetPropertyValue(Data, true);
		return End;
	}
	if (End && (Token == TEXT("False") || Token == TEXT("No") || Token == TEXT("0")))
	{
		SetPropertyValue(Data, false);
		return End;
	}
	Error = FString::Printf(TEXT("expected True or False, not '%s'"), *Token);
	return nullptr;
}

// Cast turns the value into the exact type that the printf format expects, since a variadic call
// does no checking. Two-word types are passed in parentheses, as (long long), because they cannot
// be written as a function-style cast.
#define ZARN_IMPLEMENT_INTEGER(Class, What, Format, Cast) \
	void Class::ExportTextItem(FString& ValueStr, const void* PropertyValue) const \
	{ \
		ValueStr += FString::Printf(TEXT(Format), Cast(GetPropertyValue(PropertyValue))); \
	} \
	const TCHAR* Class::ImportText(const TCHAR* Buffer, void* Data, FString& Error) const \
	{ \
		return ImportInteger<TCppType>(Buffer, Data, Error, TEXT(What)); \
	}

ZARN_IMPLEMENT_INTEGER(FByteProperty, "a whole number from 0 to 255", "%u", unsigned)
ZARN_IMPLEMENT_INTEGER(FIntProperty, "a 32-bit whole number", "%d", int)
ZARN_IMPLEMENT_INTEGER(FInt64Property, "a 64-bit whole number", "%lld", (long long))
ZARN_IMPLEMENT_INTEGER(FUInt32Property, "an unsigned 32-bit whole number", "%u", unsigned)
ZARN_IMPLEMENT_INTEGER(FUInt64Property, "an unsigned 64-bit whole number", "%llu", (unsigned long long))
#undef ZARN_IMPLEMENT_INTEGER

void FFloatProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	// Nine significant digits are enough for any float to read back as the same value: 0.1f is
	// written as 0.100000001.
	ValueStr += FString::Printf(TEXT("%.9g"), double(GetPropertyValue(PropertyValue)));
}

const TCHAR* FFloatProperty::ImportText(const TCHAR* Buffer, void* Data, FString& Error) const
{
	return ImportFloating<float>(Buffer, Data, Error);
}

void FDoubleProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	// A double needs seventeen significant digits to survive the trip through text.
	ValueStr += FString::Printf(TEXT("%.17g"), GetPropertyValue(PropertyValue));
}

const TCHAR* FDoubleProperty::ImportText(const TCHAR* Buffer, void* Data, FString& Error) const
{
	return ImportFloating<double>(Buffer, Data, Error);
}

void FStrProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	ValueStr += QuoteString(GetPropertyValue(PropertyValue));
}

const TCHAR* FStrProperty::ImportText(const TCHAR* Buffer, void* Data, FString& Error) const
{
	FString Token;
	bool bQuoted;
	const TCHAR* End = ReadImportToken(Buffer, Token, bQuoted);
	// Only a missing closing quote fails; an empty token is a valid empty string. Bare text ends
	// at a list delimiter, so a value with a comma needs quotes: "a,b" gives a,b while bare a,b
	// gives only a.
	if (!End)
	{
		Error = TEXT("expected a closing '\"'");
		return nullptr;
	}
	GetPropertyValue(Data) = Token;
	return End;
}

void FNameProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	ValueStr += GetPropertyValue(PropertyValue).ToString();
}

// Names are exported bare, but a quoted name is accepted here as well.
const TCHAR* FNameProperty::ImportText(const TCHAR* Buffer, void* Data, FString& Error) const
{
	FString Token;
	bool bQuoted;
	const TCHAR* End = ReadImportToken(Buffer, Token, bQuoted);
	if (!End)
	{
		Error = TEXT("expected a closing '\"'");
		return nullptr;
	}
	GetPropertyValue(Data) = FName(*Token);
	return End;
}

// ---- Object references

namespace
{
	// Reads an object path (or None) and finds or loads the object; null End on bad text or a missing object.
	const TCHAR* ImportObjectReference(const TCHAR* Buffer, UObject*& OutObject, FString& Error)
	{
		// Cleared first, so None and failure both leave a null object.
		OutObject = nullptr;
		FString Token;
		bool bQuoted;
		const TCHAR* End = ReadImportToken(Buffer, Token, bQuoted);
		if (!End)
		{
			Error = TEXT("expected a closing '\"'");
			return nullptr;
		}
		// None and empty text succeed with a null object. Callers must therefore judge success by
		// the returned position and not by OutObject.
		if (Token.IsEmpty() || Token == TEXT("None"))
		{
			return End;
		}
		// Loaded as any object, so a wrong class is reported as such rather than as a missing object.
		OutObject = StaticLoadObject(UObject::StaticClass(), nullptr, *Token, true);
		if (!OutObject)
		{
			Error = FString::Printf(TEXT("no object named '%s'"), *NormalizeObjectPath(Token));
			return nullptr;
		}
		return End;
	}
}

const TCHAR* FObjectProperty::GetTypeName() const { return TEXT("ObjectProperty"); }
FString FObjectProperty::GetCPPType() const
{
	return FString::Printf(TEXT("%s%s*"), PropertyClass && PropertyClass->IsChildOf(UObject::StaticClass()) ? TEXT("U") : TEXT(""),
		PropertyClass ? *PropertyClass->GetName() : TEXT("Object"));
}

void FObjectProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	UObject* Object = GetObjectPropertyValue(PropertyValue);
	if (!Object)
	{
		ValueStr += TEXT("None");
		return;
	}
	// The single quotes around the path let ReadImportToken keep commas and brackets inside it
	// when the text is read back.
	ValueStr += FString::Printf(TEXT("%s'%s'"), *Object->GetClass()->GetName(), *Object->GetPathName());
}

// Object must not be null; ImportText tests that before calling. A null PropertyClass accepts
// every object.
bool FObjectProperty::AllowObject(UObject* Object, FString& Error) const
{
	if (PropertyClass && !Object->IsA(PropertyClass))
	{
		Error = FString::Printf(TEXT("expected an object of class %s, but '%s' is a %s"), *PropertyClass->GetName(), *Object->GetPathName(),
			*Object->GetClass()->GetName());
		return false;
	}
	return true;
}

const TCHAR* FObjectProperty::ImportText(const TCHAR* Buffer, void* Data, FString& Error) const
{
	UObject* Object = nullptr;
	const TCHAR* End = ImportObjectReference(Buffer, Object, Error);
	// A null object skips the class check, so None can be assigned whatever the class. The value
	// is stored only after both steps succeed.
	if (!End || (Object && !AllowObject(Object, Error)))
	{
		return nullptr;
	}
	SetObjectPropertyValue(Data, Object);
	return End;
}

void FObjectProperty::AddReferencedObjects(void* Value, FReferenceCollector& Collector) const
{
	Collector.AddReferencedObject(*static_cast<UObject**>(Value));
}

const TCHAR* FClassProperty::GetTypeName() const { return TEXT("ClassProperty"); }
FString FClassProperty::GetCPPType() const
{
	return HasAnyPropertyFlags(CPF_UObjectWrapper) ? FString::Printf(TEXT("TSubclassOf<%s>"), MetaClass ? *MetaClass->GetName() : TEXT("Object"))
												   : FString(TEXT("UClass*"));
}

// Two conditions apply: the object must itself be a class, and that class must be MetaClass or
// derive from it. With no MetaClass any class passes, but an ordinary object is still refused.
bool FClassProperty::AllowObject(UObject* Object, FString& Error) const
{
	UClass* AsClass = Cast<UClass>(Object);
	if (!AsClass)
	{
		Error = FString::Printf(TEXT("expected a class, but '%s' is a %s"), *Object->GetPathName(), *Object->GetClass()->GetName());
		return false;
	}
	if (MetaClass && !AsClass->IsChildOf(MetaClass))
	{
		Error = FString::Printf(TEXT("expected a class derived from %s, but '%s' is not"), *MetaClass->GetName(), *AsClass->GetPathName());
		return false;
	}
	return true;
}

const TCHAR* FWeakObjectProperty::GetTypeName() const { return TEXT("WeakObjectProperty"); }
FString FWeakObjectProperty::GetCPPType() const
{
	return FString::Printf(TEXT("TWeakObjectPtr<%s>"), PropertyClass ? *PropertyClass->GetName() : TEXT("Object"));
}

void FWeakObjectProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	// Get returns null once the object is gone, so a stale weak reference is exported as None and
	// reads back as null.
	UObject* Object = GetPropertyValue(PropertyValue).Get();
	ValueStr += Object ? FString::Printf(TEXT("%s'%s'"), *Object->GetClass()->GetName(), *Object->GetPathName()) : FString(TEXT("None"));
}

const TCHAR* FWeakObjectProperty::ImportText(const TCHAR* Buffer, void* Data, FString& Error) const
{
	UObject* Object = nullptr;
	const TCHAR* End = ImportObjectReference(Buffer, Object, Error);
	if (!End)
	{
		return nullptr;
	}
	// The same class rule as for strong references, applied before the weak pointer is assigned,
	// so a wrong object leaves the old reference in place.
	if (Object && PropertyClass && !Object->IsA(PropertyClass))
	{
		Error = FString::Printf(TEXT("expected an object of class %s, but '%s' is a %s"), *PropertyClass->GetName(), *Object->GetPathName(),
			*Object->GetClass()->GetName());
		return nullptr;
	}
	GetPropertyValue(Data) = Object;
	return End;
}

// ---- Structures

FStructProperty::FStructProperty(UStruct* InOwner, const TCHAR* InName, EPropertyFlags InFlags, FPropertyAccessor InAccessor, UScriptStruct* InStruct)
	: FProperty(InOwner, InName, InFlags, InAccessor, InStruct->GetPropertiesSize(), InStruct->GetMinAlignment()), Struct(InStruct)
{
}

// Size and alignment are taken from InStruct during construction, so it must be non-null and
// already know its layout. The accessor has no use here, because an element is found by its index.
FStructProperty::FStructProperty(FArrayProperty* InOwner, const TCHAR* InName, EPropertyFlags InFlags, FPropertyAccessor InAccessor, UScriptStruct* InStruct)
	: FProperty(InOwner, InName, InFlags, InStruct->GetPropertiesSize(), InStruct->GetMinAlignment()), Struct(InStruct)
{
	(void)InAccessor;
}

const TCHAR* FStructProperty::GetTypeName() const { return TEXT("StructProperty"); }
FString FStructProperty::GetCPPType() const { return FString::Printf(TEXT("F%s"), *Struct->GetName()); }
void FStructProperty::InitializeValue(void* Dest) const { Struct->InitializeStruct(Dest); }
void FStructProperty::DestroyValue(void* Dest) const { Struct->DestroyStruct(Dest); }
void FStructProperty::CopyCompleteValue(void* Dest, const void* Src) const { Struct->CopyScriptStruct(Dest, Src); }
bool FStructProperty::Identical(const void* A, const void* B) const { return Struct->CompareScriptStruct(A, B); }

// Writes every member in PropertyLink order, in the form (X=1,Y=2). Nested structs and arrays add
// their own brackets, which is what lets the reader tell the levels apart.
void FStructProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	ValueStr += TEXT("(");
	bool bFirst = true;
	for (FProperty* Member = Struct->PropertyLink; Member; Member = Member->PropertyLinkNext)
	{
		if (!bFirst)
		{
			ValueStr += TEXT(",");
		}
		bFirst = false;
		ValueStr += Member->GetName();
		ValueStr += TEXT("=");
		Member->ExportTextItem(ValueStr, Member->ContainerPtrToValuePtr(PropertyValue));
	}
	ValueStr += TEXT(")");
}

// Members may come in any order and are written straight into Data. Those not named keep their
// value, and a repeated one ends with its last value. On failure the members read before the error
// stay changed, so a caller that needs all or nothing passes a scratch copy, as LoadConfig does
// for single values.
const TCHAR* FStructProperty::ImportText(const TCHAR* Buffer, void* Data, FString& Error) const
{
	Buffer = SkipImportWhitespace(Buffer);
	if (*Buffer != TEXT('('))
	{
		Error = FString::Printf(TEXT("expected '(' to start a %s value"), *Struct->GetName());
		return nullptr;
	}
	Buffer = SkipImportWhitespace(Buffer + 1);
	// "()" is valid and changes nothing, and a comma before the closing bracket is accepted. Text
	// that ends early fails inside the loop, because an empty token is then not followed by '='.
	while (*Buffer != TEXT(')'))
	{
		FString MemberName;
		bool bQuoted;
		Buffer = ReadImportToken(Buffer, MemberName, bQuoted);
		if (!Buffer || *Buffer != TEXT('='))
		{
			Error = FString::Printf(TEXT("expected Member=Value inside a %s value"), *Struct->GetName());
			return nullptr;
		}
		FProperty* Member = Struct->FindPropertyByName(FName(*MemberName));
		if (!Member)
		{
			Error = FString::Printf(TEXT("%s has no member '%s'"), *Struct->GetName(), *MemberName);
			return nullptr;
		}
		FString MemberError;
		// The member's reader leaves Buffer on the delimiter that follows its value. It may also
		// return null, so that is tested before the whitespace skip reads through it.
		Buffer = Member->ImportText(Buffer + 1, Member->ContainerPtrToValuePtr(Data), MemberError);
		if (!Buffer)
		{
			// Each level puts its own name in front, so a bad X of a Point inside a Line reads
			// "Line.Start: Point.X: ..." and leads straight to the faulty member.
			Error = FString::Printf(TEXT("%s.%s: %s"), *Struct->GetName(), *MemberName, *MemberError);
			return nullptr;
		}
		Buffer = SkipImportWhitespace(Buffer);
		if (*Buffer == TEXT(','))
		{
			Buffer = SkipImportWhitespace(Buffer + 1);
		}
		else if (*Buffer != TEXT(')'))
		{
			Error = FString::Printf(TEXT("expected ',' or ')' in a %s value"), *Struct->GetName());
			return nullptr;
		}
	}
	return Buffer + 1;
}

// Nested structs and arrays answer for their own contents, so a reference at any depth is found.
bool FStructProperty::ContainsObjectReference() const
{
	for (FProperty* Member = Struct->PropertyLink; Member; Member = Member->PropertyLinkNext)
	{
		if (Member->ContainsObjectReference())
		{
			return true;
		}
	}
	return false;
}

void FStructProperty::AddReferencedObjects(void* Value, FReferenceCollector& Collector) const
{
	Struct->SerializeReferences(Value, Collector);
}

// ---- Arrays

FArrayProperty::FArrayProperty(UStruct* InOwner, const TCHAR* InName, EPropertyFlags InFlags, FPropertyAccessor InAccessor, const FScriptArrayOps* InOps)
	: FProperty(InOwner, InName, InFlags, InAccessor, int32(sizeof(TArray<uint8>)), int32(alignof(TArray<uint8>))), Ops(InOps)
{
}

FArrayProperty::~FArrayProperty()
{
	// The element property handed itself to the array in its constructor, and the array owns it
	// from then on. Deleting is harmless when none was ever attached.
	delete Inner;
}

const TCHAR* FArrayProperty::GetTypeName() const { return TEXT("ArrayProperty"); }
// Inner is null between the construction of the array and that of its element property; "?" covers
// that gap.
FString FArrayProperty::GetCPPType() const { return FString::Printf(TEXT("TArray<%s>"), Inner ? *Inner->GetCPPType() : TEXT("?")); }
// Construction, destruction and copying treat the array as a whole through Ops, while comparison,
// text and reference collection go element by element through Inner.
void FArrayProperty::InitializeValue(void* Dest) const { Ops->Construct(Dest); }
void FArrayProperty::DestroyValue(void* Dest) const { Ops->Destruct(Dest); }
void FArrayProperty::CopyCompleteValue(void* Dest, const void* Src) const { Ops->Copy(Dest, Src); }

bool FArrayProperty::Identical(const void* A, const void* B) const
{
	const int32 N = Num(A);
	if (N != Num(B))
	{
		return false;
	}
	for (int32 i = 0; i < N; ++i)
	{
		// GetElement takes a non-const container, hence the casts; the elements are only read.
		if (!Inner->Identical(GetElement(const_cast<void*>(A), i), GetElement(const_cast<void*>(B), i)))
		{
			return false;
		}
	}
	return true;
}

void FArrayProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
	ValueStr += TEXT("(");
	const int32 N = Num(PropertyValue);
	for (int32 i = 0; i < N; ++i)
	{
		if (i)
		{
			ValueStr += TEXT(",");
		}
		Inner->ExportTextItem(ValueStr, GetElement(const_cast<void*>(PropertyValue), i));
	}
	ValueStr += TEXT(")");
}

// Reads a bracketed list that replaces the old contents. On failure the array keeps what was read
// so far, including the slot of the bad element: "(1,x)" into an int32 array fails at index 1 and
// leaves two elements.
const TCHAR* FArrayProperty::ImportText(const TCHAR* Buffer, void* Data, FString& Error) const
{
	Buffer = SkipImportWhitespace(Buffer);
	if (*Buffer != TEXT('('))
	{
		Error = TEXT("expected '(' to start a list");
		return nullptr;
	}
	Buffer = SkipImportWhitespace(Buffer + 1);
	SetNum(Data, 0);
	int32 Index = 0;
	while (*Buffer != TEXT(')'))
	{
		// The element's reader writes into an existing value, so the slot is made first. Its
		// address is fetched after the resize, which may move the storage.
		SetNum(Data, Index + 1);
		FString ElementError;
		Buffer = Inner->ImportText(Buffer, GetElement(Data, Index), ElementError);
		if (!Buffer)
		{
			Error = FString::Printf(TEXT("element %d: %s"), Index, *ElementError);
			return nullptr;
		}
		++Index;
		Buffer = SkipImportWhitespace(Buffer);
		if (*Buffer == TEXT(','))
		{
			// As in a struct value, a comma before the closing bracket is accepted and adds no
			// element.
			Buffer = SkipImportWhitespace(Buffer + 1);
		}
		else if (*Buffer != TEXT(')'))
		{
			Error = TEXT("expected ',' or ')' in a list");
			return nullptr;
		}
	}
	return Buffer + 1;
}

bool FArrayProperty::ContainsObjectReference() const
{
	return Inner && Inner->ContainsObjectReference();
}

void FArrayProperty::AddReferencedObjects(void* Value, FReferenceCollector& Collector) const
{
	const int32 N = Num(Value);
	for (int32 i = 0; i < N; ++i)
	{
		Inner->AddReferencedObjects(GetElement(Value, i), Collector);
	}
}
