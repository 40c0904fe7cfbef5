// The chunk actor: its reflection, grid constants, grid coordinates and components, height map and voxels.
#include <gtest/gtest.h>
#include "ChunkWorldTestSupport.h"
#include "Terrain/Chunk.h"
#include "Noise/SimplexNoiseLibrary.h"
#include "Engine/ContentLoader.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Materials/MaterialInterface.h"
#include "Misc/OutputDeviceCapture.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"
#include <cstring>
#include <limits>

namespace
{
	// Spawns chunks in a test world and checks what they hold once built: reflected class data,
	// grid numbers, components, heights, voxels and material. Expected heights are recomputed from
	// the same noise calls the chunk should make, and voxels are then checked against the heights.
	// Some tests change state that outlives a single chunk, namely the noise seed, the content
	// directory and the rooted material, so there the change has to come before the spawn it is
	// meant to affect.
	const TCHAR* const MaterialPath = TEXT("Material'/Game/_TESTS/MatTestDynamic.MatTestDynamic'");

	class ChunkTest : public FChunkWorldTest
	{
	};

	// Uses the chunk's own ChunkSize as the row length, which is 34 only after construction, so it
	// fits built chunks. Tile (32, 1) is then entry 32 + 34 * 1 = 66.
	int32 HeightAt(const AChunk* Chunk, int32 X, int32 Y)
	{
		return Chunk->HeightMap[X + Chunk->ChunkSize * Y];
	}
}

TEST(ChunkReflection, ClassRecordMatchesItsDeclaration)
{
	UClass* Class = AChunk::StaticClass();
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/Zarn_v005.Chunk")), Class);
	EXPECT_EQ(Class->GetName(), TEXT("Chunk"));
	EXPECT_EQ(Class->GetOuter()->GetName(), TEXT("/Script/Zarn_v005"));
	EXPECT_EQ(Class->GetSuperClass(), AActor::StaticClass());
	EXPECT_EQ(Class->GetConfigName(), FName(TEXT("Engine")));
	EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native));
	EXPECT_FALSE(Class->HasAnyClassFlags(EClassFlags(CLASS_Abstract | CLASS_Transient | CLASS_NotPlaceable)));
	EXPECT_EQ(Class->GetOwnedFunctions().Num(), 0);
	// ChunkComponent alone is visible to reflection; the height map, voxels and sections are
	// ordinary C++ members and must not appear here.
	ASSERT_EQ(Class->GetOwnedProperties().Num(), 1);
	FObjectProperty* Component = CastField<FObjectProperty>(Class->GetOwnedProperties()[0]);
	ASSERT_NE(Component, nullptr);
	EXPECT_EQ(Component->GetName(), TEXT("ChunkComponent"));
	EXPECT_EQ(Component->PropertyClass, UProceduralMeshComponent::StaticClass());
	// The whole flag set is compared, so an added flag fails the test just as a missing one does.
	EXPECT_EQ(Component->PropertyFlags, EPropertyFlags(CPF_Edit | CPF_ExportObject | CPF_EditConst | CPF_InstancedReference | CPF_Protected | CPF_NativeAccessSpecifierProtected));
}

TEST(ChunkReflection, TileSectionsIsAMemberlessStructureOfTheGamePackage)
{
	UScriptStruct* Struct = FTileSections::StaticStruct();
	EXPECT_EQ(FindObject<UScriptStruct>(nullptr, TEXT("/Script/Zarn_v005.TileSections")), Struct);
	EXPECT_EQ(Struct->GetName(), TEXT("TileSections"));
	EXPECT_EQ(Struct->GetOuter()->GetName(), TEXT("/Script/Zarn_v005"));
	EXPECT_EQ(Struct->GetSuperStruct(), nullptr);
	// The arrays exist in C++ but are not reflected, so the structure's record lists no
	// properties.
	EXPECT_EQ(Struct->GetOwnedProperties().Num(), 0);

	const FTileSections Fresh;
	EXPECT_EQ(Fresh.VertexCount, 0);
	EXPECT_TRUE(Fresh.Vertices.IsEmpty() && Fresh.Triangles.IsEmpty() && Fresh.Normals.IsEmpty());
	EXPECT_TRUE(Fresh.UV0.IsEmpty() && Fresh.VertexColors.IsEmpty() && Fresh.Tangents.IsEmpty());
}

TEST_F(ChunkTest, GridConstantsAfterTheConstructorAndAfterConstruction)
{
	const AChunk* Default = GetDefault<AChunk>();
	// NewObject runs the constructor but not the construction step that fills the grid, while the
	// spawned chunk has been through both.
	AChunk* Fresh = NewObject<AChunk>();
	AChunk* Built = Spawn(0.f, 0.f);
	ASSERT_NE(Built, nullptr);
	// A pointer to member lets one loop read the same field from the default, the fresh and the
	// built chunk.
	struct FRow { const char* Name; int32 AChunk::*Member; int32 AfterConstructor; int32 AfterConstruction; };
	// ChunkSize is the one value that construction changes: 32 grows to 34 for a border tile on
	// each side. The world sizes stay based on 32, as 32 * 54 = 1728 and 32 * 62 = 1984, so
	// neighbours overlap by their borders.
	const FRow Rows[] = {
		{"TileRadius", &AChunk::TileRadius, 36, 36}, {"TileHalfRadius", &AChunk::TileHalfRadius, 18, 18},
		{"TileWidth", &AChunk::TileWidth, 72, 72}, {"TileRowPitch", &AChunk::TileRowPitch, 62, 62},
		{"HalfRowPitch", &AChunk::HalfRowPitch, 31, 31}, {"ChunkSize", &AChunk::ChunkSize, 32, 34},
		{"ChunkHeight", &AChunk::ChunkHeight, 60, 60}, {"ChunkWorldSizeX", &AChunk::ChunkWorldSizeX, 1728, 1728},
		{"ChunkWorldSizeY", &AChunk::ChunkWorldSizeY, 1984, 1984}, {"RenderDistance", &AChunk::RenderDistance, 5, 5},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		EXPECT_EQ(Default->*Row.Member, Row.AfterConstructor);
		EXPECT_EQ(Fresh->*Row.Member, Row.AfterConstructor);
		EXPECT_EQ(Built->*Row.Member, Row.AfterConstruction);
	}
	for (const AChunk* Unbuilt : {Default, static_cast<const AChunk*>(Fresh)})
	{
		EXPECT_TRUE(Unbuilt->Sections.IsEmpty());
		EXPECT_TRUE(Unbuilt->HeightMap.IsEmpty());
		EXPECT_TRUE(Unbuilt->Voxels.IsEmpty());
		EXPECT_EQ(Unbuilt->GetChunkComponent(), nullptr);
		EXPECT_FALSE(Unbuilt->PrimaryActorTick.bCanEverTick);
	}
	EXPECT_EQ(Built->HeightMap.Num(), 1156);
	// 34 * 34 columns of 60 levels make 1156 * 60 = 69360 voxels.
	EXPECT_EQ(Built->Voxels.Num(), 69360);
	EXPECT_EQ(Built->Sections.Num(), 1);
	EXPECT_FALSE(Built->PrimaryActorTick.bCanEverTick);
}

TEST_F(ChunkTest, GridCoordinatesTruncateTowardZeroAndNameTheRoot)
{
	struct FRow { float X, Y; int32 ChunkX, ChunkY; const TCHAR* RootName; };
	// Dividing by 1728 and 1984 drops the fraction: -1000 / 1728 is about -0.58 and gives 0, where
	// rounding down would give -1. Positions on either side of zero therefore share coordinate 0.
	const FRow Rows[] = {
		{3456.f, 1984.f, 2, 1, TEXT("Chunk_2_1")},
		{-3456.f, -1984.f, -2, -1, TEXT("Chunk_-2_-1")},
		{-1000.f, 0.f, 0, 0, TEXT("Chunk_0_0")},
		{1727.f, 0.f, 0, 0, TEXT("Chunk_0_0")},
		{1728.f, 0.f, 1, 0, TEXT("Chunk_1_0")},
		{0.f, -1983.f, 0, 0, TEXT("Chunk_0_0")},
		{0.f, 3968.f, 0, 2, TEXT("Chunk_0_2")},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.RootName);
		AChunk* Chunk = Spawn(Row.X, Row.Y);
		ASSERT_NE(Chunk, nullptr);
		EXPECT_EQ(Chunk->ChunkX, Row.ChunkX);
		EXPECT_EQ(Chunk->ChunkY, Row.ChunkY);
		USceneComponent* Root = Chunk->GetRootComponent();
		ASSERT_NE(Root, nullptr);
		EXPECT_EQ(Root->GetName(), Row.RootName);
		EXPECT_EQ(Root->GetClass(), USceneComponent::StaticClass());
		EXPECT_EQ(Root->GetOuter(), Chunk);
		// The root stays at the exact spawn position and is not snapped to the grid: the chunk at
		// -1000 keeps that X although its coordinate is 0.
		EXPECT_TRUE(Root->GetComponentLocation().Equals(FVector(Row.X, Row.Y, 0.f)));

		UProceduralMeshComponent* Mesh = Chunk->GetChunkComponent();
		ASSERT_NE(Mesh, nullptr);
		EXPECT_EQ(Mesh->GetName(), TEXT("ProceduralMeshComponent"));
		EXPECT_EQ(Mesh->GetOuter(), Chunk);
		EXPECT_TRUE(Mesh->IsRegistered());
		EXPECT_EQ(Mesh->GetAttachParent(), Root);
		EXPECT_EQ(Mesh->GetAttachSocketName(), FName(TEXT("ProceduralMeshComponentSocet")));
		EXPECT_TRUE(Mesh->GetComponentLocation().Equals(Root->GetComponentLocation())) << "no such socket: the root's own place";
		Chunk->Destroy();
	}
}

TEST(ChunkHeightMap, EachStepTruncatesTowardZero)
{
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	struct FRow { float A, B, C, D; int32 Height; };
	// The last two rows are not mirror images: a last sample of 1 raises 28 to 32, whereas -1 adds
	// nothing and leaves -28. NaN likewise adds nothing.
	const FRow Rows[] = {
		{0.478f, 0.478f, 0.281f, -0.068f, 8},  // 1, 4, 8; truncating once at the end would give 10
		{-0.184f, -0.184f, -0.280f, -0.355f, -5}, // 0 (not -1), -1, -5 (not -6), -5
		{0.f, 0.f, 0.f, 0.f, 0},
		{0.f, 0.f, 0.f, 0.9f, 3},                 // only a positive last sample adds
		{0.f, 0.f, 0.f, 7.f, 20},                 // the last sample is held to at most 5
		{0.f, 0.f, 0.f, NaN, 0},
		{1.f, 1.f, 1.f, 1.f, 32},
		{-1.f, -1.f, -1.f, -1.f, -28},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(::testing::Message() << Row.A << ", " << Row.B << ", " << Row.C << ", " << Row.D);
		EXPECT_EQ(AChunk::CombineHeightNoise(Row.A, Row.B, Row.C, Row.D), Row.Height);
	}
}

TEST_F(ChunkTest, HeightsComeFromTheNoiseAtWorldTileCoordinates)
{
	AChunk* Chunk = Spawn(3456.f, -1984.f);
	ASSERT_NE(Chunk, nullptr);
	using Lib = USimplexNoiseLibrary;
	for (int32 X = 0; X < 34; ++X)
	{
		for (int32 Y = 0; Y < 34; ++Y)
		{
			// Position 3456 is chunk 2, whose tiles start at 2 * 32 = 64, and -1984 is chunk -1,
			// starting at -32. The step is 32, not 34, because the border tiles belong to the
			// neighbours.
			const float Wx = float(64 + X), Wy = float(-32 + Y);
			// The first two samples are the same call, so on real terrain they are equal; only the
			// table test above can pass different ones.
			const int32 Expected = AChunk::CombineHeightNoise(Lib::SimplexNoise2D(Wx * 0.01f, Wy * 0.01f), Lib::SimplexNoise2D(Wx * 0.01f, Wy * 0.01f),
				Lib::SimplexNoise2D(Wx * 0.004f, Wy * 0.004f), Lib::SimplexNoise2D(Wx * 0.05f, Wy * 0.05f));
			ASSERT_EQ(HeightAt(Chunk, X, Y), Expected) << X << ", " << Y;
			// Within these bounds, adding 24 gives 0 to 51, so a column has at least its lowest
			// level solid and ends below level 59.
			EXPECT_GE(Expected, -24);
			EXPECT_LE(Expected, 27);
		}
	}
	AChunk* Origin = Spawn(0.f, 0.f);
	EXPECT_EQ(HeightAt(Origin, 0, 0), 0) << "every noise value is 0 at world tile (0, 0)";
}

TEST_F(ChunkTest, VoxelColumnsAreSolidUpToTheirHeightPlus24)
{
	AChunk* Chunk = Spawn(-1728.f, 1984.f);
	ASSERT_NE(Chunk, nullptr);
	bool bSawDifferentHeights = false;
	for (int32 X = 0; X < 34; ++X)
	{
		for (int32 Y = 0; Y < 34; ++Y)
		{
			const int32 Height = HeightAt(Chunk, X, Y);
			bSawDifferentHeights |= Height != HeightAt(Chunk, 0, 0);
			for (int32 Z = 0; Z < 60; ++Z)
			{
				// A height of 0 fills levels 0 to 24, and a height of -24 fills level 0 alone.
				ASSERT_EQ(Chunk->Voxels[X + 34 * (Y + 34 * Z)], Z <= Height + 24 ? 1 : 0) << X << ", " << Y << ", " << Z;
			}
		}
	}
	EXPECT_TRUE(bSawDifferentHeights) << "the layout check needs columns of different heights";
}

TEST_F(ChunkTest, NeighbouringChunksAgreeOnTheTilesTheyShare)
{
	// Each row: a chunk B next to chunk A at (0, 0), and the tiles of A that are tiles of B (shifted by
	// 32 tiles per chunk step).
	struct FRow { const char* Name; int32 BX, BY; int32 MinX, MaxX, MinY, MaxY; };
	const FRow Rows[] = {
		{"east", 1, 0, 32, 33, 0, 33},
		{"north", 0, 1, 0, 33, 32, 33},
		{"south-west corner", -1, -1, 0, 1, 0, 1},
	};
	AChunk* A = Spawn(0.f, 0.f);
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		AChunk* B = Spawn(float(1728 * Row.BX), float(1984 * Row.BY));
		for (int32 X = Row.MinX; X <= Row.MaxX; ++X)
		{
			for (int32 Y = Row.MinY; Y <= Row.MaxY; ++Y)
			{
				// A's tile (32, Y) is tile (0, Y) of the eastern chunk. The mesher hides faces by
				// its own border copy, so heights that differ here would leave gaps or doubled
				// faces at the edge.
				ASSERT_EQ(HeightAt(A, X, Y), HeightAt(B, X - 32 * Row.BX, Y - 32 * Row.BY)) << X << ", " << Y;
			}
		}
	}
}

TEST_F(ChunkTest, AReseedBetweenTwoNeighboursMakesTheirSharedTilesDiffer)
{
	AChunk* A = Spawn(0.f, 0.f);
	// The seed is shared by the whole library and not held per chunk. A keeps the heights it
	// already computed, while chunks built from here on use the new table.
	USimplexNoiseLibrary::setNoiseSeed(1234);
	AChunk* B = Spawn(1728.f, 0.f);
	int32 Differing = 0;
	for (int32 Y = 0; Y < 34; ++Y)
	{
		Differing += HeightAt(A, 32, Y) != HeightAt(B, 0, Y) ? 1 : 0;
		Differing += HeightAt(A, 33, Y) != HeightAt(B, 1, Y) ? 1 : 0;
	}
	EXPECT_GT(Differing, 0);
	AChunk* Later = Spawn(1728.f, 0.f);
	// Built at the same place as B with no reseed in between, so the whole map must repeat.
	EXPECT_EQ(Later->HeightMap, B->HeightMap) << "chunks built after the reseed share its table";
}

TEST_F(ChunkTest, ASpawnedChunkFindsTheChunkMaterialAndPutsItOnItsSection)
{
	AChunk* First = Spawn(0.f, 0.f);
	AChunk* Second = Spawn(1728.f, 0.f);
	ASSERT_NE(First->Material, nullptr);
	EXPECT_TRUE(First->Material->IsA(UMaterial::StaticClass()));
	EXPECT_EQ(First->Material->GetPathName(), TEXT("/Game/_TESTS/MatTestDynamic.MatTestDynamic"));
	// Both chunks hold the one loaded asset, not a copy each.
	EXPECT_EQ(Second->Material, First->Material);
	EXPECT_EQ(First->GetChunkComponent()->GetMaterial(0), First->Material);
	EXPECT_EQ(First->GetChunkComponent()->GetNumMaterials(), 1);
}

TEST_F(ChunkTest, WithoutTheMaterialAssetTheChunkIsBuiltWithNoMaterialAndSaysSoOnce)
{
	// A material found earlier stays rooted; put it out of memory so the finder has to look on disk.
	if (UMaterialInterface* Loaded = FindObject<UMaterialInterface>(nullptr, TEXT("/Game/_TESTS/MatTestDynamic.MatTestDynamic")))
	{
		// Unrooting comes first, as a rooted object would survive the collection and the finder
		// would still find it in memory.
		Loaded->RemoveFromRoot();
		Loaded->MarkPendingKill();
		CollectGarbage();
	}
	// Replaces the content directory before the spawn, so that the chunk's lookup finds no asset
	// there.
	FContentLoader::Initialize(FString(TEXT(ZARN_TEST_DATA_DIR)) + TEXT("/NoContent"));
	// The captures have to be open before the chunk is spawned, because the failure is reported
	// during the spawn.
	FLogCapture Log(/*bSilenceStdErr=*/true);
	FDebugOutputCapture Debug;
	AChunk* Chunk = Spawn(0.f, 0.f);
	ASSERT_NE(Chunk, nullptr);
	EXPECT_EQ(Chunk->Material, nullptr);
	UProceduralMeshComponent* Mesh = Chunk->GetChunkComponent();
	ASSERT_EQ(Mesh->GetNumSections(), 1);
	EXPECT_FALSE(Mesh->GetProcMeshSection(0)->Vertices.IsEmpty()) << "built all the same";
	EXPECT_EQ(Mesh->GetMaterial(0), nullptr);
	// Override slots appear when a material is set, even a null one, so a count of 1 shows that
	// the call was made.
	EXPECT_EQ(Mesh->OverrideMaterials.Num(), 1) << "the empty material was passed on";

	// The parentheses name the class being built, where a finder used outside a constructor
	// reports Unknown.
	const FString Message = FString::Printf(TEXT("CDO Constructor (Chunk): Failed to find %s"), MaterialPath);
	EXPECT_EQ(Log.Count(*Message), 1);
	int32 Errors = 0;
	for (const FLogCapture::FEntry& Entry : Log.Entries)
	{
		// The count above ignores verbosity. This one takes error entries alone, so together they
		// show that the single report is an error.
		Errors += Entry.Message.Contains(*Message) && Entry.Verbosity == ELogVerbosity::Error ? 1 : 0;
	}
	EXPECT_EQ(Errors, 1);
	int32 DebugLines = 0;
	for (const FString& Line : Debug.Lines)
	{
		// The line must match in full, trailing newline included; unrelated debug output is passed
		// over.
		DebugLines += Line == Message + TEXT("\n") ? 1 : 0;
	}
	EXPECT_EQ(DebugLines, 1);
}
