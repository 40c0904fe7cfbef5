// Build description of the ProceduralMeshComponent module: the modules it links against.

using UnrealBuildTool;

public class ProceduralMeshComponent : ModuleRules
{
	public ProceduralMeshComponent(ReadOnlyTargetRules Target) : base(Target)
	{
		PublicDependencyModuleNames.AddRange(new string[] { "Core", "CoreUObject", "Engine", "PhysicsCore" });
	}
}
