// The INI parser and the config cache. The parser must survive any input (it is fuzzed): every line is
// handled independently and nothing here can fail a check.
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "CoreGlobals.h"

// Parses INI text into ordered key and value lists and caches the parsed files by name. A read on
// the cache goes to Find, which loads a file when it is first asked for, then to the file, which
// looks up the section, then to the section, which looks up the key. Sections hold nothing but
// text: typed getters convert it at each read and typed setters format it back. One shared cache
// instance is created on first use and lives until TearDown, so pointers to its files or sections
// must not be kept beyond that. The setters here change memory only and write nothing to disk.
FString GEngineIni(TEXT("Engine"));
FString GGameIni(TEXT("Game"));
FString GInputIni(TEXT("Input"));
FString GGameUserSettingsIni(TEXT("GameUserSettings"));
FString GScalabilityIni(TEXT("Scalability"));
FString GHardwareIni(TEXT("Hardware"));
FString GEditorIni(TEXT("Editor"));
FConfigCacheIniPtr GConfig;

// --- FConfigSection ---

const FString* FConfigSection::Find(const FString& Key) const
{
	// Entries is an ordered list in which a key may repeat, so a lookup is a linear scan and the
	// earliest entry wins. MultiFind is the way to see the later ones.
	for (const FEntry& Entry : Entries)
	{
		if (Entry.Key == Key)
		{
			return &Entry.Value;
		}
	}
	return nullptr;
}

FString* FConfigSection::Find(const FString& Key)
{
	for (FEntry& Entry : Entries)
	{
		if (Entry.Key == Key)
		{
			return &Entry.Value;
		}
	}
	return nullptr;
}

// Appends to OutValues without clearing it, in the order the entries were added.
// FConfigFile::GetArray does the clearing.
void FConfigSection::MultiFind(const FString& Key, TArray<FString>& OutValues) const
{
	for (const FEntry& Entry : Entries)
	{
		if (Entry.Key == Key)
		{
			OutValues.Add(Entry.Value);
		}
	}
}

void FConfigSection::Set(const FString& Key, const FString& Value)
{
	// Overwrites only the first entry with this key. If the key is already there three times, the
	// second and third entries keep their values.
	if (FString* Existing = Find(Key))
	{
		*Existing = Value;
	}
	else
	{
		Add(Key, Value);
	}
}

void FConfigSection::AddUnique(const FString& Key, const FString& Value)
{
	for (const FEntry& Entry : Entries)
	{
		// A duplicate needs the same key and exactly the same value, case included, so Path=A and
		// Path=a can both be listed under one key.
		if (Entry.Key == Key && Entry.Value.Equals(Value, ESearchCase::CaseSensitive))
		{
			return;
		}
	}
	Add(Key, Value);
}

int32 FConfigSection::Remove(const FString& Key)
{
	return Entries.RemoveAll([&Key](const FEntry& Entry) { return Entry.Key == Key; });
}

bool FConfigSection::RemoveSingle(const FString& Key, const FString& Value)
{
	// Takes out the first entry that matches both key and value. Further identical entries, which
	// Add permits, stay, and the rest keep their order.
	const int32 Index = Entries.IndexOfByPredicate([&](const FEntry& Entry) { return Entry.Key == Key && Entry.Value.Equals(Value, ESearchCase::CaseSensitive); });
	if (Index == INDEX_NONE)
	{
		return false;
	}
	Entries.RemoveAt(Index);
	return true;
}

// --- FConfigFile ---

namespace
{
	// "abc" -> abc, with \" and \\ unescaped, when the value is exactly one quoted string.
	FString UnquoteValue(const FString& Value)
	{
		const int32 Len = Value.Len();
		// The length test comes first so that an empty value is never indexed and a lone quote is
		// not taken as both the opening and the closing one.
		if (Len < 2 || Value[0] != '"' || Value[Len - 1] != '"')
		{
			return Value;
		}
		FString Result;
		for (int32 I = 1; I < Len - 1; ++I)
		{
			const TCHAR C = Value[I];
			if (C == '\\' && I + 1 < Len - 1 && (Value[I + 1] == '"' || Value[I + 1] == '\\'))
			{
				Result.AppendChar(Value[++I]);
				continue;
			}
			if (C == '"')
			{
				return Value; // a second string inside: keep the value verbatim
			}
			Result.AppendChar(C);
		}
		// The closing quote must not be escaped ("abc\" is not a whole string).
		int32 Backslashes = 0;
		for (int32 I = Len - 2; I >= 1 && Value[I] == '\\'; --I)
		{
			++Backslashes;
		}
		return (Backslashes % 2) == 0 ? Result : Value;
	}
}

bool FConfigFile::Read(const FString& InFilename)
{
	// Old content goes before the load is tried, so a failed read leaves an empty file that still
	// carries the new Filename, not a mix of old and new.
	Empty();
	Warnings.Reset();
	Filename = InFilename;
	FString Contents;
	if (!FFileHelper::LoadFileToString(Contents, *InFilename))
	{
		return false;
	}
	ProcessInputFileContents(Contents, InFilename);
	return true;
}

// Applies the text on top of whatever sections are already held, since only the warnings are
// reset. Read empties the file first; a direct caller gets a merge in which later lines change
// earlier entries.
void FConfigFile::ProcessInputFileContents(const FString& Contents, const FString& FilenameForMessages)
{
	Warnings.Reset();
	if (Filename.IsEmpty())
	{
		Filename = FilenameForMessages;
	}
	auto Warn = [&](int32 LineNumber, const TCHAR* What)
	{
		const FString Message = FString::Printf(TEXT("%s:%d: %s"), *FilenameForMessages, LineNumber, What);
		Warnings.Add(Message);
		UE_LOG(LogConfig, Warning, TEXT("%s"), *Message);
	};

	// Points into the Sections array, whose elements can move when a section is added. That is
	// harmless here because the only call that adds one also reassigns this pointer.
	FConfigSection* CurrentSection = nullptr;
	bool bAfterBadHeader = false;
	const std::wstring& Text = Contents.GetStdString();
	size_t Pos = 0;
	int32 LineNumber = 0;
	while (Pos < Text.size())
	{
		size_t LineEnd = Pos;
		while (LineEnd < Text.size() && Text[LineEnd] != '\n' && Text[LineEnd] != '\r')
		{
			++LineEnd;
		}
		++LineNumber;
		std::wstring RawLine = Text.substr(Pos, LineEnd - Pos);
		// Treats \r\n as one break and a lone \r or \n as a break too, so line numbers in warnings
		// hold for each style. Pos may end up one past the text, which simply ends the loop.
		if (LineEnd + 1 < Text.size() && Text[LineEnd] == '\r' && Text[LineEnd + 1] == '\n')
		{
			Pos = LineEnd + 2;
		}
		else
		{
			Pos = LineEnd + 1;
		}
		// Embedded NULs would cut the line short as C strings; make them visible characters instead.
		for (TCHAR& C : RawLine)
		{
			if (C == 0)
			{
				C = 0xFFFD;
			}
		}

		const FString Line = FString(std::move(RawLine)).TrimStartAndEnd();
		if (Line.IsEmpty() || Line[0] == ';' || Line[0] == '#')
		{
			continue;
		}

		if (Line[0] == '[')
		{
			// The bracket must be the last character after trimming, so a header followed by a
			// trailing comment counts as malformed.
			if (Line.Len() < 2 || Line[Line.Len() - 1] != ']')
			{
				Warn(LineNumber, TEXT("expected ']' at the end of the section header"));
				// Forgetting the section makes the keys below a broken header get dropped with a
				// warning. Otherwise they would land in the section before it.
				CurrentSection = nullptr;
				bAfterBadHeader = true;
				continue;
			}
			const FString Name = Line.Mid(1, Line.Len() - 2).TrimStartAndEnd();
			if (Name.IsEmpty())
			{
				Warn(LineNumber, TEXT("expected a section name between '[' and ']'"));
				CurrentSection = nullptr;
				bAfterBadHeader = true;
				continue;
			}
			// A header that appears twice reopens the same section, so its later keys join the
			// earlier ones.
			CurrentSection = &FindOrAddSection(Name);
			bAfterBadHeader = false;
			continue;
		}

		TCHAR Command = 0;
		int32 KeyStart = 0;
		// A leading command character is cut from the key by KeyStart. In +Paths=A the command is
		// '+', '=' is at index 6 and the key is the five characters from index 1.
		if (Line[0] == '+' || Line[0] == '-' || Line[0] == '.' || Line[0] == '!')
		{
			Command = Line[0];
			KeyStart = 1;
		}
		int32 Equals = INDEX_NONE;
		// Splits at the first '=', so A=B=C gives key A and value B=C. Commands need the '=' as
		// well: !Key alone only warns, while !Key= clears the key.
		if (!Line.FindChar('=', Equals))
		{
			Warn(LineNumber, TEXT("expected Key=Value"));
			continue;
		}
		const FString Key = Line.Mid(KeyStart, Equals - KeyStart).TrimStartAndEnd();
		if (Key.IsEmpty())
		{
			Warn(LineNumber, TEXT("expected a key before '='"));
			continue;
		}
		if (!CurrentSection)
		{
			Warn(LineNumber, bAfterBadHeader ? TEXT("expected a valid [Section] header before this key (the previous header was malformed)")
											 : TEXT("expected a [Section] header before the first key"));
			continue;
		}
		// Trimming comes before unquoting, so blanks around the quotes vanish while blanks inside
		// them survive.
		const FString Value = UnquoteValue(Line.Mid(Equals + 1).TrimStartAndEnd());
		switch (Command)
		{
		// '+' adds unless the exact pair exists, '.' adds even a duplicate, '-' drops one exact
		// pair, '!' drops every entry of the key, and a plain line replaces the first entry or
		// adds one. Removing something that is absent is silent.
		case '+': CurrentSection->AddUnique(Key, Value); break;
		case '.': CurrentSection->Add(Key, Value); break;
		case '-': CurrentSection->RemoveSingle(Key, Value); break;
		case '!': CurrentSection->Remove(Key); break;
		default: CurrentSection->Set(Key, Value); break;
		}
	}
}

const FConfigSection* FConfigFile::FindSection(const FString& Section) const
{
	for (const FNamedSection& Named : Sections)
	{
		if (Named.Name == Section)
		{
			return &Named.Section;
		}
	}
	return nullptr;
}

FConfigSection* FConfigFile::FindSection(const FString& Section)
{
	// Shares the const lookup. Casting the const away is sound because this overload runs only on
	// a non-const file.
	return const_cast<FConfigSection*>(static_cast<const FConfigFile*>(this)->FindSection(Section));
}

// The returned reference is good only until another section is added, as that can move the array's
// elements.
FConfigSection& FConfigFile::FindOrAddSection(const FString& Section)
{
	if (FConfigSection* Existing = FindSection(Section))
	{
		return *Existing;
	}
	FNamedSection& Added = Sections.AddDefaulted_GetRef();
	Added.Name = Section;
	return Added.Section;
}

void FConfigFile::GetSectionNames(TArray<FString>& OutNames) const
{
	OutNames.Reset();
	for (const FNamedSection& Named : Sections)
	{
		OutNames.Add(Named.Name);
	}
}

bool FConfigFile::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value) const
{
	const FConfigSection* Found = FindSection(Section);
	const FString* Text = Found ? Found->Find(Key) : nullptr;
	// Value is left untouched when the section or key is missing. The OrDefault getters of the
	// cache depend on this.
	if (!Text)
	{
		return false;
	}
	Value = *Text;
	return true;
}

bool FConfigFile::GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value) const
{
	FString Text;
	if (!GetString(Section, Key, Text))
	{
		return false;
	}
	// Success means that the key exists, not that its text is a number: text with no leading
	// digits is read as 0 and still returns true.
	Value = FCString::Atoi(*Text);
	return true;
}

bool FConfigFile::GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value) const
{
	FString Text;
	if (!GetString(Section, Key, Text))
	{
		return false;
	}
	Value = FCString::Atof(*Text);
	return true;
}

bool FConfigFile::GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value) const
{
	FString Text;
	if (!GetString(Section, Key, Text))
	{
		return false;
	}
	Value = FCString::ToBool(*Text);
	return true;
}

int32 FConfigFile::GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& Value) const
{
	// Cleared even when the section is missing, so the caller gets an empty array and a count of
	// 0, never stale items.
	Value.Reset();
	if (const FConfigSection* Found = FindSection(Section))
	{
		Found->MultiFind(Key, Value);
	}
	return Value.Num();
}

void FConfigFile::SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value)
{
	FindOrAddSection(Section).Set(Key, Value);
}

// --- FConfigCacheIni ---

namespace
{
	// Hands out a reference to the pointer itself, so that creating or deleting the instance in
	// one function is seen by all the others.
	FConfigCacheIni*& ConfigSingleton()
	{
		static FConfigCacheIni* Instance = nullptr;
		return Instance;
	}

	bool IsKnownIniName(const FString& Name)
	{
		return Name == GEngineIni || Name == GGameIni || Name == GInputIni || Name == GGameUserSettingsIni || Name == GScalabilityIni || Name == GHardwareIni || Name == GEditorIni;
	}

	FString DefaultIniPath(const FString& Name)
	{
		// The name Engine becomes DefaultEngine.ini in the project's config directory.
		return FPaths::ProjectConfigDir() + TEXT("Default") + Name + TEXT(".ini");
	}
}

FConfigCacheIni* FConfigCacheIniPtr::Get() const
{
	FConfigCacheIni*& Instance = ConfigSingleton();
	if (!Instance)
	{
		FConfigCacheIni::InitializeConfigSystem();
	}
	// Instance is a reference to the shared pointer, so it already shows the object that
	// InitializeConfigSystem has just stored.
	return Instance;
}

void FConfigCacheIni::InitializeConfigSystem()
{
	FConfigCacheIni*& Instance = ConfigSingleton();
	if (!Instance)
	{
		Instance = new FConfigCacheIni();
	}
	// A repeated call keeps the cache object but drops every file in it, including values set in
	// memory, and invalidates pointers to those files. The three names below are loaded at once;
	// the other known names wait for their first Find.
	Instance->Files.Empty();
	for (const FString* Name : { &GEngineIni, &GGameIni, &GInputIni })
	{
		Instance->LoadFile(*Name, DefaultIniPath(*Name));
	}
}

void FConfigCacheIni::TearDown()
{
	FConfigCacheIni*& Instance = ConfigSingleton();
	delete Instance;
	// Clearing the pointer lets the next Get build a new cache instead of returning the deleted
	// one.
	Instance = nullptr;
}

bool FConfigCacheIni::LoadGlobalIniFile(FString& OutFinalIniFilename, const TCHAR* BaseIniName)
{
	// The cache keys global files by their short name, so that name is what the caller gets back
	// to pass to the getters. The Find call loads the file if it is not cached yet.
	OutFinalIniFilename = BaseIniName;
	GConfig->Find(OutFinalIniFilename);
	return true;
}

// Looks in the cache, then among the known names, then on disk. A known name gives a file object
// even if its INI is missing, just an empty one. Any other name must be an existing path; if it is
// not, null is returned and nothing is cached, so a file created later can still be found.
FConfigFile* FConfigCacheIni::Find(const FString& Filename)
{
	for (FNamedFile& Named : Files)
	{
		if (Named.Name.Equals(Filename, ESearchCase::CaseSensitive))
		{
			return Named.File.Get();
		}
	}
	if (IsKnownIniName(Filename))
	{
		return &LoadFile(Filename, DefaultIniPath(Filename));
	}
	if (FPaths::FileExists(Filename))
	{
		return &LoadFile(Filename, Filename);
	}
	return nullptr;
}

FConfigFile& FConfigCacheIni::LoadFile(const FString& Filename, const FString& Path)
{
	FConfigFile& File = Add(Filename);
	// A failed read is not reported; the entry stays cached and empty, so later lookups do not try
	// the disk again.
	File.Read(Path);
	return File;
}

FConfigFile& FConfigCacheIni::Add(const FString& Filename)
{
	for (FNamedFile& Named : Files)
	{
		if (Named.Name.Equals(Filename, ESearchCase::CaseSensitive))
		{
			// Reuses the object instead of replacing it, so pointers to this file stay valid,
			// though pointers to its sections do not.
			Named.File->Empty();
			return *Named.File;
		}
	}
	FNamedFile& Added = Files.AddDefaulted_GetRef();
	Added.Name = Filename;
	// Each file is held through its own pointer, so its address stays the same when the Files
	// array grows.
	Added.File = MakeUnique<FConfigFile>();
	return *Added.File;
}

void FConfigCacheIni::Remove(const FString& Filename)
{
	// Destroys the file object, so pointers from Find to it dangle. A later Find of a known name
	// loads it from disk again, without changes made in memory.
	Files.RemoveAll([&Filename](const FNamedFile& Named) { return Named.Name.Equals(Filename, ESearchCase::CaseSensitive); });
}

bool FConfigCacheIni::ContainsFile(const FString& Filename) const
{
	return Files.ContainsByPredicate([&Filename](const FNamedFile& Named) { return Named.Name.Equals(Filename, ESearchCase::CaseSensitive); });
}

void FConfigCacheIni::GetConfigFilenames(TArray<FString>& OutFilenames) const
{
	OutFilenames.Reset();
	for (const FNamedFile& Named : Files)
	{
		OutFilenames.Add(Named.Name);
	}
}

// Not const, because Find may load the file. The typed getters below work in the same way: no file
// or no key gives false and leaves Value alone.
bool FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename)
{
	FConfigFile* File = Find(Filename);
	return File && File->GetString(Section, Key, Value);
}

bool FConfigCacheIni::GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename)
{
	FConfigFile* File = Find(Filename);
	return File && File->GetInt(Section, Key, Value);
}

bool FConfigCacheIni::GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename)
{
	FConfigFile* File = Find(Filename);
	return File && File->GetFloat(Section, Key, Value);
}

bool FConfigCacheIni::GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename))
	{
		return false;
	}
	Value = FCString::Atod(*Text);
	return true;
}

bool FConfigCacheIni::GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename)
{
	FConfigFile* File = Find(Filename);
	return File && File->GetBool(Section, Key, Value);
}

int32 FConfigCacheIni::GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutArray, const FString& Filename)
{
	OutArray.Reset();
	FConfigFile* File = Find(Filename);
	return File ? File->GetArray(Section, Key, OutArray) : 0;
}

bool FConfigCacheIni::GetSection(const TCHAR* Section, TArray<FString>& Result, const FString& Filename)
{
	Result.Reset();
	FConfigFile* File = Find(Filename);
	const FConfigSection* Found = File ? File->FindSection(Section) : nullptr;
	if (!Found)
	{
		return false;
	}
	for (const FConfigSection::FEntry& Entry : Found->GetEntries())
	{
		// Rebuilds lines from the parsed entries, so quotes and command characters from the file
		// are gone. A repeated key gives one line per entry.
		Result.Add(Entry.Key + TEXT("=") + Entry.Value);
	}
	return true;
}

bool FConfigCacheIni::DoesSectionExist(const TCHAR* Section, const FString& Filename)
{
	FConfigFile* File = Find(Filename);
	return File && File->FindSection(Section) != nullptr;
}

bool FConfigCacheIni::GetSectionNames(const FString& Filename, TArray<FString>& OutSectionNames)
{
	OutSectionNames.Reset();
	FConfigFile* File = Find(Filename);
	if (!File)
	{
		return false;
	}
	File->GetSectionNames(OutSectionNames);
	return true;
}

FString FConfigCacheIni::GetStr(const TCHAR* Section, const TCHAR* Key, const FString& Filename)
{
	FString Result;
	// The result is ignored on purpose: a missing key leaves Result empty, which the caller cannot
	// tell from a key with an empty value.
	GetString(Section, Key, Result, Filename);
	return Result;
}

int32 FConfigCacheIni::GetIntOrDefault(const TCHAR* Section, const TCHAR* Key, int32 DefaultValue, const FString& Filename)
{
	// Starts out as the default, which survives because GetInt writes only when the key is found.
	// The float and bool versions use the same scheme.
	int32 Value = DefaultValue;
	GetInt(Section, Key, Value, Filename);
	return Value;
}

float FConfigCacheIni::GetFloatOrDefault(const TCHAR* Section, const TCHAR* Key, float DefaultValue, const FString& Filename)
{
	float Value = DefaultValue;
	GetFloat(Section, Key, Value, Filename);
	return Value;
}

bool FConfigCacheIni::GetBoolOrDefault(const TCHAR* Section, const TCHAR* Key, bool DefaultValue, const FString& Filename)
{
	bool Value = DefaultValue;
	GetBool(Section, Key, Value, Filename);
	return Value;
}

void FConfigCacheIni::SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename)
{
	// Find runs first so that an existing INI is loaded before the change; only a name that Find
	// cannot resolve starts as an empty file.
	FConfigFile* File = Find(Filename);
	if (!File)
	{
		File = &Add(Filename);
	}
	File->SetString(Section, Key, Value);
}

void FConfigCacheIni::SetInt(const TCHAR* Section, const TCHAR* Key, int32 Value, const FString& Filename)
{
	// The temporary string lives until the end of the full statement, so the pointer passed on
	// stays valid for the whole call.
	SetString(Section, Key, *FString::FromInt(Value), Filename);
}

void FConfigCacheIni::SetFloat(const TCHAR* Section, const TCHAR* Key, float Value, const FString& Filename)
{
	// Keeps six decimals, so 0.0000001 is stored as 0.000000 and reads back as 0.
	SetString(Section, Key, *FString::Printf(TEXT("%.6f"), Value), Filename);
}

void FConfigCacheIni::SetBool(const TCHAR* Section, const TCHAR* Key, bool Value, const FString& Filename)
{
	SetString(Section, Key, Value ? TEXT("True") : TEXT("False"), Filename);
}

void FConfigCacheIni::SetArray(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Value, const FString& Filename)
{
	FConfigFile* File = Find(Filename);
	if (!File)
	{
		File = &Add(Filename);
	}
	FConfigSection& Found = File->FindOrAddSection(Section);
	// Old entries must go first, since Add never replaces. An empty array therefore removes the
	// key, though the section is still created.
	Found.Remove(Key);
	for (const FString& Item : Value)
	{
		Found.Add(Key, Item);
	}
}
