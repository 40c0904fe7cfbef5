// The content loader: content paths to files, asset files to classes, data tables, materials and textures.
#include "Engine/ContentLoader.h"
#include "Content/ContentValueImport.h"
#include "Engine/DataTable.h"
#include "Engine/Texture2D.h"
#include "Materials/MaterialInterface.h"
#include "Engine/StaticMesh.h"
#include "Misc/FileHelper.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include <algorithm>
#include <set>
#include <string>

// Turns /Game/ object paths into loaded objects, reading JSON asset files or, where there is none,
// a PNG image. A request reaches LoadAsset through the callback Initialize installs; it splits the
// path, checks its cache and the stack of packages being loaded, and has LoadPackageFile parse the
// file and pick a builder by "Type". Builders may load other assets by path, which comes back into
// LoadAsset, so the stack catches loops and tells a direct request from a nested one. Most
// mistakes in a file are logged with their key while the rest still loads, and a nested failure is
// handed to the asset that asked.
DEFINE_LOG_CATEGORY(LogContent);

using namespace ZarnContent;

namespace
{
	// Content that refers to content this deep is surely a loop the path checks missed.
	constexpr size_t MaxLoadDepth = 32;
	const TCHAR* const GameRoot = TEXT("/Game/");

	// Returns a reference to the pointer itself, so Initialize and Shutdown can assign through it.
	FContentLoader*& Instance()
	{
		static FContentLoader* Loader = nullptr;
		return Loader;
	}

	// A function-local static exists from its first use, so types can be registered before a
	// loader is made, and they outlast Shutdown.
	TMap<FString, FContentLoader::FAssetTypeHandler>& AssetTypeHandlers()
	{
		static TMap<FString, FContentLoader::FAssetTypeHandler> Handlers;
		return Handlers;
	}

	bool IsPathPartChar(TCHAR C)
	{
		return (C >= TEXT('a') && C <= TEXT('z')) || (C >= TEXT('A') && C <= TEXT('Z')) || (C >= TEXT('0') && C <= TEXT('9')) || C == TEXT('_') ||
			C == TEXT('-') || C == TEXT(' ');
	}

	// A package directory, file or object name: what can name a file under the content directory and an object.
	bool IsPathPart(const FString& Part)
	{
		// Spaces are allowed inside a name but not at either end: "Iron Ore" passes, " Ore"
		// doesn't. Dots, slashes and colons fail the character test, which keeps them free as path
		// separators.
		if (Part.IsEmpty() || Part.Len() > 255 || Part[0] == TEXT(' ') || Part[Part.Len() - 1] == TEXT(' '))
		{
			return false;
		}
		for (const TCHAR C : Part)
		{
			if (!IsPathPartChar(C))
			{
				return false;
			}
		}
		return true;
	}

	// The records content makes that live as long as the process, as native classes and packages do; held here
	// so they stay reachable from outside the object system too.
	TArray<UObject*>& PermanentRecords()
	{
		// Allocated and never deleted, so the list isn't torn down among other statics at exit.
		static TArray<UObject*>* const Records = new TArray<UObject*>();
		return *Records;
	}

	UPackage* CreateContentPackage(const FString& PackageName)
	{
		// Looks before creating, so repeated GetPackage calls for one asset give the same package
		// and add one permanent record.
		UPackage* Package = FindObject<UPackage>(nullptr, *PackageName);
		if (!Package)
		{
			Package = CreatePackage(nullptr, *PackageName);
			PermanentRecords().Add(Package);
		}
		return Package;
	}

	// Everything one asset file's load needs for its messages.
	struct FAssetContext
	{
		FString Filename;
		FString PackageName;
		FString AssetName;

		// Made when the asset's object is, so a file that loads nothing leaves nothing behind.
		UPackage* GetPackage() const { return CreateContentPackage(PackageName); }

		void Report(const FString& Key, const FString& Message) const
		{
			// An empty key means the problem belongs to the file as a whole, such as a missing
			// key.
			if (Key.IsEmpty())
			{
				UE_LOG(LogContent, Error, TEXT("%s: %s"), *Filename, *Message);
			}
			else
			{
				UE_LOG(LogContent, Error, TEXT("%s: %s: %s"), *Filename, *Key, *Message);
			}
		}

		void Report(const TArray<FImportProblem>& Problems) const
		{
			for (const FImportProblem& Problem : Problems)
			{
				Report(Problem.Key, Problem.Message);
			}
		}

		// Reports the keys an asset of this type doesn't know; a misspelt key is a value the designer would lose.
		void ReportUnknownKeys(const FJson& Document, std::initializer_list<const char*> Known) const
		{
			// Reports without stopping the load: the known keys still apply.
			for (const auto& Item : Document.items())
			{
				bool bKnown = false;
				for (const char* Name : Known)
				{
					bKnown |= Item.key() == Name;
				}
				if (!bKnown)
				{
					FString Expected;
					for (const char* Name : Known)
					{
						Expected += Expected.IsEmpty() ? FString(Name) : FString(TEXT(", ")) + FString(Name);
					}
					Report(FromUtf8(Item.key()), FString::Printf(TEXT("unknown key (expected one of %s)"), *Expected));
				}
			}
		}

		static FString FromUtf8(const std::string& Text) { return FString::FromUtf8(Text.data(), int32(Text.size())); }

		// A required string key; reports its absence or its type.
		bool GetString(const FJson& Document, const char* Key, FString& Out, const TCHAR* What) const
		{
			// A missing key is reported against the file and a wrong type against the key. Out is
			// left untouched in both cases.
			const auto It = Document.find(Key);
			if (It == Document.end())
			{
				Report(FString(), FString::Printf(TEXT("missing key '%s' (%s)"), *FString(Key), What));
				return false;
			}
			if (!It->is_string())
			{
				Report(FString(Key), FString::Printf(TEXT("expected a string (%s), not %s"), What, DescribeJson(*It)));
				return false;
			}
			Out = JsonString(*It);
			return true;
		}
	};

	// Loads an object a content file names by path, quietly: the file's own message says what went wrong.
	UObject* LoadReferenced(const FString& Path, FString& OutReason)
	{
		// Throws away any reason left by an earlier load, so the one taken below can only come
		// from this load.
		TakeNestedLoadFailure();
		UObject* Object = StaticLoadObject(UObject::StaticClass(), nullptr, *Path, true);
		OutReason = TakeNestedLoadFailure();
		return Object;
	}

	FString WithReason(const FString& Message, const FString& Reason)
	{
		return Reason.IsEmpty() ? Message : FString::Printf(TEXT("%s (%s)"), *Message, *Reason);
	}

	// Only what a designer could edit on class defaults: anything else is the class's own business.
	bool IsEditableOnDefaults(const FProperty* Property)
	{
		return Property->HasAnyPropertyFlags(CPF_Edit) && !Property->HasAnyPropertyFlags(EPropertyFlags(CPF_EditConst | CPF_DisableEditOnTemplate));
	}

	void ApplyPropertyValue(const FAssetContext& Context, UObject* Target, const FString& PropertyName, const FJson& Value, const FString& Key)
	{
		// The name is checked before an FName is made of it. A name with a dot left in it fails
		// here too and is reported as an unknown property.
		FProperty* Property = IsPathPart(PropertyName) ? Target->GetClass()->FindPropertyByName(FName(*PropertyName)) : nullptr;
		if (!Property)
		{
			Context.Report(Key, FString::Printf(TEXT("%s has no property '%s'"), *Target->GetClass()->GetName(), *PropertyName));
			return;
		}
		if (!IsEditableOnDefaults(Property))
		{
			Context.Report(Key, FString::Printf(TEXT("%s.%s can't be set by content: it isn't EditAnywhere or EditDefaultsOnly"),
				*Target->GetClass()->GetName(), *PropertyName));
			return;
		}
		// Problems inside the value are gathered with their full keys. Callers go on to the next
		// key whatever happens here, so one bad value doesn't cost the others.
		TArray<FImportProblem> Problems;
		ImportJsonValue(Value, Property, Property->ContainerPtrToValuePtr(Target), Key, Problems);
		Context.Report(Problems);
	}

	// ---- Classes

	UObject* LoadClassAsset(const FAssetContext& Context, const FJson& Document)
	{
		Context.ReportUnknownKeys(Document, {"Type", "Name", "Parent", "Defaults"});
		// Without "Name", an asset file called Sword makes a class called Sword_C.
		FString ClassName = Context.AssetName + TEXT("_C");
		if (Document.contains("Name"))
		{
			FString Given;
			if (Context.GetString(Document, "Name", Given, TEXT("the class's name")))
			{
				// Stricter than IsPathPart alone: a space is fine in a file name but not in a
				// class name.
				if (IsPathPart(Given) && !Given.Contains(TEXT(" ")))
				{
					ClassName = Given;
				}
				else
				{
					Context.Report(TEXT("Name"), FString::Printf(TEXT("'%s' is not a class name (letters, digits and '_')"), *Given));
					return nullptr;
				}
			}
			else
			{
				return nullptr;
			}
		}
		FString ParentPath;
		if (!Context.GetString(Document, "Parent", ParentPath, TEXT("the path of the parent class, such as /Script/Engine.Actor")))
		{
			return nullptr;
		}
		FString Reason;
		// The parent may itself be a content class, in which case this runs the whole loader again
		// for its file before going on.
		UObject* ParentObject = LoadReferenced(ParentPath, Reason);
		UClass* Parent = Cast<UClass>(ParentObject);
		// Nothing found and found something that isn't a class are told apart, since only the
		// first has a load failure to quote.
		if (!ParentObject)
		{
			Context.Report(TEXT("Parent"), WithReason(FString::Printf(TEXT("no class named '%s'"), *NormalizeObjectPath(ParentPath)), Reason));
			return nullptr;
		}
		if (!Parent)
		{
			Context.Report(TEXT("Parent"), FString::Printf(TEXT("'%s' is a %s, not a class"), *ParentObject->GetPathName(), *ParentObject->GetClass()->GetName()));
			return nullptr;
		}
		// The object system's own records (classes, structures, packages) are not made by constructing objects.
		if (Parent->IsChildOf(UField::StaticClass()) || Parent->IsChildOf(UPackage::StaticClass()) || !Parent->ClassConstructor)
		{
			Context.Report(TEXT("Parent"), FString::Printf(TEXT("%s can't have subclasses made by content"), *Parent->GetName()));
			return nullptr;
		}
		// The first use of the package, so the failures above leave no empty package behind. If
		// the name is taken by a class, that class is returned with its defaults unchanged; any
		// other object gives null.
		if (UObject* Existing = StaticFindObjectFast(nullptr, Context.GetPackage(), FName(*ClassName)))
		{
			Context.Report(TEXT("Name"), FString::Printf(TEXT("%s already holds an object named %s"), *Context.PackageName, *ClassName));
			return Cast<UClass>(Existing);
		}

		// The new class adds no properties: it has the parent's size, alignment and constructor,
		// so its instances are the parent's C++ objects with different defaults.
		UClass* Class = new UClass(FName(*ClassName), Context.GetPackage(), uint32(Parent->GetPropertiesSize()), uint32(Parent->GetMinAlignment()),
			EClassFlags((Parent->ClassFlags & CLASS_Inherit) | CLASS_CompiledFromBlueprint), Parent->ClassCastFlags, nullptr, Parent->ClassConstructor,
			Parent->ClassAddReferencedObjects);
		PermanentRecords().Add(Class);
		Class->SetSuperStruct(Parent);
		Class->ClassConfigName = Parent->ClassConfigName;
		Class->ClassWithin = Parent->ClassWithin;
		// Must follow SetSuperStruct, because linking takes in the inherited properties, and must
		// come before the default object, whose values are looked up through them.
		Class->StaticLink();
		Class->ClassFlags = EClassFlags(Class->ClassFlags | CLASS_Constructed);
		UObject* Defaults = Class->GetDefaultObject();

		const auto DefaultsIt = Document.find("Defaults");
		if (DefaultsIt == Document.end())
		{
			// A class without "Defaults" is complete and simply keeps the parent's values. A
			// malformed "Defaults" is reported, but the class still loads, so its users do too.
			return Class;
		}
		if (!DefaultsIt->is_object())
		{
			Context.Report(TEXT("Defaults"), FString::Printf(TEXT("expected an object of property values, not %s"), DescribeJson(*DefaultsIt)));
			return Class;
		}
		for (const auto& Item : DefaultsIt->items())
		{
			const FString Name = FAssetContext::FromUtf8(Item.key());
			const FString Key = TEXT("Defaults.") + Name;
			FString SubobjectName;
			FString PropertyName;
			UObject* Target = Defaults;
			// "Mesh.Hidden" targets the property Hidden on the default sub-object Mesh, while
			// "Hidden" alone targets the class's default object. Problems with the first are
			// reported under "Defaults.Mesh.Hidden".
			if (Name.Split(TEXT("."), &SubobjectName, &PropertyName))
			{
				UObject* Subobject = IsPathPart(SubobjectName) ? StaticFindObjectFast(nullptr, Defaults, FName(*SubobjectName)) : nullptr;
				// The flag check rejects other objects that merely live inside the defaults.
				if (!Subobject || !Subobject->HasAnyFlags(RF_DefaultSubObject))
				{
					Context.Report(Key, FString::Printf(TEXT("%s has no default sub-object '%s'"), *Parent->GetName(), *SubobjectName));
					continue;
				}
				Target = Subobject;
			}
			else
			{
				PropertyName = Name;
			}
			ApplyPropertyValue(Context, Target, PropertyName, Item.value(), Key);
		}
		return Class;
	}

	// ---- Data tables

	UObject* LoadDataTableAsset(const FAssetContext& Context, const FJson& Document)
	{
		Context.ReportUnknownKeys(Document, {"Type", "RowStruct", "Rows"});
		FString StructPath;
		if (!Context.GetString(Document, "RowStruct", StructPath, TEXT("the path of the row structure, such as /Script/Zarn_v005.SimpleCraftData")))
		{
			return nullptr;
		}
		FString Reason;
		UObject* StructObject = LoadReferenced(StructPath, Reason);
		UScriptStruct* RowStruct = Cast<UScriptStruct>(StructObject);
		if (!StructObject)
		{
			Context.Report(TEXT("RowStruct"), WithReason(FString::Printf(TEXT("no structure named '%s'"), *NormalizeObjectPath(StructPath)), Reason));
			return nullptr;
		}
		if (!RowStruct)
		{
			Context.Report(TEXT("RowStruct"),
				FString::Printf(TEXT("'%s' is a %s, not a structure"), *StructObject->GetPathName(), *StructObject->GetClass()->GetName()));
			return nullptr;
		}
		// Required by the cast to FTableRowBase after each row is imported; a structure with
		// another base would make that call invalid.
		if (!RowStruct->IsChildOf(FTableRowBase::StaticStruct()))
		{
			Context.Report(TEXT("RowStruct"), FString::Printf(TEXT("%s is not derived from TableRowBase, so it can't be the row structure of a data table"),
				*RowStruct->GetName()));
			return nullptr;
		}

		UDataTable* Table = NewObject<UDataTable>(Context.GetPackage(), FName(*Context.AssetName), EObjectFlags(RF_Public | RF_Standalone));
		// Set before any row is added, as the table needs the structure to lay out a default row.
		Table->RowStruct = RowStruct;
		const auto RowsIt = Document.find("Rows");
		if (RowsIt == Document.end())
		{
			Context.Report(FString(), TEXT("missing key 'Rows' (a list of rows, each with \"Name\" and the row's members)"));
			// From here on the table is returned even when its rows are faulty, so assets that
			// refer to it still load.
			return Table;
		}
		if (!RowsIt->is_array())
		{
			Context.Report(TEXT("Rows"), FString::Printf(TEXT("expected a list of rows, not %s"), DescribeJson(*RowsIt)));
			return Table;
		}
		// Remembers where each name first appeared. If rows 0 and 2 are both "Iron", row 2 is
		// skipped and its message points to Rows[0].
		TMap<FName, int32> FirstIndexOfRow;
		for (size_t Index = 0; Index < RowsIt->size(); ++Index)
		{
			const FJson& Row = (*RowsIt)[Index];
			const FString RowKey = FString::Printf(TEXT("Rows[%llu]"), (unsigned long long)Index);
			if (!Row.is_object())
			{
				Context.Report(RowKey, FString::Printf(TEXT("expected an object with \"Name\" and the row's members, not %s"), DescribeJson(Row)));
				continue;
			}
			const auto NameIt = Row.find("Name");
			if (NameIt == Row.end())
			{
				Context.Report(RowKey, TEXT("missing key 'Name' (the row's name)"));
				continue;
			}
			const FString NameKey = RowKey + TEXT(".Name");
			if (!NameIt->is_string())
			{
				Context.Report(NameKey, FString::Printf(TEXT("expected a string, not %s"), DescribeJson(*NameIt)));
				continue;
			}
			const FString RowNameText = JsonString(*NameIt);
			// "None" is the text of the empty name, so it can't identify a row.
			if (!IsPathPart(RowNameText) || RowNameText == TEXT("None"))
			{
				Context.Report(NameKey, FString::Printf(TEXT("'%s' is not a row name (letters, digits, '_', '-' and spaces)"), *RowNameText));
				continue;
			}
			const FName RowName(*RowNameText);
			if (const int32* Earlier = FirstIndexOfRow.Find(RowName))
			{
				Context.Report(NameKey, FString::Printf(TEXT("Rows[%d] is already named '%s'"), *Earlier, *RowNameText));
				continue;
			}
			FirstIndexOfRow.Add(RowName, int32(Index));
			// The row starts with the structure's default values, so members the file leaves out
			// keep them.
			uint8* RowData = Table->FindOrAddDefaultRow(RowName);
			TArray<FImportProblem> Problems;
			for (const auto& Item : Row.items())
			{
				if (Item.key() == "Name")
				{
					continue;
				}
				const FString MemberName = FAssetContext::FromUtf8(Item.key());
				const FString MemberKey = RowKey + TEXT(".") + MemberName;
				FProperty* Member = IsPathPart(MemberName) ? RowStruct->FindPropertyByName(FName(*MemberName)) : nullptr;
				if (!Member)
				{
					Problems.Add({MemberKey, FString::Printf(TEXT("%s has no member '%s'"), *RowStruct->GetName(), *MemberName)});
					continue;
				}
				ImportJsonValue(Item.value(), Member, Member->ContainerPtrToValuePtr(RowData), MemberKey, Problems);
			}
			// Reported once per row and before the hook, which runs even if some members failed to
			// import.
			Context.Report(Problems);
			// Native rows only: a structure without C++ operations has no C++ object to call.
			if (RowStruct->GetCppStructOps())
			{
				reinterpret_cast<FTableRowBase*>(RowData)->OnPostDataImport();
			}
		}
		return Table;
	}

	// ---- Materials and static meshes: an object whose every key but "Type" is one of its properties.

	UObject* LoadPropertyAsset(const FAssetContext& Context, const FJson& Document, UClass* Class)
	{
		// No separate check for unknown keys is needed: ApplyPropertyValue reports any key that
		// isn't an editable property. The asset is returned whatever becomes of its values.
		UObject* Asset = StaticConstructObject_Internal(Class, Context.GetPackage(), FName(*Context.AssetName), EObjectFlags(RF_Public | RF_Standalone));
		for (const auto& Item : Document.items())
		{
			if (Item.key() == "Type")
			{
				continue;
			}
			const FString Name = FAssetContext::FromUtf8(Item.key());
			ApplyPropertyValue(Context, Asset, Name, Item.value(), Name);
		}
		return Asset;
	}

	// ---- Parsing

	// Line and column (from 1) of a byte offset, counting bytes, as editors that show byte columns do.
	void LineAndColumn(const TArray<uint8>& Bytes, size_t Offset, int32& OutLine, int32& OutColumn)
	{
		OutLine = 1;
		OutColumn = 1;
		// An offset past the end is held to the end, which places an unexpected end of file just
		// after the last byte.
		const size_t End = FMath::Min(Offset, size_t(Bytes.Num()));
		for (size_t i = 0; i < End; ++i)
		{
			if (Bytes[int32(i)] == '\n')
			{
				++OutLine;
				OutColumn = 1;
			}
			else
			{
				++OutColumn;
			}
		}
	}

	// The parser's description without its own prefix (the exception's name and the position), in plain ASCII
	// (it may quote the bad bytes).
	FString ParserMessage(const char* What)
	{
		std::string Text(What);
		const size_t Column = Text.find("column ");
		const size_t Colon = Column == std::string::npos ? std::string::npos : Text.find(": ", Column);
		if (Colon != std::string::npos)
		{
			Text = Text.substr(Colon + 2);
		}
		else if (Text.rfind("[json.exception.", 0) == 0 && Text.find("] ") != std::string::npos)
		{
			Text = Text.substr(Text.find("] ") + 2);
		}
		FString Out;
		for (const char C : Text)
		{
			const unsigned char Byte = static_cast<unsigned char>(C);
			Out.AppendChar(Byte >= 0x20 && Byte < 0x7f ? TCHAR(Byte) : TEXT('?'));
		}
		return Out;
	}

	// Where the parser is in the document, so a key given twice can be reported by its full key.
	class FKeyTracker
	{
	public:
		// Called for each parser event. Returning true tells the parser to keep the value, so
		// tracking never changes the document.
		bool Handle(FJson::parse_event_t Event, const FJson& Parsed)
		{
			switch (Event)
			{
			case FJson::parse_event_t::object_start:
			case FJson::parse_event_t::array_start:
				Frames.emplace_back();
				Frames.back().bArray = Event == FJson::parse_event_t::array_start;
				break;
			case FJson::parse_event_t::object_end:
			case FJson::parse_event_t::array_end:
				if (!Frames.empty())
				{
					Frames.pop_back();
				}
				// Runs after the pop, because the finished object or array counts as one element
				// of the frame around it.
				FinishValue();
				break;
			case FJson::parse_event_t::key:
				if (!Frames.empty() && Parsed.is_string())
				{
					FFrame& Frame = Frames.back();
					// Stored before the duplicate test, so CurrentPath already ends in the
					// repeated key. A key given three times is recorded twice.
					Frame.Key = Parsed.get_ref<const std::string&>();
					if (!Frame.Keys.insert(Frame.Key).second)
					{
						Duplicates.push_back(CurrentPath());
					}
				}
				break;
			case FJson::parse_event_t::value:
				FinishValue();
				break;
			}
			return true;
		}

		std::vector<std::string> Duplicates;

	private:
		struct FFrame
		{
			bool bArray = false;
			size_t Index = 0;
			std::string Key;
			std::set<std::string> Keys;
		};

		void FinishValue()
		{
			// Advances the index in arrays; in an object the next key event moves the position
			// instead.
			if (!Frames.empty() && Frames.back().bArray)
			{
				++Frames.back().Index;
			}
		}

		std::string CurrentPath() const
		{
			std::string Path;
			// Joins the frames from the outside in. A key repeated in the second row gives "Rows",
			// then "[1]", then ".Name", so "Rows[1].Name".
			for (const FFrame& Frame : Frames)
			{
				// Appended piece by piece: GCC 12 at -O3 misreads a prefix added to a temporary string as an
				// overlapping copy.
				if (Frame.bArray)
				{
					Path += '[';
					Path += std::to_string(Frame.Index);
					Path += ']';
				}
				else
				{
					if (!Path.empty())
					{
						Path += '.';
					}
					Path += Frame.Key;
				}
			}
			return Path;
		}

		std::vector<FFrame> Frames;
	};

	// Where the parser stopped, for the one error it throws without a position: a number too large for a double
	// (out_of_range). Reading the bytes again through the event interface, which is told the offset, finds it.
	class FErrorLocator final : public nlohmann::json_sax<FJson>
	{
	public:
		size_t Position = 0;

		bool null() override { return true; }
		bool boolean(bool) override { return true; }
		bool number_integer(number_integer_t) override { return true; }
		bool number_unsigned(number_unsigned_t) override { return true; }
		bool number_float(number_float_t, const string_t&) override { return true; }
		bool string(string_t&) override { return true; }
		bool binary(binary_t&) override { return true; }
		bool start_object(std::size_t) override { return true; }
		bool key(string_t&) override { return true; }
		bool end_object() override { return true; }
		bool start_array(std::size_t) override { return true; }
		bool end_array() override { return true; }
		bool parse_error(std::size_t InPosition, const std::string&, const FJson::exception&) override
		{
			// The one event that matters. Every other handler returns true to read on; false stops
			// the pass here with the offset kept.
			Position = InPosition;
			return false;
		}
	};

	// Parses the file, reporting malformed JSON with its position and keys given twice, in the content log.
	bool ParseAssetFile(const FString& Filename, const TArray<uint8>& Bytes, FJson& OutDocument)
	{
		TArray<FString> Problems;
		const bool bParsed = ParseContentJson(Filename, Bytes, OutDocument, Problems);
		for (const FString& Problem : Problems)
		{
			UE_LOG(LogContent, Error, TEXT("%s"), *Problem);
		}
		return bParsed;
	}
}

bool ZarnContent::ParseContentJson(const FString& Filename, const TArray<uint8>& Bytes, FJson& OutDocument, TArray<FString>& OutProblems)
{
	FKeyTracker Tracker;
	const FJson::parser_callback_t Callback = [&Tracker](int /*Depth*/, FJson::parse_event_t Event, FJson& Parsed) {
		return Tracker.Handle(Event, Parsed);
	};
	const uint8* Begin = Bytes.GetData();
	const uint8* End = Begin + Bytes.Num();
	const auto ReportMalformed = [&](size_t Byte, const FString& What) {
		int32 Line;
		int32 Column;
		// The parser counts bytes from 1 and LineAndColumn takes an offset from 0, so byte 5
		// becomes offset 4. Zero stays zero rather than wrapping round.
		LineAndColumn(Bytes, Byte > 0 ? Byte - 1 : 0, Line, Column);
		OutProblems.Add(FString::Printf(TEXT("%s:%d:%d: malformed JSON: %s"), *Filename, Line, Column, *What));
	};
	try
	{
		OutDocument = FJson::parse(Begin, End, Callback);
	}
	catch (const FJson::parse_error& Error)
	{
		ReportMalformed(Error.byte, ParserMessage(Error.what()));
		return false;
	}
	catch (const FJson::out_of_range& Error)
	{
		FErrorLocator Locator;
		// The result is ignored: this second pass is expected to fail at the same number, and just
		// its position is wanted.
		FJson::sax_parse(Begin, End, &Locator);
		ReportMalformed(Locator.Position, ParserMessage(Error.what()) + TEXT("; expected a number a double can hold"));
		return false;
	}
	// Reached when the parse succeeds, so a repeated key is a problem to report but doesn't fail
	// the file.
	for (const std::string& Key : Tracker.Duplicates)
	{
		OutProblems.Add(FString::Printf(TEXT("%s: %s: the key is given twice in one object; only the last value is used"), *Filename,
			*FAssetContext::FromUtf8(Key)));
	}
	return true;
}

// ---- FContentLoader

FContentLoader& FContentLoader::Initialize(const FString& InContentDir)
{
	FContentLoader*& Loader = Instance();
	if (!Loader)
	{
		Loader = new FContentLoader();
	}
	// A second call keeps the same loader and its loaded packages and changes the directory for
	// later loads.
	Loader->SetContentDir(InContentDir);
	SetObjectLoader([](UClass* /*Class*/, const FString& Path) -> UObject* {
		// Looks the loader up on each call instead of capturing it, so the callback holds no
		// pointer that Shutdown could leave dangling.
		FContentLoader* Current = Get();
		return Current ? Current->LoadAsset(Path) : nullptr;
	});
	return *Loader;
}

void FContentLoader::Shutdown()
{
	// The callback goes first, so no load can start on a loader being deleted. Clearing the
	// pointer last makes a repeated call harmless.
	SetObjectLoader(nullptr);
	delete Instance();
	Instance() = nullptr;
}

FContentLoader* FContentLoader::Get()
{
	return Instance();
}

void FContentLoader::SetContentDir(const FString& InContentDir)
{
	ContentDir = InContentDir;
	FPaths::NormalizeDirectoryName(ContentDir);
	// The directory is normalized and then given one closing slash, which GetPackageFilename
	// relies on when it joins the names.
	ContentDir += TEXT("/");
}

void FContentLoader::RegisterAssetType(const FString& TypeName, FAssetTypeHandler Handler)
{
	// The built-in types are matched before this table is searched, so a handler registered under
	// "Class" or "Material" isn't reached.
	AssetTypeHandlers().Add(TypeName, MoveTemp(Handler));
}

void FContentLoader::AddReferencedObjects(FReferenceCollector& Collector)
{
	// Reports the main object of each loaded package as referenced, so the cache doesn't end up
	// holding collected objects.
	for (auto& Pair : LoadedPackages)
	{
		Collector.AddReferencedObject(Pair.Value);
	}
}

bool FContentLoader::SplitAssetPath(const FString& ObjectPath, FString& OutPackageName, FString& OutObjectName, FString* OutSubObjectPath)
{
	// "/Game/Items/Sword" gives package "/Game/Items/Sword" and object "Sword". With
	// ".Sword_C:Mesh" added, the object is "Sword_C" and the sub-object path "Mesh". The outputs
	// are written only on success.
	const FString Path = NormalizeObjectPath(ObjectPath);
	if (!Path.StartsWith(GameRoot, ESearchCase::CaseSensitive))
	{
		return false;
	}
	int32 Dot = INDEX_NONE;
	Path.FindChar(TEXT('.'), Dot);
	const FString PackageName = Dot == INDEX_NONE ? Path : Path.Left(Dot);
	FString Rest = Dot == INDEX_NONE ? FString() : Path.Mid(Dot + 1);

	TArray<FString> Parts;
	// Empty parts are kept, so a doubled or trailing slash yields an empty name and is refused
	// below.
	PackageName.Mid(FCString::Strlen(GameRoot)).ParseIntoArray(Parts, TEXT("/"), false);
	if (Parts.Num() == 0)
	{
		return false;
	}
	for (const FString& Part : Parts)
	{
		if (!IsPathPart(Part))
		{
			return false;
		}
	}
	FString ObjectName = Parts.Last();
	FString SubObjectPath;
	if (Dot != INDEX_NONE)
	{
		int32 Colon = INDEX_NONE;
		if (Rest.FindChar(TEXT(':'), Colon))
		{
			SubObjectPath = Rest.Mid(Colon + 1);
			Rest = Rest.Left(Colon);
			if (SubObjectPath.IsEmpty())
			{
				return false;
			}
		}
		if (!IsPathPart(Rest))
		{
			return false;
		}
		ObjectName = Rest;
	}
	OutPackageName = PackageName;
	OutObjectName = ObjectName;
	if (OutSubObjectPath)
	{
		*OutSubObjectPath = SubObjectPath;
	}
	return true;
}

FString FContentLoader::GetPackageFilename(const FString& PackageName, const TCHAR* Extension) const
{
	// With the content directory "Content/" and the extension ".png", "/Game/Items/Sword" becomes
	// "Content/Items/Sword.png".
	return ContentDir + PackageName.Mid(FCString::Strlen(GameRoot)) + Extension;
}

void FContentLoader::Fail(const FString& Message, bool bAskedByAnAsset)
{
	// A direct request logs its failure. A nested one leaves the message for LoadReferenced, so
	// the asset that asked can report it beside the key at fault.
	if (!bAskedByAnAsset)
	{
		UE_LOG(LogContent, Error, TEXT("%s"), *Message);
	}
	else
	{
		SetNestedLoadFailure(Message);
	}
}

UObject* FContentLoader::LoadAsset(const FString& InObjectPath)
{
	const FString ObjectPath = NormalizeObjectPath(InObjectPath);
	// Read before this package is pushed: a non-empty stack means another asset's load is under
	// way.
	const bool bAskedByAnAsset = !LoadStack.empty();
	FString PackageName;
	FString ObjectName;
	if (!SplitAssetPath(ObjectPath, PackageName, ObjectName))
	{
		// Paths under other roots aren't this loader's business and return null without a message.
		if (ObjectPath.StartsWith(GameRoot, ESearchCase::CaseSensitive))
		{
			Fail(FString::Printf(TEXT("'%s' is not a content path: expected /Game/Dir/Asset.Object with letters, digits, '_', '-' and spaces"), *ObjectPath), bAskedByAnAsset);
		}
		return nullptr;
	}
	// A package name can't contain a dot, so finding one means the object was named. Otherwise it
	// defaults to the file's name: "/Game/Items/Sword" asks for "/Game/Items/Sword.Sword".
	const FString FullPath = ObjectPath.Contains(TEXT(".")) ? ObjectPath : PackageName + TEXT(".") + ObjectName;
	UObject* const* Loaded = LoadedPackages.Find(PackageName);
	UObject* Asset = Loaded ? *Loaded : nullptr;
	if (!Asset)
	{
		// If A refers to B and B back to A, A is still on the stack when B asks for it, so B's
		// reference fails instead of recursing.
		if (std::find(LoadStack.begin(), LoadStack.end(), PackageName) != LoadStack.end())
		{
			Fail(FString::Printf(TEXT("'%s' is still being loaded: its asset refers back to itself"), *PackageName), bAskedByAnAsset);
			return nullptr;
		}
		if (LoadStack.size() >= MaxLoadDepth)
		{
			Fail(FString::Printf(TEXT("'%s' is %llu assets deep in references, too deep to load"), *PackageName, (unsigned long long)LoadStack.size()), bAskedByAnAsset);
			return nullptr;
		}
		int32 LastSlash = INDEX_NONE;
		PackageName.FindLastChar(TEXT('/'), LastSlash);
		LoadStack.push_back(PackageName);
		Asset = LoadPackageFile(PackageName, PackageName.Mid(LastSlash + 1));
		LoadStack.pop_back();
		if (!Asset)
		{
			// Failures aren't cached, so a later request tries the file again.
			return nullptr;
		}
		LoadedPackages.Add(PackageName, Asset);
	}
	// The object asked for may differ from the package's main one, so it is looked up by full
	// path. This also serves sub-objects and packages loaded earlier, without reading the file
	// again.
	if (UObject* Found = StaticFindObject(nullptr, nullptr, *FullPath))
	{
		return Found;
	}
	Fail(FString::Printf(TEXT("'%s' holds no object named '%s' (its asset is %s)"), *PackageName, *FullPath.Mid(PackageName.Len() + 1), *Asset->GetName()), bAskedByAnAsset);
	return nullptr;
}

UObject* FContentLoader::LoadPackageFile(const FString& PackageName, const FString& AssetName)
{
	FAssetContext Context;
	Context.PackageName = PackageName;
	Context.AssetName = AssetName;
	Context.Filename = GetPackageFilename(PackageName);
	// The asset file takes precedence: an image of the same name is tried when there is no asset
	// file.
	if (!FPaths::FileExists(Context.Filename))
	{
		const FString ImageFilename = GetPackageFilename(PackageName, TEXT(".png"));
		if (FPaths::FileExists(ImageFilename))
		{
			UTexture2D* Texture = NewObject<UTexture2D>(CreateContentPackage(PackageName), FName(*AssetName), EObjectFlags(RF_Public | RF_Standalone));
			TArray<uint8> Bytes;
			FString Error;
			// Error stays empty if the file itself couldn't be read, and the message then falls
			// back to "can't be read".
			if (!FFileHelper::LoadFileToArray(Bytes, *ImageFilename) || !Texture->ImportImage(Bytes, Error))
			{
				// A texture that can't be read still exists, without pixels, so what refers to it loads.
				UE_LOG(LogContent, Error, TEXT("%s: %s"), *ImageFilename, Error.IsEmpty() ? TEXT("can't be read") : *Error);
			}
			return Texture;
		}
		// The stack holds this package: anything below it is an asset that asked for it.
		Fail(FString::Printf(TEXT("can't load '%s': there is no file %s"), *PackageName, *Context.Filename), LoadStack.size() > 1);
		return nullptr;
	}
	TArray<uint8> Bytes;
	if (!FFileHelper::LoadFileToArray(Bytes, *Context.Filename))
	{
		UE_LOG(LogContent, Error, TEXT("%s: the file can't be read"), *Context.Filename);
		return nullptr;
	}
	FJson Document;
	if (!ParseAssetFile(Context.Filename, Bytes, Document))
	{
		return nullptr;
	}
	try
	{
		if (!Document.is_object())
		{
			Context.Report(FString(), FString::Printf(TEXT("expected an object with \"Type\" at the top, not %s"), DescribeJson(Document)));
			return nullptr;
		}
		FString Type;
		if (!Context.GetString(Document, "Type", Type, TEXT("Class, DataTable, Material or StaticMesh")))
		{
			return nullptr;
		}
		if (Type == TEXT("Class"))
		{
			return LoadClassAsset(Context, Document);
		}
		if (Type == TEXT("DataTable"))
		{
			return LoadDataTableAsset(Context, Document);
		}
		if (Type == TEXT("Material"))
		{
			return LoadPropertyAsset(Context, Document, UMaterial::StaticClass());
		}
		if (Type == TEXT("StaticMesh"))
		{
			return LoadPropertyAsset(Context, Document, UStaticMesh::StaticClass());
		}
		// A handler gets the package, object name and raw text rather than the parsed document.
		// The file has already passed the JSON parser and has a string "Type" by then.
		if (const FAssetTypeHandler* Handler = AssetTypeHandlers().Find(Type))
		{
			FContentAssetSource Source;
			Source.Package = Context.GetPackage();
			Source.ObjectName = FName(*AssetName);
			Source.Filename = Context.Filename;
			FFileHelper::BufferToString(Source.Text, Bytes.GetData(), Bytes.Num());
			return (*Handler)(Source);
		}
		Context.Report(TEXT("Type"), FString::Printf(TEXT("unknown asset type '%s' (expected Class, DataTable, Material or StaticMesh)"), *Type));
	}
	catch (const nlohmann::json::exception& Error)
	{
		// Only a mistake of this loader's own gets here; the file's problems are reported above.
		Context.Report(FString(), FString::Printf(TEXT("can't be read: %s"), *ParserMessage(Error.what())));
	}
	return nullptr;
}
