// Bullet convex shapes built from FPhysicsShape, shrunk on request, with their support distances.
#include "BulletShapes.h"

#include "BulletConversions.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btGeometryUtil.h>

namespace
{
	// Spheres and capsules have a single radius, so uneven scale comes down to its largest
	// magnitude: (1, -3, 2) gives 3.
	btScalar MaxAxis(const btVector3& Scale)
	{
		return btMax(btFabs(Scale.x()), btMax(btFabs(Scale.y()), btFabs(Scale.z())));
	}

	// A hull's margin lies outside its points, so the points are pulled in by the margin (and the shrink)
	// by moving every face plane inward and intersecting the planes again.
	std::unique_ptr<btConvexShape> MakeHull(const FPhysicsShape& Shape, const btVector3& Scale, btScalar Shrink)
	{
		btAlignedObjectArray<btVector3> Points;
		for (const FVector& Point : Shape.Points)
		{
			Points.push_back(BulletUnits::ToBtPosition(Point) * Scale);
		}
		btAlignedObjectArray<btVector3> Planes;
		btGeometryUtil::getPlaneEquationsFromVertices(Points, Planes);
		// Fewer than four planes can't enclose a volume, so flat or too few points give no hull.
		if (Planes.size() < 4)
		{
			return nullptr;
		}
		for (int32 Index = 0; Index < Planes.size(); ++Index)
		{
			// A point x is inside a face when n.x + d <= 0, so raising d moves the face inward. A
			// face 0.5 m out has d = -0.5; with the 0.005 margin and a 0.01 shrink it becomes
			// -0.485.
			Planes[Index][3] += BulletShapes::HullMargin + Shrink;
		}
		btAlignedObjectArray<btVector3> Inner;
		btGeometryUtil::getVerticesFromPlaneEquations(Planes, Inner);
		const bool bInnerIsSolid = Inner.size() >= 4;
		const btAlignedObjectArray<btVector3>& Used = bInnerIsSolid ? Inner : Points;
		// The stride is that of a whole btVector3, which carries a fourth padding component.
		// Bullet copies the points, so the local arrays may go out of scope.
		auto Hull = std::make_unique<btConvexHullShape>(&Used[0].getX(), Used.size(), int(sizeof(btVector3)));
		// A hull too thin to pull in keeps its points and gives up the margin instead.
		Hull->setMargin(bInnerIsSolid ? BulletShapes::HullMargin : btScalar(0.0001));
		Hull->optimizeConvexHull();
		Hull->initializePolyhedralFeatures();
		return Hull;
	}
}

namespace BulletShapes
{
	std::unique_ptr<btConvexShape> MakeConvexShape(const FPhysicsShape& Shape, const btVector3& Scale, btScalar Shrink)
	{
		if (!Shape.IsValid())
		{
			return nullptr;
		}
		switch (Shape.Type)
		{
		case EPhysicsShapeType::Box:
		{
			// The absolute value comes before the shrink, so a mirrored scale still gives positive
			// extents. A half-extent of 50 units at scale -2 with a 0.01 shrink gives 0.99 m.
			const btVector3 Half = (BulletUnits::ToBtPosition(Shape.HalfExtents) * Scale).absolute() - btVector3(Shrink, Shrink, Shrink);
			const btScalar Smallest = Half[Half.minAxis()];
			// Written as a negation so that NaN is refused along with boxes shrunk to nothing.
			if (!(Smallest > 0))
			{
				return nullptr;
			}
			auto Box = std::make_unique<btBoxShape>(Half);
			// The cap leaves a thin box a core inside its margin: a half-extent of 4 mm gets a
			// margin of 2 mm, not 5.
			Box->setMargin(btMin(BoxMargin, Smallest * btScalar(0.5)));
			return Box;
		}
		case EPhysicsShapeType::Sphere:
		{
			const btScalar Radius = BulletUnits::ToMetres(Shape.Radius) * MaxAxis(Scale) - Shrink;
			return Radius > 0 ? std::make_unique<btSphereShape>(Radius) : nullptr;
		}
		case EPhysicsShapeType::Capsule:
		{
			const btScalar AxisScale = MaxAxis(Scale);
			const btScalar Radius = BulletUnits::ToMetres(Shape.Radius) * AxisScale - Shrink;
			// HalfHeight includes the hemisphere, so shrinking it and the radius alike keeps the
			// segment's length. Radius 34, half-height 88 and shrink 0.01 give 2 * (0.87 - 0.33) =
			// 1.08 m, as without the shrink. A half-height below the radius collapses to a sphere.
			const btScalar HalfHeight = BulletUnits::ToMetres(Shape.HalfHeight) * AxisScale - Shrink;
			// Bullet's height is the distance between the hemisphere centres.
			return Radius > 0 ? std::make_unique<btCapsuleShapeZ>(Radius, btScalar(2) * btMax(HalfHeight - Radius, btScalar(0))) : nullptr;
		}
		case EPhysicsShapeType::ConvexHull:
			return MakeHull(Shape, Scale, Shrink);
		}
		return nullptr;
	}

	btScalar SupportDistance(const FPhysicsShape& Shape, const btQuaternion& Rotation, const btVector3& Direction)
	{
		// Turning the direction into the shape's own frame lets each case below measure an
		// unrotated shape.
		const btVector3 Local = quatRotate(Rotation.inverse(), Direction);
		switch (Shape.Type)
		{
		case EPhysicsShapeType::Box:
		{
			const btVector3 Half = BulletUnits::ToBtPosition(Shape.HalfExtents).absolute();
			const btScalar Margin = btMin(BoxMargin, Half[Half.minAxis()] * btScalar(0.5));
			const btVector3 Core = Half - btVector3(Margin, Margin, Margin);
			// The margin rounds the corners, so the reach is that of the smaller core plus a
			// sphere. A 1 m cube reaches 0.495 + 0.005 = 0.5 m along an axis, but about 0.862 m
			// towards a corner instead of 0.866.
			return Core.dot(Local.absolute()) + Margin;
		}
		case EPhysicsShapeType::Sphere:
			return BulletUnits::ToMetres(Shape.Radius);
		case EPhysicsShapeType::Capsule:
		{
			const btScalar Radius = BulletUnits::ToMetres(Shape.Radius);
			const btScalar HalfSegment = btMax(BulletUnits::ToMetres(Shape.HalfHeight) - Radius, btScalar(0));
			return Radius + HalfSegment * btFabs(Local.z());
		}
		case EPhysicsShapeType::ConvexHull:
		{
			// Starts below any real reach because a hull that lies wholly to one side of its
			// origin can have a negative one.
			btScalar Best = -BT_LARGE_FLOAT;
			for (const FVector& Point : Shape.Points)
			{
				Best = btMax(Best, BulletUnits::ToBtPosition(Point).dot(Local));
			}
			return Best;
		}
		}
		return 0;
	}

	// Measures half sizes, from the centre outward: a box with half-extents (100, 40, 20) gives
	// 0.2 m. Scale is not applied here.
	btScalar MinimumExtent(const FPhysicsShape& Shape)
	{
		switch (Shape.Type)
		{
		case EPhysicsShapeType::Box:
		{
			const btVector3 Half = BulletUnits::ToBtPosition(Shape.HalfExtents).absolute();
			return Half[Half.minAxis()];
		}
		case EPhysicsShapeType::Sphere:
		case EPhysicsShapeType::Capsule:
			return BulletUnits::ToMetres(Shape.Radius);
		case EPhysicsShapeType::ConvexHull:
		{
			btVector3 Min(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
			btVector3 Max(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT);
			for (const FVector& Point : Shape.Points)
			{
				Min.setMin(BulletUnits::ToBtPosition(Point));
				Max.setMax(BulletUnits::ToBtPosition(Point));
			}
			const btVector3 Half = (Max - Min) * btScalar(0.5);
			// Without points the seeds above would still be in Min and Max, so the empty case
			// answers zero itself.
			return Shape.Points.Num() > 0 ? Half[Half.minAxis()] : btScalar(0);
		}
		}
		return 0;
	}
}
