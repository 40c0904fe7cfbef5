// Build description of the PhysicsCore module: the physics scene over Bullet, and the modules it links against.

using UnrealBuildTool;

public class PhysicsCore : ModuleRules
{
	public PhysicsCore(ReadOnlyTargetRules Target) : base(Target)
	{
		PublicDependencyModuleNames.AddRange(new string[] { "Core" });
	}
}
