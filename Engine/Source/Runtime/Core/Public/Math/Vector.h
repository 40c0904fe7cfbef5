// FVector: a 3D vector in the engine's left-handed, Z-up frame (X forward, Y right, Z up).
// The default constructor zero-initialises (the engine's leaves the components undefined).
#pragma once

#include "HAL/Platform.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Axis.h"
#include "Misc/AssertionMacros.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

// Provides the three-component vector used for positions, directions and scales, with its
// arithmetic, length, projection and comparison helpers. Operators work per component, apart from
// ^ for the cross product and | for the dot product, on which the projection and angle tests are
// built. Methods that take a normal rely on it having unit length and do not check it. Equality
// and hashing use exact values, while the Equals family allows a tolerance on each axis.
struct FRotator;
struct FQuat;
struct FVector2D;
struct FVector4;
struct FIntVector;
struct FIntPoint;

struct CORE_API FVector
{
	float X = 0.f;
	float Y = 0.f;
	float Z = 0.f;

	static const FVector ZeroVector;
	static const FVector OneVector;
	static const FVector UpVector;
	static const FVector DownVector;
	static const FVector ForwardVector;
	static const FVector BackwardVector;
	static const FVector RightVector;
	static const FVector LeftVector;

	constexpr FVector() = default;
	constexpr explicit FVector(float InF) : X(InF), Y(InF), Z(InF) {}
	constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
	// The empty body is enough, as the member initialisers set the components to zero.
	explicit FVector(EForceInit) {}
	explicit FVector(const FVector2D& V, float InZ);
	explicit FVector(const FVector4& V);
	explicit FVector(const FIntVector& V);
	explicit FVector(const FIntPoint& V);

	// Order matters, as swapping the operands flips the sign: X ^ Y gives Z, and Y ^ X gives -Z.
	FORCEINLINE FVector operator^(const FVector& V) const { return FVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X); }
	// In C++ | and ^ bind more loosely than + and the comparisons, so write (A | B) > 0 with the
	// parentheses.
	FORCEINLINE float operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
	static FORCEINLINE FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }
	static FORCEINLINE float DotProduct(const FVector& A, const FVector& B) { return A | B; }

	FORCEINLINE FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }
	FORCEINLINE FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }
	FORCEINLINE FVector operator*(const FVector& V) const { return FVector(X * V.X, Y * V.Y, Z * V.Z); }
	// Divides per component with no zero test; a zero in V gives infinity or NaN on that axis.
	FORCEINLINE FVector operator/(const FVector& V) const { return FVector(X / V.X, Y / V.Y, Z / V.Z); }
	FORCEINLINE FVector operator+(float Bias) const { return FVector(X + Bias, Y + Bias, Z + Bias); }
	FORCEINLINE FVector operator-(float Bias) const { return FVector(X - Bias, Y - Bias, Z - Bias); }
	FORCEINLINE FVector operator*(float Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }
	// One division and three multiplications, so the last bit can differ from dividing each
	// component. Scale must not be zero.
	FORCEINLINE FVector operator/(float Scale) const { const float RScale = 1.f / Scale; return FVector(X * RScale, Y * RScale, Z * RScale); }
	FORCEINLINE FVector operator-() const { return FVector(-X, -Y, -Z); }
	FORCEINLINE FVector& operator+=(const FVector& V) { X += V.X; Y += V.Y; Z += V.Z; return *this; }
	FORCEINLINE FVector& operator-=(const FVector& V) { X -= V.X; Y -= V.Y; Z -= V.Z; return *this; }
	FORCEINLINE FVector& operator*=(const FVector& V) { X *= V.X; Y *= V.Y; Z *= V.Z; return *this; }
	FORCEINLINE FVector& operator/=(const FVector& V) { X /= V.X; Y /= V.Y; Z /= V.Z; return *this; }
	FORCEINLINE FVector& operator*=(float Scale) { X *= Scale; Y *= Scale; Z *= Scale; return *this; }
	FORCEINLINE FVector& operator/=(float V) { const float RV = 1.f / V; X *= RV; Y *= RV; Z *= RV; return *this; }
	// Exact comparison: rounding differences make vectors unequal, and one holding NaN does not
	// even equal itself.
	FORCEINLINE bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	FORCEINLINE bool operator!=(const FVector& V) const { return !(*this == V); }

	// The check is what rejects a bad index; the selection itself treats anything other than 0 or
	// 1 as Z.
	FORCEINLINE float& operator[](int32 Index) { check(Index >= 0 && Index < 3); return Index == 0 ? X : (Index == 1 ? Y : Z); }
	FORCEINLINE float operator[](int32 Index) const { check(Index >= 0 && Index < 3); return Index == 0 ? X : (Index == 1 ? Y : Z); }
	FORCEINLINE float& Component(int32 Index) { return (*this)[Index]; }
	FORCEINLINE float Component(int32 Index) const { return (*this)[Index]; }
	float GetComponentForAxis(EAxis::Type Axis) const;
	void SetComponentForAxis(EAxis::Type Axis, float Component);

	FORCEINLINE void Set(float InX, float InY, float InZ) { X = InX; Y = InY; Z = InZ; }
	// Signed maximum: (-5, 2, 3) gives 3, whereas GetAbsMax gives 5.
	FORCEINLINE float GetMax() const { return FMath::Max(FMath::Max(X, Y), Z); }
	FORCEINLINE float GetAbsMax() const { return FMath::Max(FMath::Max(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
	FORCEINLINE float GetMin() const { return FMath::Min(FMath::Min(X, Y), Z); }
	FORCEINLINE float GetAbsMin() const { return FMath::Min(FMath::Min(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
	// Takes each axis on its own, so the result may equal neither input: (1, 5, 2) and (3, 4, 0)
	// give (1, 4, 0). With ComponentMax this grows the corners of a bounding box.
	FORCEINLINE FVector ComponentMin(const FVector& O) const { return FVector(FMath::Min(X, O.X), FMath::Min(Y, O.Y), FMath::Min(Z, O.Z)); }
	FORCEINLINE FVector ComponentMax(const FVector& O) const { return FVector(FMath::Max(X, O.X), FMath::Max(Y, O.Y), FMath::Max(Z, O.Z)); }
	FORCEINLINE FVector GetAbs() const { return FVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
	// Zero counts as positive, so no component of the result is 0.
	FORCEINLINE FVector GetSignVector() const { return FVector(FMath::FloatSelect(X, 1.f, -1.f), FMath::FloatSelect(Y, 1.f, -1.f), FMath::FloatSelect(Z, 1.f, -1.f)); }

	FORCEINLINE float Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
	// Avoids the square root; compare it with a squared distance, for example 100 for a radius of
	// 10.
	FORCEINLINE float SizeSquared() const { return X * X + Y * Y + Z * Z; }
	FORCEINLINE float Size2D() const { return FMath::Sqrt(X * X + Y * Y); }
	FORCEINLINE float SizeSquared2D() const { return X * X + Y * Y; }
	// Tests each axis rather than the length, so a vector with all three at Tolerance passes
	// although it is about 1.73 times as long.
	FORCEINLINE bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const { return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance; }
	FORCEINLINE bool IsZero() const { return X == 0.f && Y == 0.f && Z == 0.f; }
	// Works on the squared length to save a root, which allows lengths between about 0.995 and
	// 1.005.
	FORCEINLINE bool IsNormalized() const { return FMath::Abs(1.f - SizeSquared()) < THRESH_VECTOR_NORMALIZED; }
	FORCEINLINE bool IsUniform(float Tolerance = KINDA_SMALL_NUMBER) const { return AllComponentsEqual(Tolerance); }
	// All three pairs are needed because closeness does not carry over: with X 0, Y 0.00009 and Z
	// -0.00009, both are near X but 0.00018 apart.
	FORCEINLINE bool AllComponentsEqual(float Tolerance = KINDA_SMALL_NUMBER) const { return FMath::Abs(X - Y) <= Tolerance && FMath::Abs(X - Z) <= Tolerance && FMath::Abs(Y - Z) <= Tolerance; }
	FORCEINLINE bool Equals(const FVector& V, float Tolerance = KINDA_SMALL_NUMBER) const { return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance; }
	// Reports infinite components as well as NaN.
	bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z); }

	// Normalises in place when the length is above Tolerance (squared); returns whether it did.
	bool Normalize(float Tolerance = SMALL_NUMBER);
	// The unit vector, or ZeroVector when the squared length is below Tolerance.
	FVector GetSafeNormal(float Tolerance = SMALL_NUMBER) const;
	FVector GetSafeNormal2D(float Tolerance = SMALL_NUMBER) const;
	// Has no length test, so the caller must know that the vector is not zero; otherwise use
	// GetSafeNormal.
	FORCEINLINE FVector GetUnsafeNormal() const { const float Scale = FMath::InvSqrt(X * X + Y * Y + Z * Z); return FVector(X * Scale, Y * Scale, Z * Scale); }
	void ToDirectionAndLength(FVector& OutDir, float& OutLength) const;
	FVector GetClampedToSize(float Min, float Max) const;
	FVector GetClampedToSize2D(float Min, float Max) const;
	FVector GetClampedToMaxSize(float MaxSize) const;
	FVector GetClampedToMaxSize2D(float MaxSize) const;
	FVector BoundToCube(float Radius) const;
	// Dividing by A | A means that A need not be a unit vector, only non-zero: (3, 4, 0) onto (2,
	// 0, 0) is A * (6 / 4) = (3, 0, 0).
	FVector ProjectOnTo(const FVector& A) const { return A * ((*this | A) / (A | A)); }
	// Skips that division, so Normal must have unit length; with (2, 0, 0) the same input would
	// give (12, 0, 0).
	FVector ProjectOnToNormal(const FVector& Normal) const { return Normal * (*this | Normal); }
	// Removes the part along the normal twice, which reverses it: (1, 0, -1) against (0, 0, 1)
	// becomes (1, 0, 1). The normal must be a unit vector.
	FVector MirrorByVector(const FVector& MirrorNormal) const { return *this - MirrorNormal * (2.f * (*this | MirrorNormal)); }
	FVector RotateAngleAxis(float AngleDeg, const FVector& Axis) const;
	float HeadingAngle() const;
	float CosineAngle2D(FVector B) const;

	FRotator Rotation() const;
	FRotator ToOrientationRotator() const;
	FQuat ToOrientationQuat() const;

	static FORCEINLINE float Dist(const FVector& V1, const FVector& V2) { return (V2 - V1).Size(); }
	static FORCEINLINE float Distance(const FVector& V1, const FVector& V2) { return Dist(V1, V2); }
	static FORCEINLINE float DistSquared(const FVector& V1, const FVector& V2) { return (V2 - V1).SizeSquared(); }
	// Ignores height: points that differ only in Z are at distance 0.
	static FORCEINLINE float Dist2D(const FVector& V1, const FVector& V2) { return (V2 - V1).Size2D(); }
	static FORCEINLINE float DistXY(const FVector& V1, const FVector& V2) { return Dist2D(V1, V2); }
	static FORCEINLINE float DistSquared2D(const FVector& V1, const FVector& V2) { return (V2 - V1).SizeSquared2D(); }
	static FORCEINLINE float DistSquaredXY(const FVector& V1, const FVector& V2) { return DistSquared2D(V1, V2); }
	static bool PointsAreSame(const FVector& P, const FVector& Q) { return P.Equals(Q, THRESH_POINTS_ARE_SAME); }
	// Dist is a limit per axis, which makes a box and not a sphere: an offset of (3, 3, 3) is near
	// for Dist 3 although the points are about 5.2 apart.
	static bool PointsAreNear(const FVector& Point1, const FVector& Point2, float Dist) { return Point1.Equals(Point2, Dist); }
	// Subtracts the part along the unit normal, leaving the part in the plane: (1, 2, 3) with
	// normal Z gives (1, 2, 0).
	static FVector VectorPlaneProject(const FVector& V, const FVector& PlaneNormal) { return V - V.ProjectOnToNormal(PlaneNormal); }
	// The absolute value makes opposite directions count as parallel. For unit vectors the default
	// cosine allows about one degree.
	static bool Parallel(const FVector& Normal1, const FVector& Normal2, float ParallelCosineThreshold = THRESH_NORMALS_ARE_PARALLEL) { return FMath::Abs(Normal1 | Normal2) >= ParallelCosineThreshold; }
	// For unit vectors the default accepts angles within about one degree of a right angle.
	static bool Orthogonal(const FVector& Normal1, const FVector& Normal2, float OrthogonalCosineThreshold = THRESH_NORMALS_ARE_ORTHOGONAL) { return FMath::Abs(Normal1 | Normal2) <= OrthogonalCosineThreshold; }
	static FVector RadiansToDegrees(const FVector& RadVector) { return RadVector * (180.f / PI); }
	static FVector DegreesToRadians(const FVector& DegVector) { return DegVector * (PI / 180.f); }

	// "X=1.000 Y=2.000 Z=3.000"
	FString ToString() const;
	FString ToCompactString() const;
	bool InitFromString(const FString& InSourceString);
};

// Lets the scale stand on the left, as in 2.f * V.
FORCEINLINE FVector operator*(float Scale, const FVector& V) { return V * Scale; }

// Lets the engine's hashed containers use FVector as a key. The hash comes from the exact
// components, in line with operator==, so nearly equal vectors are separate keys.
inline uint32 GetTypeHash(const FVector& V)
{
	return HashCombine(HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)), GetTypeHash(V.Z));
}
