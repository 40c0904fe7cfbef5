// Constructors of the engine's base classes; their behaviour comes with the systems that use them.
#include "Components/StaticMeshComponent.h"
#include "Engine/DataTable.h"
#include "Engine/StaticMesh.h"
#include "Engine/Texture2D.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameMode.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Materials/MaterialInterface.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, Engine)

UActorComponent::UActorComponent() = default;

AActor* UActorComponent::GetOwner() const
{
	return GetTypedOuter<AActor>();
}

USceneComponent::USceneComponent() = default;
UPrimitiveComponent::UPrimitiveComponent() = default;
UMeshComponent::UMeshComponent() = default;
UStaticMeshComponent::UStaticMeshComponent() = default;

AActor::AActor() = default;
AActor::AActor(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
APawn::APawn() = default;
APawn::APawn(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer) {}
ACharacter::ACharacter() = default;
ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer) : APawn(ObjectInitializer) {}
AController::AController() = default;
AController::AController(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer) {}
APlayerController::APlayerController() : InputYawScale(2.5f), InputPitchScale(-2.5f) {}
APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer)
	: AController(ObjectInitializer), InputYawScale(2.5f), InputPitchScale(-2.5f)
{
}
AGameModeBase::AGameModeBase() = default;
AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer) {}
AGameMode::AGameMode() = default;
AGameMode::AGameMode(const FObjectInitializer& ObjectInitializer) : AGameModeBase(ObjectInitializer) {}

UBlueprintFunctionLibrary::UBlueprintFunctionLibrary() = default;
UBlueprintFunctionLibrary::UBlueprintFunctionLibrary(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

UDataTable::UDataTable() = default;
UTexture2D::UTexture2D() = default;
UMaterialInterface::UMaterialInterface() = default;
UMaterial::UMaterial() = default;
UStaticMesh::UStaticMesh() = default;
