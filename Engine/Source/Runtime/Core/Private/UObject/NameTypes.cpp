// The global name table: construct-on-first-use and never destroyed, so FNames work in static
// constructors and destructors of any translation unit.
#include "UObject/NameTypes.h"
#include "Containers/StringConv.h"
#include "Misc/Char.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace
{
	// Maps names to small integers. A name's index is its position in Spellings, while ByLowerCase
	// finds that index without regard to case. Entries are only ever appended, so an index held by
	// an FName stays valid for good.
	struct FNameTable
	{
		std::vector<std::wstring> Spellings;
		std::unordered_map<std::wstring, int32> ByLowerCase;

		FNameTable()
		{
			// "None" must be the first entry: index 0 is what empty and unfound names are given.
			Spellings.emplace_back(L"None");
			ByLowerCase.emplace(L"none", 0);
		}

		static std::wstring Lower(std::wstring_view Name)
		{
			std::wstring Result(Name);
			for (TCHAR& C : Result)
			{
				C = FChar::ToLower(C);
			}
			return Result;
		}

		// Looks up without adding; -1 means the name was never registered.
		int32 Find(std::wstring_view Name) const
		{
			const auto It = ByLowerCase.find(Lower(Name));
			return It == ByLowerCase.end() ? -1 : It->second;
		}

		int32 FindOrAdd(std::wstring_view Name)
		{
			std::wstring Key = Lower(Name);
			const auto It = ByLowerCase.find(Key);
			if (It != ByLowerCase.end())
			{
				return It->second;
			}
			// The index is taken before the append, so it is the slot about to be filled. Only the
			// first spelling is kept: after "Foo", adding "FOO" returns the same index and still
			// prints as "Foo".
			const int32 Index = (int32)Spellings.size();
			Spellings.emplace_back(Name);
			ByLowerCase.emplace(std::move(Key), Index);
			return Index;
		}
	};

	FNameTable& GetTable()
	{
		static FNameTable* Table = new FNameTable();
		return *Table;
	}
}

FName::FName(const TCHAR* Name, EFindName FindType)
{
	// A null pointer becomes an empty view, which Init turns into None.
	Init(Name ? std::wstring_view(Name) : std::wstring_view(), FindType);
}

FName::FName(const ANSICHAR* Name, EFindName FindType)
{
	std::wstring Wide;
	UE::Core::AppendUtf8Decoded(Wide, Name);
	Init(Wide, FindType);
}

FName::FName(const FString& Name, EFindName FindType)
{
	Init(Name.GetStdString(), FindType);
}

// All the constructors end here. With FNAME_Find the table is left unchanged; any other mode
// registers a missing name.
void FName::Init(const std::wstring_view& Name, EFindName FindType)
{
	// Names stop at an embedded NUL, as a C string would.
	const std::wstring_view Clean = Name.substr(0, Name.find(L'\0'));
	if (Clean.empty())
	{
		Index = 0;
		return;
	}
	if (FindType == FNAME_Find)
	{
		const int32 Found = GetTable().Find(Clean);
		// A failed search gives None, so a caller cannot tell "not registered" from None itself.
		Index = Found < 0 ? 0 : Found;
	}
	else
	{
		Index = GetTable().FindOrAdd(Clean);
	}
}

FString FName::ToString() const
{
	return FString(GetTable().Spellings[(size_t)Index]);
}

void FName::ToString(FString& Out) const
{
	Out = ToString();
}

void FName::AppendString(FString& Out) const
{
	Out += *ToString();
}

bool FName::IsEqual(const FName& Other, ENameCase CompareMethod) const
{
	// One spelling per entry, so equal indices are equal in both modes.
	(void)CompareMethod;
	return Index == Other.Index;
}

// Orders by spelling without regard to case, not by index, so the result does not depend on
// registration order. Equal indices skip the text comparison.
int32 FName::Compare(const FName& Other) const
{
	if (Index == Other.Index)
	{
		return 0;
	}
	const FNameTable& Table = GetTable();
	return FCString::Stricmp(Table.Spellings[(size_t)Index].c_str(), Table.Spellings[(size_t)Other.Index].c_str());
}

bool FName::operator==(const TCHAR* Other) const
{
	// Compares text without touching the table, so testing against an unknown string does not
	// register it. Null and the empty string both match None.
	return FCString::Stricmp(GetTable().Spellings[(size_t)Index].c_str(), Other ? Other : L"None") == 0 || (IsNone() && (!Other || !*Other));
}

int32 FName::GetNameTableSize()
{
	// At least 1, since None is present from the start.
	return (int32)GetTable().Spellings.size();
}
