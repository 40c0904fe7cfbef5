// Characters: the capsule, movement and mesh they are made of, and jumping.
#include "GameFramework/Character.h"
#include "Components/CapsuleComponent.h"
#include "Components/StaticMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"

// Builds a character from a capsule, a movement component and a mesh, and records jump requests.
// Both constructors share CreateCharacterComponents. Jump and StopJumping only set a flag; the
// movement component reads it when it next moves and asks CanJump before leaving the ground.
const FName ACharacter::MeshComponentName(TEXT("CharacterMesh0"));
const FName ACharacter::CharacterMovementComponentName(TEXT("CharMoveComp"));
const FName ACharacter::CapsuleComponentName(TEXT("CollisionCylinder"));

ACharacter::ACharacter() : Mesh(nullptr), CharacterMovement(nullptr), CapsuleComponent(nullptr)
{
	CreateCharacterComponents();
}

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer)
	: APawn(ObjectInitializer), Mesh(nullptr), CharacterMovement(nullptr), CapsuleComponent(nullptr)
{
	CreateCharacterComponents();
}

void ACharacter::CreateCharacterComponents()
{
	// The capsule comes first: the movement component and the mesh are both tied to it below.
	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(CapsuleComponentName);
	CapsuleComponent->InitCapsuleSize(34.f, 88.f);
	CapsuleComponent->SetCollisionProfileName(FName(TEXT("Pawn")));
	RootComponent = CapsuleComponent;

	CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(CharacterMovementComponentName);
	CharacterMovement->SetUpdatedComponent(CapsuleComponent);

	UStaticMeshComponent* Body = CreateDefaultSubobject<UStaticMeshComponent>(MeshComponentName);
	// Only the capsule collides, so the mesh can't get in the way of its sweeps.
	Body->SetCollisionProfileName(FName(TEXT("NoCollision")));
	Body->SetupAttachment(CapsuleComponent);
	Mesh = Body;
}

UPawnMovementComponent* ACharacter::GetMovementComponent() const
{
	return CharacterMovement;
}

void ACharacter::Jump()
{
	bPressedJump = true;
}

void ACharacter::StopJumping()
{
	bPressedJump = false;
}

bool ACharacter::CanJump() const
{
	// The movement component clears its floor when it starts falling, so a second jump in the air
	// fails here.
	return CharacterMovement && CharacterMovement->IsMovingOnGround() && CharacterMovement->CurrentFloor.IsWalkableFloor();
}
