// FTransform: scale, then rotate (FQuat), then translate. A * B applies A first, then B (as in the engine).
#pragma once

#include "HAL/Platform.h"
#include "Math/Vector.h"
#include "Math/Rotator.h"
#include "Math/Quat.h"
#include "Math/Matrix.h"
#include "Containers/UnrealString.h"

// Maps points, directions and rotations between a local space and its parent, and composes or
// inverts such mappings. A point is scaled, rotated and then moved; the inverse methods undo those
// steps in reverse order. Vector variants leave out the translation, and NoScale variants leave
// out the scale. The three parts are stored separately and set independently, so the rotation has
// to be kept at unit length by whoever changes it; matrices are used only for conversion.
struct CORE_API FTransform
{
	static const FTransform Identity;

	FTransform() = default;
	explicit FTransform(const FVector& InTranslation) : Translation(InTranslation) {}
	explicit FTransform(const FQuat& InRotation) : Rotation(InRotation) {}
	explicit FTransform(const FRotator& InRotation);
	FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
		: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D) {}
	FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector);
	explicit FTransform(const FMatrix& InMatrix) { SetFromMatrix(InMatrix); }
	FTransform(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InTranslation) { SetFromMatrix(FMatrix(InX, InY, InZ, InTranslation)); }
	// The body is empty but the member initialisers still run, so the result is the identity.
	explicit FTransform(ENoInit) {}

	FTransform operator*(const FTransform& Other) const;
	FTransform& operator*=(const FTransform& Other) { *this = *this * Other; return *this; }
	// Applies the extra rotation after this transform, so the translation is turned about the
	// parent's origin as well. ConcatenateRotation leaves the translation alone.
	FTransform operator*(const FQuat& Other) const { return *this * FTransform(Other); }
	// Sums the parts one by one, which is not composition: two scales of 1 add up to 2. It suits
	// accumulating weighted transforms, after which the rotation needs NormalizeRotation.
	FTransform operator+(const FTransform& Atom) const { return FTransform(Rotation + Atom.Rotation, Translation + Atom.Translation, Scale3D + Atom.Scale3D); }
	// The product is built as a temporary before it is stored, so OutTransform may point to the
	// same object as A or B.
	static void Multiply(FTransform* OutTransform, const FTransform* A, const FTransform* B) { *OutTransform = *A * *B; }

	// This transform relative to Other: the X with X * Other == *this.
	FTransform GetRelativeTransform(const FTransform& Other) const;
	FTransform GetRelativeTransformReverse(const FTransform& Other) const;
	void SetToRelativeTransform(const FTransform& ParentTransform) { *this = GetRelativeTransform(ParentTransform); }
	FTransform Inverse() const;

	// With scale 2, no rotation and translation (10, 0, 0), the point (1, 0, 0) becomes (2, 0, 0)
	// and then (12, 0, 0).
	FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
	FVector TransformPositionNoScale(const FVector& V) const { return Rotation.RotateVector(V) + Translation; }
	FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }
	FVector TransformVectorNoScale(const FVector& V) const { return Rotation.RotateVector(V); }
	// Takes off the translation first and the scale last. Scaling before unrotating would stretch
	// along the wrong axes when the scale is not uniform. In the example above, (12, 0, 0) becomes
	// (2, 0, 0) and then (1, 0, 0).
	FVector InverseTransformPosition(const FVector& V) const { return Rotation.UnrotateVector(V - Translation) * GetSafeScaleReciprocal(Scale3D); }
	FVector InverseTransformPositionNoScale(const FVector& V) const { return Rotation.UnrotateVector(V - Translation); }
	FVector InverseTransformVector(const FVector& V) const { return Rotation.UnrotateVector(V) * GetSafeScaleReciprocal(Scale3D); }
	FVector InverseTransformVectorNoScale(const FVector& V) const { return Rotation.UnrotateVector(V); }
	// Quaternion products apply the right-hand side first, the opposite of FTransform's operator*,
	// so Q acts in local space and Rotation then carries it to the parent.
	FQuat TransformRotation(const FQuat& Q) const { return Rotation * Q; }
	FQuat InverseTransformRotation(const FQuat& Q) const { return Rotation.Inverse() * Q; }

	FMatrix ToMatrixWithScale() const;
	FMatrix ToMatrixNoScale() const;
	// Inverts the full matrix, which can hold the shear that arises when a rotation and a
	// non-uniform scale are undone; a scale, rotation and translation triple cannot.
	FMatrix ToInverseMatrixWithScale() const { return ToMatrixWithScale().Inverse(); }
	void SetFromMatrix(const FMatrix& InMatrix);

	bool Equals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const;
	bool EqualsNoScale(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const;
	bool RotationEquals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const { return Rotation.Equals(Other.Rotation, Tolerance); }
	bool TranslationEquals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const { return Translation.Equals(Other.Translation, Tolerance); }
	bool Scale3DEquals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const { return Scale3D.Equals(Other.Scale3D, Tolerance); }
	bool ContainsNaN() const { return Rotation.ContainsNaN() || Translation.ContainsNaN() || Scale3D.ContainsNaN(); }
	// Covers finite parts and a unit rotation. The scale's size is not tested, so a zero scale
	// passes.
	bool IsValid() const { return !ContainsNaN() && Rotation.IsNormalized(); }

	FVector GetScaledAxis(EAxis::Type InAxis) const;
	// Normalising strips the scale's size, while an axis scaled to zero comes back as the zero
	// vector.
	FVector GetUnitAxis(EAxis::Type InAxis) const { return GetScaledAxis(InAxis).GetSafeNormal(); }
	// Uses absolute values, so mirroring does not hide a large scale: (-3, 1, 2) gives 3, and the
	// minimum below gives 1.
	float GetMaximumAxisScale() const { return Scale3D.GetAbsMax(); }
	float GetMinimumAxisScale() const { return Scale3D.GetAbsMin(); }

	FVector GetLocation() const { return Translation; }
	void SetLocation(const FVector& Origin) { Translation = Origin; }
	// Returns a reference into this transform, which follows later changes and must not outlive
	// it; GetLocation returns a copy.
	const FVector& GetTranslation() const { return Translation; }
	void SetTranslation(const FVector& NewTranslation) { Translation = NewTranslation; }
	void AddToTranslation(const FVector& DeltaTranslation) { Translation += DeltaTranslation; }
	const FQuat& GetRotation() const { return Rotation; }
	void SetRotation(const FQuat& NewRotation) { Rotation = NewRotation; }
	// The delta is on the right, so it acts first, about the local axes. The product is not
	// renormalised, and long chains can drift from unit length.
	void ConcatenateRotation(const FQuat& DeltaRotation) { Rotation = Rotation * DeltaRotation; }
	FRotator Rotator() const { return Rotation.Rotator(); }
	const FVector& GetScale3D() const { return Scale3D; }
	void SetScale3D(const FVector& NewScale3D) { Scale3D = NewScale3D; }
	void MultiplyScale3D(const FVector& Scale3DMultiplier) { Scale3D *= Scale3DMultiplier; }
	void SetComponents(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D) { Rotation = InRotation; Translation = InTranslation; Scale3D = InScale3D; }
	void SetIdentity() { *this = FTransform(); }
	void NormalizeRotation() { Rotation.Normalize(); }
	// Sets the scale to one outright, so mirroring is lost too. Tolerance has no effect on the
	// result.
	void RemoveScaling(float Tolerance = SMALL_NUMBER) { (void)Tolerance; Scale3D = FVector::OneVector; Rotation.Normalize(); }

	static FVector GetSafeScaleReciprocal(const FVector& InScale, float Tolerance = SMALL_NUMBER);

	// "X,Y,Z|P,Y,R|SX,SY,SZ"
	FString ToString() const;
	FString ToHumanReadableString() const;

private:
	FQuat Rotation = FQuat::Identity;
	// Zero translation and unit scale, with the identity rotation, make a default transform leave
	// points where they are.
	FVector Translation = FVector(0.f, 0.f, 0.f);
	FVector Scale3D = FVector(1.f, 1.f, 1.f);
};
