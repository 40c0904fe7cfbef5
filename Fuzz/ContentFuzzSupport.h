// The content and map fuzzers' harness: the game's content beside one asset or map file per input, with every
// report about that file checked for naming the file and the place.
#pragma once

#include "FuzzSupport.h"
#include "Engine/ContentLoader.h"
#include "Misc/OutputDeviceCapture.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <functional>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace ZarnFuzz
{
	class FContentHarness
	{
	public:
		// Starts the object system and points the loader at a scratch content directory (under TMPDIR) that
		// holds the project's content, linked, and a Fuzz/ directory for the inputs.
		void Initialize()
		{
			namespace fs = std::filesystem;
			SilenceLogEcho();
			ProcessNewlyLoadedUObjects();
			Root = fs::temp_directory_path() / ("zarn-fuzz-content-" + std::to_string(::getpid()));
			std::error_code Error;
			fs::remove_all(Root, Error);
			fs::create_directories(Root / "Fuzz");
			const fs::path Project(FPaths::ProjectContentDir().ToUtf8());
			for (const fs::directory_entry& Entry : fs::directory_iterator(Project))
			{
				fs::create_directory_symlink(Entry.path(), Root / Entry.path().filename());
			}
			std::atexit([] { std::error_code Ignored; std::filesystem::remove_all(Get().Root, Ignored); });
			FContentLoader::Initialize(FString(Root.string().c_str()));
			ContentDir = FContentLoader::Get()->GetContentDir();
			Capture = new FLogCapture(true);
		}

		static FContentHarness& Get()
		{
			static FContentHarness Harness;
			return Harness;
		}

		// Writes Bytes as the asset file of the current input package and loads it, checking the reports;
		// then hands every object the file made to Inspect, destroys what isn't permanent and collects.
		void LoadAndRelease(const std::vector<uint8>& Bytes, const std::function<void(UObject*)>& Inspect)
		{
			const FString Name = FString::Printf(TEXT("A%d"), Generation);
			const FString PackageName = FString(TEXT("/Game/Fuzz/")) + Name;
			const FString Filename = WriteInput(PackageName, Bytes);
			Capture->Clear();
			FContentLoader::Get()->LoadAsset(PackageName);
			RemoveInput(Filename);
			for (const FLogCapture::FEntry& Entry : Capture->Entries)
			{
				if (Entry.Verbosity <= ELogVerbosity::Warning)
				{
					CheckReport(Entry, Filename, PackageName, Bytes);
				}
			}

			TArray<UObject*> Made;
			if (UPackage* Package = FindObject<UPackage>(nullptr, *PackageName))
			{
				ForEachObjectOfClass(UObject::StaticClass(), [&](UObject* Object) {
					if (Object->GetOuter() == Package)
					{
						Made.Add(Object);
					}
				});
			}
			bool bPermanent = false;
			for (UObject* Object : Made)
			{
				Inspect(Object);
				if (Object->IsA(UClass::StaticClass()))
				{
					// A class made by content lives as long as the process: the next input needs a new package.
					bPermanent = true;
				}
				else
				{
					Object->MarkPendingKill();
				}
			}
			CollectGarbage();
			Generation += bPermanent ? 1 : 0;
		}

		// Writes Bytes as the file of a package under /Game/Fuzz/ and returns the file's name.
		FString WriteInput(const FString& PackageName, const std::vector<uint8>& Bytes)
		{
			const FString Filename = FContentLoader::Get()->GetPackageFilename(PackageName);
			std::FILE* File = std::fopen(Filename.ToUtf8().c_str(), "wb");
			ZARN_FUZZ_CHECK(File != nullptr, "can't write %s", Filename.ToUtf8().c_str());
			if (!Bytes.empty())
			{
				std::fwrite(Bytes.data(), 1, Bytes.size(), File);
			}
			std::fclose(File);
			return Filename;
		}

		void RemoveInput(const FString& Filename)
		{
			std::error_code Ignored;
			std::filesystem::remove(std::filesystem::path(Filename.ToUtf8()), Ignored);
		}

		// What was logged since the last input began.
		FLogCapture& GetCapture() { return *Capture; }
		const FString& GetContentDir() const { return ContentDir; }

		// A report about Filename names a key after the file ("<file>: <key>: ...") or the place of malformed JSON
		// inside it ("<file>:<line>:<column>: malformed JSON: ...", a line and column the file has).
		static void CheckPlaceInFile(const FString& Message, const FString& Filename, const std::vector<uint8>& Bytes)
		{
			const std::string Text = Message.ToUtf8();
			ZARN_FUZZ_CHECK(Message.StartsWith(Filename + TEXT(":"), ESearchCase::CaseSensitive), "a report that doesn't begin with the file: %s",
				Text.c_str());
			const FString Rest = Message.Mid(Filename.Len() + 1);
			if (Rest.StartsWith(TEXT(" "), ESearchCase::CaseSensitive))
			{
				ZARN_FUZZ_CHECK(Rest.Len() > 1, "a report with nothing after the file: %s", Text.c_str());
				return;
			}
			int32 Line = 0;
			int32 Column = 0;
			int Parsed = 0;
			ZARN_FUZZ_CHECK(std::swscanf(*Rest, L"%d:%d%n", &Line, &Column, &Parsed) == 2 &&
					Rest.Mid(Parsed).StartsWith(TEXT(": malformed JSON: "), ESearchCase::CaseSensitive),
				"a report that is neither about a key nor about malformed JSON at a line and column: %s", Text.c_str());
			// Lines and byte columns from 1, as the loader counts them; the end of the file is a place too.
			std::vector<size_t> LineLengths(1, 0);
			for (const uint8 Byte : Bytes)
			{
				if (Byte == '\n')
				{
					LineLengths.push_back(0);
				}
				else
				{
					++LineLengths.back();
				}
			}
			ZARN_FUZZ_CHECK(Line >= 1 && size_t(Line) <= LineLengths.size(), "line %d of a file of %zu lines: %s", Line, LineLengths.size(), Text.c_str());
			ZARN_FUZZ_CHECK(Column >= 1 && size_t(Column) <= LineLengths[size_t(Line - 1)] + 1, "column %d of a line of %zu bytes: %s", Column,
				LineLengths[size_t(Line - 1)], Text.c_str());
		}

	private:
		// A report names the file it is about ("<file>: <key>: ..." or "<file>:<line>:<column>: malformed JSON:
		// ...", the position inside the file), or, for the load asked for from outside, the path asked for.
		void CheckReport(const FLogCapture::FEntry& Entry, const FString& Filename, const FString& PackageName, const std::vector<uint8>& Bytes)
		{
			const std::string Text = Entry.Message.ToUtf8();
			const bool bAboutThePath = Entry.Message.StartsWith(FString(TEXT("'")) + PackageName + TEXT("' holds no object named"), ESearchCase::CaseSensitive);
			ZARN_FUZZ_CHECK(Entry.Category == FName(TEXT("LogContent")) || bAboutThePath, "a %s report outside the content log: %s",
				Entry.Category.ToString().ToUtf8().c_str(), Text.c_str());
			ZARN_FUZZ_CHECK(Entry.Message.StartsWith(ContentDir, ESearchCase::CaseSensitive) || bAboutThePath, "a report that names no file: %s",
				Text.c_str());
			if (Entry.Message.StartsWith(Filename + TEXT(":"), ESearchCase::CaseSensitive))
			{
				CheckPlaceInFile(Entry.Message, Filename, Bytes);
			}
		}

		std::filesystem::path Root;
		FString ContentDir;
		FLogCapture* Capture = nullptr;
		int32 Generation = 0;
	};
}
