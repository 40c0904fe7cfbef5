// FPhysicsScene's collision queries: line traces, shape sweeps, overlaps and penetration.
#include "PhysicsScene.h"

#include "BulletShapes.h"
#include "CookedTriangleMeshData.h"
#include "PhysicsSceneImpl.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

namespace
{
	// Contacts shallower than this (metres) are touching, not overlapping.
	constexpr btScalar PenetrationTolerance = btScalar(1e-5);
	// How far past the surface a depenetration pushes, so the result no longer counts as touching.
	constexpr btScalar PushOutSlop = btScalar(1e-4);
	// Bounds the cost of one depenetration. If the shape still overlaps after eight rounds,
	// ResolvePenetration hands back the offset gathered so far.
	constexpr int32 MaxPushOutIterations = 8;
	// Sweep hits this close (metres of travel) are simultaneous; the one whose surface faces the motion
	// most squarely wins, so a capsule meeting a ledge reports the ledge's side, not its top.
	constexpr btScalar SimultaneousHitDistance = btScalar(1e-4);

	// SweepSkin is in engine units while Bullet shapes and distances are in metres, so it is
	// converted before being compared with a shape's extent.
	btScalar SkinMetres() { return BulletUnits::ToMetres(FPhysicsScene::SweepSkin); }

	// The skin may not eat more than a quarter of the shape.
	btScalar SkinFor(const FPhysicsShape& Shape) { return btMin(SkinMetres(), BulletShapes::MinimumExtent(Shape) * btScalar(0.25)); }

	// Bullet reports a hit normal either in world space or in the object's own space and says
	// which by the flag. Only the basis is applied, because a normal is a direction and must not
	// pick up the object's position.
	btVector3 ToWorldNormal(const btCollisionObject& Object, const btVector3& Normal, bool bNormalInWorldSpace)
	{
		return bNormalInWorldSpace ? Normal : Object.getWorldTransform().getBasis() * Normal;
	}

	// The normal of the face that was hit, pointing to the side the query came from: the triangle's face on
	// meshes, on boxes the face under the point that most opposes Motion; elsewhere the contact normal.
	btVector3 SurfaceNormal(const FPhysicsBody& Body, int32 Triangle, const btVector3& Point, const btVector3& ContactNormal, const btVector3& Motion)
	{
		const btTransform& Pose = Body.Rigid->getWorldTransform();
		if (Body.bIsTriangleMesh)
		{
			// The mesh scale is passed in because it is kept in MeshScale rather than in the
			// body's transform; the pose then only has to rotate the normal into world space.
			btVector3 Face = Pose.getBasis() * Body.Cooked->GetData().GetFaceNormal(Triangle, Body.MeshScale);
			// A unit normal has a squared length of 1, so a value under 0.5 means the triangle
			// gave no usable direction and the contact normal stands in.
			if (Face.length2() < btScalar(0.5))
			{
				return ContactNormal;
			}
			// The triangle's own normal may point away from the querier, so it is flipped to agree
			// with the contact normal.
			return Face.dot(ContactNormal) < 0 ? -Face : Face;
		}
		if (Body.Shape.Type == EPhysicsShapeType::Box)
		{
			// In the box's own space its faces are axis planes, so each axis can be tested on its
			// own.
			const btVector3 Local = Pose.invXform(Point);
			const btVector3 Half = BulletUnits::ToBtPosition(Body.Shape.HalfExtents);
			// A point counts as on a face when it is within this distance of it, or beyond it.
			// Near an edge two axes pass and near a corner three, and the facing score below picks
			// among them.
			const btScalar Tolerance = BulletShapes::BoxMargin + btScalar(1e-3);
			// Stays the answer when the point is near none of the faces.
			btVector3 Best = ContactNormal;
			btScalar BestFacing = BT_LARGE_FLOAT;
			for (int32 Axis = 0; Axis < 3; ++Axis)
			{
				if (btFabs(Local[Axis]) < Half[Axis] - Tolerance)
				{
					continue;
				}
				btVector3 LocalFace(0, 0, 0);
				// The sign of the coordinate picks which of the axis's two opposite faces the
				// point is near.
				LocalFace[Axis] = Local[Axis] < 0 ? btScalar(-1) : btScalar(1);
				const btVector3 Face = Pose.getBasis() * LocalFace;
				// Lower is more squarely opposed. With Motion (1,0,0) at a top edge, the side face
				// (-1,0,0) scores -1 and the top (0,0,1) scores 0, so the side wins. Without
				// motion the contact normal decides instead.
				const btScalar Facing = Motion.length2() > 0 ? Face.dot(Motion) : -Face.dot(ContactNormal);
				if (Facing < BestFacing)
				{
					BestFacing = Facing;
					Best = Face;
				}
			}
			return Best;
		}
		return ContactNormal;
	}

	void FillBody(FPhysicsHit& Hit, const FPhysicsBody& Body)
	{
		Hit.Body = Body.GetHandle();
		Hit.UserData = Body.UserData;
	}

	// Keeps the nearest blocking hit of a ray, with its world-space normal and the triangle index
	// that SurfaceNormal needs for meshes.
	struct FRayCallback : public btCollisionWorld::RayResultCallback
	{
		const FPhysicsScene::FImpl& Scene;
		const FPhysicsQueryParams& Params;
		const btCollisionObject* HitObject = nullptr;
		btVector3 Normal = btVector3(0, 0, 0);
		int32 Triangle = INDEX_NONE;

		FRayCallback(const FPhysicsScene::FImpl& InScene, const FPhysicsQueryParams& InParams) : Scene(InScene), Params(InParams)
		{
			// Makes Bullet use its GJK convex cast for rays against convex shapes instead of the
			// default sub-simplex one.
			m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
		}

		// Filters by query response rather than by the broadphase group and mask, which serve the
		// simulation's pairs. Objects with no body record behind them are skipped.
		bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			const FPhysicsBody* Body = FPhysicsBody::Of(static_cast<const btCollisionObject*>(Proxy->m_clientObject));
			return Body && Scene.QueryResponse(*Body, Params) == EPhysicsResponse::Block;
		}

		btScalar addSingleResult(btCollisionWorld::LocalRayResult& Result, bool bNormalInWorldSpace) override
		{
			if (Result.m_hitFraction < m_closestHitFraction)
			{
				m_closestHitFraction = Result.m_hitFraction;
				m_collisionObject = Result.m_collisionObject;
				HitObject = Result.m_collisionObject;
				Normal = ToWorldNormal(*HitObject, Result.m_hitNormalLocal, bNormalInWorldSpace).normalized();
				// Shape info comes with hits on triangle meshes; without it there is no triangle
				// to name and the index stays INDEX_NONE.
				Triangle = Result.m_localShapeInfo ? Result.m_localShapeInfo->m_triangleIndex : INDEX_NONE;
			}
			// Returning the closest fraction so far lets Bullet drop whatever lies farther along
			// the ray.
			return m_closestHitFraction;
		}
	};

	// Finds a blocking convex body that contains Point (meshes have no inside).
	struct FPointInsideCallback : public btBroadphaseAabbCallback
	{
		const FPhysicsScene::FImpl& Scene;
		const FPhysicsQueryParams& Params;
		btVector3 Point;
		const FPhysicsBody* Found = nullptr;

		FPointInsideCallback(const FPhysicsScene::FImpl& InScene, const FPhysicsQueryParams& InParams, const btVector3& InPoint)
			: Scene(InScene), Params(InParams), Point(InPoint) {}

		bool process(const btBroadphaseProxy* Proxy) override
		{
			const btCollisionObject* Object = static_cast<const btCollisionObject*>(Proxy->m_clientObject);
			const FPhysicsBody* Body = FPhysicsBody::Of(Object);
			// Leaving out triangle meshes is also what makes the cast to btConvexShape below
			// valid.
			if (!Body || Body->bIsTriangleMesh || Scene.QueryResponse(*Body, Params) != EPhysicsResponse::Block)
			{
				return true;
			}
			// Keep the earliest-created body, so the answer does not hang on the broadphase's order.
			if (Found && Found->Id < Body->Id)
			{
				return true;
			}
			btGjkEpaSolver2::sResults Results;
			const btConvexShape* Shape = static_cast<const btConvexShape*>(Object->getCollisionShape());
			// Treats the point as a sphere of radius 0 and measures its signed distance to the
			// shape. Below zero is inside; a point exactly on the surface does not count.
			if (btGjkEpaSolver2::SignedDistance(Point, 0, Shape, Object->getWorldTransform(), Results) < 0)
			{
				Found = Body;
			}
			// The search goes on after a match because a later proxy may belong to a body with a
			// lower id.
			return true;
		}
	};

	// One hit of the shrunk shape, in world space and metres. Fraction is the share of the sweep
	// travelled by that shrunk shape, so it still includes the skin.
	struct FSweepCandidate
	{
		const FPhysicsBody* Body = nullptr;
		btVector3 Normal;
		btVector3 Point;
		btScalar Fraction = 1;
		int32 Triangle = INDEX_NONE;
	};

	// Collects every hit that opposes the motion; which one is first is decided after the skin is taken
	// off, since that moves grazing hits back more than head-on ones.
	struct FSweepCallback : public btCollisionWorld::ConvexResultCallback
	{
		const FPhysicsScene::FImpl& Scene;
		const FPhysicsQueryParams& Params;
		// Must be unit length: the angle test below and the back-up in SweepSingle read dot
		// products with it as cosines.
		btVector3 Direction;
		std::vector<FSweepCandidate> Candidates;

		FSweepCallback(const FPhysicsScene::FImpl& InScene, const FPhysicsQueryParams& InParams, const btVector3& InDirection)
			: Scene(InScene), Params(InParams), Direction(InDirection) {}

		bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			const FPhysicsBody* Body = FPhysicsBody::Of(static_cast<const btCollisionObject*>(Proxy->m_clientObject));
			return Body && Scene.QueryResponse(*Body, Params) == EPhysicsResponse::Block;
		}

		btScalar addSingleResult(btCollisionWorld::LocalConvexResult& Result, bool bNormalInWorldSpace) override
		{
			btVector3 Normal = ToWorldNormal(*Result.m_hitCollisionObject, Result.m_hitNormalLocal, bNormalInWorldSpace);
			if (Normal.length2() < btScalar(1e-12))
			{
				// A normal of almost no length cannot be normalized or tested against the motion,
				// so the hit is dropped.
				return m_closestHitFraction;
			}
			Normal.normalize();
			// A contact the shape slides along or leaves is not in its way.
			if (Normal.dot(Direction) > btScalar(-1e-4))
			{
				// This cut-off also keeps the cosine that SweepSingle divides by at 1e-4 or more
				// for each candidate kept.
				return m_closestHitFraction;
			}
			FSweepCandidate Candidate;
			Candidate.Body = FPhysicsBody::Of(Result.m_hitCollisionObject);
			Candidate.Normal = Normal;
			// Despite its name, Bullet fills this field with a world-space point for convex
			// sweeps, so it needs no transform.
			Candidate.Point = Result.m_hitPointLocal;
			Candidate.Fraction = Result.m_hitFraction;
			Candidate.Triangle = Result.m_localShapeInfo ? Result.m_localShapeInfo->m_triangleIndex : INDEX_NONE;
			Candidates.push_back(Candidate);
			// Leaving the closest fraction at 1 keeps Bullet from skipping bodies behind this hit.
			return m_closestHitFraction;
		}
	};

	// Gathers contacts between a temporary probe object and the bodies that answer strongly
	// enough, turning each one round so that it is seen from the probe.
	struct FContactCallback : public btCollisionWorld::ContactResultCallback
	{
		const FPhysicsScene::FImpl& Scene;
		const FPhysicsQueryParams& Params;
		const btCollisionObject* Probe;
		EPhysicsResponse MinResponse;
		btScalar MaxDistance;
		std::vector<FPhysicsProbeContact>& Contacts;

		FContactCallback(const FPhysicsScene::FImpl& InScene, const FPhysicsQueryParams& InParams, const btCollisionObject* InProbe,
			EPhysicsResponse InMinResponse, btScalar InMaxDistance, std::vector<FPhysicsProbeContact>& OutContacts)
			: Scene(InScene), Params(InParams), Probe(InProbe), MinResponse(InMinResponse), MaxDistance(InMaxDistance), Contacts(OutContacts) {}

		bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			const FPhysicsBody* Body = FPhysicsBody::Of(static_cast<const btCollisionObject*>(Proxy->m_clientObject));
			// Compares the responses as numbers, so it relies on the enum running from Ignore
			// through Overlap to Block. A minimum of Overlap lets blocking bodies through as well.
			return Body && uint8(Scene.QueryResponse(*Body, Params)) >= uint8(MinResponse);
		}

		btScalar addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper* Wrap0, int, int, const btCollisionObjectWrapper* Wrap1, int, int) override
		{
			// Distances are negative inside a body. With a limit of -0.00001, a contact at -0.002
			// is kept, and one at -0.000001 is only touching and is dropped.
			if (Point.getDistance() >= MaxDistance)
			{
				return 0;
			}
			// Bullet may pass the probe as either object of the pair. Its normal points from B
			// towards A, so it is negated when the probe is B, and the point is taken from the
			// other object's side.
			const bool bProbeIsA = Wrap0->getCollisionObject() == Probe;
			FPhysicsProbeContact Contact;
			Contact.Body = FPhysicsBody::Of(bProbeIsA ? Wrap1->getCollisionObject() : Wrap0->getCollisionObject());
			Contact.Normal = bProbeIsA ? Point.m_normalWorldOnB : -Point.m_normalWorldOnB;
			Contact.PointOnBody = bProbeIsA ? Point.getPositionWorldOnB() : Point.getPositionWorldOnA();
			Contact.Distance = Point.getDistance();
			if (Contact.Body)
			{
				Contacts.push_back(Contact);
			}
			return 0;
		}
	};
}

// ---- Probing ------------------------------------------------------------------------------------------

void FPhysicsScene::FImpl::ProbeContacts(std::vector<FPhysicsProbeContact>& OutContacts, const btCollisionShape& Shape, const btTransform& Pose,
	const FPhysicsQueryParams& Params, EPhysicsResponse MinResponse, btScalar MaxDistance) const
{
	// A throwaway object that is not added to the world. The const_cast is there because Bullet's
	// setter takes a non-const shape.
	btCollisionObject Probe;
	Probe.setCollisionShape(const_cast<btCollisionShape*>(&Shape));
	Probe.setWorldTransform(Pose);
	// Contacts are appended to OutContacts, not cleared first, and one body may add several.
	FContactCallback Callback(*this, Params, &Probe, MinResponse, MaxDistance, OutContacts);
	World.contactTest(&Probe, Callback);
}

// The most negative distance is the deepest. OutDeepest is left as it was when nothing is found,
// so callers must check the return value before reading it.
bool FPhysicsScene::FImpl::FindDeepestPenetration(FPhysicsProbeContact& OutDeepest, const btCollisionShape& Shape, const btTransform& Pose, const FPhysicsQueryParams& Params) const
{
	std::vector<FPhysicsProbeContact> Contacts;
	ProbeContacts(Contacts, Shape, Pose, Params, EPhysicsResponse::Block, -PenetrationTolerance);
	bool bFound = false;
	for (const FPhysicsProbeContact& Contact : Contacts)
	{
		// Ties go to the earlier body, so the answer does not hang on the broadphase's order.
		if (!bFound || Contact.Distance < OutDeepest.Distance || (Contact.Distance == OutDeepest.Distance && Contact.Body->Id < OutDeepest.Body->Id))
		{
			OutDeepest = Contact;
			bFound = true;
		}
	}
	return bFound;
}

bool FPhysicsScene::FImpl::ResolvePenetration(btVector3& OutOffset, const btCollisionShape& Shape, const btTransform& Pose, const FPhysicsQueryParams& Params) const
{
	// One contact at a time: pushing out of the floor may push into a wall, which the next round fixes.
	OutOffset.setZero();
	// Set by the first overlap found and not cleared when a later round gets free, so it describes
	// the starting pose and not the final one.
	bool bStartedInside = false;
	for (int32 Iteration = 0; Iteration < MaxPushOutIterations; ++Iteration)
	{
		// Each round starts again from the original pose plus the total offset; the rotation does
		// not change.
		btTransform Moved = Pose;
		Moved.setOrigin(Pose.getOrigin() + OutOffset);
		FPhysicsProbeContact Deepest;
		if (!FindDeepestPenetration(Deepest, Shape, Moved, Params))
		{
			break;
		}
		bStartedInside = true;
		// A contact at distance -0.02 moves the shape 0.0201 along the normal: the depth plus the
		// slop, so the next probe does not find the same surface again.
		OutOffset += Deepest.Normal * (-Deepest.Distance + PushOutSlop);
	}
	return bStartedInside;
}

// ---- Line traces --------------------------------------------------------------------------------------

bool FPhysicsScene::LineTraceSingle(FPhysicsHit& OutHit, const FVector& Start, const FVector& End, const FPhysicsQueryParams& Params) const
{
	// The hit is reset first, so a miss returns just the trace's end points and default values.
	OutHit = FPhysicsHit();
	OutHit.TraceStart = Start;
	OutHit.TraceEnd = End;
	const btVector3 From = BulletUnits::ToBtPosition(Start);
	const btVector3 To = BulletUnits::ToBtPosition(End);
	// For a trace of no length this is the zero vector, and so are the normals of a hit that
	// starts inside a body.
	const FVector Direction = (End - Start).GetSafeNormal();

	FPointInsideCallback Inside(*Impl, Params, From);
	// The point serves as a box of no size, so the broadphase offers the bodies whose bounds
	// contain the start. This comes before the ray so that starting inside a body is reported as
	// such, at time 0.
	Impl->Broadphase.aabbTest(From, From, Inside);
	if (Inside.Found)
	{
		FillBody(OutHit, *Inside.Found);
		OutHit.bStartPenetrating = true;
		OutHit.Time = 0.f;
		OutHit.Location = Start;
		OutHit.ImpactPoint = Start;
		OutHit.Normal = -Direction;
		OutHit.ImpactNormal = -Direction;
		return true;
	}
	// Tested after the inside check, so a trace of no length still works as a point test.
	if (From == To)
	{
		return false;
	}

	FRayCallback Callback(*Impl, Params);
	Impl->World.rayTest(From, To, Callback);
	if (!Callback.HitObject)
	{
		return false;
	}
	const FPhysicsBody& Body = *FPhysicsBody::Of(Callback.HitObject);
	FillBody(OutHit, Body);
	// A fraction of 0.25 on a trace 1000 units long gives Time 0.25, Distance 250 and a Location a
	// quarter of the way along.
	OutHit.Time = float(Callback.m_closestHitFraction);
	OutHit.Distance = (End - Start).Size() * OutHit.Time;
	OutHit.Location = Start + (End - Start) * OutHit.Time;
	OutHit.ImpactPoint = OutHit.Location;
	// The hit point is worked out again in metres because SurfaceNormal compares it with Bullet
	// poses, while OutHit.Location is in engine units.
	const btVector3 Surface = SurfaceNormal(Body, Callback.Triangle, From.lerp(To, Callback.m_closestHitFraction), Callback.Normal, To - From);
	OutHit.Normal = BulletUnits::ToDirection(Surface);
	OutHit.ImpactNormal = OutHit.Normal;
	OutHit.FaceIndex = Callback.Triangle;
	return true;
}

// ---- Sweeps -------------------------------------------------------------------------------------------

bool FPhysicsScene::SweepSingle(FPhysicsHit& OutHit, const FVector& Start, const FVector& End, const FQuat& Rotation, const FPhysicsShape& Shape, const FPhysicsQueryParams& Params) const
{
	OutHit = FPhysicsHit();
	OutHit.TraceStart = Start;
	OutHit.TraceEnd = End;
	const btScalar Skin = SkinFor(Shape);
	// Two versions of the shape are used: the full one to find the way out of an overlap, and one
	// smaller by the skin for the start test and the cast. If either cannot be built, the sweep
	// reports no hit.
	std::unique_ptr<btConvexShape> Full = BulletShapes::MakeConvexShape(Shape, btVector3(1, 1, 1), 0);
	std::unique_ptr<btConvexShape> Shrunk = BulletShapes::MakeConvexShape(Shape, btVector3(1, 1, 1), Skin);
	if (!Full || !Shrunk)
	{
		return false;
	}
	const btQuaternion Rot = BulletUnits::ToBtQuat(Rotation);
	const btVector3 From = BulletUnits::ToBtPosition(Start);
	const btVector3 To = BulletUnits::ToBtPosition(End);
	const btTransform FromPose(Rot, From);

	// Overlapping deeper than the skin at the start: the caller has to get out before it can move.
	FPhysicsProbeContact Deepest;
	// Testing the shrunk shape means that resting on a floor, or sinking into it by less than the
	// skin, does not stop the sweep.
	if (Impl->FindDeepestPenetration(Deepest, *Shrunk, FromPose, Params))
	{
		btVector3 Offset;
		// The push-outs may find nothing or cancel each other, and an offset of no length could
		// not be normalized below. The fallback is the deepest contact's own way out, with the
		// skin added because its depth was measured on the shrunk shape: 0.01 deep with a skin of
		// 0.02 gives 0.03.
		if (!Impl->ResolvePenetration(Offset, *Full, FromPose, Params) || Offset.length2() < btScalar(1e-12))
		{
			Offset = Deepest.Normal * (-Deepest.Distance + Skin);
		}
		FillBody(OutHit, *Deepest.Body);
		OutHit.bStartPenetrating = true;
		OutHit.Time = 0.f;
		OutHit.Location = Start;
		OutHit.ImpactPoint = BulletUnits::ToPosition(Deepest.PointOnBody);
		OutHit.Normal = BulletUnits::ToDirection(Offset.normalized());
		OutHit.ImpactNormal = OutHit.Normal;
		OutHit.PenetrationDepth = BulletUnits::ToUnits(Offset.length());
		return true;
	}

	const btVector3 Delta = To - From;
	const btScalar Length = Delta.length();
	// Below a millionth of a metre there is no reliable direction to divide out, so such a sweep
	// can only report a starting overlap.
	if (Length < btScalar(1e-6))
	{
		return false;
	}
	const btVector3 Direction = Delta / Length;
	FSweepCallback Callback(*Impl, Params, Direction);
	// Both poses share one rotation, so the shape slides without turning. The callback only
	// collects; the first hit is chosen in the loop below.
	Impl->World.convexSweepTest(Shrunk.get(), FromPose, btTransform(Rot, To), Callback);

	// Take the skin off each hit: at the shrunk shape's contact the full shape reaches past the surface
	// by about the skin; backing up along the motion until it only touches costs Depth / cos(angle).
	const FSweepCandidate* Best = nullptr;
	btScalar BestTravel = 0;
	btScalar BestFacing = 0;
	btVector3 BestPoint;
	btVector3 BestSurface;
	for (const FSweepCandidate& Candidate : Callback.Candidates)
	{
		const btScalar Travel = Candidate.Fraction * Length;
		const btVector3 Centre = From + Direction * Travel;
		// How far the full shape extends from its centre towards the surface. For a sphere of
		// radius 0.5 with a skin of 0.02, the shrunk shape touches with its centre 0.48 away, so
		// Reach is 0.5 and Depth 0.02.
		const btScalar Reach = BulletShapes::SupportDistance(Shape, Rot, -Candidate.Normal);
		const btScalar Depth = Reach - (Centre - Candidate.Point).dot(Candidate.Normal);
		const btScalar Approach = -Candidate.Normal.dot(Direction);
		// With Depth 0.02, a head-on hit (Approach 1) backs up 0.02 and one at 60 degrees from the
		// normal (Approach 0.5) backs up 0.04. Capping at Travel keeps the shape from ending
		// behind its start.
		const btScalar BackUp = Depth > 0 ? btMin(Depth / Approach, Travel) : btScalar(0);
		const btScalar TrueTravel = Travel - BackUp;
		// Backing up slides the contact along a flat surface by the sideways part of the back-up.
		const btVector3 BackUpMove = -Direction * BackUp;
		// Only the part of the back-up along the surface is added. The part along the normal is
		// removed, so the point stays on the plane that was hit.
		const btVector3 Point = Candidate.Point + (BackUpMove - Candidate.Normal * BackUpMove.dot(Candidate.Normal));
		const btVector3 Surface = SurfaceNormal(*Candidate.Body, Candidate.Triangle, Point, Candidate.Normal, Direction);
		const btScalar Facing = Surface.dot(Direction);
		const bool bEarlier = !Best || TrueTravel < BestTravel - SimultaneousHitDistance;
		// Bullet's reporting order should not decide between near-equal hits, so those within the
		// window are compared by facing and then, when that is equal too, by the lower body id.
		const bool bSameTime = Best && btFabs(TrueTravel - BestTravel) <= SimultaneousHitDistance;
		const bool bBetterFacing = bSameTime && (Facing < BestFacing - btScalar(1e-4)
			|| (Facing <= BestFacing + btScalar(1e-4) && Candidate.Body->Id < Best->Body->Id));
		if (bEarlier || bBetterFacing)
		{
			// Points into Callback.Candidates, which must not grow while Best is in use.
			Best = &Candidate;
			// A better-facing hit may lie slightly farther on. Taking the smaller travel keeps the
			// stop at the nearer one: 0.50005 replacing 0.50000 changes the body and normal but
			// leaves 0.50000, so repeated replacements cannot creep forward.
			BestTravel = bEarlier ? TrueTravel : btMin(TrueTravel, BestTravel);
			BestFacing = Facing;
			BestPoint = Point;
			BestSurface = Surface;
		}
	}
	if (!Best)
	{
		return false;
	}
	FillBody(OutHit, *Best->Body);
	// Uses the travel after the back-up, not the candidate's fraction: 0.5 along a sweep of 2
	// gives 0.25.
	OutHit.Time = float(BestTravel / Length);
	OutHit.Distance = BulletUnits::ToUnits(BestTravel);
	OutHit.Location = Start + (End - Start) * OutHit.Time;
	OutHit.ImpactPoint = BulletUnits::ToPosition(BestPoint);
	// Normal is the contact normal between the shapes, while ImpactNormal is that of the face
	// chosen by SurfaceNormal; the two can differ at edges.
	OutHit.Normal = BulletUnits::ToDirection(Best->Normal);
	OutHit.ImpactNormal = BulletUnits::ToDirection(BestSurface);
	OutHit.FaceIndex = Best->Triangle;
	return true;
}

bool FPhysicsScene::SweepCapsuleSingle(FPhysicsHit& OutHit, const FVector& Start, const FVector& End, float Radius, float HalfHeight, const FQuat& Rotation, const FPhysicsQueryParams& Params) const
{
	return SweepSingle(OutHit, Start, End, Rotation, FPhysicsShape::MakeCapsule(Radius, HalfHeight), Params);
}

bool FPhysicsScene::SweepSphereSingle(FPhysicsHit& OutHit, const FVector& Start, const FVector& End, float Radius, const FPhysicsQueryParams& Params) const
{
	// A sphere is the same at every rotation, so identity will do.
	return SweepSingle(OutHit, Start, End, FQuat::Identity, FPhysicsShape::MakeSphere(Radius), Params);
}

bool FPhysicsScene::SweepBoxSingle(FPhysicsHit& OutHit, const FVector& Start, const FVector& End, const FVector& HalfExtents, const FQuat& Rotation, const FPhysicsQueryParams& Params) const
{
	return SweepSingle(OutHit, Start, End, Rotation, FPhysicsShape::MakeBox(HalfExtents), Params);
}

// ---- Overlaps and penetration -------------------------------------------------------------------------

bool FPhysicsScene::OverlapAny(const FVector& Center, const FQuat& Rotation, const FPhysicsShape& Shape, const FPhysicsQueryParams& Params) const
{
	std::unique_ptr<btConvexShape> Convex = BulletShapes::MakeConvexShape(Shape, btVector3(1, 1, 1), 0);
	if (!Convex)
	{
		return false;
	}
	FPhysicsProbeContact Deepest;
	// Only blocking bodies count here; bodies that merely overlap are reported by OverlapMulti.
	return Impl->FindDeepestPenetration(Deepest, *Convex, BulletUnits::ToBtTransform(Rotation, Center), Params);
}

bool FPhysicsScene::OverlapCapsuleAny(const FVector& Center, float Radius, float HalfHeight, const FQuat& Rotation, const FPhysicsQueryParams& Params) const
{
	return OverlapAny(Center, Rotation, FPhysicsShape::MakeCapsule(Radius, HalfHeight), Params);
}

bool FPhysicsScene::OverlapMulti(TArray<FPhysicsOverlap>& OutOverlaps, const FVector& Center, const FQuat& Rotation, const FPhysicsShape& Shape, const FPhysicsQueryParams& Params) const
{
	OutOverlaps.Reset();
	std::unique_ptr<btConvexShape> Convex = BulletShapes::MakeConvexShape(Shape, btVector3(1, 1, 1), 0);
	if (!Convex)
	{
		return false;
	}
	std::vector<FPhysicsProbeContact> Contacts;
	Impl->ProbeContacts(Contacts, *Convex, BulletUnits::ToBtTransform(Rotation, Center), Params, EPhysicsResponse::Overlap, -PenetrationTolerance);
	std::vector<const FPhysicsBody*> Bodies;
	for (const FPhysicsProbeContact& Contact : Contacts)
	{
		// A body appears once per contact, so the list can hold it several times until the
		// duplicates are removed below.
		Bodies.push_back(Contact.Body);
	}
	// Sorting comes first because std::unique only removes neighbours: ids 7, 3, 7 become 3, 7, 7
	// and then 3, 7. It also gives the results in creation order.
	std::sort(Bodies.begin(), Bodies.end(), [](const FPhysicsBody* A, const FPhysicsBody* B) { return A->Id < B->Id; });
	Bodies.erase(std::unique(Bodies.begin(), Bodies.end()), Bodies.end());
	for (const FPhysicsBody* Body : Bodies)
	{
		FPhysicsOverlap& Overlap = OutOverlaps.AddDefaulted_GetRef();
		Overlap.Body = Body->GetHandle();
		Overlap.UserData = Body->UserData;
		// The probe accepted both overlapping and blocking bodies, so the response is looked up
		// again to tell them apart.
		Overlap.bBlockingHit = Impl->QueryResponse(*Body, Params) == EPhysicsResponse::Block;
	}
	return OutOverlaps.Num() > 0;
}

bool FPhysicsScene::ComputePenetration(FVector& OutMTD, const FVector& Center, const FQuat& Rotation, const FPhysicsShape& Shape, const FPhysicsQueryParams& Params) const
{
	OutMTD = FVector(0.f);
	std::unique_ptr<btConvexShape> Convex = BulletShapes::MakeConvexShape(Shape, btVector3(1, 1, 1), 0);
	if (!Convex)
	{
		return false;
	}
	btVector3 Offset;
	// True means the shape started in an overlap; the offset is the sum of the pushes made, not
	// proof that the end position is free.
	if (!Impl->ResolvePenetration(Offset, *Convex, BulletUnits::ToBtTransform(Rotation, Center), Params))
	{
		return false;
	}
	OutMTD = BulletUnits::ToPosition(Offset);
	return true;
}

bool FPhysicsScene::ComputeCapsulePenetration(FVector& OutMTD, const FVector& Center, float Radius, float HalfHeight, const FQuat& Rotation, const FPhysicsQueryParams& Params) const
{
	return ComputePenetration(OutMTD, Center, Rotation, FPhysicsShape::MakeCapsule(Radius, HalfHeight), Params);
}
