// FName: an index into a global, never-shrinking table of interned names. Comparison and hashing
// ignore case; the table keeps the spelling first seen (FName("Foo") then FName("foo") -> "Foo").
// There is no "_N" number suffix splitting: GetNumber() is always 0.
#pragma once

#include "HAL/Platform.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

enum EName : int32
{
	NAME_None = 0,
};

enum EFindName
{
	FNAME_Find, // returns NAME_None when the name is not in the table yet
	FNAME_Add,
};

enum class ENameCase : uint8 { CaseSensitive, IgnoreCase };

#define NAME_NO_NUMBER_INTERNAL 0
#define NAME_SIZE 1024

class CORE_API FName
{
public:
	constexpr FName() = default;
	constexpr FName(EName N) : Index((int32)N) {}
	FName(ENoInit) {}
	FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
	FName(const ANSICHAR* Name, EFindName FindType = FNAME_Add);
	FName(const FString& Name, EFindName FindType = FNAME_Add);

	FString ToString() const;
	void ToString(FString& Out) const;
	void AppendString(FString& Out) const;
	FString GetPlainNameString() const { return ToString(); }

	constexpr bool IsNone() const { return Index == 0; }
	constexpr bool IsValid() const { return Index >= 0; }
	constexpr int32 GetComparisonIndex() const { return Index; }
	constexpr int32 GetDisplayIndex() const { return Index; }
	constexpr int32 GetNumber() const { return NAME_NO_NUMBER_INTERNAL; }

	// The table keeps one spelling per name, so both modes agree.
	bool IsEqual(const FName& Other, ENameCase CompareMethod = ENameCase::IgnoreCase) const;

	// Lexical (case-insensitive) comparison: <0, 0, >0.
	int32 Compare(const FName& Other) const;
	constexpr bool FastLess(const FName& Other) const { return Index < Other.Index; }
	bool LexicalLess(const FName& Other) const { return Compare(Other) < 0; }

	constexpr bool operator==(const FName& Other) const { return Index == Other.Index; }
	constexpr bool operator!=(const FName& Other) const { return Index != Other.Index; }
	constexpr bool operator==(EName Other) const { return Index == (int32)Other; }
	constexpr bool operator!=(EName Other) const { return Index != (int32)Other; }
	// Compares with the text without adding it to the table.
	bool operator==(const TCHAR* Other) const;
	bool operator!=(const TCHAR* Other) const { return !(*this == Other); }
	// Lexical order, like the engine's operator<.
	bool operator<(const FName& Other) const { return Compare(Other) < 0; }

	// Number of distinct names interned so far (NAME_None included).
	static int32 GetNameTableSize();

	friend constexpr uint32 GetTypeHash(const FName& Name) { return (uint32)Name.Index * 0x9E3779B1u; }

private:
	void Init(const std::wstring_view& Name, EFindName FindType);

	int32 Index = 0;
};

inline FString LexToString(const FName& Name) { return Name.ToString(); }
inline void LexFromString(FName& Name, const TCHAR* Str) { Name = FName(Str); }

struct FNameFastLess
{
	bool operator()(const FName& A, const FName& B) const { return A.FastLess(B); }
};

struct FNameLexicalLess
{
	bool operator()(const FName& A, const FName& B) const { return A.LexicalLess(B); }
};
