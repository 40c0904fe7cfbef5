// The hex-prism mesher: faces, their order and attributes, the calls on the mesh component, and the seams
// between neighbouring chunks.
#include <gtest/gtest.h>
#include "Terrain/Chunk.h"
#include "Engine/ContentLoader.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Materials/MaterialInterface.h"
#include "Misc/Paths.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace
{
	// Feeds hand-made, random and generated voxels to the chunk's mesher and compares the
	// resulting faces with expectations worked out independently. MakeVoxels lays cells out in the
	// chunk's index order, Remesh runs them through GenerateMesh, and ReadFaces turns the vertices
	// back into column, level and direction, so tests can compare faces instead of coordinates.
	// Neighbour holds the adjacency of the hex grid for the tests that predict faces themselves.
	// The grid has N by N columns of H levels; its outer ring, at 0 and 33, decides faces of the
	// inner 32 by 32 columns but gets none of its own.
	constexpr int32 N = 34;
	constexpr int32 H = 60;

	// Value defaults to 1, so {1, 1, 0} is a solid cell and a fourth number is needed just for
	// other values.
	struct FCell { int32 X, Y, Z, Value = 1; };

	TArray<int32> MakeVoxels(const std::vector<FCell>& Solid)
	{
		TArray<int32> Voxels;
		Voxels.SetNumZeroed(N * N * H);
		for (const FCell& Cell : Solid)
		{
			// X runs fastest, then Y, then Z: cell (1, 1, 1) lands at 1 + 34 * (1 + 34 * 1) =
			// 1191, and one level up is 34 * 34 = 1156 entries further. Coordinates must lie
			// inside the grid, and a cell listed twice keeps its last value.
			Voxels[Cell.X + N * (Cell.Y + N * Cell.Z)] = Cell.Value;
		}
		return Voxels;
	}

	// One face read back from a section: the column and level it belongs to (in the frame the vertices were
	// offset into), and its direction (0 top, 2 to 7 the sides, in the mesher's order).
	struct FFace
	{
		int32 X, Y, Z, Direction;
		// Ordering and equality both go through this tuple, so sets of faces and comparisons of
		// lists agree on what makes two faces the same.
		auto Key() const { return std::make_tuple(X, Y, Z, Direction); }
		bool operator<(const FFace& Other) const { return Key() < Other.Key(); }
		bool operator==(const FFace& Other) const { return Key() == Other.Key(); }
	};

	// Reads a section back face by face: a top face is seven vertices with an upward normal, a side face four.
	// The column comes from the top face's centre, or from the side's top edge, which lies half a tile from
	// the centre; Offset is added to every vertex first (a chunk's place in the world).
	std::vector<FFace> ReadFaces(const FTileSections& Section, const FVector& Offset = FVector::ZeroVector)
	{
		std::vector<FFace> Faces;
		// Undoes the grid's placement: a column's centre is at 54 * X and 62 * Y, plus 31 on even
		// columns, and the top of level Z is at 36 * (Z + 1). A centre of (108, 93) with top 36
		// gives X = 2, then Y = (93 - 31) / 62 = 1 and Z = 0.
		const auto Column = [&Faces](float Cx, float Cy, float Top, int32 Direction) {
			const int32 X = int32(std::lround(Cx / 54.f));
			// Comparing with 0 also works for the negative world columns of a western chunk, where
			// an odd X leaves -1 instead of 1.
			const int32 Parity = X % 2 == 0 ? 1 : 0;
			const int32 Y = int32(std::lround((Cy - 31.f * Parity) / 62.f));
			Faces.push_back({X, Y, int32(std::lround(Top / 36.f)) - 1, Direction});
		};
		// The header has no increment because the step depends on the face just read: seven
		// vertices for a top, four for a side.
		for (int32 i = 0; i < Section.Vertices.Num();)
		{
			const FVector A = Section.Vertices[i] + Offset;
			// The first vertex's normal alone decides the kind of face, so a face with mixed
			// normals would throw off the reading of those after it.
			if (Section.Normals[i] == FVector(0.f, 0.f, 1.f))
			{
				Column(A.X, A.Y, A.Z, 0);
				i += 7;
				continue;
			}
			const FVector B = Section.Vertices[i + 1] + Offset;
			const FVector& Normal = Section.Normals[i];
			// A side's first two vertices are its top edge. For direction 2 of column (1, 1) they
			// are (36, 93) and (72, 93), with the midpoint (54, 93); stepping back 31 in Y gives
			// the centre (54, 62).
			const float Mx = (A.X + B.X) / 2.f, My = (A.Y + B.Y) / 2.f;
			// The two slanted sides facing +X share the normal (1, 0, 0), and the two facing -X
			// share (-1, 0, 0). What separates them is whether the top edge runs toward larger or
			// smaller X, so this decoding depends on the mesher's vertex order.
			if (Normal.Y > 0.5f) Column(Mx, My - 31.f, A.Z, 2);
			else if (Normal.Y < -0.5f) Column(Mx, My + 31.f, A.Z, 3);
			else if (Normal.X > 0.5f && A.X < B.X) Column(Mx - 27.f, My - 15.5f, A.Z, 4);
			else if (Normal.X > 0.5f) Column(Mx - 27.f, My + 15.5f, A.Z, 5);
			else if (A.X < B.X) Column(Mx + 27.f, My - 15.5f, A.Z, 6);
			else Column(Mx + 27.f, My + 15.5f, A.Z, 7);
			i += 4;
		}
		return Faces;
	}

	// Returns a set, so a face emitted twice looks the same here as one emitted once; tests that
	// care about doubles compare lists or counts. A column without faces gives an empty set.
	std::set<int32> DirectionsOf(const std::vector<FFace>& Faces, int32 X, int32 Y, int32 Z)
	{
		std::set<int32> Directions;
		for (const FFace& Face : Faces)
		{
			if (Face.X == X && Face.Y == Y && Face.Z == Z)
			{
				Directions.insert(Face.Direction);
			}
		}
		return Directions;
	}

	// The neighbour of column (X, Y) toward a side direction, as the grid defines it.
	void Neighbour(int32 X, int32 Y, int32 Direction, int32& OutX, int32& OutY)
	{
		// The steps are those of an odd column, and the first two entries fill the unused places
		// so that a direction can index the table directly. Even columns sit half a row higher,
		// which moves their four slanted neighbours up one row: direction 5 leads from (3, 5) to
		// (4, 4), but from (4, 5) to (5, 5).
		static const int32 Steps[8][2] = {{0, 0}, {0, 0}, {0, 1}, {0, -1}, {1, 0}, {1, -1}, {-1, 0}, {-1, -1}};
		const int32 Parity = X % 2 == 0 ? 1 : 0;
		OutX = X + Steps[Direction][0];
		OutY = Y + Steps[Direction][1] + (Direction >= 4 ? Parity : 0);
	}

	class ChunkMesherTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Comes before the spawn because the chunk looks up its material while it is being
			// built.
			FContentLoader::Initialize(FPaths::ProjectContentDir());
			GameInstance = NewObject<UGameInstance>();
			GameInstance->AddToRoot();
			World = UWorld::CreateWorld(GameInstance);
			Chunk = World->SpawnActor<AChunk>(FVector::ZeroVector, FRotator::ZeroRotator);
			ASSERT_NE(Chunk, nullptr);
		}
		void TearDown() override
		{
			// The game instance stays rooted until the world created with it is gone; the
			// collection then comes last to pick up both.
			World->DestroyWorld();
			GameInstance->RemoveFromRoot();
			CollectGarbage();
		}
		// Meshes the voxels afresh on the spawned chunk, as its construction would.
		const FTileSections& Remesh(const std::vector<FCell>& Solid)
		{
			Chunk->Sections.Reset();
			Chunk->Voxels = MakeVoxels(Solid);
			Chunk->GenerateMesh();
			// The reference points into the chunk's own array, which the next call empties. Tests
			// that compare two runs therefore copy the vertices of the first.
			return Chunk->Sections[0];
		}
		UGameInstance* GameInstance = nullptr;
		UWorld* World = nullptr;
		AChunk* Chunk = nullptr;
	};
}

TEST_F(ChunkMesherTest, ASingleVoxelGivesATopAndSixSidesInTheGridsOrder)
{
	const FTileSections& Section = Remesh({{1, 1, 0}});
	// Column (1, 1) is odd, so its centre is (54, 62). The first row is the top, centre first and
	// then the rim; each row after it is one side, with its two upper corners before the two lower
	// ones.
	const std::vector<FVector> Positions = {
		{54, 62, 36}, {18, 62, 36}, {36, 93, 36}, {72, 93, 36}, {90, 62, 36}, {72, 31, 36}, {36, 31, 36},
		{36, 93, 36}, {72, 93, 36}, {36, 93, 0}, {72, 93, 0},
		{72, 31, 36}, {36, 31, 36}, {72, 31, 0}, {36, 31, 0},
		{72, 93, 36}, {90, 62, 36}, {72, 93, 0}, {90, 62, 0},
		{90, 62, 36}, {72, 31, 36}, {90, 62, 0}, {72, 31, 0},
		{18, 62, 36}, {36, 93, 36}, {18, 62, 0}, {36, 93, 0},
		{36, 31, 36}, {18, 62, 36}, {36, 31, 0}, {18, 62, 0},
	};
	// The top is a fan of six triangles around vertex 0, the last of which closes back to rim
	// vertex 1.
	std::vector<int32> Indices = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 1};
	std::vector<FVector> Normals(7, FVector(0, 0, 1));
	std::vector<FColor> Colors(7, FColor(0, 0, 0, 0));
	std::vector<FVector2D> UVs = {{1, 0.5f}, {0, 0}, {0, 1}, {0, 0}, {0, 1}, {0, 0}, {0, 1}};
	const FVector SideNormals[6] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}};
	for (int32 Side = 0; Side < 6; ++Side)
	{
		// The top takes vertices 0 to 6, so side 0 starts at 7 and side 5 at 27, ending at 30,
		// which gives the 31 vertices checked below.
		const int32 Base = 7 + 4 * Side;
		// With corners ordered upper pair, then lower pair, these are the triangles 0-2-3 and
		// 1-0-3, sharing the diagonal from 0 to 3.
		for (int32 i : {0, 2, 3, 1, 0, 3})
		{
			Indices.push_back(Base + i);
		}
		for (int32 i = 0; i < 4; ++i)
		{
			Normals.push_back(SideNormals[Side]);
			// The last colour component tells the kinds of face apart: 0 on the top, 1 on the
			// sides.
			Colors.push_back(FColor(0, 0, 0, 1));
		}
		UVs.insert(UVs.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
	}

	ASSERT_EQ(Chunk->Sections.Num(), 1);
	EXPECT_EQ(Section.VertexCount, 31);
	ASSERT_EQ(Section.Vertices.Num(), 31);
	// Six top triangles and two for each of six sides: 18 + 36 indices. The counts are asserted
	// before the loops index into the arrays.
	ASSERT_EQ(Section.Triangles.Num(), 54);
	ASSERT_EQ(Section.Normals.Num(), 31);
	ASSERT_EQ(Section.UV0.Num(), 31);
	ASSERT_EQ(Section.VertexColors.Num(), 31);
	EXPECT_TRUE(Section.Tangents.IsEmpty());
	for (int32 i = 0; i < 31; ++i)
	{
		SCOPED_TRACE(::testing::Message() << "vertex " << i);
		EXPECT_EQ(Section.Vertices[i], Positions[i]);
		EXPECT_EQ(Section.Normals[i], Normals[i]);
		EXPECT_EQ(Section.VertexColors[i], Colors[i]);
		EXPECT_EQ(Section.UV0[i], UVs[i]);
	}
	for (int32 i = 0; i < 54; ++i)
	{
		EXPECT_EQ(Section.Triangles[i], Indices[i]) << "index " << i;
	}

	// The component draws exactly these arrays, with collision and the chunk material.
	UProceduralMeshComponent* Mesh = Chunk->GetChunkComponent();
	ASSERT_EQ(Mesh->GetNumSections(), 1);
	const FProcMeshSection* Drawn = Mesh->GetProcMeshSection(0);
	EXPECT_EQ(Drawn->Vertices, Section.Vertices);
	EXPECT_EQ(Drawn->Triangles, Section.Triangles);
	EXPECT_EQ(Drawn->Normals, Section.Normals);
	EXPECT_EQ(Drawn->UV0, Section.UV0);
	EXPECT_EQ(Drawn->VertexColors, Section.VertexColors);
	EXPECT_TRUE(Drawn->UV1.IsEmpty() && Drawn->UV2.IsEmpty() && Drawn->UV3.IsEmpty() && Drawn->Tangents.IsEmpty());
	EXPECT_TRUE(Drawn->bEnableCollision);
	// Without this, a missing material would let the next comparison pass with null on both sides.
	ASSERT_NE(Chunk->Material, nullptr);
	EXPECT_EQ(Mesh->GetMaterial(0), Chunk->Material);
}

TEST_F(ChunkMesherTest, EvenColumnsAreShiftedHalfARowTowardPlusY)
{
	const TArray<FVector> Odd = Remesh({{1, 1, 0}}).Vertices;
	const FTileSections& Even = Remesh({{2, 1, 0}});
	ASSERT_EQ(Even.Vertices.Num(), Odd.Num());
	EXPECT_EQ(Even.Vertices[0], FVector(108, 93, 36));
	for (int32 i = 0; i < Odd.Num(); ++i)
	{
		// One column over is 54 in X, and going from odd to even adds 31 in Y, so the centre moves
		// from (54, 62) to (108, 93).
		EXPECT_EQ(Even.Vertices[i], Odd[i] + FVector(54, 31, 0)) << "vertex " << i;
	}
}

TEST_F(ChunkMesherTest, AStackedPairHasOneTopAndTwelveSides)
{
	const FTileSections& Section = Remesh({{1, 1, 0}, {1, 1, 1}});
	// One top and twelve sides: 7 + 12 * 4 = 55 vertices and 18 + 12 * 6 = 90 indices.
	EXPECT_EQ(Section.Vertices.Num(), 55);
	EXPECT_EQ(Section.Triangles.Num(), 90);
	const std::vector<FFace> Faces = ReadFaces(Section);
	const std::vector<FFace> Expected = {
		{1, 1, 0, 2}, {1, 1, 0, 3}, {1, 1, 0, 4}, {1, 1, 0, 5}, {1, 1, 0, 6}, {1, 1, 0, 7},
		{1, 1, 1, 0}, {1, 1, 1, 2}, {1, 1, 1, 3}, {1, 1, 1, 4}, {1, 1, 1, 5}, {1, 1, 1, 6}, {1, 1, 1, 7},
	};
	EXPECT_EQ(Faces, Expected) << "by level, then top first and the sides in order";
	// The lower voxel has no top and fills vertices 0 to 23 with its six sides, so 24 is the
	// centre of the upper voxel's top, at 36 * 2.
	EXPECT_EQ(Section.Vertices[24].Z, 72.f) << "the top sits on the upper voxel";
}

TEST_F(ChunkMesherTest, ASolidNeighbourRemovesExactlyTheFaceTowardIt)
{
	struct FRow { const char* Name; std::vector<FCell> Solid; FCell Probe; std::set<int32> Directions; };
	// The rows marked as not a neighbour guard the parity rule: (4, 6) would touch (3, 5) if odd
	// columns used the even shift, and (5, 4) would touch (4, 5) if even columns used none.
	const FRow Rows[] = {
		{"alone", {{3, 5, 0}}, {3, 5, 0}, {0, 2, 3, 4, 5, 6, 7}},
		{"above", {{3, 5, 0}, {3, 5, 1}}, {3, 5, 0}, {2, 3, 4, 5, 6, 7}},
		{"next row", {{3, 5, 0}, {3, 6, 0}}, {3, 5, 0}, {0, 3, 4, 5, 6, 7}},
		{"previous row", {{3, 5, 0}, {3, 4, 0}}, {3, 5, 0}, {0, 2, 4, 5, 6, 7}},
		{"odd column, next column +Y", {{3, 5, 0}, {4, 5, 0}}, {3, 5, 0}, {0, 2, 3, 5, 6, 7}},
		{"odd column, next column -Y", {{3, 5, 0}, {4, 4, 0}}, {3, 5, 0}, {0, 2, 3, 4, 6, 7}},
		{"odd column, previous column +Y", {{3, 5, 0}, {2, 5, 0}}, {3, 5, 0}, {0, 2, 3, 4, 5, 7}},
		{"odd column, previous column -Y", {{3, 5, 0}, {2, 4, 0}}, {3, 5, 0}, {0, 2, 3, 4, 5, 6}},
		{"odd column, not a neighbour", {{3, 5, 0}, {4, 6, 0}}, {3, 5, 0}, {0, 2, 3, 4, 5, 6, 7}},
		{"even column, next column +Y", {{4, 5, 0}, {5, 6, 0}}, {4, 5, 0}, {0, 2, 3, 5, 6, 7}},
		{"even column, next column -Y", {{4, 5, 0}, {5, 5, 0}}, {4, 5, 0}, {0, 2, 3, 4, 6, 7}},
		{"even column, previous column +Y", {{4, 5, 0}, {3, 6, 0}}, {4, 5, 0}, {0, 2, 3, 4, 5, 7}},
		{"even column, previous column -Y", {{4, 5, 0}, {3, 5, 0}}, {4, 5, 0}, {0, 2, 3, 4, 5, 6}},
		{"even column, not a neighbour", {{4, 5, 0}, {5, 4, 0}}, {4, 5, 0}, {0, 2, 3, 4, 5, 6, 7}},
		{"another level", {{3, 5, 0}, {3, 6, 1}}, {3, 5, 0}, {0, 2, 3, 4, 5, 6, 7}},
		{"the border ring", {{1, 1, 0}, {0, 1, 0}}, {1, 1, 0}, {0, 2, 3, 4, 5, 7}},
		{"a value above 1 is solid", {{3, 5, 0}, {3, 6, 0, 2}}, {3, 5, 0}, {0, 3, 4, 5, 6, 7}},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		const std::vector<FFace> Faces = ReadFaces(Remesh(Row.Solid));
		EXPECT_EQ(DirectionsOf(Faces, Row.Probe.X, Row.Probe.Y, Row.Probe.Z), Row.Directions);
	}
	// Column (1, 1) has a top and six sides, less the one toward (0, 1). A total of six leaves no
	// room for faces of the ring voxel itself.
	const std::vector<FFace> Faces = ReadFaces(Remesh({{1, 1, 0}, {0, 1, 0}}));
	EXPECT_EQ(Faces.size(), 6u) << "ring voxels decide faces but get none";
}

TEST_F(ChunkMesherTest, ALowerNeighbourShowsSidesOnlyAboveItsTop)
{
	// A column three levels high beside one of a single level: the neighbour covers the side at
	// level 0 and leaves levels 1 and 2 open.
	const std::vector<FFace> Faces = ReadFaces(Remesh({{3, 5, 0}, {3, 5, 1}, {3, 5, 2}, {3, 6, 0}}));
	std::vector<int32> LevelsTowardNextRow;
	for (const FFace& Face : Faces)
	{
		if (Face.X == 3 && Face.Y == 5 && Face.Direction == 2)
		{
			LevelsTowardNextRow.push_back(Face.Z);
		}
	}
	EXPECT_EQ(LevelsTowardNextRow, (std::vector<int32>{1, 2}));
}

TEST_F(ChunkMesherTest, NoBottomFacesAndNoTopFaceOnTheTopLevel)
{
	// A full-height column and a floating voxel with air below it.
	TArray<int32> Voxels = MakeVoxels({{5, 5, 10}});
	for (int32 Z = 0; Z < H; ++Z)
	{
		Voxels[1 + N * (1 + N * Z)] = 1;
	}
	Chunk->Sections.Reset();
	Chunk->Voxels = Voxels;
	Chunk->GenerateMesh();
	const FTileSections& Section = Chunk->Sections[0];
	for (const FVector& Normal : Section.Normals)
	{
		ASSERT_NE(Normal, FVector(0, 0, -1));
	}
	const std::vector<FFace> Faces = ReadFaces(Section);
	int32 TopsOfColumn = 0, SidesOfColumn = 0;
	for (const FFace& Face : Faces)
	{
		if (Face.X == 1 && Face.Y == 1)
		{
			(Face.Direction == 0 ? TopsOfColumn : SidesOfColumn) += 1;
		}
	}
	EXPECT_EQ(TopsOfColumn, 0) << "level 59's neighbour above lies outside the voxels";
	EXPECT_EQ(SidesOfColumn, 6 * H);
	EXPECT_EQ(DirectionsOf(Faces, 5, 5, 10), (std::set<int32>{0, 2, 3, 4, 5, 6, 7}));
	// Sixty levels with six sides of four vertices each and no top, plus 31 for the floating
	// voxel: 1440 + 31 = 1471.
	EXPECT_EQ(Section.Vertices.Num(), 24 * H + 31);
}

TEST_F(ChunkMesherTest, EveryTriangleWindsIntoItsColumn)
{
	// The chunk as constructed: real terrain.
	const FTileSections& Section = Chunk->Sections[0];
	// An empty section would pass the loop below without testing anything.
	ASSERT_GT(Section.Triangles.Num(), 0);
	ASSERT_EQ(Section.Triangles.Num() % 3, 0);
	EXPECT_EQ(Section.VertexCount, Section.Vertices.Num());
	for (int32 i = 0; i < Section.Triangles.Num(); i += 3)
	{
		const FVector& A = Section.Vertices[Section.Triangles[i]];
		const FVector& B = Section.Vertices[Section.Triangles[i + 1]];
		const FVector& C = Section.Vertices[Section.Triangles[i + 2]];
		const FVector Cross = FVector::CrossProduct(B - A, C - A);
		const FVector& Normal = Section.Normals[Section.Triangles[i]];
		// The cross product points against the normal. For the top of column (1, 1), the first
		// triangle runs (54, 62), (18, 62), (36, 93), so its Z component is -36 * 31 = -1116 while
		// the normal points up.
		ASSERT_LT(FVector::DotProduct(Cross, Normal), 0.f) << "triangle " << i / 3;
		ASSERT_EQ(Section.Normals[Section.Triangles[i + 1]], Normal);
		ASSERT_EQ(Section.Normals[Section.Triangles[i + 2]], Normal);
	}
}

TEST_F(ChunkMesherTest, VoxelValuesAbove1DrawIntoTheOneSection)
{
	const TArray<FVector> AsOne = Remesh({{1, 1, 0}}).Vertices;
	// The value decides whether a voxel is solid; it must not pick another section or alter the
	// geometry.
	for (int32 Value : {2, 7})
	{
		SCOPED_TRACE(Value);
		const FTileSections& Section = Remesh({{1, 1, 0, Value}});
		EXPECT_EQ(Chunk->Sections.Num(), 1);
		EXPECT_EQ(Section.Vertices, AsOne);
		EXPECT_EQ(Chunk->GetChunkComponent()->GetNumSections(), 1);
	}
}

TEST_F(ChunkMesherTest, AnEmptyChunkClearsTheComponentAndCreatesNothing)
{
	UProceduralMeshComponent* Mesh = Chunk->GetChunkComponent();
	UMaterial* Sentinel = NewObject<UMaterial>();
	const TArray<FVector> Triangle = {FVector(0, 0, 0), FVector(1, 0, 0), FVector(0, 1, 0)};
	// Section 2 is one the mesher does not make itself, so it would remain visible in the section
	// count if the component were not cleared.
	Mesh->CreateMeshSection(2, Triangle, {0, 1, 2}, {}, {}, {}, {}, true);
	Mesh->SetMaterial(0, Sentinel);

	// Each cell has an X or Y of 0 or 33, so all of them lie in the ring and no face results.
	Remesh({{0, 5, 3}, {33, 7, 0}, {12, 0, 0}, {4, 33, 0}});
	EXPECT_EQ(Mesh->GetNumSections(), 0) << "cleared, nothing created";
	EXPECT_EQ(Mesh->GetMaterial(0), Sentinel) << "no material set";
	ASSERT_EQ(Chunk->Sections.Num(), 1);
	EXPECT_TRUE(Chunk->Sections[0].Vertices.IsEmpty());

	Remesh({{1, 1, 0}});
	EXPECT_EQ(Mesh->GetNumSections(), 1) << "the stale section 2 is gone: cleared before creating";
	EXPECT_EQ(Mesh->GetMaterial(0), Chunk->Material);
}

TEST_F(ChunkMesherTest, ExtraSectionsAreDroppedAndTheFirstIsKept)
{
	Chunk->Sections.Reset();
	// Three sections are in place before meshing; one must remain, filled with the 31 vertices of
	// a lone voxel.
	Chunk->Sections.AddDefaulted(3);
	Chunk->Voxels = MakeVoxels({{1, 1, 0}});
	Chunk->GenerateMesh();
	ASSERT_EQ(Chunk->Sections.Num(), 1);
	EXPECT_EQ(Chunk->Sections[0].Vertices.Num(), 31);
}

TEST_F(ChunkMesherTest, NeighbouringChunksCloseTheirCommonEdgeWithoutDoubledFaces)
{
	struct FRow { const char* Name; int32 BX, BY; };
	const FRow Rows[] = {{"east", 1, 0}, {"north", 0, 1}, {"west", -1, 0}};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		AChunk* A = Chunk;
		// A chunk step is 32 columns of 54 in X and 32 rows of 62 in Y, which gives 1728 and 1984.
		AChunk* B = World->SpawnActor<AChunk>(FVector(1728.f * Row.BX, 1984.f * Row.BY, 0.f), FRotator::ZeroRotator);
		ASSERT_NE(B, nullptr);

		// Both chunks' faces in world columns (tile x of a chunk is world column 32 * ChunkX + x).
		const std::vector<FFace> FacesA = ReadFaces(A->Sections[0], A->GetActorLocation());
		// Adding the actor's location puts both chunks' faces in one frame. A chunk step is an
		// even number of columns, so a column has the same parity in its chunk as in the world.
		const std::vector<FFace> FacesB = ReadFaces(B->Sections[0], B->GetActorLocation());
		const std::set<FFace> SetA(FacesA.begin(), FacesA.end()), SetB(FacesB.begin(), FacesB.end());
		// Equal sizes mean the set dropped nothing, so neither chunk emits a face twice.
		EXPECT_EQ(SetA.size(), FacesA.size());
		EXPECT_EQ(SetB.size(), FacesB.size());

		// No quad of one chunk lies where a quad of the other does.
		using FQuad = std::array<std::tuple<long, long, long>, 4>;
		const auto Quads = [](const AChunk* C) {
			std::set<FQuad> Out;
			const FTileSections& S = C->Sections[0];
			const FVector Offset = C->GetActorLocation();
			for (int32 i = 0; i < S.Vertices.Num();)
			{
				// Only side quads are collected; tops are stepped over by their seven vertices.
				const int32 Count = S.Normals[i].Z > 0.5f ? 7 : 4;
				if (Count == 4)
				{
					FQuad Quad;
					for (int32 k = 0; k < 4; ++k)
					{
						const FVector V = S.Vertices[i + k] + Offset;
						Quad[k] = {std::lround(V.X), std::lround(V.Y), std::lround(V.Z)};
					}
					// Two chunks would list the corners of a shared quad in different orders, each
					// from its own side. Sorting makes the corner sets compare equal.
					std::sort(Quad.begin(), Quad.end());
					Out.insert(Quad);
				}
				i += Count;
			}
			return Out;
		};
		const std::set<FQuad> QuadsA = Quads(A), QuadsB = Quads(B);
		int32 Doubled = 0;
		for (const FQuad& Quad : QuadsA)
		{
			Doubled += QuadsB.count(Quad) ? 1 : 0;
		}
		EXPECT_EQ(Doubled, 0);

		// Along the common edge: between a column of A and its neighbour in B, each level where exactly one
		// of them is solid has exactly one face, from the solid one; the others have none.
		const auto Solid = [](const AChunk* C, int32 WorldX, int32 WorldY, int32 Z) {
			// Turns a world tile into the chunk's own index. The result may be 0 or 33, where the
			// ring holds a copy of the neighbour's tiles, but must not go beyond.
			const int32 X = WorldX - 32 * C->ChunkX, Y = WorldY - 32 * C->ChunkY;
			return C->Voxels[X + N * (Y + N * Z)] > 0;
		};
		const auto Inner = [](const AChunk* C, int32 WorldX, int32 WorldY) {
			const int32 X = WorldX - 32 * C->ChunkX, Y = WorldY - 32 * C->ChunkY;
			// Columns 1 to 32 are the ones a chunk draws, so each world column belongs to one
			// chunk even though the voxel grids overlap.
			return X >= 1 && X <= 32 && Y >= 1 && Y <= 32;
		};
		// Maps a direction to the one that looks back across the same edge: 2 with 3, 4 with 7 and
		// 5 with 6.
		static const int32 Opposite[8] = {0, 0, 3, 2, 7, 6, 5, 4};
		int32 SeamFaces = 0, Pairs = 0;
		for (int32 X = 1; X <= 32; ++X)
		{
			for (int32 Y = 1; Y <= 32; ++Y)
			{
				const int32 Wx = 32 * A->ChunkX + X, Wy = 32 * A->ChunkY + Y;
				for (int32 Direction = 2; Direction < 8; ++Direction)
				{
					int32 Nx = 0, Ny = 0;
					Neighbour(Wx, Wy, Direction, Nx, Ny);
					// Skips neighbours that lie in A itself or in some third chunk, leaving just
					// the pairs that straddle this edge.
					if (!Inner(B, Nx, Ny))
					{
						continue;
					}
					++Pairs;
					for (int32 Z = 0; Z < H; ++Z)
					{
						// Each side is read from its own chunk's voxels, so a disagreement between
						// the overlapping grids would show up as a missing or extra face.
						const bool bSolidA = Solid(A, Wx, Wy, Z), bSolidB = Solid(B, Nx, Ny, Z);
						const int32 FromA = int32(SetA.count({Wx, Wy, Z, Direction}));
						const int32 FromB = int32(SetB.count({Nx, Ny, Z, Opposite[Direction]}));
						ASSERT_EQ(FromA, bSolidA && !bSolidB ? 1 : 0) << Wx << ", " << Wy << " level " << Z << " direction " << Direction;
						ASSERT_EQ(FromB, bSolidB && !bSolidA ? 1 : 0) << Nx << ", " << Ny << " level " << Z << " direction " << Opposite[Direction];
						SeamFaces += FromA + FromB;
					}
				}
			}
		}
		// To the east, each of 32 rows has two slanted neighbours in B, except that the last row's
		// upper one falls in the diagonal chunk: 64 - 1. To the north, 32 straight pairs and 31
		// slanted ones give the same number.
		EXPECT_EQ(Pairs, 63) << "column pairs across the edge";
		EXPECT_GT(SeamFaces, 0) << "the edge must have faces for the check to mean something";
		B->Destroy();
	}
}

// Arbitrary voxels, holes and overhangs included: the faces come out exactly as a plain walk over every inner
// voxel finds them, column by column, level by level upward, in the direction order.
TEST_F(ChunkMesherTest, RandomVoxelsGiveTheFacesOfAPlainWalkInItsOrder)
{
	const auto PlainWalk = [](const TArray<int32>& Voxels) {
		std::vector<FFace> Faces;
		// A neighbour past the array's end hides the face like a solid one: the top level has no tops.
		const auto Hides = [&Voxels](int32 Index) { return Index >= Voxels.Num() || Voxels[Index] >= 1; };
		for (int32 X = 1; X < N - 1; ++X)
		{
			for (int32 Y = 1; Y < N - 1; ++Y)
			{
				for (int32 Z = 0; Z < H; ++Z)
				{
					const int32 Index = X + N * (Y + N * Z);
					// Zero and negative values are air here, matching the threshold of 1 in Hides.
					if (Voxels[Index] <= 0)
					{
						continue;
					}
					// The voxel above lies one whole level, N * N entries, further on.
					if (!Hides(Index + N * N))
					{
						Faces.push_back({X, Y, Z, 0});
					}
					for (int32 Direction = 2; Direction < 8; ++Direction)
					{
						int32 Nx = 0, Ny = 0;
						Neighbour(X, Y, Direction, Nx, Ny);
						if (!Hides(Nx + N * (Ny + N * Z)))
						{
							Faces.push_back({X, Y, Z, Direction});
						}
					}
				}
			}
		}
		return Faces;
	};
	const struct
	{
		// A fixed seed repeats the same voxels on each run. The densities range from mostly lone
		// voxels to a near-solid block with holes.
		uint32 Seed;
		int32 PercentSolid;
	} Cases[] = {{1u, 5}, {2u, 50}, {3u, 95}};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.PercentSolid);
		uint32 State = Case.Seed;
		const auto Next = [&State] {
			// A linear congruential step; unsigned arithmetic wraps, which is well defined. The
			// low bits of such a generator repeat quickly, so the lowest eight are discarded.
			State = State * 1664525u + 1013904223u;
			return State >> 8;
		};
		TArray<int32> Voxels;
		Voxels.SetNumZeroed(N * N * H);
		for (int32& Voxel : Voxels)
		{
			// Solid values from 1 to 7, air as 0 or a negative value.
			Voxel = int32(Next() % 100) < Case.PercentSolid ? 1 + int32(Next() % 7) : -int32(Next() % 3);
		}
		Chunk->Sections.Reset();
		Chunk->Voxels = Voxels;
		Chunk->GenerateMesh();
		const FTileSections& Section = Chunk->Sections[0];
		const std::vector<FFace> Expected = PlainWalk(Voxels);
		// Keeps the comparison from passing on two nearly empty lists.
		ASSERT_GT(Expected.size(), 100u);
		// Lists are compared, not sets, so order and repeats count as well as presence.
		EXPECT_TRUE(ReadFaces(Section) == Expected);
		const int32 Tops = int32(std::count_if(Expected.begin(), Expected.end(), [](const FFace& Face) { return Face.Direction == 0; }));
		const int32 Sides = int32(Expected.size()) - Tops;
		EXPECT_EQ(Section.VertexCount, 7 * Tops + 4 * Sides);
		EXPECT_EQ(Section.Vertices.Num(), Section.VertexCount);
		// A top has six triangles and a side two, hence 18 and 6 indices.
		EXPECT_EQ(Section.Triangles.Num(), 18 * Tops + 6 * Sides);
	}
}
