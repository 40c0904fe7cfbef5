// Collision filtering of the physics scene: pair rules in the simulation, channel responses in queries, ignore lists.
#include "PhysicsScene.h"
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

namespace
{
	// Checks which bodies collide and which ones queries report, given object types, block and
	// overlap masks, enabled flags and ignore lists. Profile turns a type and two masks into body
	// parameters. The simulation tests step a scene with Simulate and tell from the crate's height
	// whether the floor held it; the query tests look at the body or the user data that comes
	// back. Most tests run a table of cases, with a fresh scene for each case where bodies differ
	// or change.
	constexpr uint8 WorldStatic = 0;
	constexpr uint8 PhysicsBody = 5;
	constexpr uint8 Visibility = 3;
	constexpr uint8 Pawn = 2;
	// A channel's place in the 32-bit masks: PhysicsBody, 5, gives 32. Channels must stay below
	// 32, as a longer shift is undefined.
	constexpr uint32 Bit(uint8 Channel) { return 1u << Channel; }

	// A channel in neither mask is ignored, so Profile(WorldStatic, ~Bit(Pawn)) blocks every
	// channel but Pawn and doesn't overlap Pawn either.
	FPhysicsBodyParams Profile(uint8 ObjectType, uint32 BlockMask, uint32 OverlapMask = 0u)
	{
		FPhysicsBodyParams Params;
		Params.Collision = FPhysicsCollisionFilter(ObjectType, BlockMask, OverlapMask);
		return Params;
	}

	void Simulate(FPhysicsScene& Scene, float Seconds)
	{
		// Adding a half rounds to the nearest frame: 2 seconds give int32(120.5) = 120 steps.
		// Plain truncation would lose a step whenever the product came out just below a whole
		// number.
		for (int32 Frame = 0; Frame < int32(Seconds * 60.f + 0.5f); ++Frame)
		{
			Scene.Step(1.f / 60.f);
		}
	}

	// A 20 cm crate dropped from 100 cm onto a floor at z = 0: where its bottom ends up after two seconds.
	float DropCrate(const FPhysicsBodyParams& FloorProfile, const FPhysicsBodyParams& CrateProfile)
	{
		FPhysicsScene Scene;
		Scene.CreateStaticBox(FTransform(FVector(0.f, 0.f, -50.f)), FVector(300.f, 300.f, 50.f), FloorProfile);
		// Box sizes are half extents: the floor's top is at -50 + 50 = 0, and the crate's bottom
		// starts at 110 - 10 = 100.
		const FPhysicsBodyHandle Crate = Scene.CreateDynamicBody(FTransform(FVector(0.f, 0.f, 110.f)), FPhysicsShape::MakeBox(FVector(10.f)), 5.f, CrateProfile);
		Simulate(Scene, 2.f);
		return Scene.GetBodyTransform(Crate).GetLocation().Z - 10.f;
	}
}

TEST(PhysicsFiltering, BodiesCollideOnlyWhenEachBlocksTheOthersObjectType)
{
	struct FCase
	{
		const char* Name;
		FPhysicsBodyParams Floor;
		FPhysicsBodyParams Crate;
		bool bRests;
	};
	// The second and third cases each take away one side of the pair, which is enough to let the
	// crate through. The last cuts both masks down to the single bit that matters.
	const FCase Cases[] = {
		{"both block each other", Profile(WorldStatic, ~0u), Profile(PhysicsBody, ~0u), true},
		{"floor only overlaps the crate's type", Profile(WorldStatic, ~Bit(PhysicsBody), Bit(PhysicsBody)), Profile(PhysicsBody, ~0u), false},
		{"crate ignores the floor's type", Profile(WorldStatic, ~0u), Profile(PhysicsBody, ~Bit(WorldStatic)), false},
		{"crate blocks exactly the floor's type", Profile(WorldStatic, Bit(PhysicsBody)), Profile(PhysicsBody, Bit(WorldStatic)), true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const float Bottom = DropCrate(Case.Floor, Case.Crate);
		if (Case.bRests)
		{
			EXPECT_NEAR(Bottom, 0.f, 1.f);
		}
		else
		{
			// The floor's underside is at -50 - 50 = -100, so a bottom below that has passed right
			// through the floor rather than sunk into it.
			EXPECT_LT(Bottom, -100.f) << "the crate should have fallen through";
		}
	}
}

TEST(PhysicsFiltering, ChangingFilterOrDisablingCollisionAtRunTimeTakesEffect)
{
	struct FCase
	{
		const char* Name;
		// A plain function pointer, so the lambdas in the table can't capture anything and get the
		// scene and both handles as arguments.
		void (*Change)(FPhysicsScene&, FPhysicsBodyHandle Floor, FPhysicsBodyHandle Crate);
	};
	const FCase Cases[] = {
		{"floor stops blocking the crate's type", [](FPhysicsScene& Scene, FPhysicsBodyHandle Floor, FPhysicsBodyHandle) { Scene.SetBodyCollision(Floor, WorldStatic, ~Bit(PhysicsBody), 0u); }},
		{"floor's collision disabled", [](FPhysicsScene& Scene, FPhysicsBodyHandle Floor, FPhysicsBodyHandle) { Scene.SetCollisionEnabled(Floor, false); }},
		{"crate's collision disabled", [](FPhysicsScene& Scene, FPhysicsBodyHandle, FPhysicsBodyHandle Crate) { Scene.SetCollisionEnabled(Crate, false); }},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPhysicsScene Scene;
		const FPhysicsBodyHandle Floor = Scene.CreateStaticBox(FTransform(FVector(0.f, 0.f, -50.f)), FVector(300.f, 300.f, 50.f), Profile(WorldStatic, ~0u));
		const FPhysicsBodyHandle Crate = Scene.CreateDynamicBody(FTransform(FVector(0.f, 0.f, 10.f)), FPhysicsShape::MakeBox(FVector(10.f)), 5.f, Profile(PhysicsBody, ~0u));
		Simulate(Scene, 3.f);
		// The crate starts resting on the floor and has to be asleep before the change. That makes
		// the fall below prove that each change also wakes a sleeping body, not just that it
		// affects a moving one.
		ASSERT_TRUE(Scene.IsSleeping(Crate));
		Case.Change(Scene, Floor, Crate);
		Simulate(Scene, 1.f);
		EXPECT_LT(Scene.GetBodyTransform(Crate).GetLocation().Z, -100.f);
	}
}

TEST(PhysicsFiltering, LineTraceIsBlockedOnlyByBodiesThatBlockItsChannel)
{
	struct FCase
	{
		const char* Name;
		EPhysicsResponse WallResponse;
		bool bQuerierBlocksWallType;
		bool bCollisionEnabled;
		bool bHitsWall;
	};
	const FCase Cases[] = {
		{"wall blocks the channel", EPhysicsResponse::Block, true, true, true},
		{"wall overlaps the channel", EPhysicsResponse::Overlap, true, true, false},
		{"wall ignores the channel", EPhysicsResponse::Ignore, true, true, false},
		{"querier does not block the wall's type", EPhysicsResponse::Block, false, true, false},
		{"wall's collision disabled", EPhysicsResponse::Block, true, false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPhysicsScene Scene;
		int32 WallTag = 0;
		int32 BackTag = 0;
		FPhysicsBodyParams WallParams = Profile(WorldStatic, ~0u);
		// Set after Profile has blocked every channel, so only the response to Visibility differs
		// from case to case.
		WallParams.Collision.SetResponse(Visibility, Case.WallResponse);
		WallParams.bCollisionEnabled = Case.bCollisionEnabled;
		WallParams.UserData = &WallTag;
		const FPhysicsBodyHandle Wall = Scene.CreateStaticBox(FTransform(FVector(100.f, 0.f, 0.f)), FVector(10.f, 100.f, 100.f), WallParams);
		// A back wall of another object type that always blocks, to show what the trace reaches instead.
		FPhysicsBodyParams BackParams = Profile(Pawn, ~0u);
		BackParams.UserData = &BackTag;
		const FPhysicsBodyHandle Back = Scene.CreateStaticBox(FTransform(FVector(300.f, 0.f, 0.f)), FVector(10.f, 100.f, 100.f), BackParams);

		FPhysicsQueryParams Params(Visibility);
		if (!Case.bQuerierBlocksWallType)
		{
			// Blocking needs the querier's consent as well: without this bit the wall no longer
			// stops the trace, while the back wall, of type Pawn, still does.
			Params.BlockMask = ~Bit(WorldStatic);
		}
		FPhysicsHit Hit;
		ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(0.f), FVector(500.f, 0.f, 0.f), Params));
		EXPECT_EQ(Hit.Body, Case.bHitsWall ? Wall : Back);
		EXPECT_EQ(Hit.UserData, Case.bHitsWall ? static_cast<void*>(&WallTag) : static_cast<void*>(&BackTag));
		// Hits lie on the near faces: 100 - 10 = 90 for the wall and 300 - 10 = 290 for the one
		// behind it.
		EXPECT_NEAR(Hit.Location.X, Case.bHitsWall ? 90.f : 290.f, 0.05f);
	}
}

TEST(PhysicsFiltering, QueriesSkipIgnoredBodies)
{
	FPhysicsScene Scene;
	const FPhysicsBodyHandle Near = Scene.CreateStaticBox(FTransform(FVector(100.f, 0.f, 0.f)), FVector(10.f, 100.f, 100.f));
	const FPhysicsBodyHandle Middle = Scene.CreateStaticBox(FTransform(FVector(200.f, 0.f, 0.f)), FVector(10.f, 100.f, 100.f));
	const FPhysicsBodyHandle Far = Scene.CreateStaticBox(FTransform(FVector(300.f, 0.f, 0.f)), FVector(10.f, 100.f, 100.f));

	struct FCase
	{
		const char* Name;
		TArray<FPhysicsBodyHandle> Ignored;
		FPhysicsBodyHandle Expected;
	};
	const FCase Cases[] = {
		{"nothing ignored", {}, Near},
		{"nearest ignored", {Near}, Middle},
		{"two ignored", {Near, Middle}, Far},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// One set of parameters serves both the trace and the sweep, so the ignore list must work
		// the same way in each.
		const FPhysicsQueryParams Params(0, Case.Ignored);
		FPhysicsHit Hit;
		ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(0.f), FVector(500.f, 0.f, 0.f), Params));
		EXPECT_EQ(Hit.Body, Case.Expected);
		ASSERT_TRUE(Scene.SweepCapsuleSingle(Hit, FVector(0.f), FVector(500.f, 0.f, 0.f), 20.f, 50.f, FQuat::Identity, Params));
		EXPECT_EQ(Hit.Body, Case.Expected);
	}
	// The capsule reaches from x = 80 to 120 and the middle box starts at 190, so only the nearest
	// box touches it. Ignoring that one leaves nothing to find; the next line shows that it is
	// found otherwise.
	EXPECT_FALSE(Scene.OverlapCapsuleAny(FVector(100.f, 0.f, 0.f), 20.f, 50.f, FQuat::Identity, FPhysicsQueryParams(0, {Near})));
	EXPECT_TRUE(Scene.OverlapCapsuleAny(FVector(100.f, 0.f, 0.f), 20.f, 50.f, FQuat::Identity, FPhysicsQueryParams(0)));
}

TEST(PhysicsFiltering, OverlapMultiReportsOverlapAndBlockResponsesButNotIgnore)
{
	FPhysicsScene Scene;
	int32 Tags[3] = {};
	FPhysicsBodyParams Blocking = Profile(WorldStatic, ~0u);
	Blocking.UserData = &Tags[0];
	// Pawn moves from the block mask to the overlap mask here; the ignoring box below has it in
	// neither.
	FPhysicsBodyParams Overlapping = Profile(WorldStatic, ~Bit(Pawn), Bit(Pawn));
	Overlapping.UserData = &Tags[1];
	FPhysicsBodyParams Ignoring = Profile(WorldStatic, ~Bit(Pawn));
	Ignoring.UserData = &Tags[2];
	const FPhysicsBodyHandle BlockBox = Scene.CreateStaticBox(FTransform(FVector(0.f, -30.f, 0.f)), FVector(20.f), Blocking);
	const FPhysicsBodyHandle OverlapBox = Scene.CreateStaticBox(FTransform(FVector(0.f, 30.f, 0.f)), FVector(20.f), Overlapping);
	Scene.CreateStaticBox(FTransform(FVector(30.f, 0.f, 0.f)), FVector(20.f), Ignoring);

	TArray<FPhysicsOverlap> Overlaps;
	// Every box has its near face 10 from the centre, well inside the sphere's radius of 25. All
	// three touch it, and only their responses decide which are reported.
	ASSERT_TRUE(Scene.OverlapMulti(Overlaps, FVector(0.f), FQuat::Identity, FPhysicsShape::MakeSphere(25.f), FPhysicsQueryParams(Pawn)));
	ASSERT_EQ(Overlaps.Num(), 2);
	EXPECT_EQ(Overlaps[0].Body, BlockBox);
	EXPECT_TRUE(Overlaps[0].bBlockingHit);
	EXPECT_EQ(Overlaps[0].UserData, &Tags[0]);
	EXPECT_EQ(Overlaps[1].Body, OverlapBox);
	EXPECT_FALSE(Overlaps[1].bBlockingHit);
	// A querier that only overlaps the boxes' type turns the blocking box into an overlap too.
	FPhysicsQueryParams OverlapOnly(Pawn);
	// The weaker response of the two sides wins: the box still blocks Pawn, but a querier that
	// merely overlaps its type gets an overlap.
	OverlapOnly.BlockMask = 0u;
	OverlapOnly.OverlapMask = Bit(WorldStatic);
	ASSERT_TRUE(Scene.OverlapMulti(Overlaps, FVector(0.f), FQuat::Identity, FPhysicsShape::MakeSphere(25.f), OverlapOnly));
	// Still two, though the array held two before the call: results replace its old contents
	// instead of being appended.
	ASSERT_EQ(Overlaps.Num(), 2);
	EXPECT_FALSE(Overlaps[0].bBlockingHit);
	// OverlapAny counts blocking hits only, so it finds nothing where OverlapMulti has just
	// reported two overlaps.
	EXPECT_FALSE(Scene.OverlapAny(FVector(0.f), FQuat::Identity, FPhysicsShape::MakeSphere(25.f), OverlapOnly));
}
