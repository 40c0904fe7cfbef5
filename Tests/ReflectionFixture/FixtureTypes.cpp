// Behaviour of the fixture declarations, just enough to observe calls through reflection.
#include "FixtureTypes.h"
#include "Components/StaticMeshComponent.h"
#include "Modules/ModuleManager.h"

// Gives the reflected functions results simple enough to check by hand, and leaves traces of how
// they were called.
IMPLEMENT_MODULE(FDefaultModuleImpl, ReflectionFixture)

const int32* AFixtureItem::LastRemembered = nullptr;
int32 AFixtureItem::LastRememberedValue = 0;

AFixtureItem::AFixtureItem() : Mesh(nullptr), Single(nullptr), PrivateRef(nullptr)
{
	Name = TEXT("Fixture");
	Mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Mesh"));
	RootComponent = Mesh;
}

float AFixtureItem::Twice(float x)
{
	return x * 2.f;
}

float AFixtureItem::Blend(float x, float y, float s)
{
	// s is not clamped: Blend(2, 10, 0.25) is 2 + 8 * 0.25 = 4, and s = 2 runs past y to 18.
	return x + (y - x) * s;
}

void AFixtureItem::Remember(const int32& newValue)
{
	// The address serves for comparison; the copied value stays readable after the argument is
	// gone.
	LastRemembered = &newValue;
	LastRememberedValue = newValue;
}

FString AFixtureItem::GetNameText() const
{
	return Name;
}

void AFixtureItem::SetFlag(bool bOn)
{
	bFlag = bOn;
}

UFixtureLibrary::UFixtureLibrary(const FObjectInitializer& ObjectInitializer) : UBlueprintFunctionLibrary(ObjectInitializer)
{
	// Compares addresses, not contents: 1 means the very object that Get() returns.
	ConstructedWith = &ObjectInitializer == &FObjectInitializer::Get() ? 1 : -1;
}

UFixtureSettings::UFixtureSettings() = default;
