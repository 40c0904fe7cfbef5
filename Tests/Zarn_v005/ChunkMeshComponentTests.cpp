// What the chunk builds on: the procedural mesh component's sections, mesh material slots and the
// constructor-time asset finder.
#include <gtest/gtest.h>
#include "ProceduralMeshComponent.h"
#include "Engine/ContentLoader.h"
#include "Materials/MaterialInterface.h"
#include "Misc/OutputDeviceCapture.h"
#include "Misc/Paths.h"
#include "Terrain/Chunk.h"
#include "UObject/ConstructorHelpers.h"

namespace
{
	// Builds mesh sections by hand and reads back what the component stored, then loads assets and
	// native classes through the constructor-time finders. The component tests share a fixture
	// that makes a new component for each test and offers the unit square Quad as vertices. The
	// finder tests use no fixture, so they point the content loader at the project's content
	// directory themselves before the first lookup.
	class ProceduralMeshTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Mesh = NewObject<UProceduralMeshComponent>();
			// The fixture holds a plain pointer, which garbage collection does not follow, so the
			// root flag is what keeps the component alive.
			Mesh->AddToRoot();
		}
		void TearDown() override
		{
			// Unrooting has to come before the collection, or the component would survive it and
			// pile up from test to test.
			Mesh->RemoveFromRoot();
			CollectGarbage();
		}
		UProceduralMeshComponent* Mesh = nullptr;
		// Corners run along X first, then Y: index 1 is (1, 0, 0) and index 2 is (0, 1, 0).
		const TArray<FVector> Quad = {FVector(0, 0, 0), FVector(1, 0, 0), FVector(0, 1, 0), FVector(1, 1, 0)};
	};
}

TEST(ProceduralMeshReflection, TangentStructureAndComponentClass)
{
	UScriptStruct* Tangent = FProcMeshTangent::StaticStruct();
	EXPECT_EQ(FindObject<UScriptStruct>(nullptr, TEXT("/Script/ProceduralMeshComponent.ProcMeshTangent")), Tangent);
	// The reflected layout is checked by count and then by position, so reordering the two
	// properties fails as well.
	ASSERT_EQ(Tangent->GetOwnedProperties().Num(), 2);
	EXPECT_EQ(Tangent->GetOwnedProperties()[0]->GetName(), TEXT("TangentX"));
	EXPECT_EQ(Tangent->GetOwnedProperties()[1]->GetName(), TEXT("bFlipTangentY"));
	const FProcMeshTangent Fresh;
	EXPECT_EQ(Fresh.TangentX, FVector(1, 0, 0));
	EXPECT_FALSE(Fresh.bFlipTangentY);

	UClass* Class = UProceduralMeshComponent::StaticClass();
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/ProceduralMeshComponent.ProceduralMeshComponent")), Class);
	EXPECT_EQ(Class->GetSuperClass(), UMeshComponent::StaticClass());
	EXPECT_NE(Class->FindFunctionByName(TEXT("ClearAllMeshSections")), nullptr);
}

TEST_F(ProceduralMeshTest, ASectionKeepsItsOwnCopyOfEveryArray)
{
	TArray<FVector> Vertices = Quad;
	TArray<int32> Triangles = {0, 2, 3, 1, 0, 3};
	TArray<FVector> Normals;
	Normals.Init(FVector(0, 0, 1), 4);
	TArray<FVector2D> UV0 = {FVector2D(0, 0), FVector2D(1, 0), FVector2D(0, 1), FVector2D(1, 1)};
	// One entry for four vertices: the section is expected to keep the short channel at length 1,
	// neither padded nor rejected.
	TArray<FVector2D> UV1 = {FVector2D(0.5f, 0.5f)};
	TArray<FColor> Colors;
	Colors.Init(FColor(1, 2, 3, 4), 4);
	TArray<FProcMeshTangent> Tangents;
	Tangents.Init(FProcMeshTangent(0, 1, 0), 4);
	// Index 1 goes into an empty component, which also has to bring section 0 into being.
	Mesh->CreateMeshSection(1, Vertices, Triangles, Normals, UV0, UV1, {}, {}, Colors, Tangents, true);
	// The caller's arrays change after the call. A section that merely referred to them would now
	// show a moved corner and empty lists.
	Vertices[0] = FVector(9, 9, 9);
	Triangles.Reset();
	UV0.Reset();

	ASSERT_EQ(Mesh->GetNumSections(), 2) << "the sections below are made, empty";
	EXPECT_TRUE(Mesh->GetProcMeshSection(0)->Vertices.IsEmpty());
	const FProcMeshSection* Section = Mesh->GetProcMeshSection(1);
	ASSERT_NE(Section, nullptr);
	EXPECT_EQ(Section->Vertices, Quad);
	EXPECT_EQ(Section->Triangles, (TArray<int32>{0, 2, 3, 1, 0, 3}));
	EXPECT_EQ(Section->Normals, Normals);
	EXPECT_EQ(Section->UV0.Num(), 4);
	EXPECT_EQ(Section->UV1.Num(), 1);
	EXPECT_TRUE(Section->UV2.IsEmpty() && Section->UV3.IsEmpty());
	EXPECT_EQ(Section->VertexColors, Colors);
	ASSERT_EQ(Section->Tangents.Num(), 4);
	EXPECT_EQ(Section->Tangents[0].TangentX, FVector(0, 1, 0));
	EXPECT_TRUE(Section->bEnableCollision);
	EXPECT_TRUE(Section->SectionLocalBox.IsValid);
	// The local box follows from the vertices: the largest X, Y and Z in Quad are 1, 1 and 0.
	EXPECT_EQ(Section->SectionLocalBox.Max, FVector(1, 1, 0));
	EXPECT_EQ(Mesh->GetProcMeshSection(2), nullptr);
	EXPECT_EQ(Mesh->GetProcMeshSection(-1), nullptr);
	EXPECT_EQ(Mesh->GetNumMaterials(), 2);

	// The shorter form: no further UV channels, collision as asked.
	Mesh->CreateMeshSection(1, Quad, {0, 1, 2}, {}, {}, {}, {}, false);
	EXPECT_FALSE(Mesh->GetProcMeshSection(1)->bEnableCollision);
	EXPECT_TRUE(Mesh->GetProcMeshSection(1)->UV1.IsEmpty()) << "replaced, not merged";
}

TEST_F(ProceduralMeshTest, TrianglesAreWholeAndIndexOnlyTheirVertices)
{
	// Seven indices make two whole triangles and a leftover. 7 is clamped to the last vertex, 3,
	// and -2 to 0, while the seventh index is dropped: {0, 1, 7}, {-2, 3, 2} becomes {0, 1, 3},
	// {0, 3, 2}.
	Mesh->CreateMeshSection(0, Quad, {0, 1, 7, -2, 3, 2, 1}, {}, {}, {}, {}, true);
	EXPECT_EQ(Mesh->GetProcMeshSection(0)->Triangles, (TArray<int32>{0, 1, 3, 0, 3, 2}));
	Mesh->CreateMeshSection(0, {}, {0, 1, 2}, {}, {}, {}, {}, true);
	EXPECT_TRUE(Mesh->GetProcMeshSection(0)->Triangles.IsEmpty()) << "no vertices, nothing to index";
}

TEST_F(ProceduralMeshTest, ClearingOneSectionKeepsTheOthersInPlace)
{
	Mesh->CreateMeshSection(0, Quad, {0, 1, 2}, {}, {}, {}, {}, true);
	Mesh->CreateMeshSection(1, Quad, {1, 2, 3}, {}, {}, {}, {}, true);
	// Clearing empties the slot without removing it, so section 1 keeps its index. Index 5 does
	// not exist, and clearing it must not add sections.
	Mesh->ClearMeshSection(0);
	Mesh->ClearMeshSection(5);
	ASSERT_EQ(Mesh->GetNumSections(), 2);
	EXPECT_TRUE(Mesh->GetProcMeshSection(0)->Vertices.IsEmpty());
	EXPECT_FALSE(Mesh->GetProcMeshSection(0)->bEnableCollision);
	EXPECT_EQ(Mesh->GetProcMeshSection(1)->Triangles, (TArray<int32>{1, 2, 3}));
	Mesh->SetMeshSectionVisible(1, false);
	EXPECT_FALSE(Mesh->IsMeshSectionVisible(1));
	// An index beyond the sections reads as not visible.
	EXPECT_FALSE(Mesh->IsMeshSectionVisible(7));
	Mesh->ClearAllMeshSections();
	EXPECT_EQ(Mesh->GetNumSections(), 0);
}

TEST_F(ProceduralMeshTest, MaterialSlotsGrowOnDemandAndIgnoreNegativeIndices)
{
	UMaterial* Red = NewObject<UMaterial>();
	// Setting slot 2 on an empty list grows it to three entries, with 0 and 1 left null.
	Mesh->SetMaterial(2, Red);
	ASSERT_EQ(Mesh->OverrideMaterials.Num(), 3);
	EXPECT_EQ(Mesh->GetMaterial(0), nullptr);
	EXPECT_EQ(Mesh->GetMaterial(2), Red);
	EXPECT_EQ(Mesh->GetMaterial(3), nullptr);
	// Null empties the slot but does not shrink the list, so the count is still 3 further down.
	Mesh->SetMaterial(2, nullptr);
	EXPECT_EQ(Mesh->GetMaterial(2), nullptr);
	Mesh->SetMaterial(-1, Red);
	EXPECT_EQ(Mesh->OverrideMaterials.Num(), 3);
	EXPECT_EQ(Mesh->GetMaterial(-1), nullptr);
}

TEST(ConstructorHelpers, FindsAssetsByEveryFormOfTheirPathAndRootsThem)
{
	FContentLoader::Initialize(FPaths::ProjectContentDir());
	// The same asset as a quoted path with its class in front, as package and object, and as the
	// package alone.
	const TCHAR* const Paths[] = {
		TEXT("Material'/Game/_TESTS/MatTestDynamic.MatTestDynamic'"),
		TEXT("/Game/_TESTS/MatTestDynamic.MatTestDynamic"),
		TEXT("/Game/_TESTS/MatTestDynamic"),
	};
	UMaterialInterface* First = nullptr;
	for (const TCHAR* Path : Paths)
	{
		SCOPED_TRACE(Path);
		ConstructorHelpers::FObjectFinder<UMaterialInterface> Finder(Path);
		ASSERT_TRUE(Finder.Succeeded());
		EXPECT_TRUE(Finder.Object->IsRooted());
		// Set in the first round and kept afterwards, so each later path form is compared with the
		// object the first one found.
		First = First ? First : Finder.Object;
		EXPECT_EQ(Finder.Object, First) << "loaded once, found in memory afterwards";
	}
	ConstructorHelpers::FClassFinder<AActor> Native(TEXT("/Script/Zarn_v005.Chunk"));
	EXPECT_EQ(*Native.Class, AChunk::StaticClass());
	FLogCapture Quiet(/*bSilenceStdErr=*/true);
	// The path names a real class, but an actor class does not derive from the material interface,
	// so the finder must refuse it.
	ConstructorHelpers::FClassFinder<UMaterialInterface> NotAMaterial(TEXT("/Script/Zarn_v005.Chunk"));
	EXPECT_FALSE(NotAMaterial.Succeeded());
}

TEST(ConstructorHelpers, AMissingAssetOutsideAConstructorIsReportedForUnknown)
{
	FContentLoader::Initialize(FPaths::ProjectContentDir());
	// Both captures have to exist before the finder, which does its lookup and reports failure
	// while it is being constructed.
	FLogCapture Log(/*bSilenceStdErr=*/true);
	FDebugOutputCapture Debug;
	ConstructorHelpers::FObjectFinder<UMaterialInterface> Finder(TEXT("Material'/Game/Nowhere/M_Missing.M_Missing'"));
	EXPECT_FALSE(Finder.Succeeded());
	EXPECT_EQ(Finder.Object, nullptr);
	// The parentheses carry Unknown because no object is under construction here; the quoted path
	// is repeated exactly as given.
	const TCHAR* const Message = TEXT("CDO Constructor (Unknown): Failed to find Material'/Game/Nowhere/M_Missing.M_Missing'");
	EXPECT_EQ(Log.Count(Message), 1);
	ASSERT_EQ(Debug.Lines.Num(), 1);
	EXPECT_EQ(Debug.Lines[0], FString(Message) + TEXT("\n"));
}
