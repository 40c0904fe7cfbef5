// Fuzz target: the map loader on an arbitrary map file, played for a frame as the game plays its default map.
//
// Input: the bytes of one JSON map file under Content/. The game's own content sits beside it, so the
// classes and assets its actors name are the real ones.
#include "ContentFuzzSupport.h"
#include "Engine/GameEngine.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

namespace
{
	const TCHAR* const MapPath = TEXT("/Game/Fuzz/Map");

	UGameEngine* Engine = nullptr;

	// Whatever the file said, what stands in the level stands somewhere: the game does arithmetic on every
	// actor's transform from the first frame on.
	void CheckLevel(UWorld* World)
	{
		for (AActor* Actor : World->PersistentLevel->Actors)
		{
			if (!Actor || Actor->IsPendingKill() || !Actor->GetRootComponent())
			{
				continue;
			}
			const FTransform Transform = Actor->GetActorTransform();
			ZARN_FUZZ_CHECK(!Transform.ContainsNaN(), "%s stands at a transform that isn't finite", Actor->GetName().ToUtf8().c_str());
		}
	}

	// The map loader's reports name the map file and the place in it; what other parts of the game say
	// about the content the map names is theirs to check.
	void CheckReports(const FString& Filename, const std::vector<uint8>& Bytes)
	{
		for (const FLogCapture::FEntry& Entry : ZarnFuzz::FContentHarness::Get().GetCapture().Entries)
		{
			if (Entry.Verbosity <= ELogVerbosity::Warning && Entry.Category == FName(TEXT("LogMap")))
			{
				ZarnFuzz::FContentHarness::CheckPlaceInFile(Entry.Message, Filename, Bytes);
			}
		}
	}
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
	ZarnFuzz::FContentHarness::Get().Initialize();
	Engine = NewObject<UGameEngine>();
	Engine->AddToRoot();
	Engine->Init();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	if (Size > (1u << 20))
	{
		return 0;
	}
	ZarnFuzz::FContentHarness& Harness = ZarnFuzz::FContentHarness::Get();
	const std::vector<uint8> Bytes(Data, Data + Size);
	const FString Filename = Harness.WriteInput(MapPath, Bytes);
	Harness.GetCapture().Clear();
	if (Engine->LoadMap(MapPath))
	{
		Engine->Tick(1.f / 60.f);
		CheckLevel(Engine->GetGameWorld());
	}
	Harness.RemoveInput(Filename);
	CheckReports(Filename, Bytes);
	if (UWorld* World = Engine->GetGameWorld())
	{
		World->DestroyWorld();
	}
	CollectGarbage();
	return 0;
}
