// FBox: an axis-aligned box; an invalid (empty) box becomes the point's box on the first +=.
#pragma once

#include "HAL/Platform.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

// Axis-aligned boxes in 3D and 2D, each held as a minimum and a maximum corner plus a validity
// flag. A box either starts out empty and grows through +=, or is built valid straight from two
// corners. The inline queries read the corners without consulting the flag, so a caller whose box
// may still be empty tests the flag first. ExpandBy, ShiftBy and MoveTo return a new box and leave
// the original unchanged.
struct FMatrix;
struct FTransform;

struct CORE_API FBox
{
	FVector Min;
	FVector Max;
	uint8 IsValid = 0;

	// Zero and invalid (the engine's leaves it undefined).
	FBox() = default;
	explicit FBox(EForceInit) {}
	// The corners are stored as given, without sorting, so InMin must not exceed InMax on any
	// axis.
	FBox(const FVector& InMin, const FVector& InMax) : Min(InMin), Max(InMax), IsValid(1) {}
	FBox(const FVector* Points, int32 Count);
	explicit FBox(const TArray<FVector>& Points) : FBox(Points.GetData(), Points.Num()) {}

	// Extent is the half size: origin X 10 with extent X 2 gives a box from 8 to 12.
	static FBox BuildAABB(const FVector& Origin, const FVector& Extent) { return FBox(Origin - Extent, Origin + Extent); }

	bool operator==(const FBox& Other) const { return Min == Other.Min && Max == Other.Max; }
	bool operator!=(const FBox& Other) const { return !(*this == Other); }
	FBox& operator+=(const FVector& Other);
	FBox operator+(const FVector& Other) const { return FBox(*this) += Other; }
	FBox& operator+=(const FBox& Other);
	FBox operator+(const FBox& Other) const { return FBox(*this) += Other; }
	FVector& operator[](int32 Index) { check(Index >= 0 && Index < 2); return Index == 0 ? Min : Max; }

	// Returns the box to the empty state, so that it can be reused to gather a new set of points.
	void Init() { Min = Max = FVector::ZeroVector; IsValid = 0; }
	FVector GetCenter() const { return (Min + Max) * 0.5f; }
	FVector GetExtent() const { return (Max - Min) * 0.5f; }
	FVector GetSize() const { return Max - Min; }
	// Extents must be written first because Center is derived from it: Min 2 and Max 10 give
	// extent 4, then centre 2 + 4 = 6.
	void GetCenterAndExtents(FVector& Center, FVector& Extents) const { Extents = GetExtent(); Center = Min + Extents; }
	float GetVolume() const { return (Max.X - Min.X) * (Max.Y - Min.Y) * (Max.Z - Min.Z); }
	// Every face moves out by W, so each side grows by 2 * W; a negative W shrinks the box.
	FBox ExpandBy(float W) const { return FBox(Min - FVector(W), Max + FVector(W)); }
	FBox ExpandBy(const FVector& V) const { return FBox(Min - V, Max + V); }
	FBox ExpandBy(const FVector& Neg, const FVector& Pos) const { return FBox(Min - Neg, Max + Pos); }
	FBox ShiftBy(const FVector& Offset) const { return FBox(Min + Offset, Max + Offset); }
	FBox MoveTo(const FVector& Destination) const { const FVector Offset = Destination - GetCenter(); return FBox(Min + Offset, Max + Offset); }
	FVector GetClosestPointTo(const FVector& Point) const;
	float ComputeSquaredDistanceToPoint(const FVector& Point) const;
	// Overlap test including touching faces.
	bool Intersect(const FBox& Other) const;
	bool IntersectXY(const FBox& Other) const;
	FBox Overlap(const FBox& Other) const;
	// Strictly inside (points on a face are not).
	bool IsInside(const FVector& In) const { return In.X > Min.X && In.X < Max.X && In.Y > Min.Y && In.Y < Max.Y && In.Z > Min.Z && In.Z < Max.Z; }
	bool IsInsideOrOn(const FVector& In) const { return In.X >= Min.X && In.X <= Max.X && In.Y >= Min.Y && In.Y <= Max.Y && In.Z >= Min.Z && In.Z <= Max.Z; }
	// Testing two corners is enough because the axes are independent. The test is strict, so a box
	// is not inside itself.
	bool IsInside(const FBox& Other) const { return IsInside(Other.Min) && IsInside(Other.Max); }
	bool IsInsideXY(const FVector& In) const { return In.X > Min.X && In.X < Max.X && In.Y > Min.Y && In.Y < Max.Y; }
	FBox TransformBy(const FMatrix& M) const;
	FBox TransformBy(const FTransform& M) const;
	FBox InverseTransformBy(const FTransform& M) const;

	FString ToString() const;
};

struct CORE_API FBox2D
{
	FVector2D Min;
	FVector2D Max;
	bool bIsValid = false;

	FBox2D() = default;
	FBox2D(const FVector2D& InMin, const FVector2D& InMax) : Min(InMin), Max(InMax), bIsValid(true) {}
	FBox2D& operator+=(const FVector2D& Other);
	FVector2D GetCenter() const { return (Min + Max) * 0.5f; }
	FVector2D GetExtent() const { return (Max - Min) * 0.5f; }
	FVector2D GetSize() const { return Max - Min; }
	float GetArea() const { return (Max.X - Min.X) * (Max.Y - Min.Y); }
	// Two boxes miss each other when a gap exists on some axis. The comparisons are strict, so X
	// ranges 0 to 1 and 1 to 2 count as intersecting.
	bool Intersect(const FBox2D& Other) const { return !(Min.X > Other.Max.X || Other.Min.X > Max.X || Min.Y > Other.Max.Y || Other.Min.Y > Max.Y); }
	bool IsInside(const FVector2D& P) const { return P.X > Min.X && P.X < Max.X && P.Y > Min.Y && P.Y < Max.Y; }
};
