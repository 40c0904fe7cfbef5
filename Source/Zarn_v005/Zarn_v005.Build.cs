// Build description of the game module: what it links against.

using UnrealBuildTool;

public class Zarn_v005 : ModuleRules
{
	public Zarn_v005(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;

		PublicDependencyModuleNames.AddRange(new string[] { "Core", "CoreUObject", "Engine", "ProceduralMeshComponent" });

		PrivateDependencyModuleNames.AddRange(new string[] {  });
	}
}
