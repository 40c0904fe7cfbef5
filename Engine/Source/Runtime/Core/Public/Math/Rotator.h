// FRotator: Pitch (about Y, +90 points X up to Z), Yaw (about Z, +90 turns X into Y), Roll (about X), degrees.
#pragma once

#include "HAL/Platform.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Containers/UnrealString.h"

// Holds an orientation as three angles in degrees, does arithmetic on them axis by axis, and
// converts to vectors, quaternions and packed integers. The arithmetic operators do not wrap, so
// an angle can grow past a full turn until Clamp or Normalize brings it back. Both rely on the
// static per-angle helpers, which keeps the wrapping rule for one angle in one place.
struct FQuat;

struct CORE_API FRotator
{
	float Pitch = 0.f;
	float Yaw = 0.f;
	float Roll = 0.f;

	static const FRotator ZeroRotator;

	constexpr FRotator() = default;
	// Explicit, so that a lone float cannot silently turn into a rotator with all three axes set
	// to it.
	constexpr explicit FRotator(float InF) : Pitch(InF), Yaw(InF), Roll(InF) {}
	constexpr FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
	explicit FRotator(EForceInit) {}
	explicit FRotator(const FQuat& Quat);

	// Adds angle to angle, which in general is not the same as applying one rotation after the
	// other. Nothing is wrapped: yaw 350 plus yaw 20 gives 370.
	FORCEINLINE FRotator operator+(const FRotator& R) const { return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
	FORCEINLINE FRotator operator-(const FRotator& R) const { return FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
	FORCEINLINE FRotator operator*(float Scale) const { return FRotator(Pitch * Scale, Yaw * Scale, Roll * Scale); }
	FORCEINLINE FRotator operator-() const { return FRotator(-Pitch, -Yaw, -Roll); }
	FORCEINLINE FRotator& operator*=(float Scale) { Pitch *= Scale; Yaw *= Scale; Roll *= Scale; return *this; }
	FORCEINLINE FRotator& operator+=(const FRotator& R) { Pitch += R.Pitch; Yaw += R.Yaw; Roll += R.Roll; return *this; }
	FORCEINLINE FRotator& operator-=(const FRotator& R) { Pitch -= R.Pitch; Yaw -= R.Yaw; Roll -= R.Roll; return *this; }
	// Compares the raw floats, so yaw 0 and yaw 360 are unequal although they face the same way.
	FORCEINLINE bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
	FORCEINLINE bool operator!=(const FRotator& V) const { return !(*this == V); }

	// Compares the axes modulo 360.
	bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const;
	// Wraps each axis before the exact test, so a whole turn such as 360 counts as zero.
	bool IsZero() const { return ClampAxis(Pitch) == 0.f && ClampAxis(Yaw) == 0.f && ClampAxis(Roll) == 0.f; }
	bool Equals(const FRotator& R, float Tolerance = KINDA_SMALL_NUMBER) const;
	// Unlike operator+, this changes the rotator itself; the returned value is a copy of the new
	// state.
	FRotator Add(float DeltaPitch, float DeltaYaw, float DeltaRoll) { Yaw += DeltaYaw; Pitch += DeltaPitch; Roll += DeltaRoll; return *this; }

	FRotator GetInverse() const;
	FRotator GridSnap(const FRotator& RotGrid) const;
	// The forward (X axis) direction of this rotation: (cos P cos Y, cos P sin Y, sin P).
	FVector Vector() const;
	FQuat Quaternion() const;
	FVector Euler() const { return FVector(Roll, Pitch, Yaw); }
	// Reverses Euler(): X is roll, Y is pitch and Z is yaw, so (10, 20, 30) becomes pitch 20, yaw
	// 30, roll 10.
	static FRotator MakeFromEuler(const FVector& Euler) { return FRotator(Euler.Y, Euler.Z, Euler.X); }
	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const;
	// Each axis in [0, 360).
	FRotator Clamp() const { return FRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll)); }
	// Each axis in (-180, 180].
	FRotator GetNormalized() const { FRotator Rot = *this; Rot.Normalize(); return Rot; }
	FRotator GetDenormalized() const { return Clamp(); }
	void Normalize() { Pitch = NormalizeAxis(Pitch); Yaw = NormalizeAxis(Yaw); Roll = NormalizeAxis(Roll); }
	float GetComponentForAxis(EAxis::Type Axis) const;
	void SetComponentForAxis(EAxis::Type Axis, float Component);
	void GetWindingAndRemainder(FRotator& Winding, FRotator& Remainder) const;
	float GetManhattanDistance(const FRotator& Rotator) const;
	// Infinity counts too, because the test is for finite values.
	bool ContainsNaN() const { return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll); }

	// [0, 360)
	static float ClampAxis(float Angle);
	// (-180, 180]
	static float NormalizeAxis(float Angle);
	// One step is 360/256, about 1.4 degrees. The mask does the wrapping: 90 gives 64, 360 gives
	// 256 and so 0, and -90 gives -64 and so 192, which unpacks as 270.
	static uint8 CompressAxisToByte(float Angle) { return (uint8)(FMath::RoundToInt(Angle * 256.f / 360.f) & 0xFF); }
	static float DecompressAxisFromByte(uint8 Angle) { return (float)Angle * 360.f / 256.f; }
	// Same scheme with 65536 steps of about 0.0055 degrees: 90 packs to 16384.
	static uint16 CompressAxisToShort(float Angle) { return (uint16)(FMath::RoundToInt(Angle * 65536.f / 360.f) & 0xFFFF); }
	static float DecompressAxisFromShort(uint16 Angle) { return (float)Angle * 360.f / 65536.f; }

	// "P=0.000000 Y=90.000000 R=0.000000"
	FString ToString() const;
	FString ToCompactString() const;
	bool InitFromString(const FString& InSourceString);
};

FORCEINLINE FRotator operator*(float Scale, const FRotator& R) { return R * Scale; }
