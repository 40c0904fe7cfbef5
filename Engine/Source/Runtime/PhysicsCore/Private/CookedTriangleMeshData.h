// The Bullet side of a cooked triangle mesh: the scene's own copy of the geometry and the BVH built over it.
#pragma once

#include "PhysicsCookedTriangleMesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <memory>
#include <vector>

struct FPhysicsCookedTriangleMesh::FData
{
	// Metres, three per vertex; Bullet reads these arrays in place, so they never change after cooking.
	std::vector<btScalar> Vertices;
	std::vector<int> Indices;
	FVector BoundsMin = FVector(0.f);
	FVector BoundsMax = FVector(0.f);
	std::unique_ptr<btTriangleIndexVertexArray> MeshInterface;
	std::unique_ptr<btBvhTriangleMeshShape> Shape;

	int32 NumTriangles() const { return int32(Indices.size() / 3); }

	// The unit normal (B - A) x (C - A) of the triangle's corners in the mesh's local frame after Scale, or
	// zero for a degenerate triangle. Callers turn it to face the side the query came from.
	btVector3 GetFaceNormal(int32 Triangle, const btVector3& Scale) const
	{
		if (Triangle < 0 || Triangle >= NumTriangles())
		{
			return btVector3(0, 0, 0);
		}
		btVector3 Corners[3];
		for (int32 Corner = 0; Corner < 3; ++Corner)
		{
			const size_t Base = size_t(Indices[size_t(Triangle) * 3 + size_t(Corner)]) * 3;
			Corners[Corner] = btVector3(Vertices[Base], Vertices[Base + 1], Vertices[Base + 2]) * Scale;
		}
		const btVector3 Normal = (Corners[1] - Corners[0]).cross(Corners[2] - Corners[0]);
		const btScalar Length = Normal.length();
		return Length > btScalar(1e-12) ? Normal / Length : btVector3(0, 0, 0);
	}
};
