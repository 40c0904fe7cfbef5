// The Bullet world behind FPhysicsScene, its body records, and the filtering the simulation and queries share.
#pragma once

#include "PhysicsScene.h"

#include "BulletConversions.h"
#include "PhysicsAsyncCooker.h"

#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <vector>

struct FPhysicsBody
{
	uint32 Id = 0;
	EPhysicsBodyType Type = EPhysicsBodyType::Static;
	void* UserData = nullptr;
	FPhysicsCollisionFilter Collision;
	bool bCollisionEnabled = true;
	// The shape as built, with the transform's scale (kept in Scale3D for GetBodyTransform) already applied
	// to boxes; meshes keep the scale in MeshScale.
	FPhysicsShape Shape;
	FVector Scale3D = FVector(1.f);
	bool bIsTriangleMesh = false;
	FPhysicsCookedTriangleMeshPtr Cooked;
	btVector3 MeshScale = btVector3(1, 1, 1);
	std::unique_ptr<btCollisionShape> OwnedShape;
	std::unique_ptr<btRigidBody> Rigid;
	bool bHasKinematicTarget = false;
	btTransform KinematicTarget = btTransform::getIdentity();

	FPhysicsBodyHandle GetHandle() const { return FPhysicsBodyHandle{Id}; }

	// The broadphase group and mask the pair filter tests: a body is in the group of its object type and
	// wants the types it blocks; a body without collision is in no group and wants none.
	int GetFilterGroup() const { return bCollisionEnabled ? int(1u << Collision.ObjectType) : 0; }
	int GetFilterMask() const { return bCollisionEnabled ? int(Collision.BlockMask) : 0; }

	static FPhysicsBody* Of(const btCollisionObject* Object) { return static_cast<FPhysicsBody*>(Object->getUserPointer()); }
};

// Bullet's default pair test is one-sided per object; the scene's rule needs both bodies to block each
// other. Pairs of static and kinematic bodies never need contacts, so they never become pairs.
struct FPhysicsPairFilter : public btOverlapFilterCallback
{
	bool needBroadphaseCollision(btBroadphaseProxy* Proxy0, btBroadphaseProxy* Proxy1) const override
	{
		const btCollisionObject* Object0 = static_cast<const btCollisionObject*>(Proxy0->m_clientObject);
		const btCollisionObject* Object1 = static_cast<const btCollisionObject*>(Proxy1->m_clientObject);
		if (Object0->isStaticOrKinematicObject() && Object1->isStaticOrKinematicObject())
		{
			return false;
		}
		return (Proxy0->m_collisionFilterGroup & Proxy1->m_collisionFilterMask) != 0
			&& (Proxy1->m_collisionFilterGroup & Proxy0->m_collisionFilterMask) != 0;
	}
};

// One point where a query shape meets a body, seen from the query shape.
struct FPhysicsProbeContact
{
	const FPhysicsBody* Body = nullptr;
	// Points from the body towards the query shape: the way out.
	btVector3 Normal = btVector3(0, 0, 0);
	btVector3 PointOnBody = btVector3(0, 0, 0);
	// Negative when penetrating.
	btScalar Distance = 0;
};

struct FPhysicsScene::FImpl
{
	btDefaultCollisionConfiguration Configuration;
	btCollisionDispatcher Dispatcher{&Configuration};
	btDbvtBroadphase Broadphase;
	btSequentialImpulseConstraintSolver Solver;
	FPhysicsPairFilter PairFilter;
	// Mutable for contactTest, which Bullet declares non-const although it leaves the world as it was.
	mutable btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};

	// Ordered by id, which is creation order: anything that walks the bodies does so the same way each run.
	std::map<uint32, std::unique_ptr<FPhysicsBody>> Bodies;
	uint32 NextId = 1;
	double BankedTime = 0.0;
	int32 NumTriangleMeshes = 0;
	bool bAsyncCookingEnabled = true;
	// Made on the first asynchronous request.
	std::unique_ptr<FPhysicsAsyncCooker> Cooker;

	FImpl(const FVector& Gravity);
	~FImpl();

	FPhysicsBody* Find(FPhysicsBodyHandle Handle) const;
	FPhysicsBodyHandle AddBody(std::unique_ptr<FPhysicsBody> Body, btCollisionShape* Shape, const btTransform& Transform, float MassKg, const FPhysicsBodyParams& Params);
	void AddToWorld(FPhysicsBody& Body);
	void WakeBodiesTouching(const btCollisionObject& Object);

	// The response a query gets from a body: the lesser of the body's response to the trace channel and
	// the querier's response to the body's object type; Ignore for ignored or collision-free bodies.
	EPhysicsResponse QueryResponse(const FPhysicsBody& Body, const FPhysicsQueryParams& Params) const;

	// Every contact of Shape at Pose with bodies answering at least MinResponse, closer than MaxDistance.
	void ProbeContacts(std::vector<FPhysicsProbeContact>& OutContacts, const btCollisionShape& Shape, const btTransform& Pose,
		const FPhysicsQueryParams& Params, EPhysicsResponse MinResponse, btScalar MaxDistance) const;
	// The deepest penetration of Shape at Pose into a blocking body, if any.
	bool FindDeepestPenetration(FPhysicsProbeContact& OutDeepest, const btCollisionShape& Shape, const btTransform& Pose, const FPhysicsQueryParams& Params) const;
	// Pushes Shape out of blocking bodies one deepest contact at a time; returns whether it started inside.
	bool ResolvePenetration(btVector3& OutOffset, const btCollisionShape& Shape, const btTransform& Pose, const FPhysicsQueryParams& Params) const;
};
