// Constructors of the engine's base classes; their behaviour comes with the systems that use them.
#include "Components/StaticMeshComponent.h"
#include "Engine/DataTable.h"
#include "Engine/StaticMesh.h"
#include "Engine/Texture2D.h"
#include "GameFramework/GameMode.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Materials/MaterialInterface.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, Engine)

UPrimitiveComponent::UPrimitiveComponent() = default;
UMeshComponent::UMeshComponent() = default;

UBlueprintFunctionLibrary::UBlueprintFunctionLibrary() = default;
UBlueprintFunctionLibrary::UBlueprintFunctionLibrary(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

