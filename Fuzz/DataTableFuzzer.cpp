// Fuzz target: the content loader's data-table path, on arbitrary rows of the game's recipe structure.
//
// Input: the bytes that follow "Rows": in a data table of FSimpleCraftData, the structure the game's
// recipes are made of; the table's header is fixed so that every input reaches the rows.
#include "ContentFuzzSupport.h"
#include "Engine/DataTable.h"
#include "Interaction/Interactable.h"
#include "ZarnGameMode.h"

namespace
{
	const char Header[] = "{ \"Type\": \"DataTable\", \"RowStruct\": \"/Script/Zarn_v005.SimpleCraftData\", \"Rows\": ";
	const char Footer[] = "\n}\n";

	void CheckIngredient(const TSubclassOf<AInteractable>& Class, const FName& Row, const char* Member)
	{
		UClass* Value = Class.Get();
		ZARN_FUZZ_CHECK(Value == nullptr || Value->IsChildOf(AInteractable::StaticClass()), "row %s: %s holds %s, which is no Interactable",
			Row.ToString().ToUtf8().c_str(), Member, Value->GetPathName().ToUtf8().c_str());
	}

	void Inspect(UObject* Object)
	{
		UDataTable* Table = Cast<UDataTable>(Object);
		if (!Table)
		{
			return;
		}
		ZARN_FUZZ_CHECK(Table->RowStruct == FSimpleCraftData::StaticStruct(), "the table's rows are not the recipe structure");
		// Every row is a whole recipe, its class references the kind the member allows (what crafting trusts).
		for (const auto& Pair : Table->GetRowMap())
		{
			ZARN_FUZZ_CHECK(!Pair.Key.IsNone(), "a row named None");
			const FSimpleCraftData* Row = reinterpret_cast<const FSimpleCraftData*>(Pair.Value);
			CheckIngredient(Row->ComponentA, Pair.Key, "ComponentA");
			CheckIngredient(Row->ComponentB, Pair.Key, "ComponentB");
			CheckIngredient(Row->Product, Pair.Key, "Product");
			ZARN_FUZZ_CHECK(Table->FindRow<FSimpleCraftData>(Pair.Key, TEXT("fuzz")) == Row, "row %s is not found by its name",
				Pair.Key.ToString().ToUtf8().c_str());
		}
	}
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
	ZarnFuzz::FContentHarness::Get().Initialize();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	if (Size > (1u << 20))
	{
		return 0;
	}
	std::vector<uint8> Bytes(Header, Header + sizeof(Header) - 1);
	Bytes.insert(Bytes.end(), Data, Data + Size);
	Bytes.insert(Bytes.end(), Footer, Footer + sizeof(Footer) - 1);
	ZarnFuzz::FContentHarness::Get().LoadAndRelease(Bytes, Inspect);
	return 0;
}
