// Build description of the test-only module whose declarations exercise the reflection generator.

using UnrealBuildTool;

public class ReflectionFixture : ModuleRules
{
	public ReflectionFixture(ReadOnlyTargetRules Target) : base(Target)
	{
		PublicDependencyModuleNames.AddRange(new string[] { "Core", "CoreUObject", "Engine" });
	}
}
