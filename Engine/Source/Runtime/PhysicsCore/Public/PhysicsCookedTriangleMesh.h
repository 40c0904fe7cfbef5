// FPhysicsCookedTriangleMesh: collision data of a static triangle mesh, built ("cooked") apart from any scene.
#pragma once

#include "CoreMinimal.h"

// Cooked data is immutable once built and may be shared by any number of bodies, in any scenes. It holds
// its own copy of the geometry, so the arrays it was cooked from may go away.
class PHYSICSCORE_API FPhysicsCookedTriangleMesh
{
public:
	struct FData;

	explicit FPhysicsCookedTriangleMesh(TUniquePtr<FData> InData);
	~FPhysicsCookedTriangleMesh();
	FPhysicsCookedTriangleMesh(const FPhysicsCookedTriangleMesh&) = delete;
	FPhysicsCookedTriangleMesh& operator=(const FPhysicsCookedTriangleMesh&) = delete;

	int32 GetNumTriangles() const;
	int32 GetNumVertices() const;
	// Local-frame bounds in engine units.
	FVector GetBoundsMin() const;
	FVector GetBoundsMax() const;

	const FData& GetData() const { return *Data; }

private:
	TUniquePtr<FData> Data;
};

using FPhysicsCookedTriangleMeshPtr = TSharedPtr<const FPhysicsCookedTriangleMesh, ESPMode::ThreadSafe>;

// Builds the collision data of a mesh: vertices in its local frame (engine units), three indices per triangle.
// Touches no scene and no shared state, so it may run on any thread. Returns an invalid pointer when the input
// is not a mesh (no triangles, a count that is not a multiple of three, or an index out of range).
PHYSICSCORE_API FPhysicsCookedTriangleMeshPtr CookTriangleMesh(const TArray<FVector>& Vertices, const TArray<int32>& Triangles);
