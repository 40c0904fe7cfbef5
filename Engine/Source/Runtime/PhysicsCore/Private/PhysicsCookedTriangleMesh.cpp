// Cooking of static triangle meshes: validation, the copy in metres and the BVH.
#include "PhysicsCookedTriangleMesh.h"

#include "BulletConversions.h"
#include "CookedTriangleMeshData.h"

// Takes sole ownership of the data, which must exist: the getters below read it without a check.
FPhysicsCookedTriangleMesh::FPhysicsCookedTriangleMesh(TUniquePtr<FData> InData)
	: Data(MoveTemp(InData))
{
	check(Data.IsValid());
}

// Defined here, where FData is a complete type, as deleting it through the unique pointer
// requires.
FPhysicsCookedTriangleMesh::~FPhysicsCookedTriangleMesh() = default;

int32 FPhysicsCookedTriangleMesh::GetNumTriangles() const { return Data->NumTriangles(); }
int32 FPhysicsCookedTriangleMesh::GetNumVertices() const { return int32(Data->Vertices.size() / 3); }
// The bounds stay in the engine's units, unlike the vertices, which are stored in metres.
FVector FPhysicsCookedTriangleMesh::GetBoundsMin() const { return Data->BoundsMin; }
FVector FPhysicsCookedTriangleMesh::GetBoundsMax() const { return Data->BoundsMax; }

// Works only on its arguments and on data it creates, so several threads can cook at once.
// Unusable geometry gives an invalid pointer.
FPhysicsCookedTriangleMeshPtr CookTriangleMesh(const TArray<FVector>& Vertices, const TArray<int32>& Triangles)
{
	const int32 NumVertices = Vertices.Num();
	if (NumVertices < 3 || Triangles.Num() < 3 || Triangles.Num() % 3 != 0)
	{
		return FPhysicsCookedTriangleMeshPtr();
	}
	// Every index is checked before anything is built, because Bullet follows them straight into
	// the vertex array.
	for (const int32 Index : Triangles)
	{
		if (Index < 0 || Index >= NumVertices)
		{
			return FPhysicsCookedTriangleMeshPtr();
		}
	}

	TUniquePtr<FPhysicsCookedTriangleMesh::FData> Data = MakeUnique<FPhysicsCookedTriangleMesh::FData>();
	Data->Vertices.reserve(size_t(NumVertices) * 3);
	Data->BoundsMin = Vertices[0];
	Data->BoundsMax = Vertices[0];
	for (const FVector& Vertex : Vertices)
	{
		const btVector3 Metres = BulletUnits::ToBtPosition(Vertex);
		Data->Vertices.push_back(Metres.x());
		Data->Vertices.push_back(Metres.y());
		Data->Vertices.push_back(Metres.z());
		Data->BoundsMin = Data->BoundsMin.ComponentMin(Vertex);
		Data->BoundsMax = Data->BoundsMax.ComponentMax(Vertex);
	}
	Data->Indices.assign(Triangles.GetData(), Triangles.GetData() + Triangles.Num());

	// The descriptor holds raw pointers into the two vectors, so both must be filled by now:
	// growing one later would move its storage. Moving Data itself leaves that storage where it
	// is.
	btIndexedMesh Mesh;
	Mesh.m_numTriangles = int(Data->Indices.size() / 3);
	Mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(Data->Indices.data());
	Mesh.m_triangleIndexStride = 3 * int(sizeof(int));
	Mesh.m_numVertices = NumVertices;
	Mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(Data->Vertices.data());
	Mesh.m_vertexStride = 3 * int(sizeof(btScalar));
	Mesh.m_indexType = PHY_INTEGER;
	// Must agree with btScalar, which sets the element size and stride: single precision.
	Mesh.m_vertexType = PHY_FLOAT;
	Data->MeshInterface = std::make_unique<btTriangleIndexVertexArray>();
	Data->MeshInterface->addIndexedMesh(Mesh, PHY_INTEGER);

	// Quantised AABB compression keeps a 13,000-triangle chunk's tree small; the mesh never deforms, so the
	// tree is built once here and never refitted.
	const bool bUseQuantizedAabbCompression = true;
	// The shape keeps a raw pointer to MeshInterface, which FData declares first and so destroys
	// last. The final argument builds the tree immediately, so its cost falls on the cooking
	// thread.
	Data->Shape = std::make_unique<btBvhTriangleMeshShape>(Data->MeshInterface.get(), bUseQuantizedAabbCompression, true);

	return FPhysicsCookedTriangleMeshPtr(std::shared_ptr<const FPhysicsCookedTriangleMesh>(
		std::make_shared<FPhysicsCookedTriangleMesh>(MoveTemp(Data))));
}
