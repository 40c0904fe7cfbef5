// The text form of property values, as configuration and content files hold them.
#include <gtest/gtest.h>
#include "CoreUObject.h"
#include "FixtureTypes.h"
#include "GameFramework/GameMode.h"

namespace
{
	// Returns an empty string on success and the parser's message on failure. The returned end
	// pointer alone decides which; where parsing stopped is not checked, so trailing text would go
	// unnoticed here.
	FString Import(UObject* Object, const TCHAR* PropertyName, const TCHAR* Text)
	{
		FProperty* Property = Object->GetClass()->FindPropertyByName(PropertyName);
		EXPECT_NE(Property, nullptr) << PropertyName;
		FString Error;
		const TCHAR* End = Property->ImportText(Text, Property->ContainerPtrToValuePtr(Object), Error);
		return End ? FString() : Error;
	}

	// Appends the value's text to an empty string, so the result is exactly what the property
	// wrote.
	FString Export(UObject* Object, const TCHAR* PropertyName)
	{
		FProperty* Property = Object->GetClass()->FindPropertyByName(PropertyName);
		FString Out;
		Property->ExportTextItem(Out, Property->ContainerPtrToValuePtr(Object));
		return Out;
	}
}

TEST(PropertyText, ValuesRoundTrip)
{
	AFixtureItem* Item = NewObject<AFixtureItem>();
	struct FRow { const TCHAR* Property; const TCHAR* Text; const TCHAR* Exported; };
	// Rows run in order on one item and build on each other. "( Y = 4 )" names a single member, so
	// X=1.5 and Z=0.25 remain from the row before it. Arrays are replaced instead: "()" empties
	// the two slots imported just above. Members left out of a new slot are exported with their
	// defaults, here None.
	const FRow Rows[] = {
		{TEXT("Name"), TEXT("\"Blue \\\"jar\\\"\""), TEXT("\"Blue \\\"jar\\\"\"")},
		{TEXT("Name"), TEXT("Plain"), TEXT("\"Plain\"")},
		{TEXT("Offset"), TEXT("(X=1.5,Y=-2,Z=0.25)"), TEXT("(X=1.5,Y=-2,Z=0.25)")},
		{TEXT("Offset"), TEXT("( Y = 4 )"), TEXT("(X=1.5,Y=4,Z=0.25)")},
		{TEXT("Slots"), TEXT("((Volume=0.5),(Volume=0.25,Class=None))"), TEXT("((Class=None,Thumb=None,Volume=0.5),(Class=None,Thumb=None,Volume=0.25))")},
		{TEXT("Slots"), TEXT("()"), TEXT("()")},
		{TEXT("Single"), TEXT("Class'/Script/Engine.GameMode'"), TEXT("Class'/Script/Engine.GameMode'")},
		{TEXT("Single"), TEXT("None"), TEXT("None")},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Text);
		EXPECT_EQ(Import(Item, Row.Property, Row.Text), FString());
		EXPECT_EQ(Export(Item, Row.Property), Row.Exported);
	}
	CollectGarbage();
}

TEST(PropertyText, BadValuesSayWhatWasExpected)
{
	AFixtureItem* Item = NewObject<AFixtureItem>();
	struct FRow { const TCHAR* Property; const TCHAR* Text; const TCHAR* Error; };
	// Nested failures collect a prefix per level. For the Slots row the array adds "element 0: ",
	// the structure adds "FixtureSlot.Class: ", and the class property supplies the rest.
	const FRow Rows[] = {
		{TEXT("Offset"), TEXT("(X=abc)"), TEXT("Vector.X: expected a number, not 'abc'")},
		{TEXT("Offset"), TEXT("(W=1)"), TEXT("Vector has no member 'W'")},
		{TEXT("Offset"), TEXT("1,2,3"), TEXT("expected '(' to start a Vector value")},
		{TEXT("Slots"), TEXT("((Class=Class'/Script/Engine.GameMode'))"),
			TEXT("element 0: FixtureSlot.Class: expected a class derived from FixtureItem, but '/Script/Engine.GameMode' is not")},
		{TEXT("Single"), TEXT("/Script/Engine.NoSuchThing"), TEXT("no object named '/Script/Engine.NoSuchThing'")},
		{TEXT("Name"), TEXT("\"unterminated"), TEXT("expected a closing '\"'")},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Text);
		// A value that was wrongly accepted also fails here, since Import would return an empty
		// string and each expected message has text.
		EXPECT_EQ(Import(Item, Row.Property, Row.Text), Row.Error);
	}
	CollectGarbage();
}

TEST(PropertyText, NumbersAndBoolsOutOfShapeAreRejected)
{
	UScriptStruct* Row = FFixtureRow::StaticStruct();
	// Raw aligned bytes, not a live object: InitializeStruct has to construct the row before
	// anything is imported into it.
	alignas(FFixtureRow) uint8 Buffer[sizeof(FFixtureRow)];
	Row->InitializeStruct(Buffer);
	struct FCase { const TCHAR* Member; const TCHAR* Text; bool bOk; };
	// All cases write into the same row. 99999999999 is rejected because it exceeds the 32-bit
	// maximum of 2147483647, and empty text is an error, not zero.
	const FCase Cases[] = {
		{TEXT("Count"), TEXT("12"), true},
		{TEXT("Count"), TEXT("-3"), true},
		{TEXT("Count"), TEXT("99999999999"), false},
		{TEXT("Count"), TEXT("1.5"), false},
		{TEXT("Count"), TEXT(""), false},
		{TEXT("bConsume"), TEXT("True"), true},
		{TEXT("bConsume"), TEXT("false"), true},
		{TEXT("bConsume"), TEXT("maybe"), false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		FProperty* Member = Row->FindPropertyByName(Case.Member);
		FString Error;
		EXPECT_EQ(Member->ImportText(Case.Text, Member->ContainerPtrToValuePtr(Buffer), Error) != nullptr, Case.bOk) << *Error;
	}
	// -3 was the last accepted Count, so the three rejected values after it left the member
	// untouched.
	EXPECT_EQ(reinterpret_cast<FFixtureRow*>(Buffer)->Count, -3);
	// No destructor runs for a byte buffer, so the row's members must be torn down explicitly.
	Row->DestroyStruct(Buffer);
}
