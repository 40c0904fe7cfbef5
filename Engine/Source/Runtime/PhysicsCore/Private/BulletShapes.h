// Building Bullet convex shapes from FPhysicsShape, and the support distance the sweeps measure with.
#pragma once

#include "PhysicsShape.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <memory>

namespace BulletShapes
{
	// Bullet rounds boxes and hulls by their collision margin. The margin is kept inside the given extents,
	// and small, so edges and corners stay within a few millimetres of where the caller put them.
	inline constexpr btScalar BoxMargin = btScalar(0.005);
	inline constexpr btScalar HullMargin = btScalar(0.005);

	// The shape in metres, scaled per axis by Scale (boxes and hulls; spheres and capsules take the largest
	// axis), with every surface moved inward by Shrink metres. Null for a shape that cannot be built.
	std::unique_ptr<btConvexShape> MakeConvexShape(const FPhysicsShape& Shape, const btVector3& Scale, btScalar Shrink);

	// How far the unshrunk shape reaches from its centre along unit Direction (world), at Rotation, in metres.
	btScalar SupportDistance(const FPhysicsShape& Shape, const btQuaternion& Rotation, const btVector3& Direction);

	// The smallest dimension of the shape, in metres: bounds the skin and sizes continuous collision.
	btScalar MinimumExtent(const FPhysicsShape& Shape);
}
