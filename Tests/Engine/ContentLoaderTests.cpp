// Content assets by path: classes made by content, materials, textures, and how bad asset files are reported.
#include <gtest/gtest.h>
#include "CoreUObject.h"
#include "FixtureTypes.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/Controller.h"
#include "Engine/ContentLoader.h"
#include "Engine/DataTable.h"
#include "Engine/Texture2D.h"
#include "Materials/MaterialInterface.h"
#include "Misc/FileHelper.h"
#include "Misc/OutputDeviceCapture.h"
#include <filesystem>
#include <functional>
#include <unistd.h>
#include <vector>

namespace
{
	// Both helpers end in a slash or start after one: tests append "Items/X.json" straight to this
	// result, so the trailing slash has to stay.
	FString TestContentDir()
	{
		return FString(ZARN_TEST_DATA_DIR) + TEXT("/Engine/Content/");
	}

	// Tests that load by path use this fixture, because each of them needs the loader pointed at
	// the test content first. Tests of SplitAssetPath and ImportImage use plain TEST, since those
	// calls need no content directory.
	class ContentTest : public ::testing::Test
	{
	protected:
		void SetUp() override { FContentLoader::Initialize(TestContentDir()); }
	};

	// The LogContent errors a capture holds.
	TArray<FString> ContentErrors(const FLogCapture& Capture)
	{
		// Only entries with exactly this category and exactly Error verbosity are taken, so
		// warnings and errors of other categories don't disturb a test that counts them.
		TArray<FString> Errors;
		for (const FLogCapture::FEntry& Entry : Capture.Entries)
		{
			if (Entry.Category == FName(TEXT("LogContent")) && Entry.Verbosity == ELogVerbosity::Error)
			{
				Errors.Add(Entry.Message);
			}
		}
		return Errors;
	}

	// Counts lines, not occurrences: a line that holds Text twice still adds 1. Text may be a
	// fragment of a line, which lets an expected message leave out whatever the log puts around
	// it.
	int32 CountMatching(const TArray<FString>& Lines, const FString& Text)
	{
		int32 Count = 0;
		for (const FString& Line : Lines)
		{
			Count += Line.Contains(Text, ESearchCase::CaseSensitive) ? 1 : 0;
		}
		return Count;
	}
}

// ---- Paths

TEST(ContentPaths, SplitGamePathsIntoPackageObjectAndSubObject)
{
	struct FCase
	{
		// Package, Object and Sub are compared only when bContent is true, so the refused paths
		// can leave them null.
		const TCHAR* Path;
		bool bContent;
		const TCHAR* Package;
		const TCHAR* Object;
		const TCHAR* Sub;
	};
	// The accepted rows show the rules: without a dot the object takes the package's last part
	// (/Game/Maps/Main gives Main), a Class'...' wrapper is dropped, and a colon starts the
	// sub-object. The refused rows cover a path outside /Game/, an empty asset name, "..", "." and
	// empty directory parts, a backslash, nothing after a dot or colon, and a slash within the
	// object name.
	const FCase Cases[] = {
		{TEXT("/Game/Blueprints/BP_ZarnGameMode.BP_ZarnGameMode_C"), true, TEXT("/Game/Blueprints/BP_ZarnGameMode"), TEXT("BP_ZarnGameMode_C"), TEXT("")},
		{TEXT("/Game/Maps/Main"), true, TEXT("/Game/Maps/Main"), TEXT("Main"), TEXT("")},
		{TEXT("Class'/Game/Items/BP_Item.BP_Item_C'"), true, TEXT("/Game/Items/BP_Item"), TEXT("BP_Item_C"), TEXT("")},
		{TEXT("/Game/_TESTS/MatTestDynamic"), true, TEXT("/Game/_TESTS/MatTestDynamic"), TEXT("MatTestDynamic"), TEXT("")},
		{TEXT("/Game/Items/BP_Item.Default__BP_Item_C:Mesh"), true, TEXT("/Game/Items/BP_Item"), TEXT("Default__BP_Item_C"), TEXT("Mesh")},
		{TEXT("/Script/Engine.Actor"), false, nullptr, nullptr, nullptr},
		{TEXT("/Game/"), false, nullptr, nullptr, nullptr},
		{TEXT("/Game/../Secrets"), false, nullptr, nullptr, nullptr},
		{TEXT("/Game/Dir//Asset"), false, nullptr, nullptr, nullptr},
		{TEXT("/Game/Dir/./Asset"), false, nullptr, nullptr, nullptr},
		{TEXT("/Game/Dir\\Asset"), false, nullptr, nullptr, nullptr},
		{TEXT("/Game/Asset."), false, nullptr, nullptr, nullptr},
		{TEXT("/Game/Asset.Object:"), false, nullptr, nullptr, nullptr},
		{TEXT("/Game/Asset.Ob/ject"), false, nullptr, nullptr, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << FString(Case.Path).ToUtf8());
		FString Package, Object, Sub;
		// The strings are fresh in every round, so a part left over from the row before can't pass
		// for a result. A wrong verdict ends the whole test here, as the parts below would mean
		// nothing.
		ASSERT_EQ(FContentLoader::SplitAssetPath(Case.Path, Package, Object, &Sub), Case.bContent);
		if (Case.bContent)
		{
			EXPECT_EQ(Package, Case.Package);
			EXPECT_EQ(Object, Case.Object);
			EXPECT_EQ(Sub, Case.Sub);
		}
	}
}

TEST_F(ContentTest, PackagesMapToJsonFilesUnderTheContentDirectory)
{
	// The /Game/ prefix gives way to the content directory and the rest of the path is kept,
	// directories included. Without a second argument the extension is .json; images ask for
	// theirs by name.
	EXPECT_EQ(FContentLoader::Get()->GetPackageFilename(TEXT("/Game/Blueprints/BP_ZarnGameMode")), TestContentDir() + TEXT("Blueprints/BP_ZarnGameMode.json"));
	EXPECT_EQ(FContentLoader::Get()->GetPackageFilename(TEXT("/Game/T"), TEXT(".png")), TestContentDir() + TEXT("T.png"));
}

// ---- Classes made by content

TEST_F(ContentTest, ContentClassCarriesDesignerDefaultsToItsDefaultObjectAndInstances)
{
	// The template argument is the required base class. The path names the generated class, with
	// its _C suffix, inside the package BP_Item.
	UClass* Class = LoadClass<AFixtureItem>(nullptr, TEXT("/Game/Items/BP_Item.BP_Item_C"));
	ASSERT_NE(Class, nullptr);
	// FindObject looks only at objects already in memory and reads no file, so a hit here means
	// that loading the class brought the material in with it.
	UMaterial* Red = FindObject<UMaterial>(nullptr, TEXT("/Game/Materials/M_Red.M_Red"));
	ASSERT_NE(Red, nullptr) << "values that name other assets load them";

	EXPECT_EQ(Class->GetSuperClass(), AFixtureItem::StaticClass());
	// HasAllClassFlags needs both bits set. The class is complete and marked as made by content,
	// and so it isn't native although its parent is.
	EXPECT_TRUE(Class->HasAllClassFlags(EClassFlags(CLASS_CompiledFromBlueprint | CLASS_Constructed)));
	EXPECT_FALSE(Class->IsNative());
	// GetNativeClass gives the nearest native class going up the parents, here the direct parent.
	EXPECT_EQ(Class->GetNativeClass(), AFixtureItem::StaticClass());
	EXPECT_EQ(Class->GetPathName(), TEXT("/Game/Items/BP_Item.BP_Item_C"));

	AFixtureItem* Defaults = Class->GetDefaultObject<AFixtureItem>();
	EXPECT_EQ(Defaults->Name, TEXT("Lantern, \"brass\""));
	EXPECT_EQ(Defaults->Offset, FVector(1.f, 2.5f, -3.f));
	// The size is asserted before elements are read, since an index past the end of a short array
	// would stop the whole run. The null second element counts: an empty slot is kept, not
	// dropped.
	ASSERT_EQ(Defaults->Held.Num(), 2);
	EXPECT_EQ(Defaults->Held[0], Red);
	EXPECT_EQ(Defaults->Held[1], nullptr);
	ASSERT_NE(Defaults->Mesh, nullptr);
	ASSERT_EQ(Defaults->Mesh->OverrideMaterials.Num(), 1);
	EXPECT_EQ(Defaults->Mesh->OverrideMaterials[0], Red);

	// A new object of the content class must start from that class's default object, not from what
	// the native constructor sets. Otherwise Name would be "Fixture" here.
	AFixtureItem* Instance = NewObject<AFixtureItem>(GetTransientPackage(), Class);
	ASSERT_NE(Instance, nullptr);
	EXPECT_EQ(Instance->Name, Defaults->Name);
	EXPECT_EQ(Instance->Offset, Defaults->Offset);
	ASSERT_NE(Instance->Mesh, nullptr);
	// Sharing the default object's component would let a change to one instance reach the defaults
	// and every other instance, so the pointers must differ and the outer must be the instance
	// itself.
	EXPECT_NE(Instance->Mesh, Defaults->Mesh) << "the instance has its own sub-object";
	EXPECT_EQ(Instance->Mesh->GetOuter(), Instance);
	ASSERT_EQ(Instance->Mesh->OverrideMaterials.Num(), 1) << "sub-objects take the designer's values too";
	EXPECT_EQ(Instance->Mesh->OverrideMaterials[0], Red);

	// Loading content must write to the content class's own default object only. Writing through
	// to the native one would change every other class derived from AFixtureItem.
	AFixtureItem* NativeDefaults = AFixtureItem::StaticClass()->GetDefaultObject<AFixtureItem>();
	EXPECT_EQ(NativeDefaults->Name, TEXT("Fixture")) << "the parent's defaults stay as its constructor made them";
	EXPECT_TRUE(NativeDefaults->Held.IsEmpty());
	EXPECT_TRUE(NativeDefaults->Mesh->OverrideMaterials.IsEmpty());
}

TEST_F(ContentTest, ContentClassIsFoundAgainByEveryFormOfItsPath)
{
	// This first load gives the pointer that the later lookups are held against. They compare
	// addresses, so a second class built from the same file would fail even with equal contents.
	UClass* Class = LoadClass<AActor>(nullptr, TEXT("/Game/Items/BP_Item.BP_Item_C"));
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(LoadClass<AActor>(nullptr, TEXT("Class'/Game/Items/BP_Item.BP_Item_C'")), Class);
	EXPECT_EQ(StaticLoadObject(UClass::StaticClass(), nullptr, TEXT("/Game/Items/BP_Item.BP_Item_C")), Class);
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Game/Items/BP_Item.BP_Item_C")), Class);
	EXPECT_EQ(FContentLoader::Get()->LoadAsset(TEXT("/Game/Items/BP_Item.BP_Item_C")), Class) << "the file is read once";
	// A class that is already loaded is still checked against the requested base. BP_Item is an
	// actor but no controller, so the result is null rather than a class of the wrong kind.
	EXPECT_EQ(LoadClass<AController>(nullptr, TEXT("/Game/Items/BP_Item.BP_Item_C"), true), nullptr) << "the base class still applies";
}

TEST_F(ContentTest, ContentClassOfAContentClassInheritsAndOverrides)
{
	// Only the child is asked for. Its parent is another content class, so the loader has to load
	// that asset first to have a superclass to derive from.
	UClass* Child = LoadClass<AFixtureItem>(nullptr, TEXT("/Game/Items/BP_ItemChild.BP_ItemChild_C"));
	ASSERT_NE(Child, nullptr);
	// Found in memory without a load of its own, which shows that the child's load fetched it. The
	// native class below is two steps up: child, BP_Item, AFixtureItem.
	UClass* Parent = FindObject<UClass>(nullptr, TEXT("/Game/Items/BP_Item.BP_Item_C"));
	ASSERT_EQ(Child->GetSuperClass(), Parent);
	EXPECT_EQ(Child->GetNativeClass(), AFixtureItem::StaticClass());

	UMaterial* Red = LoadObject<UMaterial>(nullptr, TEXT("/Game/Materials/M_Red.M_Red"));
	UMaterial* Blue = LoadObject<UMaterial>(nullptr, TEXT("/Game/Materials/M_Blue.M_Blue"));
	// The default object and a fresh instance go through the same checks, so a value that reaches
	// the defaults but is lost on construction is caught too.
	for (AFixtureItem* Item : {Child->GetDefaultObject<AFixtureItem>(), NewObject<AFixtureItem>(GetTransientPackage(), Child)})
	{
		SCOPED_TRACE(Item->GetName().ToUtf8());
		EXPECT_EQ(Item->Name, TEXT("Small lantern")) << "overridden";
		EXPECT_EQ(Item->Offset, FVector(1.f, 2.5f, -3.f)) << "inherited from the parent's asset";
		ASSERT_EQ(Item->Held.Num(), 2);
		EXPECT_EQ(Item->Held[0], Red);
		// An array given by the child replaces the inherited one. The parent holds [Red] and the
		// child ends with [Blue, Red]; appending would have kept Red at index 0.
		ASSERT_EQ(Item->Mesh->OverrideMaterials.Num(), 2);
		EXPECT_EQ(Item->Mesh->OverrideMaterials[0], Blue);
		EXPECT_EQ(Item->Mesh->OverrideMaterials[1], Red);
	}
	// The parent is looked at last, after the child was loaded and instantiated, to show that the
	// child's overrides stayed in its own copy of the values and of the sub-object.
	AFixtureItem* ParentDefaults = Parent->GetDefaultObject<AFixtureItem>();
	EXPECT_EQ(ParentDefaults->Name, TEXT("Lantern, \"brass\""));
	EXPECT_EQ(ParentDefaults->Mesh->OverrideMaterials.Num(), 1);
}

// ---- Materials and textures

TEST_F(ContentTest, MaterialTakesItsColoursAsObjectsOrText)
{
	// The path has no object part, so the object name is taken from the package, M_Red. The quoted
	// full form further down must lead to this same object.
	UMaterial* Red = LoadObject<UMaterial>(nullptr, TEXT("/Game/Materials/M_Red"));
	ASSERT_NE(Red, nullptr);
	EXPECT_EQ(Red->GetName(), TEXT("M_Red"));
	EXPECT_EQ(Red->TopColor, FLinearColor(1.f, 0.f, 0.f, 1.f));
	EXPECT_EQ(Red->SideColor, FLinearColor(0.5f, 0.f, 0.f, 1.f));
	EXPECT_EQ(LoadObject<UMaterialInterface>(nullptr, TEXT("Material'/Game/Materials/M_Red.M_Red'")), Red);

	UMaterial* Blue = LoadObject<UMaterial>(nullptr, TEXT("/Game/Materials/M_Blue.M_Blue"));
	ASSERT_NE(Blue, nullptr);
	EXPECT_EQ(Blue->SideColor, FLinearColor::White) << "a colour the asset doesn't name keeps the material's default";
}

TEST_F(ContentTest, ImageFilesGiveTexturesWithTheirPixels)
{
	FLogCapture Capture(true);
	// The package holds an image file rather than a JSON asset. The path still has the usual form,
	// and the texture is named after the package, T_Pixel.T_Pixel.
	UTexture2D* Texture = LoadObject<UTexture2D>(nullptr, TEXT("/Game/Textures/T_Pixel"));
	ASSERT_NE(Texture, nullptr);
	EXPECT_EQ(Texture->GetPathName(), TEXT("/Game/Textures/T_Pixel.T_Pixel"));
	EXPECT_EQ(Texture->GetSizeX(), 2);
	EXPECT_EQ(Texture->GetSizeY(), 1);
	// Four bytes per pixel in the order red, green, blue, alpha: 2 x 1 pixels make 8 bytes. The
	// first pixel is opaque red, the second green with alpha 128, so a swapped channel order or a
	// dropped alpha shows.
	const TArray<uint8> Expected = {255, 0, 0, 255, 0, 255, 0, 128};
	EXPECT_EQ(Texture->GetPixels(), Expected);
	// This has to be checked before the broken image is loaded, because the same capture goes on
	// collecting and will then hold an error.
	EXPECT_TRUE(ContentErrors(Capture).IsEmpty());

	// An image that can't be decoded still gives a texture, without pixels, and says why.
	UTexture2D* Broken = LoadObject<UTexture2D>(nullptr, TEXT("/Game/Textures/T_Broken"));
	ASSERT_NE(Broken, nullptr);
	EXPECT_EQ(Broken->GetPixels().Num(), 0);
	// Contains searches the whole capture, and the file name in the text ties the message to this
	// image.
	EXPECT_TRUE(Capture.Contains(TEXT("T_Broken.png: expected a PNG image")));
}

TEST(TextureImport, BytesThatAreNoWholePngAreRefusedSayingWhereAndWhatWasExpected)
{
	TArray<uint8> Pixel;
	ASSERT_TRUE(FFileHelper::LoadFileToArray(Pixel, *(TestContentDir() + TEXT("Textures/T_Pixel.png"))));
	// A PNG signature takes 8 bytes and the IHDR chunk 25 (4 length, 4 type, 13 data, 4 CRC). With
	// more than 33 bytes, the edits at offsets 8 and 16 below stay within the header.
	ASSERT_GT(Pixel.Num(), 33);
	// Each edit works on its own copy of the good image, so one case's damage never carries over
	// into the next.
	const auto Edited = [&Pixel](const std::function<void(TArray<uint8>&)>& Edit) {
		TArray<uint8> Bytes = Pixel;
		Edit(Bytes);
		return Bytes;
	};
	// PNG stores its numbers with the highest byte first. For 0x7fffffff the shifts 24, 16, 8 and
	// 0 write 7f ff ff ff, starting at At.
	const auto BigEndian = [](TArray<uint8>& Bytes, int32 At, uint32 Value) {
		for (int32 i = 0; i < 4; ++i)
		{
			Bytes[At + i] = uint8(Value >> (24 - 8 * i));
		}
	};
	const int32 Size = Pixel.Num();
	struct FCase
	{
		const char* Name;
		TArray<uint8> Bytes;
		FString Error;
	};
	// Offset 8 holds the first chunk's length and offset 16 the image width. Of the file's bytes,
	// 20 are not data of chunk 0 or later: signature 8, length 4, type 4 and CRC 4, hence Size -
	// 20. An IEND chunk has no data and takes 12 bytes, so cutting 12 removes exactly that. The
	// edited width keeps the old CRC, and the size limit is what gets reported.
	const FCase Cases[] = {
		{"empty", {}, TEXT("the file is empty")},
		// Another format's header (a true-colour TGA of 65535 x 65535) never reaches the decoder.
		{"another format", {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 32, 0},
			TEXT("expected a PNG image (the file doesn't start with the PNG signature)")},
		{"signature only", Edited([](TArray<uint8>& Bytes) { Bytes.SetNum(8); }),
			TEXT("expected a PNG image (the file ends at offset 8, before an IEND chunk)")},
		// The decoder would allocate what the header claims before finding the bytes missing.
		{"chunk longer than the file", Edited([&](TArray<uint8>& Bytes) { BigEndian(Bytes, 8, 0x7fffffffu); }),
			FString::Printf(TEXT("expected a PNG image (chunk 0 at offset 8 claims 2147483647 bytes of data, but the file has %d after it)"), Size - 20)},
		{"no IEND", Edited([&](TArray<uint8>& Bytes) { Bytes.SetNum(Size - 12); }),
			FString::Printf(TEXT("expected a PNG image (the file ends at offset %d, before an IEND chunk)"), Size - 12)},
		{"wider than a texture may be", Edited([&](TArray<uint8>& Bytes) { BigEndian(Bytes, 16, uint32(UTexture2D::MaxImageSize + 1)); }),
			FString::Printf(TEXT("expected a PNG image of at most %d x %d pixels, not %d x 1"), UTexture2D::MaxImageSize, UTexture2D::MaxImageSize,
				UTexture2D::MaxImageSize + 1)},
	};
	// One texture serves all cases on purpose: a refused import has to clear what an earlier, good
	// import left in it.
	UTexture2D* Texture = NewObject<UTexture2D>();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FString Ignored;
		// The good image is imported again before each bad one. Without this, the sizes of 0
		// checked below would hold after the first refusal whatever ImportImage did.
		ASSERT_TRUE(Texture->ImportImage(Pixel, Ignored)) << Ignored.ToUtf8();
		FString Error;
		EXPECT_FALSE(Texture->ImportImage(Case.Bytes, Error));
		// The whole message is compared, not a part of it, so the offsets and byte counts in it
		// are tested as well.
		EXPECT_EQ(Error.ToUtf8(), Case.Error.ToUtf8());
		EXPECT_EQ(Texture->GetSizeX(), 0) << "nothing of the image before is left";
		EXPECT_EQ(Texture->GetSizeY(), 0);
		EXPECT_TRUE(Texture->GetPixels().IsEmpty());
	}
}

TEST_F(ContentTest, FurtherAssetTypesGoToTheirRegisteredHandler)
{
	FContentAssetSource Seen;
	// The name is matched against the asset's "Type" value. The handler gets the source of the
	// asset and returns the finished object, which the loader hands to the caller.
	FContentLoader::RegisterAssetType(TEXT("Note"), [&Seen](const FContentAssetSource& Source) -> UObject* {
		// Copied so that it can be examined after the load has returned.
		Seen = Source;
		// The object must be made in the given package under the given name. That pair forms its
		// path, N_Note.N_Note, by which the second load below finds it again.
		return NewObject<UObject>(Source.Package, Source.ObjectName, RF_Public);
	});
	UObject* Note = LoadObject<UObject>(nullptr, TEXT("/Game/Misc/N_Note"));
	ASSERT_NE(Note, nullptr);
	EXPECT_EQ(Note->GetPathName(), TEXT("/Game/Misc/N_Note.N_Note"));
	EXPECT_EQ(Seen.Filename, TestContentDir() + TEXT("Misc/N_Note.json"));
	// The handler receives the file's text itself, so a type of its own can read keys the loader
	// knows nothing about.
	EXPECT_TRUE(Seen.Text.Contains(TEXT("left by a designer")));
	EXPECT_EQ(LoadObject<UObject>(nullptr, TEXT("/Game/Misc/N_Note.N_Note")), Note);
}

// ---- Bad content

TEST_F(ContentTest, EachProblemIsReportedOnceWithFileAndKeyAndTheRestStillLoads)
{
	const FString Dir = TestContentDir();
	auto In = [&Dir](const TCHAR* File, const TCHAR* Message) { return Dir + File + TEXT(": ") + Message; };
	// Errors lists the complete set of errors a load may log. CheckRest looks at what was loaded
	// in spite of them and is null where nothing loads.
	struct FCase
	{
		const TCHAR* Path;
		bool bLoads;
		std::vector<FString> Errors;
		std::function<void(UObject*)> CheckRest;
	};
	// Trouble with the file, its type, parent or row structure gives no object; trouble with a
	// single value costs that value only. Some rows report more than one file: loading BP_LoopA
	// asks for its parent BP_LoopB, which asks for BP_LoopA, still unfinished. B fails first and
	// then A for want of B, one error each. In the last row the file itself loads, but the object
	// asked for isn't the one it holds.
	const std::vector<FCase> Cases = {
		{TEXT("/Game/Bad/Missing.Missing"), false, {FString::Printf(TEXT("can't load '/Game/Bad/Missing': there is no file %sBad/Missing.json"), *Dir)}, nullptr},
		{TEXT("/Game/Bad/../Missing"), false, {TEXT("'/Game/Bad/../Missing' is not a content path")}, nullptr},
		{TEXT("/Game/Bad/Malformed"), false,
			{Dir + TEXT("Bad/Malformed.json:3:50: malformed JSON: syntax error while parsing object separator - unexpected string literal; expected ':'")},
			nullptr},
		// A number no double can hold is no syntax error to the parser, but it is just as malformed.
		{TEXT("/Game/Bad/HugeNumber"), false,
			{Dir + TEXT("Bad/HugeNumber.json:3:26: malformed JSON: number overflow parsing '1e309'; expected a number a double can hold")}, nullptr},
		{TEXT("/Game/Bad/UnknownType"), false,
			{In(TEXT("Bad/UnknownType.json"), TEXT("Type: unknown asset type 'Sprite' (expected Class, DataTable, Material or StaticMesh)"))}, nullptr},
		{TEXT("/Game/Bad/NotAnObject"), false, {In(TEXT("Bad/NotAnObject.json"), TEXT("expected an object with \"Type\" at the top, not a list"))}, nullptr},
		{TEXT("/Game/Bad/NoType"), false, {In(TEXT("Bad/NoType.json"), TEXT("missing key 'Type' (Class, DataTable, Material or StaticMesh)"))}, nullptr},
		{TEXT("/Game/Bad/SM_Cube"), true, {In(TEXT("Bad/SM_Cube.json"), TEXT("Sides: StaticMesh has no property 'Sides'"))},
			[](UObject* Asset) { EXPECT_TRUE(CastChecked<UStaticMesh>(Asset)->BoxExtent.Equals(FVector(10.f, 20.f, 30.f))); }},
		{TEXT("/Game/Bad/BP_Properties.BP_Properties_C"), true,
			{In(TEXT("Bad/BP_Properties.json"), TEXT("Defualts: unknown key (expected one of Type, Name, Parent, Defaults)")),
				In(TEXT("Bad/BP_Properties.json"), TEXT("Defaults.Nmae: BP_Properties_C has no property 'Nmae'")),
				In(TEXT("Bad/BP_Properties.json"), TEXT("Defaults.Slots: BP_Properties_C.Slots can't be set by content: it isn't EditAnywhere or EditDefaultsOnly")),
				In(TEXT("Bad/BP_Properties.json"), TEXT("Defaults.Single: BP_Properties_C.Single can't be set by content")),
				In(TEXT("Bad/BP_Properties.json"), TEXT("Defaults.Nope.StaticMesh: FixtureItem has no default sub-object 'Nope'")),
				In(TEXT("Bad/BP_Properties.json"), TEXT("Defaults.Mesh.Colour: StaticMeshComponent has no property 'Colour'"))},
			[](UObject* Loaded) { EXPECT_EQ(CastChecked<UClass>(Loaded)->GetDefaultObject<AFixtureItem>()->Name, TEXT("kept")); }},
		{TEXT("/Game/Bad/BP_Values.BP_Values_C"), true,
			{In(TEXT("Bad/BP_Values.json"), TEXT("Defaults.Offset.X: expected a number, not 'far'")),
				In(TEXT("Bad/BP_Values.json"), TEXT("Defaults.Offset.W: Vector has no member 'W'")),
				In(TEXT("Bad/BP_Values.json"), *FString::Printf(TEXT("Defaults.Held[1]: no object named '/Game/Nowhere/M_Gone.M_Gone' (can't load "
																	 "'/Game/Nowhere/M_Gone': there is no file %sNowhere/M_Gone.json)"), *Dir)),
				In(TEXT("Bad/BP_Values.json"), TEXT("Defaults.Held[2]: expected UObject*, not a number")),
				In(TEXT("Bad/BP_Values.json"), TEXT("Defaults.Name: expected FString, not a list")),
				In(TEXT("Bad/BP_Values.json"), TEXT("Defaults.Mesh.OverrideMaterials: unexpected 'and more' after the TArray<UMaterialInterface*> value")),
				In(TEXT("Bad/BP_Values.json"), TEXT("Defaults.Mesh.StaticMesh: expected an object of class StaticMesh, but '/Game/Materials/M_Blue.M_Blue' is a Material"))},
			[](UObject* Loaded) {
				// The checks run on the class's default object, because that is where the asset's
				// values are written.
				AFixtureItem* Defaults = CastChecked<UClass>(Loaded)->GetDefaultObject<AFixtureItem>();
				// X was text and W doesn't exist, so only Y arrives: (0, 2, 0).
				EXPECT_EQ(Defaults->Offset, FVector(0.f, 2.f, 0.f)) << "the good member of a structure still applies";
				// An ASSERT here leaves only this function, not the test, so the remaining cases
				// still run. Dropping the two bad elements instead would have given a size of 1.
				ASSERT_EQ(Defaults->Held.Num(), 3) << "a bad element leaves an empty slot, so the others keep their places";
				EXPECT_EQ(Defaults->Held[0], FindObject<UMaterial>(nullptr, TEXT("/Game/Materials/M_Red.M_Red")));
				EXPECT_EQ(Defaults->Held[1], nullptr);
				// A list was given where a string belongs, so the name set by the native
				// constructor remains.
				EXPECT_EQ(Defaults->Name, TEXT("Fixture"));
				EXPECT_TRUE(Defaults->Mesh->OverrideMaterials.IsEmpty()) << "a value with bad text leaves the old value whole";
				// A material was named where a mesh belongs. It exists and loads, but its class
				// doesn't fit, so the pointer stays empty.
				EXPECT_EQ(Defaults->Mesh->StaticMesh, nullptr);
			}},
		{TEXT("/Game/Bad/BP_Twice.BP_Twice_C"), true,
			{In(TEXT("Bad/BP_Twice.json"), TEXT("Defaults.Held[0].A: the key is given twice in one object; only the last value is used")),
				In(TEXT("Bad/BP_Twice.json"), TEXT("Defaults.Name: the key is given twice in one object; only the last value is used")),
				In(TEXT("Bad/BP_Twice.json"), TEXT("Defaults.Held[0]: expected UObject*, not an object"))},
			[](UObject* Loaded) { EXPECT_EQ(CastChecked<UClass>(Loaded)->GetDefaultObject<AFixtureItem>()->Name, TEXT("second")); }},
		{TEXT("/Game/Bad/BP_NoParent.BP_NoParent_C"), false,
			{In(TEXT("Bad/BP_NoParent.json"), TEXT("Parent: no class named '/Script/ReflectionFixture.NoSuchItem'"))}, nullptr},
		{TEXT("/Game/Bad/BP_StructParent.BP_StructParent_C"), false,
			{In(TEXT("Bad/BP_StructParent.json"), TEXT("Parent: '/Script/ReflectionFixture.FixtureRow' is a ScriptStruct, not a class"))}, nullptr},
		{TEXT("/Game/Bad/BP_LoopA.BP_LoopA_C"), false,
			{In(TEXT("Bad/BP_LoopB.json"), TEXT("Parent: no class named '/Game/Bad/BP_LoopA.BP_LoopA_C' ('/Game/Bad/BP_LoopA' is still being loaded: its "
												"asset refers back to itself)")),
				In(TEXT("Bad/BP_LoopA.json"), TEXT("Parent: no class named '/Game/Bad/BP_LoopB.BP_LoopB_C'"))},
			nullptr},
		{TEXT("/Game/Bad/DT_NotRows"), false,
			{In(TEXT("Bad/DT_NotRows.json"), TEXT("RowStruct: FixtureSlot is not derived from TableRowBase, so it can't be the row structure of a data table"))},
			nullptr},
		{TEXT("/Game/Bad/DT_NoStruct"), false,
			{In(TEXT("Bad/DT_NoStruct.json"), TEXT("RowStruct: no structure named '/Script/ReflectionFixture.NoSuchRow'"))}, nullptr},
		{TEXT("/Game/Bad/DT_BadRows"), true,
			{In(TEXT("Bad/DT_BadRows.json"), *FString::Printf(TEXT("Rows[1].Component: no object named '/Game/Items/BP_Nowhere.BP_Nowhere_C' (can't load "
																	 "'/Game/Items/BP_Nowhere': there is no file %sItems/BP_Nowhere.json)"), *Dir)),
				In(TEXT("Bad/DT_BadRows.json"), TEXT("Rows[2].Count: expected a 32-bit whole number, not 'lots'")),
				In(TEXT("Bad/DT_BadRows.json"), TEXT("Rows[3].Cuont: FixtureRow has no member 'Cuont'")),
				In(TEXT("Bad/DT_BadRows.json"), TEXT("Rows[4]: missing key 'Name' (the row's name)")),
				In(TEXT("Bad/DT_BadRows.json"), TEXT("Rows[5].Name: Rows[0] is already named 'A'")),
				In(TEXT("Bad/DT_BadRows.json"), TEXT("Rows[6]: expected an object with \"Name\" and the row's members, not a string")),
				In(TEXT("Bad/DT_BadRows.json"), TEXT("Rows[7].Component: expected a class, but '/Game/Materials/M_Red.M_Red' is a Material")),
				In(TEXT("Bad/DT_BadRows.json"), TEXT("Rows[7].Count: '4294967296' is out of range for a 32-bit whole number"))},
			[](UObject* Loaded) {
				UDataTable* Table = CastChecked<UDataTable>(Loaded);
				// Of the eight rows, 4 has no name, 5 repeats A and 6 is no object. The rows left
				// are 0 to 3 and 7, that is A, B, C, D and F, in file order.
				EXPECT_EQ(Table->GetRowNames(), (TArray<FName>{FName(TEXT("A")), FName(TEXT("B")), FName(TEXT("C")), FName(TEXT("D")), FName(TEXT("F"))}));
				const FFixtureRow* B = Table->FindRow<FFixtureRow>(TEXT("B"), TEXT("test"));
				const FFixtureRow* C = Table->FindRow<FFixtureRow>(TEXT("C"), TEXT("test"));
				const FFixtureRow* D = Table->FindRow<FFixtureRow>(TEXT("D"), TEXT("test"));
				// The pointers are read below, so a missing row has to stop the check here.
				ASSERT_TRUE(B && C && D);
				EXPECT_EQ(B->Count, 2) << "a bad value skips itself, not its row";
				EXPECT_EQ(B->Component.Get(), nullptr);
				// 'lots' is no number, so Count keeps the structure's default of 0, while bConsume
				// from the same row is still applied.
				EXPECT_EQ(C->Count, 0);
				EXPECT_TRUE(C->bConsume);
				// The misspelt member of this row is reported and passed over; the correctly spelt
				// Count beside it counts.
				EXPECT_EQ(D->Count, 4);
				EXPECT_EQ(Table->FindRow<FFixtureRow>(TEXT("A"), TEXT("test"))->Count, 1) << "the first of two rows of one name is kept";
			}},
		{TEXT("/Game/Items/BP_Item.NotThere"), false, {TEXT("'/Game/Items/BP_Item' holds no object named 'NotThere' (its asset is BP_Item_C)")}, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << FString(Case.Path).ToUtf8());
		// A new capture for each case keeps the errors of one asset out of the count for the next.
		FLogCapture Capture(true);
		UObject* Loaded = LoadObject<UObject>(nullptr, Case.Path, true);
		EXPECT_EQ(Loaded != nullptr, Case.bLoads);
		const TArray<FString> Errors = ContentErrors(Capture);
		// The number of errors and the single match of each expected text work together: the first
		// catches an unexpected extra error, the second a missing or repeated one.
		bool bAsExpected = Errors.Num() == int32(Case.Errors.size());
		EXPECT_EQ(Errors.Num(), int32(Case.Errors.size())) << "nothing but the expected errors";
		for (const FString& Expected : Case.Errors)
		{
			const int32 Count = CountMatching(Errors, Expected);
			EXPECT_EQ(Count, 1) << "expected once: " << Expected.ToUtf8();
			bAsExpected &= Count == 1;
		}
		// On a mismatch the actual errors are added to the test output, since a bare count
		// wouldn't tell which message changed.
		if (!bAsExpected)
		{
			for (const FString& Error : Errors)
			{
				ADD_FAILURE() << "logged: " << Error.ToUtf8();
			}
		}
		// If an asset wrongly fails to load, the check above has already said so, and there is no
		// object to look at.
		if (Loaded && Case.CheckRest)
		{
			Case.CheckRest(Loaded);
		}
	}
}

// Damages real assets in many small ways and loads each result. There is no expected outcome per
// variant: getting through all loads and the collection afterwards is the test.
TEST(ContentRobustness, EveryTruncationAndCorruptionOfAnAssetIsRefusedOrLoadedWithoutHarm)
{
	namespace fs = std::filesystem;
	// The process id keeps test runs going on at the same time out of each other's directory.
	const fs::path Dir = fs::temp_directory_path() / ("zarn-content-" + std::to_string(::getpid()));
	fs::create_directories(Dir / "Fuzz");
	// Points the loader at the temporary directory, so /Game/Fuzz/V0 becomes Fuzz/V0.json in
	// there.
	FContentLoader::Initialize(FString(Dir.string()));

	std::vector<std::string> Sources;
	// One asset of each of three kinds, so damage reaches the class, data table and material
	// loading alike.
	for (const TCHAR* File : {TEXT("Items/BP_Item.json"), TEXT("Data/DT_Fixture.json"), TEXT("Materials/M_Red.json")})
	{
		TArray<uint8> Bytes;
		ASSERT_TRUE(FFileHelper::LoadFileToArray(Bytes, *(TestContentDir() + File)));
		// The length is passed explicitly, so the text is taken whole and doesn't depend on a
		// terminating zero.
		Sources.emplace_back(reinterpret_cast<const char*>(Bytes.GetData()), size_t(Bytes.Num()));
	}
	std::vector<std::string> Variants;
	for (const std::string& Source : Sources)
	{
		// Cuts at every third byte, from the empty file on: a source of 10 bytes gives lengths 0,
		// 3, 6 and 9. The uncut source is never among them.
		for (size_t Length = 0; Length < Source.size(); Length += 3)
		{
			Variants.push_back(Source.substr(0, Length));
		}
		// Bytes a text editor never writes, at spread-out places.
		for (size_t At = 1; At < Source.size(); At += 17)
		{
			std::string Corrupt = Source;
			// Yields bytes from 0x80 to 0xfe that vary with the position, for example 0x81 at 1
			// and 0x92 at 18. None of them is ASCII, so they break the text as UTF-8 or as JSON
			// syntax.
			Corrupt[At] = char(0x80 + At % 0x7f);
			Variants.push_back(Corrupt);
			// The same position is overwritten again, so this variant also differs from the source
			// in one byte only. A zero byte would end the text early for code that relies on
			// termination.
			Corrupt[At] = '\0';
			Variants.push_back(Corrupt);
		}
	}
	// Thousands of lists opened and never closed: code that calls itself for each level would use
	// up stack here.
	Variants.push_back(std::string(5000, '['));
	// This one is well-formed, with 200 lists opened and closed, so it gets past the parser and
	// brings the deep nesting to the code that sets property values.
	Variants.push_back("{\"Type\":\"Class\",\"Parent\":\"/Script/ReflectionFixture.FixtureItem\",\"Defaults\":{\"Held\":" + std::string(200, '[') +
		std::string(200, ']') + "}}");

	// Declared before the loop so that it sees the errors of all variants; the last check depends
	// on that.
	FLogCapture Quiet(true);
	int32 Index = 0;
	for (const std::string& Variant : Variants)
	{
		// Each variant has a package name of its own. Under a shared name, an object already
		// loaded would be returned and the next file never read.
		const std::string Name = "V" + std::to_string(Index++);
		{
			// Binary mode writes the bytes as they are. The enclosing block closes the file before
			// the load opens it, so the loader sees the complete contents.
			std::FILE* File = std::fopen((Dir / "Fuzz" / (Name + ".json")).string().c_str(), "wb");
			ASSERT_NE(File, nullptr);
			std::fwrite(Variant.data(), 1, Variant.size(), File);
			std::fclose(File);
		}
		const FString Path = FString(TEXT("/Game/Fuzz/")) + FString(Name.c_str());
		// The first path leaves out the object, so its name becomes that of the package, such as
		// V0; the second asks for a named class. The results are ignored, as null and an object
		// are both acceptable.
		LoadObject<UObject>(nullptr, *Path, true);
		LoadObject<UObject>(nullptr, *(Path + TEXT(".BP_Item_C")), true);
	}
	// Goes over everything the damaged files left behind, so that a half-built object with a bad
	// reference would come to light here.
	CollectGarbage();
	// The loader is pointed back to the regular content before its temporary directory is deleted.
	FContentLoader::Initialize(TestContentDir());
	fs::remove_all(Dir);
	// Guards against a test that passes without testing: if the files had not been found or read
	// as damaged, no content error would be expected to appear at all.
	EXPECT_GT(ContentErrors(Quiet).Num(), 0) << "the broken files were reported";
}
