// FMatrix: 4x4 float matrix in the engine's row-vector convention: a point transforms as P' = P * M,
// rows 0-2 are the (scaled) X/Y/Z axes, row 3 the translation; A * B applies A first, then B.
#pragma once

#include "HAL/Platform.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector4.h"
#include "Math/Plane.h"
#include "Math/Axis.h"
#include "Containers/UnrealString.h"

// A 4x4 transform matrix with helpers for building, combining and taking it apart. Points pick up
// the translation row, because TransformPosition4 extends them with a fourth component of 1. The
// axis and origin accessors read or write parts of the rows directly, so a matrix can be assembled
// piece by piece. The translation and scale types add constructors but no data, so they can be
// returned as a plain FMatrix without losing anything.
struct FRotator;
struct FQuat;

struct CORE_API FMatrix
{
	// Indexed as row, then column. With identity axes and M[3][0] = 10, the point (1, 2, 3) maps
	// to X = 1 * 1 + 2 * 0 + 3 * 0 + 10 = 11.
	alignas(16) float M[4][4] = { { 1.f, 0.f, 0.f, 0.f }, { 0.f, 1.f, 0.f, 0.f }, { 0.f, 0.f, 1.f, 0.f }, { 0.f, 0.f, 0.f, 1.f } };

	static const FMatrix Identity;

	// Identity (the engine's leaves it undefined).
	FMatrix() = default;
	// Clears every element, the diagonal included, so the result is the zero matrix and not the
	// identity that the default constructor gives.
	explicit FMatrix(EForceInit) { for (auto& Row : M) { for (float& V : Row) { V = 0.f; } } }
	FMatrix(const FPlane& InX, const FPlane& InY, const FPlane& InZ, const FPlane& InW);
	FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW);

	void SetIdentity() { *this = FMatrix(); }
	FMatrix operator*(const FMatrix& Other) const;
	// Appends Other, so it takes effect after the transform already held. The product is complete
	// before the assignment overwrites this matrix.
	FMatrix& operator*=(const FMatrix& Other) { *this = *this * Other; return *this; }
	FMatrix operator+(const FMatrix& Other) const;
	FMatrix operator*(float Other) const;
	bool operator==(const FMatrix& Other) const;
	bool operator!=(const FMatrix& Other) const { return !(*this == Other); }
	bool Equals(const FMatrix& Other, float Tolerance = KINDA_SMALL_NUMBER) const;

	FVector4 TransformFVector4(const FVector4& V) const;
	FVector4 TransformPosition4(const FVector& V) const { return TransformFVector4(FVector4(V, 1.f)); }
	FVector TransformPosition(const FVector& V) const;
	FVector InverseTransformPosition(const FVector& V) const;
	FVector TransformVector(const FVector& V) const;
	FVector InverseTransformVector(const FVector& V) const;

	FMatrix GetTransposed() const;
	float Determinant() const;
	float RotDeterminant() const;
	// General inverse; the identity when the matrix is singular.
	FMatrix Inverse() const;
	// Gives the same result as Inverse, including its handling of singular matrices.
	FMatrix InverseFast() const { return Inverse(); }
	FMatrix TransposeAdjoint() const;

	void RemoveScaling(float Tolerance = SMALL_NUMBER);
	FMatrix GetMatrixWithoutScale(float Tolerance = SMALL_NUMBER) const { FMatrix Result = *this; Result.RemoveScaling(Tolerance); return Result; }
	FVector ExtractScaling(float Tolerance = SMALL_NUMBER);
	FVector GetScaleVector(float Tolerance = SMALL_NUMBER) const;
	// Clears the first three elements of row 3 and keeps M[3][3], so axes and the fourth column
	// stay as they were.
	FMatrix RemoveTranslation() const { FMatrix Result = *this; Result.M[3][0] = Result.M[3][1] = Result.M[3][2] = 0.f; return Result; }
	FMatrix ConcatTranslation(const FVector& Translation) const;
	FMatrix ApplyScale(float Scale) const;
	bool ContainsNaN() const;
	float GetMaximumAxisScale() const;

	FVector GetOrigin() const { return FVector(M[3][0], M[3][1], M[3][2]); }
	void SetOrigin(const FVector& NewOrigin) { M[3][0] = NewOrigin.X; M[3][1] = NewOrigin.Y; M[3][2] = NewOrigin.Z; }
	FVector GetScaledAxis(EAxis::Type Axis) const;
	void GetScaledAxes(FVector& X, FVector& Y, FVector& Z) const { X = GetScaledAxis(EAxis::X); Y = GetScaledAxis(EAxis::Y); Z = GetScaledAxis(EAxis::Z); }
	// Normalising removes the axis scale. An axis of near-zero length comes back as the zero
	// vector, so the result is not guaranteed to have length 1.
	FVector GetUnitAxis(EAxis::Type Axis) const { return GetScaledAxis(Axis).GetSafeNormal(); }
	void GetUnitAxes(FVector& X, FVector& Y, FVector& Z) const { X = GetUnitAxis(EAxis::X); Y = GetUnitAxis(EAxis::Y); Z = GetUnitAxis(EAxis::Z); }
	// Accepts rows 0 to 2; the translation row is written through SetOrigin. The fourth column is
	// left untouched.
	void SetAxis(int32 i, const FVector& Axis) { check(i >= 0 && i <= 2); M[i][0] = Axis.X; M[i][1] = Axis.Y; M[i][2] = Axis.Z; }
	void SetAxes(const FVector* Axis0 = nullptr, const FVector* Axis1 = nullptr, const FVector* Axis2 = nullptr, const FVector* Origin = nullptr);
	// Reads down the first three rows, so the element from the translation row is left out, even
	// for column 3.
	FVector GetColumn(int32 i) const { check(i >= 0 && i <= 3); return FVector(M[0][i], M[1][i], M[2][i]); }

	FRotator Rotator() const;
	FQuat ToQuat() const;

	FString ToString() const;
};

FORCEINLINE FMatrix operator*(float Scale, const FMatrix& M) { return M * Scale; }

// Translation-only matrix.
struct CORE_API FTranslationMatrix : public FMatrix
{
	explicit FTranslationMatrix(const FVector& Delta);
	static FMatrix Make(const FVector& Delta) { return FTranslationMatrix(Delta); }
};

// Uniform or per-axis scale matrix.
struct CORE_API FScaleMatrix : public FMatrix
{
	explicit FScaleMatrix(float Scale) : FScaleMatrix(FVector(Scale)) {}
	explicit FScaleMatrix(const FVector& Scale);
	static FMatrix Make(const FVector& Scale) { return FScaleMatrix(Scale); }
};
