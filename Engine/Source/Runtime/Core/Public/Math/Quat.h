// FQuat: a rotation quaternion. A * B applies B first, then A (as in the engine).
#pragma once

#include "HAL/Platform.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Rotator.h"
#include "Containers/UnrealString.h"

// Rotations held as four floats, with conversions to and from rotators, matrices and axis-angle
// pairs. Rotations are combined by multiplication and applied to vectors through RotateVector,
// which the vector operator and the axis getters also use. Most rotation methods expect unit
// length, but the component-wise operators do not preserve it, so their results need Normalize or
// GetNormalized before being used as a rotation. Interpolation comes in raw and normalised forms.
struct FMatrix;

struct CORE_API FQuat
{
	float X = 0.f;
	float Y = 0.f;
	float Z = 0.f;
	float W = 1.f;

	static const FQuat Identity;

	constexpr FQuat() = default;
	// ForceInitToZero gives four zeros, which is not a rotation but a starting value for sums;
	// another enumerator gives the identity.
	explicit FQuat(EForceInit ZeroOrNot) : W(ZeroOrNot == ForceInitToZero ? 0.f : 1.f) {}
	constexpr FQuat(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	explicit FQuat(const FRotator& R);
	explicit FQuat(const FMatrix& M);
	// Rotation of AngleRad radians about the (unit) Axis.
	FQuat(FVector Axis, float AngleRad);

	FORCEINLINE FQuat operator+(const FQuat& Q) const { return FQuat(X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W); }
	FORCEINLINE FQuat operator-(const FQuat& Q) const { return FQuat(X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W); }
	FORCEINLINE FQuat operator-() const { return FQuat(-X, -Y, -Z, -W); }
	FORCEINLINE FQuat& operator+=(const FQuat& Q) { X += Q.X; Y += Q.Y; Z += Q.Z; W += Q.W; return *this; }
	FORCEINLINE FQuat& operator-=(const FQuat& Q) { X -= Q.X; Y -= Q.Y; Z -= Q.Z; W -= Q.W; return *this; }
	FQuat operator*(const FQuat& Q) const;
	// Q becomes the rotation applied first, ahead of the one already held. This is the reverse of
	// FMatrix, where *= appends the new transform after the existing one.
	FQuat& operator*=(const FQuat& Q) { *this = *this * Q; return *this; }
	FORCEINLINE FVector operator*(const FVector& V) const { return RotateVector(V); }
	FORCEINLINE FQuat operator*(float Scale) const { return FQuat(Scale * X, Scale * Y, Scale * Z, Scale * W); }
	FORCEINLINE FQuat& operator*=(float Scale) { X *= Scale; Y *= Scale; Z *= Scale; W *= Scale; return *this; }
	FORCEINLINE FQuat operator/(float Scale) const { const float Recip = 1.0f / Scale; return FQuat(X * Recip, Y * Recip, Z * Recip, W * Recip); }
	FORCEINLINE bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
	FORCEINLINE bool operator!=(const FQuat& Q) const { return !(*this == Q); }
	// Four-component dot product. For unit quaternions, values near 1 or -1 both mean nearly the
	// same rotation.
	FORCEINLINE float operator|(const FQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }

	// Q and -Q are the same rotation, so both count as equal.
	bool Equals(const FQuat& Q, float Tolerance = KINDA_SMALL_NUMBER) const;
	// Goes through Equals, so (0, 0, 0, -1) is accepted as the identity too.
	bool IsIdentity(float Tolerance = SMALL_NUMBER) const { return Equals(Identity, Tolerance); }

	void Normalize(float Tolerance = SMALL_NUMBER);
	FQuat GetNormalized(float Tolerance = SMALL_NUMBER) const { FQuat Result(*this); Result.Normalize(Tolerance); return Result; }
	// Checks the squared length, which avoids a square root and is close to 1 exactly when the
	// length is.
	bool IsNormalized() const { return FMath::Abs(1.f - SizeSquared()) < THRESH_QUAT_NORMALIZED; }
	FORCEINLINE float Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z + W * W); }
	FORCEINLINE float SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
	// W is the cosine of half the angle, so W = 0.7071 gives 2 * 0.7854, about 1.5708 radians or
	// 90 degrees. Needs a unit quaternion; a negative W yields an angle above pi.
	float GetAngle() const { return 2.f * FMath::Acos(W); }
	void ToAxisAndAngle(FVector& Axis, float& Angle) const;
	FVector GetRotationAxis() const;
	float AngularDistance(const FQuat& Q) const;

	FVector RotateVector(FVector V) const;
	FVector UnrotateVector(FVector V) const;
	// The inverse of a unit quaternion (its conjugate).
	FQuat Inverse() const;
	FQuat Log() const;
	FQuat Exp() const;

	// Rotating a unit basis vector gives the direction in which that local axis points. X serves
	// as forward, Y as right and Z as up in the named getters below.
	FVector GetAxisX() const { return RotateVector(FVector(1.f, 0.f, 0.f)); }
	FVector GetAxisY() const { return RotateVector(FVector(0.f, 1.f, 0.f)); }
	FVector GetAxisZ() const { return RotateVector(FVector(0.f, 0.f, 1.f)); }
	FVector GetForwardVector() const { return GetAxisX(); }
	FVector GetRightVector() const { return GetAxisY(); }
	FVector GetUpVector() const { return GetAxisZ(); }
	FVector Vector() const { return GetAxisX(); }

	FRotator Rotator() const;
	// Passes through FRotator, so the angles returned may differ from those given to MakeFromEuler
	// while describing the same rotation.
	FVector Euler() const { return Rotator().Euler(); }
	static FQuat MakeFromEuler(const FVector& Euler) { return FQuat(FRotator::MakeFromEuler(Euler)); }
	// Despite the name, infinities are reported as well as NaNs, since each component must be
	// finite.
	bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W); }

	static FQuat FindBetweenNormals(const FVector& Normal1, const FVector& Normal2);
	static FQuat FindBetweenVectors(const FVector& Vector1, const FVector& Vector2);
	static FQuat FindBetween(const FVector& Vector1, const FVector& Vector2) { return FindBetweenVectors(Vector1, Vector2); }
	static float Error(const FQuat& Q1, const FQuat& Q2);
	static float ErrorAutoNormalize(const FQuat& A, const FQuat& B);
	// Shortest-path normalised linear interpolation.
	static FQuat FastLerp(const FQuat& A, const FQuat& B, float Alpha);
	static FQuat Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, float Slerp);
	// Normalises the raw interpolation result, so use this form when the value is applied as a
	// rotation.
	static FQuat Slerp(const FQuat& Quat1, const FQuat& Quat2, float Slerp) { return Slerp_NotNormalized(Quat1, Quat2, Slerp).GetNormalized(); }

	FString ToString() const;
};

FORCEINLINE FQuat operator*(float Scale, const FQuat& Q) { return Q * Scale; }
