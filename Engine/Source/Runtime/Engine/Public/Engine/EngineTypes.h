// Shared engine enumerations and small records: ticking, attachment, mobility, spawning, input events.
#pragma once

#include "CoreMinimal.h"

// When in the frame a tick function runs.
enum ETickingGroup : uint8
{
	// Values rise from 0 in the order listed, so inserting a group in the middle renumbers the
	// later ones.
	TG_PrePhysics,
	TG_DuringPhysics,
	TG_PostPhysics,
	TG_PostUpdateWork,
};

// A per-frame update that an actor or component opts into.
struct ENGINE_API FTickFunction
{
	// Off by default, so a type that wants updates has to set it; SetTickFunctionEnable leaves it
	// alone.
	bool bCanEverTick = false;
	bool bStartWithTickEnabled = true;
	bool bTickEvenWhenPaused = false;
	ETickingGroup TickGroup = TG_PrePhysics;

	void SetTickFunctionEnable(bool bEnabled) { bTickEnabled = bEnabled; }
	bool IsTickFunctionEnabled() const { return bTickEnabled; }

private:
	// The run-time switch: SetTickFunctionEnable changes this flag only, and the settings above
	// keep their values.
	bool bTickEnabled = true;
};

// Adds no state, but being its own type it can't be passed where a component's tick function is
// wanted.
struct ENGINE_API FActorTickFunction : FTickFunction
{
};

struct ENGINE_API FActorComponentTickFunction : FTickFunction
{
};

enum class EAttachmentRule : uint8
{
	KeepRelative,
	KeepWorld,
	SnapToTarget,
};

struct ENGINE_API FAttachmentTransformRules
{
	EAttachmentRule LocationRule;
	EAttachmentRule RotationRule;
	EAttachmentRule ScaleRule;
	bool bWeldSimulatedBodies;

	FAttachmentTransformRules(EAttachmentRule InRule, bool bInWeldSimulatedBodies)
		: LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}
	// Mixes rules: SnapToTarget, SnapToTarget, KeepWorld takes the target's location and rotation
	// but keeps the world scale.
	FAttachmentTransformRules(EAttachmentRule InLocationRule, EAttachmentRule InRotationRule, EAttachmentRule InScaleRule, bool bInWeldSimulatedBodies)
		: LocationRule(InLocationRule), RotationRule(InRotationRule), ScaleRule(InScaleRule), bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	// The constructors aren't constexpr, so static initialisers in other source files can't count
	// on these presets being built yet.
	static const FAttachmentTransformRules KeepRelativeTransform;
	static const FAttachmentTransformRules KeepWorldTransform;
	static const FAttachmentTransformRules SnapToTargetNotIncludingScale;
	static const FAttachmentTransformRules SnapToTargetIncludingScale;
};

enum class EDetachmentRule : uint8
{
	KeepRelative,
	KeepWorld,
};

struct ENGINE_API FDetachmentTransformRules
{
	EDetachmentRule LocationRule;
	EDetachmentRule RotationRule;
	EDetachmentRule ScaleRule;
	// Explicit, so a bare EDetachmentRule never turns into a full set of rules unnoticed.
	explicit FDetachmentTransformRules(EDetachmentRule InRule) : LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule) {}
	static const FDetachmentTransformRules KeepRelativeTransform;
	static const FDetachmentTransformRules KeepWorldTransform;
};

// AActor's setters default to None, so a caller that wants a teleport must ask for it.
enum class ETeleportType : uint8
{
	None,
	TeleportPhysics,
	ResetPhysics,
};

// Whether a component may move during play; static ones give static physics bodies.
namespace EComponentMobility
{
	enum Type : uint8
	{
		Static,
		Stationary,
		Movable,
	};
}

enum class ESpawnActorCollisionHandlingMethod : uint8
{
	Undefined,
	AlwaysSpawn,
	AdjustIfPossibleButAlwaysSpawn,
	AdjustIfPossibleButDontSpawnIfColliding,
	DontSpawnIfColliding,
};

class AActor;
class APawn;
class ULevel;

// Not reflected, so these pointers don't keep their objects from the garbage collector; fill it
// for one spawn rather than storing it.
struct ENGINE_API FActorSpawnParameters
{
	FName Name;
	AActor* Template = nullptr;
	AActor* Owner = nullptr;
	APawn* Instigator = nullptr;
	ULevel* OverrideLevel = nullptr;
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined;
	bool bNoFail = false;
	// Leaves begin-play to the caller; the level loader uses it to begin play for a whole level at once.
	bool bDeferConstruction = false;
	// Assigning replaces RF_Transactional; OR further flags in to keep it.
	EObjectFlags ObjectFlags = RF_Transactional;
};

enum EInputEvent : uint8
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
	// One past the last event: an array indexed by event needs 5 slots, for 0 to 4.
	IE_MAX = 5,
};

namespace EEndPlayReason
{
	enum Type : uint8
	{
		Destroyed,
		LevelTransition,
		EndPlayInEditor,
		RemovedFromWorld,
		Quit,
	};
}
