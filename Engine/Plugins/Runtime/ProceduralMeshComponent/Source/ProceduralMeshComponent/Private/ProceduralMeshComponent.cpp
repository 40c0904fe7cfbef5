// The procedural mesh component: its sections, kept as copies of what the caller handed over.
#include "ProceduralMeshComponent.h"
#include "Modules/ModuleManager.h"
#include "PhysicsScene.h"

// Creating a section, clearing one or clearing all ends in OnSectionsChanged, which recreates the
// physics state from the sections as they then stand. CreateCustomPhysicsBody supplies the body
// for that state by merging the colliding sections into a single triangle mesh. The body is either
// returned directly or handed over later through InstallCookedPhysicsBody. Visibility is a plain
// flag outside this path.
IMPLEMENT_MODULE(FDefaultModuleImpl, ProceduralMeshComponent)

bool UProceduralMeshComponent::bCookCollisionAsync = true;

UProceduralMeshComponent::UProceduralMeshComponent() = default;

void UProceduralMeshComponent::CreateMeshSection(int32 SectionIndex, const TArray<FVector>& Vertices, const TArray<int32>& Triangles,
	const TArray<FVector>& Normals, const TArray<FVector2D>& UV0, const TArray<FColor>& VertexColors,
	const TArray<FProcMeshTangent>& Tangents, bool bCreateCollision)
{
	// One empty array can serve as UV1, UV2 and UV3, since the full overload only reads and copies
	// them.
	const TArray<FVector2D> NoUVs;
	CreateMeshSection(SectionIndex, Vertices, Triangles, Normals, UV0, NoUVs, NoUVs, NoUVs, VertexColors, Tangents, bCreateCollision);
}

void UProceduralMeshComponent::CreateMeshSection(int32 SectionIndex, const TArray<FVector>& Vertices, const TArray<int32>& Triangles,
	const TArray<FVector>& Normals, const TArray<FVector2D>& UV0, const TArray<FVector2D>& UV1,
	const TArray<FVector2D>& UV2, const TArray<FVector2D>& UV3, const TArray<FColor>& VertexColors,
	const TArray<FProcMeshTangent>& Tangents, bool bCreateCollision)
{
	if (SectionIndex < 0)
	{
		return;
	}
	if (SectionIndex >= ProcMeshSections.Num())
	{
		// Index 3 on an empty component gives four slots; 0 to 2 have no vertices, so the
		// collision merge skips them.
		ProcMeshSections.SetNum(SectionIndex + 1, false);
	}
	FProcMeshSection& Section = ProcMeshSections[SectionIndex];
	Section.Reset();

	Section.Vertices = Vertices;
	Section.SectionLocalBox = FBox(Vertices);
	// Whole triangles only, every index naming a vertex: what draws and collides must never read past the
	// vertex array, whatever the caller handed over.
	const int32 NumVertices = Vertices.Num();
	// Integer division drops a trailing partial triangle: 8 indices give 8 / 3 * 3 = 6. Without
	// vertices no index could be valid, so none are kept.
	const int32 NumIndices = NumVertices > 0 ? Triangles.Num() / 3 * 3 : 0;
	Section.Triangles.SetNumUninitialized(NumIndices);
	int32* const Kept = Section.Triangles.GetData();
	const int32* const Given = Triangles.GetData();
	for (int32 i = 0; i < NumIndices; ++i)
	{
		// With 4 vertices, -2 becomes 0 and 9 becomes 3. The triangle count is unchanged, though a
		// corrected triangle may collapse.
		Kept[i] = FMath::Clamp(Given[i], 0, NumVertices - 1);
	}
	Section.Normals = Normals;
	Section.UV0 = UV0;
	Section.UV1 = UV1;
	Section.UV2 = UV2;
	Section.UV3 = UV3;
	Section.VertexColors = VertexColors;
	Section.Tangents = Tangents;
	Section.bEnableCollision = bCreateCollision;
	Section.bSectionVisible = true;

	// Must come last: the collision rebuild reads the arrays and the collision flag set above.
	OnSectionsChanged();
}

void UProceduralMeshComponent::ClearMeshSection(int32 SectionIndex)
{
	if (ProcMeshSections.IsValidIndex(SectionIndex))
	{
		// Reset restores the defaults too, so a hidden section becomes visible again and its
		// collision flag is off.
		ProcMeshSections[SectionIndex].Reset();
		OnSectionsChanged();
	}
}

void UProceduralMeshComponent::ClearAllMeshSections()
{
	ProcMeshSections.Empty();
	OnSectionsChanged();
}

void UProceduralMeshComponent::SetMeshSectionVisible(int32 SectionIndex, bool bNewVisibility)
{
	if (ProcMeshSections.IsValidIndex(SectionIndex))
	{
		// No rebuild is needed, because the collision merge ignores visibility: a hidden section
		// still collides.
		ProcMeshSections[SectionIndex].bSectionVisible = bNewVisibility;
	}
}

bool UProceduralMeshComponent::IsMeshSectionVisible(int32 SectionIndex) const
{
	return ProcMeshSections.IsValidIndex(SectionIndex) && ProcMeshSections[SectionIndex].bSectionVisible;
}

int32 UProceduralMeshComponent::GetNumSections() const
{
	return ProcMeshSections.Num();
}

// The pointer leads into the section array, so it is invalid once the array grows or is emptied.
// Edits made through it do not rebuild the collision by themselves.
FProcMeshSection* UProceduralMeshComponent::GetProcMeshSection(int32 SectionIndex)
{
	return ProcMeshSections.IsValidIndex(SectionIndex) ? &ProcMeshSections[SectionIndex] : nullptr;
}

const FProcMeshSection* UProceduralMeshComponent::GetProcMeshSection(int32 SectionIndex) const
{
	return ProcMeshSections.IsValidIndex(SectionIndex) ? &ProcMeshSections[SectionIndex] : nullptr;
}

int32 UProceduralMeshComponent::GetNumMaterials() const
{
	return ProcMeshSections.Num();
}

void UProceduralMeshComponent::OnSectionsChanged()
{
	RecreatePhysicsState();
}

FPhysicsBodyHandle UProceduralMeshComponent::CreateCustomPhysicsBody(FPhysicsScene& Scene, const FPhysicsBodyParams& Params)
{
	TArray<FVector> Vertices;
	TArray<int32> Triangles;
	for (const FProcMeshSection& Section : ProcMeshSections)
	{
		if (!Section.bEnableCollision || Section.Vertices.Num() == 0)
		{
			continue;
		}
		// Taken before the append, as each section's indices count from its own first vertex.
		// After a section of 4 vertices, index 2 of the next becomes 6.
		const int32 Base = Vertices.Num();
		Vertices.Append(Section.Vertices);
		const int32 First = Triangles.AddUninitialized(Section.Triangles.Num());
		// Fetched after the array has grown, since growing can move its storage.
		int32* const Out = Triangles.GetData() + First;
		const int32* const In = Section.Triangles.GetData();
		for (int32 i = 0; i < Section.Triangles.Num(); ++i)
		{
			Out[i] = Base + In[i];
		}
	}
	if (Triangles.Num() == 0)
	{
		return FPhysicsBodyHandle();
	}
	if (!bCookCollisionAsync || !Scene.SupportsAsyncCooking())
	{
		return Scene.CreateStaticTriangleMesh(GetComponentTransform(), Vertices, Triangles, Params);
	}
	// The request is cancelled before this component could go away, so the call-back never outlives it.
	const FPhysicsCookId Cook = Scene.CookStaticTriangleMeshAsync(GetComponentTransform(), MoveTemp(Vertices), MoveTemp(Triangles), Params,
		[this](FPhysicsCookId Done, FPhysicsBodyHandle Body) { InstallCookedPhysicsBody(Done, Body); });
	SetPendingPhysicsCook(Scene, Cook);
	// Empty here means the body is still to come, whereas the empty handle above means there is
	// nothing to collide with.
	return FPhysicsBodyHandle();
}
