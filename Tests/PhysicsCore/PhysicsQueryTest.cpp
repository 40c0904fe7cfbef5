// Collision queries of the physics scene: line traces, capsule/sphere/box sweeps, overlaps and depenetration.
#include "PhysicsScene.h"
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

namespace
{
	// The player's capsule.
	constexpr float Radius = 42.f;
	// Measured from the capsule's centre to its tip, rounded end included. Resting on a floor at z
	// = 36 its centre is at 136, and the straight part of its side reaches 100 - 42 = 58 cm above
	// and below the centre.
	constexpr float HalfHeight = 100.f;

	// The same flat surface built in two ways. Tests loop over both kinds with one set of expected
	// values, so a box and a mesh must answer a query alike.
	enum class EFloorKind
	{
		Box,
		TriangleMesh,
	};

	const char* ToString(EFloorKind Kind) { return Kind == EFloorKind::Box ? "box floor" : "triangle-mesh floor"; }

	// A 20 m square floor with its top at TopZ.
	FPhysicsBodyHandle AddFloor(FPhysicsScene& Scene, EFloorKind Kind, float TopZ)
	{
		if (Kind == EFloorKind::Box)
		{
			// The box is 100 cm thick and its centre lies 50 cm below the top: TopZ = 36 puts the
			// centre at -14 and the upper face at 36.
			return Scene.CreateStaticBox(FTransform(FVector(0.f, 0.f, TopZ - 50.f)), FVector(1000.f, 1000.f, 50.f));
		}
		// 20 cells of 100 cm from -1000 reach +1000 on both axes, the same square as the box. The
		// height is already in the vertices, hence the identity transform.
		const FTestMesh Grid = MakeFlatGrid(-1000.f, -1000.f, 100.f, 20, TopZ);
		return Scene.CreateStaticTriangleMesh(FTransform::Identity, Grid.Vertices, Grid.Triangles);
	}

	const FPhysicsQueryParams AnyChannel(0);

	void ExpectVectorNear(const FVector& Actual, const FVector& Expected, float Tolerance, const char* What)
	{
		// A non-fatal check, so one wrong vector does not hide the checks after it. What tells the
		// vectors apart in the output, since failures from here share one source line.
		EXPECT_TRUE(Actual.Equals(Expected, Tolerance)) << What << ": " << Actual << ", expected " << Expected;
	}
}

// ---- Line traces --------------------------------------------------------------------------------------

TEST(PhysicsQueries, LineTraceReportsFirstBlockingHitWithLocationNormalAndDistance)
{
	struct FCase
	{
		const char* Name;
		FVector Start;
		FVector End;
		// Also the expected impact point, since a line has no thickness. The expected distance is
		// computed from it as well.
		FVector Location;
		FVector Normal;
	};
	// A box floor (top z = 36, x < 0) and a triangle-mesh floor (z = 36, x > 0), a wall box (x 400..420),
	// and a cube turned 45 degrees about Z at (0, 400).
	const FCase Cases[] = {
		{"down onto the box floor", FVector(-200.f, 0.f, 300.f), FVector(-200.f, 0.f, -100.f), FVector(-200.f, 0.f, 36.f), FVector(0.f, 0.f, 1.f)},
		{"down onto the mesh floor", FVector(250.f, 30.f, 300.f), FVector(250.f, 30.f, -100.f), FVector(250.f, 30.f, 36.f), FVector(0.f, 0.f, 1.f)},
		{"up into the mesh floor from below", FVector(250.f, 30.f, -100.f), FVector(250.f, 30.f, 300.f), FVector(250.f, 30.f, 36.f), FVector(0.f, 0.f, -1.f)},
		{"sideways into the wall", FVector(100.f, 0.f, 100.f), FVector(600.f, 0.f, 100.f), FVector(400.f, 0.f, 100.f), FVector(-1.f, 0.f, 0.f)},
		{"slanting onto the mesh floor", FVector(100.f, 0.f, 136.f), FVector(300.f, 0.f, -64.f), FVector(200.f, 0.f, 36.f), FVector(0.f, 0.f, 1.f)},
		{"into a face of the turned cube", FVector(-200.f, 420.f, 100.f), FVector(200.f, 420.f, 100.f), FVector(20.f - 50.f * FMath::Sqrt(2.f), 420.f, 100.f), FVector(-1.f, 1.f, 0.f).GetSafeNormal()},
	};
	FPhysicsScene Scene;
	// Centred on z = 0 with a half height of 36, so its top is at 36; x runs from -1000 to 0,
	// where the mesh floor takes over.
	const FPhysicsBodyHandle BoxFloor = Scene.CreateStaticBox(FTransform(FVector(-500.f, 0.f, 0.f)), FVector(500.f, 1000.f, 36.f));
	const FTestMesh Grid = MakeFlatGrid(0.f, -1000.f, 50.f, 40, 0.f);
	// The grid's vertices lie at z = 0 and the body's transform lifts them to 36, so a hit
	// reported in the mesh's own space would fail the location check.
	Scene.CreateStaticTriangleMesh(FTransform(FVector(0.f, 0.f, 36.f)), Grid.Vertices, Grid.Triangles);
	Scene.CreateStaticBox(FTransform(FVector(410.f, 0.f, 100.f)), FVector(10.f, 100.f, 100.f));
	// Half the cube's diagonal is 50 * sqrt(2) = 70.71. The face towards (-1, 1) therefore
	// satisfies -x + (y - 400) = 70.71, and the trace along y = 420 meets it at x = 20 - 70.71 =
	// -50.71, as the table expects.
	Scene.CreateStaticBox(FTransform(FQuat(FVector(0.f, 0.f, 1.f), FMath::DegreesToRadians(45.f)), FVector(0.f, 400.f, 100.f)), FVector(50.f));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPhysicsHit Hit;
		// Fatal, because the fields checked below mean nothing without a hit.
		ASSERT_TRUE(Scene.LineTraceSingle(Hit, Case.Start, Case.End, AnyChannel));
		ExpectVectorNear(Hit.Location, Case.Location, 0.05f, "location");
		ExpectVectorNear(Hit.ImpactPoint, Case.Location, 0.05f, "impact point");
		ExpectVectorNear(Hit.Normal, Case.Normal, 1e-3f, "normal");
		ExpectVectorNear(Hit.ImpactNormal, Case.Normal, 1e-3f, "impact normal");
		EXPECT_NEAR(Hit.Distance, (Case.Location - Case.Start).Size(), 0.05f);
		// Time is the fraction of the whole segment, not seconds. Down onto the box floor the line
		// covers 264 of 400 cm, so it is 0.66.
		EXPECT_NEAR(Hit.Time, Hit.Distance / (Case.End - Case.Start).Size(), 1e-4f);
		EXPECT_FALSE(Hit.bStartPenetrating);
	}
	FPhysicsHit Hit;
	ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(250.f, 30.f, 300.f), FVector(250.f, 30.f, -100.f), AnyChannel));
	EXPECT_NE(Hit.FaceIndex, INDEX_NONE) << "mesh hits name their triangle";
	ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(-200.f, 0.f, 300.f), FVector(-200.f, 0.f, -100.f), AnyChannel));
	EXPECT_EQ(Hit.Body, BoxFloor);
	// Hit still held the mesh trace's triangle before this query, so the check also shows that a
	// box hit overwrites the old face index.
	EXPECT_EQ(Hit.FaceIndex, INDEX_NONE);
}

TEST(PhysicsQueries, LineTraceThatReachesNothingMisses)
{
	FPhysicsScene Scene;
	AddFloor(Scene, EFloorKind::TriangleMesh, 36.f);
	FPhysicsHit Hit;
	// The line ends at z = 40, 4 cm above the floor: the query must treat End as a limit and not
	// just as a direction.
	EXPECT_FALSE(Scene.LineTraceSingle(Hit, FVector(0.f, 0.f, 300.f), FVector(0.f, 0.f, 40.f), AnyChannel)) << "stops short of the floor";
	EXPECT_FALSE(Scene.LineTraceSingle(Hit, FVector(0.f, 0.f, 300.f), FVector(500.f, 0.f, 300.f), AnyChannel)) << "runs above it";
	EXPECT_FALSE(Scene.LineTraceSingle(Hit, FVector(5000.f, 0.f, 300.f), FVector(5000.f, 0.f, -300.f), AnyChannel)) << "passes beside it";
	// After three misses the hit names no body.
	EXPECT_FALSE(Hit.Body.IsValid());
}

TEST(PhysicsQueries, LineTraceStartingInsideABoxStartsPenetrating)
{
	FPhysicsScene Scene;
	const FPhysicsBodyHandle Box = Scene.CreateStaticBox(FTransform(FVector(0.f, 0.f, 50.f)), FVector(50.f));
	// Its top at z = 0 touches the bottom of the cube, so the first trace would run into it on
	// leaving the cube. The hit must still name the cube, which holds the start point.
	Scene.CreateStaticBox(FTransform(FVector(0.f, 0.f, -10.f)), FVector(500.f, 500.f, 10.f));
	FPhysicsHit Hit;
	ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(10.f, 0.f, 50.f), FVector(10.f, 0.f, -200.f), AnyChannel));
	EXPECT_TRUE(Hit.bStartPenetrating);
	EXPECT_EQ(Hit.Body, Box);
	// Exact comparison on purpose: a start inside a body is reported at the very start, with no
	// rounding to allow for.
	EXPECT_EQ(Hit.Time, 0.f);
	EXPECT_EQ(Hit.Distance, 0.f);
	// Just outside the box it is an ordinary hit on its top.
	ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(10.f, 0.f, 100.5f), FVector(10.f, 0.f, -200.f), AnyChannel));
	EXPECT_FALSE(Hit.bStartPenetrating);
	EXPECT_NEAR(Hit.Location.Z, 100.f, 0.05f);
}

// ---- Capsule sweeps -----------------------------------------------------------------------------------

TEST(PhysicsQueries, CapsuleSweptDownStopsWithItsBottomOnTheFloor)
{
	for (const EFloorKind Kind : {EFloorKind::Box, EFloorKind::TriangleMesh})
	{
		// Zero, positive and negative heights, so that a result which is right just near the
		// origin does not pass.
		for (const float FloorZ : {0.f, 36.f, -250.f})
		{
			SCOPED_TRACE(testing::Message() << ToString(Kind) << " at z=" << FloorZ);
			FPhysicsScene Scene;
			const FPhysicsBodyHandle Floor = AddFloor(Scene, Kind, FloorZ);
			// The centre starts 400 cm above the floor, so the bottom is 300 cm above it. The move
			// is 500 cm long, which gives contact after 300 cm at time 0.6.
			const FVector Start(30.f, -40.f, FloorZ + 400.f);
			const FVector End(30.f, -40.f, FloorZ - 100.f);
			FPhysicsHit Hit;
			ASSERT_TRUE(Scene.SweepCapsuleSingle(Hit, Start, End, Radius, HalfHeight, FQuat::Identity, AnyChannel));
			EXPECT_EQ(Hit.Body, Floor);
			EXPECT_FALSE(Hit.bStartPenetrating);
			// Location is the capsule's centre at the moment of contact; the point on the floor is
			// in ImpactPoint.
			EXPECT_NEAR(Hit.Location.Z, FloorZ + HalfHeight, 0.5f);
			EXPECT_NEAR(Hit.Location.X, 30.f, 1e-3f);
			EXPECT_NEAR(Hit.Distance, 300.f, 0.5f);
			EXPECT_NEAR(Hit.Time, 300.f / 500.f, 1e-3f);
			ExpectVectorNear(Hit.ImpactPoint, FVector(30.f, -40.f, FloorZ), 0.5f, "impact point");
			ExpectVectorNear(Hit.ImpactNormal, FVector(0.f, 0.f, 1.f), 1e-3f, "impact normal");
			ExpectVectorNear(Hit.Normal, FVector(0.f, 0.f, 1.f), 1e-2f, "normal");
		}
	}
}

// The character's floor check sweeps down from where it stands: standing on the floor, a hair above it or
// a hair into it is a floor hit without penetration; only sinking deeper than the skin is penetration.
TEST(PhysicsQueries, CapsuleFloorCheckFromStandingHeightsFindsTheFloor)
{
	struct FCase
	{
		// Distance from the capsule's bottom to the floor, negative when it has sunk in.
		float Gap;
		// Expected fraction of the 10 cm downward move: a gap of 2 cm is closed at 0.2. A capsule
		// that touches or is slightly sunk hits at 0.
		float Time;
		bool bStartPenetrating;
	};
	const FCase Cases[] = {
		{2.f, 2.f / 10.f, false},
		{0.1f, 0.1f / 10.f, false},
		{0.f, 0.f, false},
		{-0.1f, 0.f, false},
		{-1.f, 0.f, true},
	};
	for (const EFloorKind Kind : {EFloorKind::Box, EFloorKind::TriangleMesh})
	{
		// One scene serves all gaps, since the queries do not move or add bodies.
		FPhysicsScene Scene;
		AddFloor(Scene, Kind, 36.f);
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(testing::Message() << ToString(Kind) << ", gap " << Case.Gap);
			const FVector Start(5.f, 5.f, 36.f + HalfHeight + Case.Gap);
			FPhysicsHit Hit;
			ASSERT_TRUE(Scene.SweepCapsuleSingle(Hit, Start, Start - FVector(0.f, 0.f, 10.f), Radius, HalfHeight, FQuat::Identity, AnyChannel));
			// The line between the two outcomes lies somewhere between 0.1 and 1 cm of sinking.
			// Without that slack, rounding in the character's height could turn standing into
			// penetration.
			EXPECT_EQ(Hit.bStartPenetrating, Case.bStartPenetrating);
			EXPECT_NEAR(Hit.Time, Case.Time, 0.02f);
			ExpectVectorNear(Hit.ImpactNormal, FVector(0.f, 0.f, 1.f), 1e-3f, "impact normal");
			if (Case.bStartPenetrating)
			{
				EXPECT_NEAR(Hit.PenetrationDepth, -Case.Gap, 0.05f);
			}
			else
			{
				// With a gap of 2 the centre starts at 138 and stops at 138 - 10 * 0.2 = 136. With
				// -0.1 it starts at 135.9 and Max gives 136; the tolerance of 0.2 accepts a
				// capsule left where it was as well as one lifted to the surface.
				EXPECT_NEAR(Hit.Location.Z, FMath::Max(36.f + HalfHeight, Start.Z - 10.f * Case.Time), 0.2f);
			}
		}
	}
}

TEST(PhysicsQueries, CapsuleSweptIntoAWallStopsARadiusAwayFacingIt)
{
	struct FCase
	{
		const char* Name;
		FVector Direction;
		FVector WallNormal;
	};
	const FCase Cases[] = {
		{"along +X", FVector(1.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f)},
		{"along -Y", FVector(0.f, -1.f, 0.f), FVector(0.f, 1.f, 0.f)},
		// Hitting at 45 degrees: still stops one radius from the wall, measured along its normal.
		{"slanting", FVector(1.f, 1.f, 0.f).GetSafeNormal(), FVector(-1.f, 0.f, 0.f)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPhysicsScene Scene;
		const FVector Start(0.f, 0.f, HalfHeight + 5.f);
		// A wall 300 cm away along the wall normal's opposite, large enough for every direction.
		const FVector WallFace = Start - Case.WallNormal * 300.f;
		// The wall is 40 cm thick, so its centre lies 20 cm behind the face.
		const FVector WallCentre = WallFace - Case.WallNormal * 20.f;
		// The thin side follows the wall's normal and the long side lies across it. The slanting
		// sweep drifts 258 cm sideways before contact, well within the 2000 cm on either side.
		const FVector Half = Case.WallNormal.X != 0.f ? FVector(20.f, 2000.f, 500.f) : FVector(2000.f, 20.f, 500.f);
		const FPhysicsBodyHandle Wall = Scene.CreateStaticBox(FTransform(WallCentre), Half);
		FPhysicsHit Hit;
		ASSERT_TRUE(Scene.SweepCapsuleSingle(Hit, Start, Start + Case.Direction * 1000.f, Radius, HalfHeight, FQuat::Identity, AnyChannel));
		EXPECT_EQ(Hit.Body, Wall);
		// Projecting on the normal gives the gap for a wall on either axis. Along +X the face is
		// at x = 300 and the capsule stops at 258, so (258 - 300) * -1 = 42.
		const float GapToWall = FVector::DotProduct(Hit.Location - WallFace, Case.WallNormal);
		EXPECT_NEAR(GapToWall, Radius, 0.5f);
		ExpectVectorNear(Hit.ImpactNormal, Case.WallNormal, 1e-3f, "impact normal");
		ExpectVectorNear(Hit.Normal, Case.WallNormal, 1e-2f, "normal");
		// The contact point must lie in the plane of the wall's face, wherever on that plane it
		// is.
		EXPECT_NEAR(FVector::DotProduct(Hit.ImpactPoint - WallFace, Case.WallNormal), 0.f, 0.5f);
		// A vertical wall touches the capsule along a whole line, so no single height is right.
		// The straight side ends 58 cm from the centre, and 60 admits that range.
		EXPECT_NEAR(Hit.ImpactPoint.Z, Start.Z, 60.f) << "the contact is on the capsule's side";
	}
}

// The character walks with its capsule on the floor, a hair above it, or (after rounding) a hair into it:
// the floor must never stop a horizontal move, while a wall further on still must.
TEST(PhysicsQueries, CapsuleRestingOnFloorSweepsAlongItUnblocked)
{
	for (const EFloorKind Kind : {EFloorKind::Box, EFloorKind::TriangleMesh})
	{
		for (const float Gap : {-0.05f, -0.01f, 0.f, 0.1f, 2.f})
		{
			// Both directions have length 1, so 500 is the true length of the move. The second
			// runs askew to the mesh grid and crosses triangle edges at other angles than the
			// first.
			for (const FVector& Direction : {FVector(1.f, 0.f, 0.f), FVector(-0.6f, 0.8f, 0.f)})
			{
				SCOPED_TRACE(testing::Message() << ToString(Kind) << ", gap " << Gap << ", direction " << Direction);
				// A new scene for each combination, because the wall added below would block the
				// next free sweep.
				FPhysicsScene Scene;
				AddFloor(Scene, Kind, 36.f);
				const FVector Start(12.f, 7.f, 36.f + HalfHeight + Gap);
				FPhysicsHit Hit;
				// A miss is required even with the capsule 0.05 cm in the floor. Reporting that
				// contact at time 0 would pin a walking character to the spot.
				EXPECT_FALSE(Scene.SweepCapsuleSingle(Hit, Start, Start + Direction * 500.f, Radius, HalfHeight, FQuat::Identity, AnyChannel))
					<< "blocked at time " << Hit.Time << " with normal " << Hit.ImpactNormal;

				const FVector WallFace = Start + Direction * 400.f;
				// The rotation turns the box's X axis along the move, so the near face stands
				// square to it exactly 400 cm from the start. The centre is one half thickness
				// further on.
				const FPhysicsBodyHandle Wall = Scene.CreateStaticBox(FTransform(Direction.ToOrientationQuat(), WallFace + Direction * 20.f), FVector(20.f, 500.f, 300.f));
				ASSERT_TRUE(Scene.SweepCapsuleSingle(Hit, Start, Start + Direction * 500.f, Radius, HalfHeight, FQuat::Identity, AnyChannel));
				EXPECT_EQ(Hit.Body, Wall);
				// Ignoring the floor must not mean ignoring the sweep's other contacts: the wall
				// still stops it after 400 - 42 = 358 cm.
				EXPECT_NEAR(Hit.Distance, 400.f - Radius, 0.5f);
			}
		}
	}
}

TEST(PhysicsQueries, CapsuleSweptAtALedgeHitsItsSideEdge)
{
	// A 36 cm step whose near side faces -X at x = 200, on a floor at z = 0.
	for (const bool bMeshLedge : {false, true})
	{
		SCOPED_TRACE(bMeshLedge ? "mesh ledge" : "box ledge");
		FPhysicsScene Scene;
		AddFloor(Scene, EFloorKind::Box, 0.f);
		FPhysicsBodyHandle Ledge;
		if (bMeshLedge)
		{
			// Its top and its side as two quads meeting at the edge.
			const TArray<FVector> Vertices = {FVector(200.f, -300.f, 36.f), FVector(500.f, -300.f, 36.f), FVector(500.f, 300.f, 36.f), FVector(200.f, 300.f, 36.f),
				FVector(200.f, -300.f, 0.f), FVector(200.f, 300.f, 0.f)};
			// Two triangles form the top and two the side. Both are wound counter-clockwise seen
			// from outside, which makes the right-hand normals +Z and -X; reversing the order
			// would flip the faces.
			Ledge = Scene.CreateStaticTriangleMesh(FTransform::Identity, Vertices, {0, 1, 2, 0, 2, 3, 0, 3, 5, 0, 5, 4});
		}
		else
		{
			// Spans x 200..500 and z 0..36, the same top and near side as the mesh.
			Ledge = Scene.CreateStaticBox(FTransform(FVector(350.f, 0.f, 18.f)), FVector(150.f, 300.f, 18.f));
		}
		// The capsule stands exactly on the floor, so the sweep has to pass over that contact and
		// still find the ledge.
		const FVector Start(0.f, 0.f, HalfHeight);
		FPhysicsHit Hit;
		ASSERT_TRUE(Scene.SweepCapsuleSingle(Hit, Start, Start + FVector(400.f, 0.f, 0.f), Radius, HalfHeight, FQuat::Identity, AnyChannel));
		EXPECT_EQ(Hit.Body, Ledge);
		// The lower hemisphere (centre 42 cm up) meets the edge 6 cm below its centre.
		const float Reach = FMath::Sqrt(Radius * Radius - 6.f * 6.f);
		// sqrt(42 * 42 - 6 * 6) = 41.57, so the centre stops at x = 158.43. That is a little
		// closer than the 42 cm to a tall wall, because the edge lies below the hemisphere's
		// widest part.
		EXPECT_NEAR(Hit.Location.X, 200.f - Reach, 0.5f);
		ExpectVectorNear(Hit.ImpactPoint, FVector(200.f, 0.f, 36.f), 0.6f, "impact point");
		// At an edge the two normals differ. ImpactNormal belongs to the surface that was struck,
		// here the ledge's side and not its top.
		ExpectVectorNear(Hit.ImpactNormal, FVector(-1.f, 0.f, 0.f), 1e-3f, "impact normal");
		// Normal points from the contact to the hemisphere's centre: (-41.57, 0, 6) / 42 is about
		// (-0.99, 0, 0.14), tilted slightly upwards.
		ExpectVectorNear(Hit.Normal, FVector(-Reach, 0.f, 6.f) / Radius, 0.02f, "normal");
	}
}

TEST(PhysicsQueries, CapsuleStartingInsideABoxReportsPenetrationAndTheWayOut)
{
	struct FCase
	{
		const char* Name;
		FVector Centre;
		// Unit direction in which the capsule leaves the box by the shortest way. For the first
		// case the centre is at x = 68 and the capsule reaches x = 110, 10 cm past the face at
		// 100.
		FVector WayOut;
		float Depth;
	};
	// The box spans x 100..300, y -100..100, z 0..200. Moving away does not help: the start is inside.
	const FCase Cases[] = {
		{"10 cm into its -X face", FVector(100.f - Radius + 10.f, 0.f, 100.f), FVector(-1.f, 0.f, 0.f), 10.f},
		{"5 cm into its top", FVector(200.f, 0.f, 200.f + HalfHeight - 5.f), FVector(0.f, 0.f, 1.f), 5.f},
	};
	FPhysicsScene Scene;
	const FPhysicsBodyHandle Box = Scene.CreateStaticBox(FTransform(FVector(200.f, 0.f, 100.f)), FVector(100.f));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// One move goes deeper into the -X face and the other backs out of it. Both must give the
		// same answer, as the report depends on the start pose and not on the move.
		for (const FVector& Move : {FVector(50.f, 0.f, 0.f), FVector(-50.f, 0.f, 0.f)})
		{
			FPhysicsHit Hit;
			ASSERT_TRUE(Scene.SweepCapsuleSingle(Hit, Case.Centre, Case.Centre + Move, Radius, HalfHeight, FQuat::Identity, AnyChannel));
			EXPECT_TRUE(Hit.bStartPenetrating);
			EXPECT_EQ(Hit.Body, Box);
			EXPECT_EQ(Hit.Time, 0.f);
			// The query reports the overlap but does not resolve it: the location stays exactly at
			// the start, and the caller has Normal and PenetrationDepth to move by.
			EXPECT_EQ(Hit.Location, Case.Centre);
			EXPECT_NEAR(Hit.PenetrationDepth, Case.Depth, 0.1f);
			ExpectVectorNear(Hit.Normal, Case.WayOut, 1e-2f, "normal");
		}
	}
}

TEST(PhysicsQueries, PenetrationVectorMovesTheCapsuleClearOfEverythingItOverlaps)
{
	struct FCase
	{
		const char* Name;
		FVector Centre;
		// The push to add to Centre. In the corner the capsule is 4 cm in the wall and 2 cm in the
		// floor, and the answer must combine both as (-4, 0, 2); the push out of one body alone
		// would leave it in the other.
		FVector ExpectedMTD;
	};
	// Floor top at z = 0; a wall whose face is at x = 200 (facing -X).
	const FCase Cases[] = {
		{"sunk 3 cm into the floor", FVector(0.f, 0.f, HalfHeight - 3.f), FVector(0.f, 0.f, 3.f)},
		{"8 cm into the wall", FVector(200.f - Radius + 8.f, 0.f, 150.f), FVector(-8.f, 0.f, 0.f)},
		{"in the corner of both", FVector(200.f - Radius + 4.f, 0.f, HalfHeight - 2.f), FVector(-4.f, 0.f, 2.f)},
	};
	FPhysicsScene Scene;
	AddFloor(Scene, EFloorKind::TriangleMesh, 0.f);
	// Spans x 200..300 and z 0..400, so it rises from the floor and forms the corner of the third
	// case.
	Scene.CreateStaticBox(FTransform(FVector(250.f, 0.f, 200.f)), FVector(50.f, 500.f, 200.f));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ASSERT_TRUE(Scene.OverlapCapsuleAny(Case.Centre, Radius, HalfHeight, FQuat::Identity, AnyChannel));
		FVector MTD;
		ASSERT_TRUE(Scene.ComputeCapsulePenetration(MTD, Case.Centre, Radius, HalfHeight, FQuat::Identity, AnyChannel));
		ExpectVectorNear(MTD, Case.ExpectedMTD, 0.1f, "push-out");
		// Adding the vector once must be enough, without a second round of push-outs.
		EXPECT_FALSE(Scene.OverlapCapsuleAny(Case.Centre + MTD, Radius, HalfHeight, FQuat::Identity, AnyChannel));
	}
	FVector MTD;
	EXPECT_FALSE(Scene.ComputeCapsulePenetration(MTD, FVector(0.f, 0.f, HalfHeight + 1.f), Radius, HalfHeight, FQuat::Identity, AnyChannel));
	// With nothing to escape from the call returns false and the vector is exactly zero, so adding
	// it would not move the capsule.
	EXPECT_EQ(MTD, FVector(0.f));
	EXPECT_FALSE(Scene.OverlapCapsuleAny(FVector(0.f, 0.f, HalfHeight), Radius, HalfHeight, FQuat::Identity, AnyChannel)) << "touching is not overlapping";
}

// Terrain comes in chunks, each its own mesh of hexagonal columns; the player crosses chunk seams
// standing on them.
TEST(PhysicsQueries, CapsuleCrossesTheSeamBetweenTerrainChunksWithoutSnagging)
{
	constexpr float HexRadius = 50.f;
	constexpr float TopZ = 36.f;
	// The same height for each column leaves a level surface, so whatever stops the sweep below
	// must be an inner edge between columns or chunks.
	auto Flat = [](int32, int32) { return TopZ; };
	// Chunk A has columns -4..-1, chunk B columns 0..3; the seam zigzags around x = 0.
	const FTestMesh ChunkA = MakeHexChunk(-4, 4, 8, HexRadius, -100.f, Flat);
	// Takes up at column 0 where the first chunk ends at -1. It is a body of its own, so no
	// triangle data links the two sides of the seam.
	const FTestMesh ChunkB = MakeHexChunk(0, 4, 8, HexRadius, -100.f, Flat);
	FPhysicsScene Scene;
	Scene.CreateStaticTriangleMesh(FTransform::Identity, ChunkA.Vertices, ChunkA.Triangles);
	Scene.CreateStaticTriangleMesh(FTransform::Identity, ChunkB.Vertices, ChunkB.Triangles);
	// Rows of hexagons lie 1.5 radii apart, so this is the centre line of row 3, an odd one: 3 *
	// 1.5 * 50 = 225.
	const float RowY = 3.f * 1.5f * HexRadius;
	// On odd rows the columns either side of x = 0 belong to different chunks and share an edge there.
	const float SeamX = 0.f;
	for (const float Gap : {-0.05f, 0.f, 0.1f})
	{
		// The middle three starts have the capsule straddling the seam already. From 120 cm to
		// either side, the 150 cm sweep towards the seam carries the centre across it.
		for (const float StartX : {SeamX - 120.f, SeamX - 1.f, SeamX, SeamX + 0.5f, SeamX + 120.f})
		{
			// Across the seam both ways, diagonally, and straight along it, where the capsule
			// stays in touch with both chunks.
			for (const FVector& Direction : {FVector(1.f, 0.f, 0.f), FVector(-1.f, 0.f, 0.f), FVector(1.f, 1.f, 0.f).GetSafeNormal(), FVector(0.f, 1.f, 0.f)})
			{
				SCOPED_TRACE(testing::Message() << "gap " << Gap << ", start x " << StartX << ", direction " << Direction);
				const FVector Start(StartX, RowY, TopZ + HalfHeight + Gap);
				FPhysicsHit Hit;
				EXPECT_FALSE(Scene.SweepCapsuleSingle(Hit, Start, Start + Direction * 150.f, Radius, HalfHeight, FQuat::Identity, AnyChannel))
					<< "snagged at time " << Hit.Time << " on face " << Hit.FaceIndex << " with normal " << Hit.ImpactNormal;
				// Standing on the seam, the ground is found right below.
				ASSERT_TRUE(Scene.SweepCapsuleSingle(Hit, Start + FVector(0.f, 0.f, 10.f), Start - FVector(0.f, 0.f, 50.f), Radius, HalfHeight, FQuat::Identity, AnyChannel));
				// The downward sweep starts 10 cm higher, so even the gap of -0.05 begins clear of
				// the ground.
				EXPECT_FALSE(Hit.bStartPenetrating);
				EXPECT_NEAR(Hit.Location.Z, TopZ + HalfHeight, 0.5f);
				ExpectVectorNear(Hit.ImpactNormal, FVector(0.f, 0.f, 1.f), 1e-3f, "ground normal");
			}
		}
	}
}

// ---- Other shapes -------------------------------------------------------------------------------------

TEST(PhysicsQueries, SphereAndBoxSweepsStopOnTheFloor)
{
	for (const EFloorKind Kind : {EFloorKind::Box, EFloorKind::TriangleMesh})
	{
		SCOPED_TRACE(ToString(Kind));
		FPhysicsScene Scene;
		AddFloor(Scene, Kind, 36.f);
		FPhysicsHit Hit;
		ASSERT_TRUE(Scene.SweepSphereSingle(Hit, FVector(0.f, 0.f, 300.f), FVector(0.f, 0.f, -300.f), 30.f, AnyChannel));
		// Floor at 36 plus the sphere's radius of 30.
		EXPECT_NEAR(Hit.Location.Z, 66.f, 0.5f);
		ExpectVectorNear(Hit.ImpactNormal, FVector(0.f, 0.f, 1.f), 1e-3f, "sphere impact normal");
		ASSERT_TRUE(Scene.SweepBoxSingle(Hit, FVector(0.f, 0.f, 300.f), FVector(0.f, 0.f, -300.f), FVector(40.f, 30.f, 20.f), FQuat::Identity, AnyChannel));
		// The box's size is given as half extents, so its Z of 20 puts the centre at 36 + 20 = 56.
		EXPECT_NEAR(Hit.Location.Z, 56.f, 0.5f);
		ExpectVectorNear(Hit.ImpactNormal, FVector(0.f, 0.f, 1.f), 1e-3f, "box impact normal");
		// A sphere resting on the floor rolls along it unblocked.
		EXPECT_FALSE(Scene.SweepSphereSingle(Hit, FVector(0.f, 0.f, 66.f), FVector(300.f, 0.f, 66.f), 30.f, AnyChannel));
	}
}

TEST(PhysicsQueries, SweepOfZeroLengthOnlyReportsStartingPenetration)
{
	FPhysicsScene Scene;
	AddFloor(Scene, EFloorKind::Box, 0.f);
	FPhysicsHit Hit;
	const FVector Resting(0.f, 0.f, HalfHeight);
	// Without a path there is nothing to run into, and touching the floor does not count as an
	// overlap, so the resting capsule gets no hit.
	EXPECT_FALSE(Scene.SweepCapsuleSingle(Hit, Resting, Resting, Radius, HalfHeight, FQuat::Identity, AnyChannel));
	const FVector Sunk(0.f, 0.f, HalfHeight - 5.f);
	ASSERT_TRUE(Scene.SweepCapsuleSingle(Hit, Sunk, Sunk, Radius, HalfHeight, FQuat::Identity, AnyChannel));
	EXPECT_TRUE(Hit.bStartPenetrating);
	EXPECT_NEAR(Hit.PenetrationDepth, 5.f, 0.1f);
}

TEST(PhysicsQueries, QueriesSeeMovedAndScaledStaticBodies)
{
	FPhysicsScene Scene;
	// Two cells of 1 unit from -1, so the mesh spans -1..1 before scaling and -200..200 after it.
	const FTestMesh Grid = MakeFlatGrid(-1.f, -1.f, 1.f, 2, 0.f);
	// A 2 x 2 unit mesh scaled to 4 m across and lifted to z = 50.
	const FPhysicsBodyHandle Mesh = Scene.CreateStaticTriangleMesh(FTransform(FQuat::Identity, FVector(0.f, 0.f, 50.f), FVector(200.f, 200.f, 1.f)), Grid.Vertices, Grid.Triangles);
	FPhysicsHit Hit;
	// x = y = 150 lies far outside the unscaled mesh, so a hit here proves that the scale reaches
	// the collision shape.
	ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(150.f, 150.f, 300.f), FVector(150.f, 150.f, -300.f), AnyChannel));
	EXPECT_NEAR(Hit.Location.Z, 50.f, 0.05f);
	ASSERT_TRUE(Scene.SweepCapsuleSingle(Hit, FVector(150.f, 0.f, 300.f), FVector(150.f, 0.f, -300.f), Radius, HalfHeight, FQuat::Identity, AnyChannel));
	EXPECT_NEAR(Hit.Location.Z, 50.f + HalfHeight, 0.5f);
	ExpectVectorNear(Hit.ImpactNormal, FVector(0.f, 0.f, 1.f), 1e-3f, "impact normal");

	// The transform replaces the old one whole, so the scale is passed again. The trace that
	// follows must find the new height without a simulation step in between.
	Scene.SetBodyTransform(Mesh, FTransform(FQuat::Identity, FVector(0.f, 0.f, -20.f), FVector(200.f, 200.f, 1.f)));
	ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(150.f, 150.f, 300.f), FVector(150.f, 150.f, -300.f), AnyChannel));
	EXPECT_NEAR(Hit.Location.Z, -20.f, 0.05f);
	EXPECT_EQ(Scene.GetBodyTransform(Mesh).GetScale3D(), FVector(200.f, 200.f, 1.f));
}
