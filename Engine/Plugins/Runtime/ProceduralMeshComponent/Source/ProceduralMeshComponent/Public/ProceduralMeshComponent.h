// UProceduralMeshComponent: a mesh component whose sections are built at run time from caller-supplied arrays.
#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "ProceduralMeshComponent.generated.h"

// The tangent of one vertex: its X axis, and whether the bitangent is flipped.
USTRUCT(BlueprintType)
struct PROCEDURALMESHCOMPONENT_API FProcMeshTangent
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Tangent)
	FVector TangentX = FVector(1.f, 0.f, 0.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Tangent)
	bool bFlipTangentY = false;

	FProcMeshTangent() = default;
	FProcMeshTangent(float X, float Y, float Z) : TangentX(X, Y, Z) {}
	FProcMeshTangent(const FVector& InTangentX, bool bInFlipTangentY) : TangentX(InTangentX), bFlipTangentY(bInFlipTangentY) {}
};

// One section as the component keeps it: its own copies of the arrays it was created from. Per-vertex arrays
// are kept as supplied (an empty one was not supplied). Triangles holds whole triangles only, each index
// within Vertices, so drawing and collision can use it unchecked.
struct PROCEDURALMESHCOMPONENT_API FProcMeshSection
{
	TArray<FVector> Vertices;
	TArray<int32> Triangles;
	TArray<FVector> Normals;
	TArray<FVector2D> UV0;
	TArray<FVector2D> UV1;
	TArray<FVector2D> UV2;
	TArray<FVector2D> UV3;
	TArray<FColor> VertexColors;
	TArray<FProcMeshTangent> Tangents;
	// Bounds of Vertices in the component's frame; invalid while the section is empty.
	FBox SectionLocalBox;
	bool bEnableCollision = false;
	bool bSectionVisible = true;

	void Reset() { *this = FProcMeshSection(); }
};

UCLASS(HideCategories = (Object, LOD), ClassGroup = Rendering, meta = (BlueprintSpawnableComponent))
class PROCEDURALMESHCOMPONENT_API UProceduralMeshComponent : public UMeshComponent
{
	GENERATED_BODY()
public:
	UProceduralMeshComponent();

	// Creates (or replaces) section SectionIndex from copies of the arrays; missing sections below it are
	// added empty. Triangles is cut to whole triangles and its indices are clamped into Vertices.
	void CreateMeshSection(int32 SectionIndex, const TArray<FVector>& Vertices, const TArray<int32>& Triangles,
		const TArray<FVector>& Normals, const TArray<FVector2D>& UV0, const TArray<FColor>& VertexColors,
		const TArray<FProcMeshTangent>& Tangents, bool bCreateCollision);
	void CreateMeshSection(int32 SectionIndex, const TArray<FVector>& Vertices, const TArray<int32>& Triangles,
		const TArray<FVector>& Normals, const TArray<FVector2D>& UV0, const TArray<FVector2D>& UV1,
		const TArray<FVector2D>& UV2, const TArray<FVector2D>& UV3, const TArray<FColor>& VertexColors,
		const TArray<FProcMeshTangent>& Tangents, bool bCreateCollision);

	// Empties one section; its slot stays, so the indices of the others don't move.
	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh")
	void ClearMeshSection(int32 SectionIndex);

	// Drops every section.
	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh")
	void ClearAllMeshSections();

	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh")
	void SetMeshSectionVisible(int32 SectionIndex, bool bNewVisibility);

	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh")
	bool IsMeshSectionVisible(int32 SectionIndex) const;

	UFUNCTION(BlueprintCallable, Category = "Components|ProceduralMesh")
	int32 GetNumSections() const;

	// The section, or null when SectionIndex names none.
	FProcMeshSection* GetProcMeshSection(int32 SectionIndex);
	const FProcMeshSection* GetProcMeshSection(int32 SectionIndex) const;

	// One material slot per section.
	int32 GetNumMaterials() const override;

	// Collision is built from the sections' triangles themselves, not from simplified shapes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Procedural Mesh")
	bool bUseComplexAsSimpleCollision = true;

	// Whether collision is cooked on the physics scene's workers (when the scene offers them) and arrives
	// a few frames later, instead of being cooked here and now. Applies to bodies created after it changes.
	static bool bCookCollisionAsync;

protected:
	// Called after every change of the sections (create, clear one, clear all): the collision follows the
	// sections, at once or, cooked asynchronously, within a few frames.
	virtual void OnSectionsChanged();
	// The triangles of every section that asked for collision, as one static triangle mesh (requested from
	// the scene's workers when cooking asynchronously; there is no body until it arrives).
	FPhysicsBodyHandle CreateCustomPhysicsBody(FPhysicsScene& Scene, const FPhysicsBodyParams& Params) override;

private:
	TArray<FProcMeshSection> ProcMeshSections;
};
