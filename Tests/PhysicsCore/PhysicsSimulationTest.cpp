// Simulation of the physics scene: resting contact, stacking, kinematic pushing, fixed substeps, determinism.
#include "PhysicsScene.h"
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

namespace
{
	// Simulate advances in frames of this length. Each makes two of the scene's 1/120 s substeps,
	// as the substep test below expects.
	constexpr float FrameTime = 1.f / 60.f;
	const FVector CrateHalf(25.f, 25.f, 25.f);

	// The unnamed namespace keeps this enum and the helpers private to their source file, so those
	// of the same name in PhysicsQueryTest.cpp, with other floor sizes, do not clash with them.
	enum class EFloorKind
	{
		Box,
		TriangleMesh,
	};

	const char* ToString(EFloorKind Kind) { return Kind == EFloorKind::Box ? "box floor" : "triangle-mesh floor"; }

	// A 10 m square floor whose top is at z = 0.
	FPhysicsBodyHandle AddFloor(FPhysicsScene& Scene, EFloorKind Kind, const FPhysicsBodyParams& Params = {})
	{
		if (Kind == EFloorKind::Box)
		{
			// Centre at -50 with a half height of 50 puts the top at z = 0, level with the mesh
			// floor.
			return Scene.CreateStaticBox(FTransform(FVector(0.f, 0.f, -50.f)), FVector(500.f, 500.f, 50.f), Params);
		}
		const FTestMesh Grid = MakeFlatGrid(-500.f, -500.f, 100.f, 10, 0.f);
		return Scene.CreateStaticTriangleMesh(FTransform::Identity, Grid.Vertices, Grid.Triangles, Params);
	}

	void Simulate(FPhysicsScene& Scene, float Seconds)
	{
		// Adding 0.5 rounds to the nearest whole frame. Without it, a quotient that comes out just
		// under 180 for 3 seconds would be cut to 179.
		for (int32 Frame = 0; Frame < int32(Seconds / FrameTime + 0.5f); ++Frame)
		{
			Scene.Step(FrameTime);
		}
	}

	// Holds for an upright crate of size CrateHalf: it takes the half height off the centre's z
	// and does not look at rotation.
	float BottomOf(const FPhysicsScene& Scene, FPhysicsBodyHandle Crate) { return Scene.GetBodyTransform(Crate).GetLocation().Z - CrateHalf.Z; }
}

TEST(PhysicsSimulation, DroppedCrateSettlesOnTheFloorAndStaysThere)
{
	for (const EFloorKind Kind : {EFloorKind::Box, EFloorKind::TriangleMesh})
	{
		SCOPED_TRACE(ToString(Kind));
		FPhysicsScene Scene;
		AddFloor(Scene, Kind);
		const FPhysicsBodyHandle Crate = Scene.CreateDynamicBody(FTransform(FVector(10.f, -20.f, 200.f + CrateHalf.Z)), FPhysicsShape::MakeBox(CrateHalf), 20.f);
		ASSERT_TRUE(Crate.IsValid());

		Simulate(Scene, 3.f);
		EXPECT_NEAR(BottomOf(Scene, Crate), 0.f, 1.f);
		EXPECT_LT(Scene.GetLinearVelocity(Crate).Size(), 1.f);

		// Ten more seconds are watched frame by frame. The lowest and highest positions reveal a
		// jitter that a look at the final pose would miss.
		float Lowest = BottomOf(Scene, Crate);
		float Highest = Lowest;
		for (int32 Frame = 0; Frame < 600; ++Frame)
		{
			Scene.Step(FrameTime);
			Lowest = FMath::Min(Lowest, BottomOf(Scene, Crate));
			Highest = FMath::Max(Highest, BottomOf(Scene, Crate));
		}
		EXPECT_GT(Lowest, -1.f);
		EXPECT_LT(Highest, 1.f);
		EXPECT_LT(Highest - Lowest, 0.5f) << "the crate jitters on the floor";
		// Coming to rest is not enough: the crate must also go to sleep.
		EXPECT_TRUE(Scene.IsSleeping(Crate));
		// Landing flat from a straight drop, it neither slides nor turns.
		EXPECT_NEAR(Scene.GetBodyTransform(Crate).GetLocation().X, 10.f, 1.f);
		EXPECT_TRUE(Scene.GetBodyTransform(Crate).GetRotation().Equals(FQuat::Identity, 1e-2f)) << Scene.GetBodyTransform(Crate).GetRotation() << " at " << Scene.GetBodyTransform(Crate).GetLocation();
	}
}

TEST(PhysicsSimulation, StackedCratesRestWithoutSinkingIntoEachOther)
{
	for (const EFloorKind Kind : {EFloorKind::Box, EFloorKind::TriangleMesh})
	{
		SCOPED_TRACE(ToString(Kind));
		FPhysicsScene Scene;
		AddFloor(Scene, Kind);
		const FPhysicsBodyHandle Lower = Scene.CreateDynamicBody(FTransform(FVector(0.f, 0.f, 26.f)), FPhysicsShape::MakeBox(CrateHalf), 20.f);
		// The lower crate starts 1 cm above the floor with its top at 51, and this one's bottom is
		// at 55. Both drop a short way and settle as a stack.
		const FPhysicsBodyHandle Upper = Scene.CreateDynamicBody(FTransform(FVector(0.f, 0.f, 80.f)), FPhysicsShape::MakeBox(CrateHalf), 20.f);

		Simulate(Scene, 5.f);
		// Measured from where the lower crate really came to rest, so its own small error is not
		// counted against the upper one.
		const float LowerTop = BottomOf(Scene, Lower) + 2.f * CrateHalf.Z;
		EXPECT_NEAR(BottomOf(Scene, Lower), 0.f, 1.f);
		EXPECT_NEAR(BottomOf(Scene, Upper), LowerTop, 1.f);
		EXPECT_NEAR(Scene.GetBodyTransform(Upper).GetLocation().X, 0.f, 1.f);
		EXPECT_TRUE(Scene.IsSleeping(Lower));
		EXPECT_TRUE(Scene.IsSleeping(Upper));
	}
}

TEST(PhysicsSimulation, KinematicCapsulePushesCrateAheadOfItInsteadOfPassingThrough)
{
	FPhysicsScene Scene;
	AddFloor(Scene, EFloorKind::Box);
	const FPhysicsBodyHandle Crate = Scene.CreateDynamicBody(FTransform(FVector(0.f, 0.f, CrateHalf.Z)), FPhysicsShape::MakeBox(CrateHalf), 20.f);
	Simulate(Scene, 3.f);
	// The crate has to be asleep first, so that the push also shows a kinematic body waking what
	// it runs into.
	ASSERT_TRUE(Scene.IsSleeping(Crate));

	const float Radius = 42.f;
	// With a half height of 100 its bottom is 0.5 cm above the floor, which keeps the floor out of
	// the push.
	const FPhysicsBodyHandle Player = Scene.CreateKinematicBody(FTransform(FVector(-150.f, 0.f, 100.5f)), FPhysicsShape::MakeCapsule(Radius, 100.f));
	float PlayerX = -150.f;
	float LeastGap = 1e9f;
	for (int32 Frame = 0; Frame < 120; ++Frame)
	{
		// 300 cm/s is 5 cm a frame, so 120 frames take the capsule from -150 to 450.
		PlayerX += 300.f * FrameTime;
		// The target is set before each step, and that step carries the body to it.
		Scene.SetKinematicTarget(Player, FTransform(FVector(PlayerX, 0.f, 100.5f)));
		Scene.Step(FrameTime);
		const float CrateBack = Scene.GetBodyTransform(Crate).GetLocation().X - CrateHalf.X;
		// The gap between the capsule's front and the crate's near side, negative when they
		// overlap. Keeping the minimum catches a brief overlap that later steps push apart.
		LeastGap = FMath::Min(LeastGap, CrateBack - (PlayerX + Radius));
	}
	// A kinematic body follows its targets exactly, and the crate's resistance does not hold it
	// back.
	EXPECT_NEAR(Scene.GetBodyTransform(Player).GetLocation().X, PlayerX, 1e-3f);
	EXPECT_GT(Scene.GetBodyTransform(Crate).GetLocation().X, 250.f) << "the crate was not pushed along";
	EXPECT_GT(LeastGap, -5.f) << "the capsule sank into the crate";
}

TEST(PhysicsSimulation, StepRunsWholeFixedSubstepsAndCarriesTheRest)
{
	struct FCase
	{
		const char* Name;
		TArray<float> Deltas;
		// Expected return value of each Step call. With substeps of 1/120 s = 0.00833, four frames
		// of 0.005 bank 0.005 (0 run), 0.010 (1 run, 0.00167 left), 0.00667 (0) and 0.01167 (1).
		// After the hitch the next frame runs just 1, which shows the excess was not banked.
		TArray<int32> SubSteps;
	};
	const FCase Cases[] = {
		{"one 60 Hz frame is two substeps", {1.f / 60.f}, {2}},
		{"one 120 Hz frame is one substep", {1.f / 120.f}, {1}},
		{"short frames bank their time", {0.005f, 0.005f, 0.005f, 0.005f}, {0, 1, 0, 1}},
		{"a hitch runs at most the limit and drops the rest", {1.f, 1.f / 120.f}, {FPhysicsScene::MaxSubSteps, 1}},
		{"no time or negative time runs nothing", {0.f, -1.f}, {0, 0}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Banked time belongs to the scene, so each case needs a fresh one.
		FPhysicsScene Scene;
		for (int32 Index = 0; Index < Case.Deltas.Num(); ++Index)
		{
			EXPECT_EQ(Scene.Step(Case.Deltas[Index]), Case.SubSteps[Index]) << "step " << Index;
		}
	}
}

TEST(PhysicsSimulation, SameInputsGiveBitIdenticalMotion)
{
	// Builds the scene from nothing on each call, so the two runs share no state that could differ
	// or leak between them.
	auto Run = []()
	{
		FPhysicsScene Scene;
		AddFloor(Scene, EFloorKind::TriangleMesh);
		TArray<FPhysicsBodyHandle> Bodies;
		for (int32 Index = 0; Index < 6; ++Index)
		{
			// Tilted poses at close spacing and rising heights make the bodies tumble and collide,
			// where differences in contact order would show.
			const FTransform Pose(FQuat(FVector(1.f, 0.5f, 0.2f).GetSafeNormal(), 0.3f * float(Index)), FVector(float(Index % 3) * 30.f, float(Index / 3) * 40.f, 100.f + 60.f * float(Index)));
			const FPhysicsShape Shape = Index % 2 ? FPhysicsShape::MakeSphere(20.f) : FPhysicsShape::MakeBox(CrateHalf);
			Bodies.Add(Scene.CreateDynamicBody(Pose, Shape, 10.f + float(Index)));
		}
		// Uneven frames leave a changing remainder between steps, so the carried time has to be
		// reproduced as well.
		const float Deltas[] = {1.f / 60.f, 1.f / 30.f, 0.007f, 1.f / 144.f};
		for (int32 Frame = 0; Frame < 200; ++Frame)
		{
			Scene.Step(Deltas[Frame % 4]);
		}
		TArray<FTransform> Poses;
		for (const FPhysicsBodyHandle Body : Bodies)
		{
			Poses.Add(Scene.GetBodyTransform(Body));
		}
		return Poses;
	};
	const TArray<FTransform> First = Run();
	const TArray<FTransform> Second = Run();
	ASSERT_EQ(First.Num(), Second.Num());
	for (int32 Index = 0; Index < First.Num(); ++Index)
	{
		// Exact equality, with no tolerance: a difference in the last bit can grow through later
		// contacts.
		EXPECT_EQ(First[Index].GetLocation(), Second[Index].GetLocation()) << "body " << Index;
		EXPECT_EQ(First[Index].GetRotation(), Second[Index].GetRotation()) << "body " << Index;
	}
}

TEST(PhysicsSimulation, SleepingCrateFallsWhenItsFloorIsDestroyed)
{
	FPhysicsScene Scene;
	const FPhysicsBodyHandle Ground = AddFloor(Scene, EFloorKind::Box);
	// A slab from z = 90 to 100 above the ground. The crate starts with its bottom at 105 and
	// settles on it.
	const FPhysicsBodyHandle Floor = Scene.CreateStaticBox(FTransform(FVector(0.f, 0.f, 95.f)), FVector(100.f, 100.f, 5.f));
	const FPhysicsBodyHandle Crate = Scene.CreateDynamicBody(FTransform(FVector(0.f, 0.f, 130.f)), FPhysicsShape::MakeBox(CrateHalf), 20.f);
	Simulate(Scene, 4.f);
	ASSERT_TRUE(Scene.IsSleeping(Crate));
	ASSERT_NEAR(BottomOf(Scene, Crate), 100.f, 1.f);

	// Removing the support must wake the crate. A body left asleep would hang in the air at z =
	// 100.
	Scene.DestroyBody(Floor);
	EXPECT_FALSE(Scene.IsValidBody(Floor));
	Simulate(Scene, 3.f);
	EXPECT_NEAR(BottomOf(Scene, Crate), 0.f, 1.f);
	EXPECT_TRUE(Scene.IsValidBody(Ground));
}

TEST(PhysicsSimulation, TeleportedCrateIsThereAtOnceAndKeepsFalling)
{
	FPhysicsScene Scene;
	AddFloor(Scene, EFloorKind::Box);
	const FPhysicsBodyHandle Crate = Scene.CreateDynamicBody(FTransform(FVector(0.f, 0.f, CrateHalf.Z)), FPhysicsShape::MakeBox(CrateHalf), 20.f);
	Simulate(Scene, 3.f);
	ASSERT_TRUE(Scene.IsSleeping(Crate));

	Scene.SetBodyTransform(Crate, FTransform(FVector(200.f, 0.f, 300.f)));
	// Checked before the next step: a teleport takes effect in the call itself, not when the
	// simulation next runs.
	EXPECT_EQ(Scene.GetBodyTransform(Crate).GetLocation(), FVector(200.f, 0.f, 300.f));
	FPhysicsHit Hit;
	// The crate's top is now at 325, so the downward trace must meet it before the floor.
	EXPECT_TRUE(Scene.LineTraceSingle(Hit, FVector(200.f, 0.f, 500.f), FVector(200.f, 0.f, 0.f), FPhysicsQueryParams(0)));
	EXPECT_EQ(Hit.Body, Crate) << "queries must see the body where it was put";
	Simulate(Scene, 3.f);
	EXPECT_NEAR(BottomOf(Scene, Crate), 0.f, 1.f);
	EXPECT_NEAR(Scene.GetBodyTransform(Crate).GetLocation().X, 200.f, 1.f);
}

TEST(PhysicsSimulation, ImpulseAndVelocityAreInEngineUnits)
{
	FPhysicsScene Scene(FVector(0.f));
	// With gravity and damping both zero, nothing but the impulses changes the ball's velocity.
	const FPhysicsBodyHandle Ball = Scene.CreateDynamicBody(FTransform::Identity, FPhysicsShape::MakeSphere(10.f), 2.f, [] { FPhysicsBodyParams P; P.LinearDamping = 0.f; return P; }());
	// An impulse is divided by the mass: 400 / 2 = 200 cm/s.
	Scene.AddImpulse(Ball, FVector(400.f, 0.f, 0.f));
	EXPECT_TRUE(Scene.GetLinearVelocity(Ball).Equals(FVector(200.f, 0.f, 0.f), 1e-3f));
	// With the last argument true the vector is a change of velocity and the mass plays no part,
	// so 50 adds 50 cm/s.
	Scene.AddImpulse(Ball, FVector(0.f, 50.f, 0.f), true);
	EXPECT_TRUE(Scene.GetLinearVelocity(Ball).Equals(FVector(200.f, 50.f, 0.f), 1e-3f));
	Simulate(Scene, 0.5f);
	// Half a second at (200, 50, 0) cm/s covers (100, 25, 0).
	EXPECT_TRUE(Scene.GetBodyTransform(Ball).GetLocation().Equals(FVector(100.f, 25.f, 0.f), 0.05f));
	EXPECT_FLOAT_EQ(Scene.GetBodyMass(Ball), 2.f);
}

TEST(PhysicsSimulation, SceneOwnsAndCountsItsBodies)
{
	FPhysicsScene Scene;
	const FTestMesh Grid = MakeFlatGrid(0.f, 0.f, 100.f, 2, 0.f);
	const FPhysicsCookedTriangleMeshPtr Cooked = CookTriangleMesh(Grid.Vertices, Grid.Triangles);
	ASSERT_TRUE(Cooked.IsValid());
	// 2 x 2 cells with two triangles in each.
	EXPECT_EQ(Cooked->GetNumTriangles(), 8);
	const FPhysicsBodyHandle ChunkA = Scene.CreateStaticTriangleMeshFromCooked(FTransform::Identity, Cooked);
	// Both bodies use the one cooked mesh. Destroying the first must leave this one valid.
	const FPhysicsBodyHandle ChunkB = Scene.CreateStaticTriangleMeshFromCooked(FTransform(FVector(200.f, 0.f, 0.f)), Cooked);
	const FPhysicsBodyHandle Crate = Scene.CreateDynamicBody(FTransform(FVector(0.f, 0.f, 100.f)), FPhysicsShape::MakeBox(CrateHalf), 5.f);
	EXPECT_EQ(Scene.GetNumBodies(), 3);
	EXPECT_EQ(Scene.GetNumStaticTriangleMeshes(), 2);

	Scene.DestroyBody(ChunkA);
	EXPECT_EQ(Scene.GetNumStaticTriangleMeshes(), 1);
	EXPECT_EQ(Scene.GetNumBodies(), 2);
	// A destroyed body's handle stays dead even after new bodies are made.
	const FPhysicsBodyHandle Later = Scene.CreateStaticBox(FTransform::Identity, FVector(10.f));
	EXPECT_NE(Later, ChunkA);
	EXPECT_FALSE(Scene.IsValidBody(ChunkA));
	// Destroying a dead handle again must do nothing. The three bodies left are the second chunk,
	// the crate and the new box.
	Scene.DestroyBody(ChunkA);
	EXPECT_EQ(Scene.GetNumBodies(), 3);
	EXPECT_TRUE(Scene.IsValidBody(ChunkB));
	EXPECT_TRUE(Scene.IsValidBody(Crate));
}

TEST(PhysicsSimulation, InvalidInputMakesNoBody)
{
	FPhysicsScene Scene;
	// Zero mass is refused for a dynamic body, and so is a sphere of zero radius below.
	EXPECT_FALSE(Scene.CreateDynamicBody(FTransform::Identity, FPhysicsShape::MakeBox(CrateHalf), 0.f).IsValid());
	EXPECT_FALSE(Scene.CreateDynamicBody(FTransform::Identity, FPhysicsShape::MakeSphere(0.f), 1.f).IsValid());
	// Three vertices have indices 0 to 2, so 3 is out of range. The next call passes two indices,
	// which do not make a whole triangle.
	EXPECT_FALSE(Scene.CreateStaticTriangleMesh(FTransform::Identity, {FVector(0.f), FVector(1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f)}, {0, 1, 3}).IsValid());
	EXPECT_FALSE(Scene.CreateStaticTriangleMesh(FTransform::Identity, {FVector(0.f), FVector(1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f)}, {0, 1}).IsValid());
	EXPECT_FALSE(Scene.CreateStaticTriangleMeshFromCooked(FTransform::Identity, FPhysicsCookedTriangleMeshPtr()).IsValid());
	// A refused body must not be counted either.
	EXPECT_EQ(Scene.GetNumBodies(), 0);
}
