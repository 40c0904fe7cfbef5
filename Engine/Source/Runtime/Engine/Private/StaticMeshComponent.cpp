// Static meshes and the component that shows one; the mesh's box is also its collision.
#include "Components/StaticMeshComponent.h"
#include "Engine/CollisionTypes.h"
#include "Engine/StaticMesh.h"

UStaticMesh::UStaticMesh() = default;

UStaticMeshComponent::UStaticMeshComponent() : StaticMesh(nullptr) {}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	if (NewMesh == StaticMesh)
	{
		return false;
	}
	StaticMesh = NewMesh;
	RecreatePhysicsState();
	return true;
}

bool UStaticMeshComponent::GetCollisionShape(FCollisionShape& OutShape) const
{
	if (!StaticMesh)
	{
		return false;
	}
	OutShape = FCollisionShape::MakeBox(StaticMesh->BoxExtent * GetComponentScale());
	return true;
}
