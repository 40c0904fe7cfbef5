// Pawns and controllers: possession, movement input, control rotation and the player's input stack.
#include "GameFramework/Pawn.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/InputComponent.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/Info.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "Components/SceneComponent.h"

// ---- APawn

APawn::APawn() : Controller(nullptr), ControlInputVector(FVector::ZeroVector), LastControlInputVector(FVector::ZeroVector) {}

// Starts unpossessed with no pending input, like the default constructor.
APawn::APawn(const FObjectInitializer& ObjectInitializer)
	: AActor(ObjectInitializer), Controller(nullptr), ControlInputVector(FVector::ZeroVector), LastControlInputVector(FVector::ZeroVector)
{
}

FRotator APawn::GetControlRotation() const
{
	// Without a controller this is zero, whereas GetViewRotation falls back to the actor's own
	// rotation.
	return Controller ? Controller->GetControlRotation() : FRotator::ZeroRotator;
}

bool APawn::IsLocallyControlled() const
{
	return Controller && Controller->IsLocalPlayerController();
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool bForce)
{
	(void)bForce;
	if (ScaleValue != 0.f)
	{
		// Calls add up until the input is consumed, with no clamping here: (1,0,0) scaled by 1 and
		// then by 0.5 leaves (1.5,0,0).
		ControlInputVector += WorldDirection * ScaleValue;
	}
}

// Takes the accumulated input and resets it, so one consumer per frame should call this. A second
// call with no new input returns zero and also overwrites the remembered last input with zero.
FVector APawn::ConsumeMovementInputVector()
{
	LastControlInputVector = ControlInputVector;
	ControlInputVector = FVector::ZeroVector;
	return LastControlInputVector;
}

void APawn::AddControllerYawInput(float Val)
{
	// The cast yields null for no controller or one that isn't a player controller, so such pawns
	// ignore look input. The pitch and roll versions work the same way.
	APlayerController* PC = Cast<APlayerController>(Controller);
	if (Val != 0.f && PC && PC->IsLocalPlayerController())
	{
		PC->AddYawInput(Val);
	}
}

void APawn::AddControllerPitchInput(float Val)
{
	APlayerController* PC = Cast<APlayerController>(Controller);
	if (Val != 0.f && PC && PC->IsLocalPlayerController())
	{
		PC->AddPitchInput(Val);
	}
}

void APawn::AddControllerRollInput(float Val)
{
	APlayerController* PC = Cast<APlayerController>(Controller);
	if (Val != 0.f && PC && PC->IsLocalPlayerController())
	{
		PC->AddRollInput(Val);
	}
}

void APawn::PossessedBy(AController* NewController)
{
	Controller = NewController;
}

void APawn::Destroyed()
{
	// The controller is released only if it still points back at this pawn; otherwise it would
	// lose some other pawn it has since taken.
	if (Controller && Controller->GetPawn() == this)
	{
		Controller->UnPossess();
	}
	AActor::Destroyed();
}

void APawn::UnPossessed()
{
	// Removing the component here lets PawnClientRestart build a fresh one, with its bindings, at
	// the next possession.
	DestroyPlayerInputComponent();
	Controller = nullptr;
}

void APawn::PawnClientRestart()
{
	// An existing component is kept, so a repeated restart doesn't bind the same handlers twice.
	if (!InputComponent)
	{
		InputComponent = CreatePlayerInputComponent();
		if (InputComponent)
		{
			SetupPlayerInputComponent(InputComponent);
		}
	}
}

void APawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	(void)PlayerInputComponent;
}

UInputComponent* APawn::CreatePlayerInputComponent()
{
	UInputComponent* Component = NewObject<UInputComponent>(this, TEXT("PawnInputComponent0"));
	Component->RegisterComponent();
	return Component;
}

void APawn::DestroyPlayerInputComponent()
{
	if (InputComponent)
	{
		InputComponent->DestroyComponent();
		InputComponent = nullptr;
	}
}

void APawn::FaceRotation(FRotator NewControlRotation, float DeltaTime)
{
	(void)DeltaTime;
	// With no axis following the controller, the actor's rotation isn't touched at all.
	if (!bUseControllerRotationPitch && !bUseControllerRotationYaw && !bUseControllerRotationRoll)
	{
		return;
	}
	// Starting from the actor's rotation preserves the axes that don't follow. With only yaw
	// enabled, an actor at pitch 10, yaw 20 and a control rotation of pitch 30, yaw 90 give pitch
	// 10, yaw 90.
	FRotator Current = GetActorRotation();
	if (bUseControllerRotationPitch)
	{
		Current.Pitch = NewControlRotation.Pitch;
	}
	if (bUseControllerRotationYaw)
	{
		Current.Yaw = NewControlRotation.Yaw;
	}
	if (bUseControllerRotationRoll)
	{
		Current.Roll = NewControlRotation.Roll;
	}
	SetActorRotation(Current);
}

FVector APawn::GetPawnViewLocation() const
{
	// The eye height is added along world Z, so it doesn't tilt with the actor.
	return GetActorLocation() + FVector(0.f, 0.f, BaseEyeHeight);
}

void APawn::GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
	OutLocation = GetPawnViewLocation();
	OutRotation = GetViewRotation();
}

FRotator APawn::GetViewRotation() const
{
	return Controller ? Controller->GetControlRotation() : GetActorRotation();
}

ADefaultPawn::ADefaultPawn()
{
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

ASpectatorPawn::ASpectatorPawn() = default;

// ---- AController

AController::AController() : Pawn(nullptr), ControlRotation(FRotator::ZeroRotator) {}

AController::AController(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer), Pawn(nullptr), ControlRotation(FRotator::ZeroRotator) {}

void AController::SetControlRotation(const FRotator& NewRotation)
{
	ControlRotation = NewRotation;
}

void AController::Possess(APawn* InPawn)
{
	// Possessing the current pawn again does nothing: its input isn't rebuilt and the control
	// rotation isn't reset.
	if (!InPawn || InPawn == Pawn)
	{
		return;
	}
	if (Pawn)
	{
		// Both old links are broken before the new one is made: first this controller's with its
		// former pawn, then the new pawn's with its former controller.
		UnPossess();
	}
	if (AController* Previous = InPawn->Controller)
	{
		Previous->UnPossess();
	}
	OnPossess(InPawn);
}

void AController::OnPossess(APawn* InPawn)
{
	Pawn = InPawn;
	InPawn->PossessedBy(this);
	// Control rotation starts from the pawn's facing, so the first FaceRotation doesn't swing it
	// toward the previous pawn's view.
	SetControlRotation(InPawn->GetActorRotation());
}

void AController::UnPossess()
{
	if (Pawn)
	{
		OnUnPossess();
	}
}

void AController::OnUnPossess()
{
	APawn* Old = Pawn;
	// Cleared before the pawn is told, so code reached from UnPossessed sees a controller without
	// a pawn, and a nested UnPossess does nothing.
	Pawn = nullptr;
	if (IsValid(Old))
	{
		Old->UnPossessed();
	}
}

void AController::Destroyed()
{
	// Releases the pawn first, so it isn't left pointing at a destroyed controller.
	UnPossess();
	AActor::Destroyed();
}

// ---- APlayerController

APlayerController::APlayerController()
	: InputYawScale(2.5f), InputPitchScale(-2.5f), InputRollScale(1.f), Player(nullptr), PlayerInput(nullptr), PlayerCameraManager(nullptr),
	  PlayerCameraManagerClass(APlayerCameraManager::StaticClass()), MyHUD(nullptr), RotationInput(FRotator::ZeroRotator)
{
}

// The scales turn raw input into degrees; the negative pitch scale inverts that axis.
APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer)
	: AController(ObjectInitializer), InputYawScale(2.5f), InputPitchScale(-2.5f), InputRollScale(1.f), Player(nullptr), PlayerInput(nullptr),
	  PlayerCameraManager(nullptr), PlayerCameraManagerClass(APlayerCameraManager::StaticClass()), MyHUD(nullptr), RotationInput(FRotator::ZeroRotator)
{
}

void APlayerController::AddYawInput(float Val)
{
	// Collected here and applied once per tick by UpdateRotation. At the default scale of 2.5, an
	// input of 2 adds 5 degrees of yaw.
	RotationInput.Yaw += Val * InputYawScale;
}

void APlayerController::AddPitchInput(float Val)
{
	RotationInput.Pitch += Val * InputPitchScale;
}

void APlayerController::AddRollInput(float Val)
{
	RotationInput.Roll += Val * InputRollScale;
}

void APlayerController::UpdateRotation(float DeltaTime)
{
	FRotator DeltaRot = RotationInput;
	FRotator ViewRotation = GetControlRotation();
	if (PlayerCameraManager)
	{
		// The camera manager changes both arguments in place: it applies the delta and limits the
		// result. Without a manager the delta is added unlimited.
		PlayerCameraManager->ProcessViewRotation(DeltaTime, ViewRotation, DeltaRot);
	}
	else
	{
		ViewRotation += DeltaRot;
	}
	SetControlRotation(ViewRotation);
	// Used up now; otherwise the same input would turn the view again next tick.
	RotationInput = FRotator::ZeroRotator;
	if (Pawn)
	{
		// The pawn gets the limited rotation, so it agrees with the stored control rotation.
		Pawn->FaceRotation(ViewRotation, DeltaTime);
	}
}

void APlayerController::SetPlayer(UPlayer* InPlayer)
{
	Player = InPlayer;
	if (InPlayer)
	{
		// The link is made in both directions; Destroyed undoes the player's side.
		InPlayer->PlayerController = this;
	}
	InitInputSystem();
	if (UWorld* World = GetWorld())
	{
		World->AddController(this);
	}
}

void APlayerController::InitInputSystem()
{
	// Key states and mappings survive a second call, since the input object is created once.
	// SetupInputComponent has its own guard.
	if (!PlayerInput)
	{
		PlayerInput = NewObject<UPlayerInput>(this, TEXT("PlayerInput"));
		PlayerInput->InitializeFromSettings();
	}
	SetupInputComponent();
}

void APlayerController::SetupInputComponent()
{
	if (!InputComponent)
	{
		InputComponent = NewObject<UInputComponent>(this, TEXT("PC_InputComponent0"));
		InputComponent->RegisterComponent();
	}
}

bool APlayerController::InputKey(FName Key, EInputEvent Event, float AmountDepressed)
{
	return PlayerInput && PlayerInput->InputKey(Key, Event, AmountDepressed);
}

bool APlayerController::InputAxis(FName Key, float Delta)
{
	return PlayerInput && PlayerInput->InputAxis(Key, Delta);
}

void APlayerController::BuildInputStack(TArray<UInputComponent*>& InputStack)
{
	// Lowest priority first: the pawn's bindings, then the controller's own.
	if (Pawn && IsValid(Pawn->InputComponent))
	{
		InputStack.Add(Pawn->InputComponent);
	}
	if (IsValid(InputComponent))
	{
		InputStack.Add(InputComponent);
	}
}

void APlayerController::PlayerTick(float DeltaTime)
{
	if (PlayerInput)
	{
		TArray<UInputComponent*> Stack;
		BuildInputStack(Stack);
		// Handlers run before UpdateRotation, so look input they add turns the view in this same
		// tick.
		PlayerInput->ProcessInputStack(Stack, DeltaTime, bPaused);
	}
	UpdateRotation(DeltaTime);
}

void APlayerController::ClientSetHUD(TSubclassOf<AHUD> NewHUDClass)
{
	// The old HUD goes first, whatever follows; passing no class therefore just removes it.
	if (MyHUD)
	{
		MyHUD->Destroy();
		MyHUD = nullptr;
	}
	UClass* HUDClass = NewHUDClass.Get();
	UWorld* World = GetWorld();
	if (HUDClass && World)
	{
		FActorSpawnParameters Params;
		Params.Owner = this;
		// Transient, as this actor belongs to the running session and must not be saved with the
		// level.
		Params.ObjectFlags = RF_Transient;
		MyHUD = Cast<AHUD>(World->SpawnActor(HUDClass, nullptr, nullptr, Params));
		if (MyHUD)
		{
			MyHUD->PlayerOwner = this;
		}
	}
}

void APlayerController::PostInitializeComponents()
{
	AController::PostInitializeComponents();
	SpawnPlayerCameraManager();
}

void APlayerController::SpawnPlayerCameraManager()
{
	UWorld* World = GetWorld();
	UClass* CameraClass = PlayerCameraManagerClass.Get();
	if (!World || !CameraClass)
	{
		// With no world or camera class the controller runs without a manager, which
		// UpdateRotation and OnPossess allow for.
		return;
	}
	FActorSpawnParameters Params;
	Params.Owner = this;
	Params.ObjectFlags = RF_Transient;
	PlayerCameraManager = Cast<APlayerCameraManager>(World->SpawnActor(CameraClass, nullptr, nullptr, Params));
	if (PlayerCameraManager)
	{
		PlayerCameraManager->InitializeFor(this);
	}
}

void APlayerController::OnPossess(APawn* InPawn)
{
	// The base call comes first so the pawn already knows its controller when PawnClientRestart
	// sets up its input.
	AController::OnPossess(InPawn);
	if (PlayerCameraManager)
	{
		PlayerCameraManager->SetViewTarget(InPawn);
	}
	if (IsLocalPlayerController())
	{
		InPawn->PawnClientRestart();
	}
}

void APlayerController::Destroyed()
{
	if (PlayerCameraManager)
	{
		PlayerCameraManager->Destroy();
		PlayerCameraManager = nullptr;
	}
	if (MyHUD)
	{
		MyHUD->Destroy();
		MyHUD = nullptr;
	}
	// The player may already have been handed to another controller, whose link must stay.
	if (Player && Player->PlayerController == this)
	{
		Player->PlayerController = nullptr;
	}
	// Last, because the base releases the pawn and then finishes the actor's own destruction.
	AController::Destroyed();
}

// ---- APlayerCameraManager

APlayerCameraManager::APlayerCameraManager() : TransformComponent(nullptr), PCOwner(nullptr), ViewTarget(nullptr)
{
	TransformComponent = CreateDefaultSubobject<USceneComponent>(TEXT("TransformComponent0"));
	RootComponent = TransformComponent;
}

void APlayerCameraManager::InitializeFor(APlayerController* PC)
{
	PCOwner = PC;
	// The controller itself is the view target until OnPossess switches to a pawn.
	SetViewTarget(PC->GetPawn() ? static_cast<AActor*>(PC->GetPawn()) : static_cast<AActor*>(PC));
	// Fills the camera cache at once, so a view exists before the first regular update.
	UpdateCamera(0.f);
}

void APlayerCameraManager::SetViewTarget(AActor* NewViewTarget)
{
	ViewTarget = NewViewTarget;
}

void APlayerCameraManager::UpdateCamera(float DeltaTime)
{
	// A destroyed view target falls back to the owning controller.
	AActor* Target = IsValid(ViewTarget) ? ViewTarget : static_cast<AActor*>(PCOwner);
	FMinimalViewInfo View;
	// Set before CalcCamera, so the target may replace the default field of view.
	View.FOV = DefaultFOV;
	if (IsValid(Target))
	{
		Target->CalcCamera(DeltaTime, View);
	}
	CameraCache = View;
	// The manager's actor follows the computed view, so whatever is attached to it moves along.
	SetActorLocationAndRotation(View.Location, View.Rotation);
}

void APlayerCameraManager::ProcessViewRotation(float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot)
{
	(void)DeltaTime;
	// The delta is zeroed once applied, so the caller can't add it a second time.
	OutViewRotation += OutDeltaRot;
	OutDeltaRot = FRotator::ZeroRotator;
	// The view never tips over: pitch stays within the limits, and every axis in 0..360 as the engine keeps it.
	const float Pitch = FMath::Clamp(FRotator::NormalizeAxis(OutViewRotation.Pitch), ViewPitchMin, ViewPitchMax);
	// The limits are compared with a signed pitch: a stored 350 is checked as -10 and, if within
	// them, goes back to 350. Clamped directly, 350 would count as far above an upper limit such
	// as 90.
	OutViewRotation.Pitch = FRotator::ClampAxis(Pitch);
	OutViewRotation.Yaw = FRotator::ClampAxis(OutViewRotation.Yaw);
	OutViewRotation.Roll = FRotator::ClampAxis(OutViewRotation.Roll);
}

// ---- Info actors and the player start

AInfo::AInfo() = default;
AGameStateBase::AGameStateBase() = default;
AGameState::AGameState() = default;
APlayerState::APlayerState() = default;
AHUD::AHUD() : PlayerOwner(nullptr) {}
