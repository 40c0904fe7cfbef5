// Static triangle meshes cooked on the scene's workers: the bodies they give, cancelling, waiting and teardown.
#include "PhysicsScene.h"
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
	// Checks that static triangle meshes cooked on a scene's workers give the same bodies as
	// meshes cooked in place, and that every request ends in one report, a cancellation or the end
	// of its scene. Tests make requests through CookAsync, which ties each callback to an
	// FCookLog. They then call FlushPendingCooks, which waits for everything, or
	// ProcessCompletedCooks, which takes a limit in frames, and read the log. How fast the workers
	// are must not change a result, so the checks hold for any timing.
	const FPhysicsQueryParams AnyChannel(0);

	// Uneven hex columns, so traces over it hit tops at many heights and sides at many angles.
	FTestMesh MakeTerrain(int32 FirstColumn)
	{
		// Heights run from 0 to 144 in steps of 36: column 1, row 0 gives 7 % 5 = 2, so 72, while
		// column 0, row 1 gives 3, so 108. A negative column could give a negative height, as %
		// keeps the sign; the tests pass 0 or more.
		return MakeHexChunk(FirstColumn, 8, 8, 36.f, -200.f, [](int32 Column, int32 Row) { return 36.f * float((Column * 7 + Row * 3) % 5); });
	}

	// What the callback of each request reported, in the order the calls came.
	struct FCookLog
	{
		std::vector<std::pair<FPhysicsCookId, FPhysicsBodyHandle>> Calls;

		FPhysicsScene::FOnCookedBody Recorder()
		{
			// Captures this, so the log must stay where it is and outlive every request that may
			// still report to it.
			return [this](FPhysicsCookId Cook, FPhysicsBodyHandle Body) { Calls.emplace_back(Cook, Body); };
		}
	};

	FPhysicsCookId CookAsync(FPhysicsScene& Scene, const FTestMesh& Mesh, FCookLog& Log, const FTransform& Transform = FTransform::Identity,
		const FPhysicsBodyParams& Params = {})
	{
		// The request takes its arrays by move, so it gets copies: callers pass a const mesh,
		// often a temporary that is gone before a worker may read it.
		TArray<FVector> Vertices = Mesh.Vertices;
		TArray<int32> Triangles = Mesh.Triangles;
		return Scene.CookStaticTriangleMeshAsync(Transform, MoveTemp(Vertices), MoveTemp(Triangles), Params, Log.Recorder());
	}
}

// The scene cooked in place is the reference: the same mesh, transform and parameters go into both
// scenes, and the same rays and capsules must give equal results in both.
TEST(PhysicsAsyncCook, CookedOnWorkersTheMeshAnswersTracesAndSweepsExactlyAsWhenCookedInPlace)
{
	const FTestMesh Mesh = MakeTerrain(0);
	int32 Tag = 0;
	FPhysicsBodyParams Params;
	Params.UserData = &Tag;
	Params.Collision = FPhysicsCollisionFilter(2, ~0u, 0u);
	// A turn about Z, an offset and a scale of 1.5 on Z alone, so that a transform lost or applied
	// differently on the way through the workers would show in locations and normals.
	const FTransform Transform(FQuat(FVector(0.f, 0.f, 1.f), 0.3f), FVector(40.f, -25.f, 10.f), FVector(1.f, 1.f, 1.5f));

	FPhysicsScene InPlace;
	const FPhysicsBodyHandle Expected = InPlace.CreateStaticTriangleMesh(Transform, Mesh.Vertices, Mesh.Triangles, Params);
	FPhysicsScene OnWorkers;
	FCookLog Log;
	const FPhysicsCookId Cook = CookAsync(OnWorkers, Mesh, Log, Transform, Params);
	ASSERT_TRUE(Cook.IsValid());
	EXPECT_EQ(OnWorkers.FlushPendingCooks(), 1);
	ASSERT_EQ(Log.Calls.size(), 1u);
	EXPECT_EQ(Log.Calls[0].first, Cook);
	const FPhysicsBodyHandle Body = Log.Calls[0].second;
	ASSERT_TRUE(OnWorkers.IsValidBody(Body));
	EXPECT_EQ(OnWorkers.GetNumStaticTriangleMeshes(), 1);
	EXPECT_EQ(OnWorkers.GetBodyUserData(Body), &Tag);
	EXPECT_EQ(OnWorkers.GetBodyCollision(Body).ObjectType, InPlace.GetBodyCollision(Expected).ObjectType);
	// A tolerance of 0 asks for equal values, not close ones.
	EXPECT_TRUE(OnWorkers.GetBodyTransform(Body).Equals(InPlace.GetBodyTransform(Expected), 0.f));

	int32 Hits = 0;
	// 23 rows of 21 points, 483 in all. Where a ray misses in one scene it must miss in the other.
	for (int32 Y = -300; Y <= 900; Y += 53)
	{
		for (int32 X = -300; X <= 900; X += 59)
		{
			SCOPED_TRACE(testing::Message() << "at " << X << ", " << Y);
			const FVector Top(float(X), float(Y), 1000.f);
			FPhysicsHit ExpectedHit, Hit;
			const bool bExpected = InPlace.LineTraceSingle(ExpectedHit, Top, Top - FVector(0.f, 0.f, 2000.f), AnyChannel);
			ASSERT_EQ(OnWorkers.LineTraceSingle(Hit, Top, Top - FVector(0.f, 0.f, 2000.f), AnyChannel), bExpected);
			Hits += bExpected ? 1 : 0;
			EXPECT_EQ(Hit.Location, ExpectedHit.Location);
			EXPECT_EQ(Hit.Normal, ExpectedHit.Normal);
			EXPECT_EQ(Hit.UserData, bExpected ? &Tag : nullptr);

			const bool bSweepExpected = InPlace.SweepCapsuleSingle(ExpectedHit, Top, Top - FVector(0.f, 0.f, 2000.f), 30.f, 60.f, FQuat::Identity, AnyChannel);
			ASSERT_EQ(OnWorkers.SweepCapsuleSingle(Hit, Top, Top - FVector(0.f, 0.f, 2000.f), 30.f, 60.f, FQuat::Identity, AnyChannel), bSweepExpected);
			EXPECT_EQ(Hit.Location, ExpectedHit.Location);
			EXPECT_EQ(Hit.ImpactNormal, ExpectedHit.ImpactNormal);
		}
	}
	// Without a minimum of hits, the comparisons would also pass if every ray missed in both
	// scenes.
	EXPECT_GT(Hits, 50) << "the grid of traces covers the mesh";
}

TEST(PhysicsAsyncCook, FlushAddsEveryPendingBodyInRequestOrderAndReportsEachOnce)
{
	FPhysicsScene Scene;
	FCookLog Log;
	std::vector<FPhysicsCookId> Cooks;
	for (int32 i = 0; i < 9; ++i)
	{
		Cooks.push_back(CookAsync(Scene, MakeTerrain(i * 8), Log));
		EXPECT_TRUE(Scene.IsCookPending(Cooks.back()));
	}
	// Pending means not yet reported rather than not yet cooked: workers may have finished some of
	// the nine by now, but nothing has collected them.
	EXPECT_EQ(Scene.GetNumPendingCooks(), 9);

	EXPECT_EQ(Scene.FlushPendingCooks(), 9);
	EXPECT_EQ(Scene.GetNumPendingCooks(), 0);
	EXPECT_EQ(Scene.GetNumStaticTriangleMeshes(), 9);
	ASSERT_EQ(Log.Calls.size(), 9u);
	for (size_t i = 0; i < Cooks.size(); ++i)
	{
		SCOPED_TRACE(testing::Message() << "request " << i);
		// The log follows the order of the requests, whatever order the workers finished in.
		EXPECT_EQ(Log.Calls[i].first, Cooks[i]);
		EXPECT_TRUE(Scene.IsValidBody(Log.Calls[i].second));
		EXPECT_FALSE(Scene.IsCookPending(Cooks[i]));
	}
	EXPECT_EQ(Scene.FlushPendingCooks(), 0) << "nothing is left to wait for";
	EXPECT_EQ(Scene.ProcessCompletedCooks(), 0);
	EXPECT_EQ(Log.Calls.size(), 9u);
}

TEST(PhysicsAsyncCook, ARequestIsCompleteByTheFrameItHasWaitedTheMostFramesFor)
{
	for (const int32 MaxFrames : {1, 2, 3})
	{
		SCOPED_TRACE(testing::Message() << "at most " << MaxFrames << " frames");
		FPhysicsScene Scene;
		FCookLog Log;
		std::vector<FPhysicsCookId> Cooks;
		for (int32 i = 0; i < 6; ++i)
		{
			Cooks.push_back(CookAsync(Scene, MakeTerrain(i * 8), Log));
		}
		// Runs one time fewer than the limit. With a limit of 1 it doesn't run at all, and the
		// single call below must complete all six requests; with 3 it runs twice and the third
		// call is the deadline.
		for (int32 Frame = 1; Frame < MaxFrames; ++Frame)
		{
			Scene.ProcessCompletedCooks(MaxFrames);
		}
		// The earlier calls may have reported anything from none to all six, so only an upper
		// bound holds here.
		EXPECT_LE(Log.Calls.size(), Cooks.size());
		Scene.ProcessCompletedCooks(MaxFrames);
		EXPECT_EQ(Scene.GetNumPendingCooks(), 0);
		ASSERT_EQ(Log.Calls.size(), Cooks.size());
		// Which frame took which depends on the workers; that each was reported once does not.
		std::vector<uint32> Reported;
		for (const auto& [Cook, Body] : Log.Calls)
		{
			Reported.push_back(Cook.Id);
			EXPECT_TRUE(Scene.IsValidBody(Body));
		}
		std::sort(Reported.begin(), Reported.end());
		for (size_t i = 0; i < Cooks.size(); ++i)
		{
			// Equal sizes and equal sorted ids together show that each request was reported
			// exactly once. Cooks isn't sorted, so this relies on ids growing from one request to
			// the next.
			EXPECT_EQ(Reported[i], Cooks[i].Id);
		}
		EXPECT_EQ(Scene.GetNumStaticTriangleMeshes(), 6);
	}
}

TEST(PhysicsAsyncCook, ACancelledRequestAddsNoBodyAndIsNeverReported)
{
	FPhysicsScene Scene;
	FCookLog Log;
	const FPhysicsCookId First = CookAsync(Scene, MakeTerrain(0), Log);
	const FPhysicsCookId Second = CookAsync(Scene, MakeTerrain(8), Log);
	const FPhysicsCookId Third = CookAsync(Scene, MakeTerrain(16), Log);
	// Whether a worker has started on it, finished it, or not yet taken it, the result goes.
	EXPECT_TRUE(Scene.CancelCook(Second));
	EXPECT_FALSE(Scene.IsCookPending(Second));
	EXPECT_FALSE(Scene.CancelCook(Second)) << "it is no longer pending";
	// The cancelled request leaves the count at once, without waiting for a flush.
	EXPECT_EQ(Scene.GetNumPendingCooks(), 2);

	EXPECT_EQ(Scene.FlushPendingCooks(), 2);
	ASSERT_EQ(Log.Calls.size(), 2u);
	EXPECT_EQ(Log.Calls[0].first, First);
	EXPECT_EQ(Log.Calls[1].first, Third);
	EXPECT_EQ(Scene.GetNumStaticTriangleMeshes(), 2);
	EXPECT_FALSE(Scene.CancelCook(First)) << "a completed request can't be cancelled";
	EXPECT_FALSE(Scene.CancelCook(FPhysicsCookId{})) << "nor one never made";
}

TEST(PhysicsAsyncCook, ArraysThatAreNoMeshCompleteWithoutABody)
{
	FPhysicsScene Scene;
	FCookLog Log;
	FTestMesh NotAMesh;
	NotAMesh.Vertices = {FVector(0.f), FVector(1.f, 0.f, 0.f), FVector(0.f, 1.f, 0.f)};
	// Index 7 is out of range, as three vertices allow only 0 to 2. The request still counts as
	// completed and its callback still runs, but with an invalid handle, so callbacks have to
	// check the handle before using it.
	NotAMesh.Triangles = {0, 1, 7};
	const FPhysicsCookId Cook = CookAsync(Scene, NotAMesh, Log);
	EXPECT_EQ(Scene.FlushPendingCooks(), 1);
	ASSERT_EQ(Log.Calls.size(), 1u);
	EXPECT_EQ(Log.Calls[0].first, Cook);
	EXPECT_FALSE(Log.Calls[0].second.IsValid());
	EXPECT_EQ(Scene.GetNumBodies(), 0);
}

TEST(PhysicsAsyncCook, CallbacksMayCancelAndRequestCooksWhileBodiesAreBeingAdded)
{
	FPhysicsScene Scene;
	FCookLog Log;
	FPhysicsCookId Victim;
	FPhysicsCookId Follower;
	// The callback captures Victim by reference because that request is made only after this one.
	// It relies on running no earlier than the flush, when Victim has been filled in.
	const FPhysicsCookId First = Scene.CookStaticTriangleMeshAsync(FTransform::Identity, TArray<FVector>(MakeTerrain(0).Vertices),
		TArray<int32>(MakeTerrain(0).Triangles), {}, [&](FPhysicsCookId, FPhysicsBodyHandle)
		{
			EXPECT_TRUE(Scene.CancelCook(Victim));
			Follower = CookAsync(Scene, MakeTerrain(16), Log);
		});
	Victim = CookAsync(Scene, MakeTerrain(8), Log);
	// Three requests were made in all. The cancelled one isn't counted, and the one made during
	// the flush is completed by the same flush rather than left for the next.
	EXPECT_EQ(Scene.FlushPendingCooks(), 2) << "the first and the one its callback asked for";
	// The first request reports to its own lambda and not to the log, so only the follower appears
	// here.
	ASSERT_EQ(Log.Calls.size(), 1u);
	EXPECT_EQ(Log.Calls[0].first, Follower);
	EXPECT_FALSE(Scene.IsCookPending(First));
	EXPECT_EQ(Scene.GetNumStaticTriangleMeshes(), 2);
}

TEST(PhysicsAsyncCook, ScenesGoWithRequestsInFlightAndBodiesCookedOnWorkersCallingNothing)
{
	// Declared outside the inner block so that it outlives the scene, whose callbacks hold a
	// pointer to it.
	FCookLog Log;
	{
		FPhysicsScene Scene;
		CookAsync(Scene, MakeTerrain(0), Log);
		Scene.FlushPendingCooks();
		// Freed on a worker, which must still be there to do it.
		Scene.DestroyBody(Log.Calls[0].second);
		EXPECT_EQ(Scene.GetNumStaticTriangleMeshes(), 0);
		CookAsync(Scene, MakeTerrain(8), Log);
		for (int32 i = 0; i < 6; ++i)
		{
			CookAsync(Scene, MakeTerrain(16 + i * 8), Log);
		}
		// A limit of one frame makes this call complete all seven requests made since the flush,
		// which brings the log to 1 + 7 = 8.
		Scene.ProcessCompletedCooks(1);
		for (int32 i = 0; i < 3; ++i)
		{
			// Nothing collects these three before the block ends, so the scene is destroyed with
			// them pending and must drop them without calling back.
			CookAsync(Scene, MakeTerrain(80 + i * 8), Log);
		}
	}
	EXPECT_EQ(Log.Calls.size(), 8u) << "the last three were never reported";
}
