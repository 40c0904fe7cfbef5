// Fuzz target: the content loader on an arbitrary asset file (classes, data tables, materials, meshes).
//
// Input: the bytes of one JSON asset file under Content/. The game's own content sits beside it, so the
// classes, structures and assets it names are the real ones.
#include "ContentFuzzSupport.h"
#include "Engine/DataTable.h"

namespace
{
	void Inspect(UObject* Object)
	{
		if (UClass* Class = Cast<UClass>(Object))
		{
			// What game code does with a class made by content: an instance carries the designer's defaults.
			ZARN_FUZZ_CHECK(Class->GetDefaultObject() != nullptr, "content class %s has no default object", Class->GetName().ToUtf8().c_str());
			if (!Class->HasAnyClassFlags(CLASS_Abstract))
			{
				if (UObject* Instance = NewObject<UObject>(GetTransientPackage(), Class))
				{
					Instance->MarkPendingKill();
				}
			}
		}
		else if (UDataTable* Table = Cast<UDataTable>(Object))
		{
			for (const auto& Pair : Table->GetRowMap())
			{
				ZARN_FUZZ_CHECK(!Pair.Key.IsNone() && Pair.Value != nullptr, "a row without a name or data in %s", Table->GetName().ToUtf8().c_str());
			}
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
	ZarnFuzz::FContentHarness::Get().LoadAndRelease(std::vector<uint8>(Data, Data + Size), Inspect);
	return 0;
}
