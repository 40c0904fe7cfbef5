// ACharacter: a pawn that walks, with a capsule, a movement component and a mesh.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "Character.generated.h"

class UCapsuleComponent;
class UCharacterMovementComponent;
class UMeshComponent;

UCLASS(Config = Game, BlueprintType, Blueprintable)
class ENGINE_API ACharacter : public APawn
{
	GENERATED_BODY()
public:
	ACharacter();
	explicit ACharacter(const FObjectInitializer& ObjectInitializer);

	static const FName MeshComponentName;
	static const FName CharacterMovementComponentName;
	static const FName CapsuleComponentName;

	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }
	UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }
	UMeshComponent* GetMesh() const { return Mesh; }
	UPawnMovementComponent* GetMovementComponent() const override;

	// Asks for one jump: the next movement update carries it out when the character stands on a floor.
	virtual void Jump();
	// Ends a jump that was asked for and not carried out yet.
	virtual void StopJumping();
	virtual bool CanJump() const;
	// Set by Jump until the movement update handles it.
	bool bPressedJump = false;

private:
	// No skeletal meshes here: a plain mesh component stands in for the character's body.
	UPROPERTY(VisibleAnywhere)
	UMeshComponent* Mesh;
	UPROPERTY(VisibleAnywhere)
	UCharacterMovementComponent* CharacterMovement;
	UPROPERTY(VisibleAnywhere)
	UCapsuleComponent* CapsuleComponent;
	void CreateCharacterComponents();
};
