// FRotationMatrix: the rotation of an FRotator as a matrix (rows are the rotated X, Y, Z axes).
#pragma once

#include "Math/RotationTranslationMatrix.h"

struct FQuat;

struct CORE_API FRotationMatrix : public FRotationTranslationMatrix
{
	explicit FRotationMatrix(const FRotator& Rot) : FRotationTranslationMatrix(Rot, FVector::ZeroVector) {}

	static FMatrix Make(const FRotator& Rot) { return FRotationMatrix(Rot); }
	static FMatrix Make(const FQuat& Rot);
	// A rotation whose X axis points along XAxis (Y and Z chosen to be orthonormal).
	static FMatrix MakeFromX(const FVector& XAxis);
	static FMatrix MakeFromY(const FVector& YAxis);
	static FMatrix MakeFromZ(const FVector& ZAxis);
	static FMatrix MakeFromXY(const FVector& XAxis, const FVector& YAxis);
	static FMatrix MakeFromXZ(const FVector& XAxis, const FVector& ZAxis);
	static FMatrix MakeFromYX(const FVector& YAxis, const FVector& XAxis);
	static FMatrix MakeFromYZ(const FVector& YAxis, const FVector& ZAxis);
	static FMatrix MakeFromZX(const FVector& ZAxis, const FVector& XAxis);
	static FMatrix MakeFromZY(const FVector& ZAxis, const FVector& YAxis);
};

// The rotation of a quaternion plus a translation.
struct CORE_API FQuatRotationTranslationMatrix : public FMatrix
{
	FQuatRotationTranslationMatrix(const FQuat& Q, const FVector& Origin);
	static FMatrix Make(const FQuat& Q, const FVector& Origin) { return FQuatRotationTranslationMatrix(Q, Origin); }
};

struct CORE_API FQuatRotationMatrix : public FQuatRotationTranslationMatrix
{
	explicit FQuatRotationMatrix(const FQuat& Q) : FQuatRotationTranslationMatrix(Q, FVector::ZeroVector) {}
	static FMatrix Make(const FQuat& Q) { return FQuatRotationMatrix(Q); }
};

// Scale, then rotate, then translate.
struct CORE_API FScaleRotationTranslationMatrix : public FMatrix
{
	FScaleRotationTranslationMatrix(const FVector& Scale, const FRotator& Rot, const FVector& Origin);
};

// A look-at view matrix is not needed by the game; the inverse-rotation one is used by cameras.
struct CORE_API FInverseRotationMatrix : public FMatrix
{
	explicit FInverseRotationMatrix(const FRotator& Rot);
};
