// Out-of-line math: the conventions (rotator <-> vector/quat/matrix), transforms and colours.
#include "Math/UnrealMath.h"
#include "Misc/Char.h"

#include <cmath>
#include <cstring>

namespace
{
	constexpr float DegToRad = PI / 180.f;
	constexpr float RadToDeg = 180.f / PI;

	// The process-wide generator: the classic 15-bit C-runtime sequence.
	uint32 GRandState = 1;
}

// --- FPlatformMath ---

void FPlatformMath::SRand(uint32 Seed) { GRandState = Seed; }

int32 FPlatformMath::Rand()
{
	GRandState = GRandState * 214013u + 2531011u;
	return (int32)((GRandState >> 16) & 0x7FFF);
}

uint32 FPlatformMath::GetRandState() { return GRandState; }

float FPlatformMath::Fmod(float X, float Y)
{
	if (std::fabs(Y) <= 1.e-8f)
	{
		return 0.f;
	}
	return std::fmod(X, Y);
}

// --- FMath ---

FVector FMath::VRand()
{
	FVector Result;
	float L;
	do
	{
		// Three separate statements: the draw order is fixed.
		Result.X = FRand() * 2.f - 1.f;
		Result.Y = FRand() * 2.f - 1.f;
		Result.Z = FRand() * 2.f - 1.f;
		L = Result.SizeSquared();
	} while (L > 1.0f || L < KINDA_SMALL_NUMBER);
	return Result * (1.0f / Sqrt(L));
}

float FMath::GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value)
{
	const float ClampedPct = Clamp(GetRangePct(InputRange.X, InputRange.Y, Value), 0.f, 1.f);
	return Lerp(OutputRange.X, OutputRange.Y, ClampedPct);
}

float FMath::GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value)
{
	return Lerp(OutputRange.X, OutputRange.Y, GetRangePct(InputRange.X, InputRange.Y, Value));
}

float FMath::ClampAngle(float AngleDegrees, float MinAngleDegrees, float MaxAngleDegrees)
{
	const float MaxDelta = FRotator::ClampAxis(MaxAngleDegrees - MinAngleDegrees) * 0.5f;
	const float RangeCenter = FRotator::ClampAxis(MinAngleDegrees + MaxDelta);
	const float DeltaFromCenter = FRotator::NormalizeAxis(AngleDegrees - RangeCenter);
	if (DeltaFromCenter > MaxDelta)
	{
		return FRotator::NormalizeAxis(RangeCenter + MaxDelta);
	}
	if (DeltaFromCenter < -MaxDelta)
	{
		return FRotator::NormalizeAxis(RangeCenter - MaxDelta);
	}
	return FRotator::NormalizeAxis(AngleDegrees);
}

float FMath::FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	const float Dist = Target - Current;
	if (Square(Dist) < SMALL_NUMBER)
	{
		return Target;
	}
	const float DeltaMove = Dist * Clamp(DeltaTime * InterpSpeed, 0.f, 1.f);
	return Current + DeltaMove;
}

float FMath::FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed)
{
	const float Dist = Target - Current;
	if (Square(Dist) < SMALL_NUMBER)
	{
		return Target;
	}
	const float Step = InterpSpeed * DeltaTime;
	return Current + Clamp(Dist, -Step, Step);
}

FVector FMath::VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	const FVector Dist = Target - Current;
	if (Dist.SizeSquared() < KINDA_SMALL_NUMBER)
	{
		return Target;
	}
	return Current + Dist * Clamp(DeltaTime * InterpSpeed, 0.f, 1.f);
}

FVector FMath::VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	const FVector Delta = Target - Current;
	const float DeltaM = Delta.Size();
	const float MaxStep = InterpSpeed * DeltaTime;
	if (DeltaM > MaxStep)
	{
		if (MaxStep > 0.f)
		{
			return Current + Delta / DeltaM * MaxStep;
		}
		return Current;
	}
	return Target;
}

FRotator FMath::RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
	if (DeltaTime == 0.f || Current == Target)
	{
		return Current;
	}
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	const float DeltaInterpSpeed = InterpSpeed * DeltaTime;
	const FRotator Delta = (Target - Current).GetNormalized();
	if (Delta.IsNearlyZero())
	{
		return Target;
	}
	return (Current + Delta * Clamp(DeltaInterpSpeed, 0.f, 1.f)).GetNormalized();
}

FRotator FMath::RInterpConstantTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
	if (DeltaTime == 0.f || Current == Target)
	{
		return Current;
	}
	if (InterpSpeed <= 0.f)
	{
		return Target;
	}
	const float DeltaInterpSpeed = InterpSpeed * DeltaTime;
	const FRotator DeltaMove = (Target - Current).GetNormalized();
	FRotator Result = Current;
	Result.Pitch += Clamp(DeltaMove.Pitch, -DeltaInterpSpeed, DeltaInterpSpeed);
	Result.Yaw += Clamp(DeltaMove.Yaw, -DeltaInterpSpeed, DeltaInterpSpeed);
	Result.Roll += Clamp(DeltaMove.Roll, -DeltaInterpSpeed, DeltaInterpSpeed);
	return Result.GetNormalized();
}

// --- FVector ---

const FVector FVector::ZeroVector(0.f, 0.f, 0.f);
const FVector FVector::OneVector(1.f, 1.f, 1.f);
const FVector FVector::UpVector(0.f, 0.f, 1.f);
const FVector FVector::DownVector(0.f, 0.f, -1.f);
const FVector FVector::ForwardVector(1.f, 0.f, 0.f);
const FVector FVector::BackwardVector(-1.f, 0.f, 0.f);
const FVector FVector::RightVector(0.f, 1.f, 0.f);
const FVector FVector::LeftVector(0.f, -1.f, 0.f);

FVector::FVector(const FVector2D& V, float InZ) : X(V.X), Y(V.Y), Z(InZ) {}
FVector::FVector(const FVector4& V) : X(V.X), Y(V.Y), Z(V.Z) {}
FVector::FVector(const FIntVector& V) : X((float)V.X), Y((float)V.Y), Z((float)V.Z) {}
FVector::FVector(const FIntPoint& V) : X((float)V.X), Y((float)V.Y), Z(0.f) {}

float FVector::GetComponentForAxis(EAxis::Type Axis) const
{
	switch (Axis)
	{
	case EAxis::X: return X;
	case EAxis::Y: return Y;
	case EAxis::Z: return Z;
	default: return 0.f;
	}
}

void FVector::SetComponentForAxis(EAxis::Type Axis, float Component)
{
	switch (Axis)
	{
	case EAxis::X: X = Component; break;
	case EAxis::Y: Y = Component; break;
	case EAxis::Z: Z = Component; break;
	default: break;
	}
}

bool FVector::Normalize(float Tolerance)
{
	const float SquareSum = X * X + Y * Y + Z * Z;
	if (SquareSum > Tolerance)
	{
		const float Scale = FMath::InvSqrt(SquareSum);
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		return true;
	}
	return false;
}

FVector FVector::GetSafeNormal(float Tolerance) const
{
	const float SquareSum = X * X + Y * Y + Z * Z;
	if (SquareSum == 1.f)
	{
		return *this;
	}
	if (SquareSum < Tolerance)
	{
		return ZeroVector;
	}
	const float Scale = FMath::InvSqrt(SquareSum);
	return FVector(X * Scale, Y * Scale, Z * Scale);
}

FVector FVector::GetSafeNormal2D(float Tolerance) const
{
	const float SquareSum = X * X + Y * Y;
	if (SquareSum == 1.f)
	{
		return Z == 0.f ? *this : FVector(X, Y, 0.f);
	}
	if (SquareSum < Tolerance)
	{
		return ZeroVector;
	}
	const float Scale = FMath::InvSqrt(SquareSum);
	return FVector(X * Scale, Y * Scale, 0.f);
}

void FVector::ToDirectionAndLength(FVector& OutDir, float& OutLength) const
{
	OutLength = Size();
	if (OutLength > SMALL_NUMBER)
	{
		const float OneOverLength = 1.0f / OutLength;
		OutDir = FVector(X * OneOverLength, Y * OneOverLength, Z * OneOverLength);
	}
	else
	{
		OutDir = ZeroVector;
	}
}

FVector FVector::GetClampedToSize(float Min, float Max) const
{
	float VecSize = Size();
	const FVector VecDir = (VecSize > SMALL_NUMBER) ? (*this / VecSize) : ZeroVector;
	VecSize = FMath::Clamp(VecSize, Min, Max);
	return VecSize * VecDir;
}

FVector FVector::GetClampedToSize2D(float Min, float Max) const
{
	float VecSize2D = Size2D();
	const FVector VecDir = (VecSize2D > SMALL_NUMBER) ? (*this / VecSize2D) : ZeroVector;
	VecSize2D = FMath::Clamp(VecSize2D, Min, Max);
	return FVector(VecSize2D * VecDir.X, VecSize2D * VecDir.Y, Z);
}

FVector FVector::GetClampedToMaxSize(float MaxSize) const
{
	if (MaxSize < KINDA_SMALL_NUMBER)
	{
		return ZeroVector;
	}
	const float VSq = SizeSquared();
	if (VSq > FMath::Square(MaxSize))
	{
		const float Scale = MaxSize * FMath::InvSqrt(VSq);
		return FVector(X * Scale, Y * Scale, Z * Scale);
	}
	return *this;
}

FVector FVector::GetClampedToMaxSize2D(float MaxSize) const
{
	if (MaxSize < KINDA_SMALL_NUMBER)
	{
		return FVector(0.f, 0.f, Z);
	}
	const float VSq2D = SizeSquared2D();
	if (VSq2D > FMath::Square(MaxSize))
	{
		const float Scale = MaxSize * FMath::InvSqrt(VSq2D);
		return FVector(X * Scale, Y * Scale, Z);
	}
	return *this;
}

FVector FVector::BoundToCube(float Radius) const
{
	return FVector(FMath::Clamp(X, -Radius, Radius), FMath::Clamp(Y, -Radius, Radius), FMath::Clamp(Z, -Radius, Radius));
}

FVector FVector::RotateAngleAxis(float AngleDeg, const FVector& Axis) const
{
	float S, C;
	FMath::SinCos(&S, &C, AngleDeg * DegToRad);
	const float XX = Axis.X * Axis.X, YY = Axis.Y * Axis.Y, ZZ = Axis.Z * Axis.Z;
	const float XY = Axis.X * Axis.Y, YZ = Axis.Y * Axis.Z, ZX = Axis.Z * Axis.X;
	const float XS = Axis.X * S, YS = Axis.Y * S, ZS = Axis.Z * S;
	const float OMC = 1.f - C;
	return FVector(
		(OMC * XX + C) * X + (OMC * XY - ZS) * Y + (OMC * ZX + YS) * Z,
		(OMC * XY + ZS) * X + (OMC * YY + C) * Y + (OMC * YZ - XS) * Z,
		(OMC * ZX - YS) * X + (OMC * YZ + XS) * Y + (OMC * ZZ + C) * Z);
}

float FVector::HeadingAngle() const
{
	FVector PlaneDir = *this;
	PlaneDir.Z = 0.f;
	PlaneDir = PlaneDir.GetSafeNormal();
	float Angle = FMath::Acos(PlaneDir.X);
	if (PlaneDir.Y < 0.0f)
	{
		Angle *= -1.0f;
	}
	return Angle;
}

float FVector::CosineAngle2D(FVector B) const
{
	FVector A(*this);
	A.Z = 0.0f;
	B.Z = 0.0f;
	A.Normalize();
	B.Normalize();
	return A | B;
}

FRotator FVector::Rotation() const
{
	return ToOrientationRotator();
}

FRotator FVector::ToOrientationRotator() const
{
	FRotator R;
	R.Yaw = FMath::Atan2(Y, X) * RadToDeg;
	R.Pitch = FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y)) * RadToDeg;
	R.Roll = 0.f;
	return R;
}

FQuat FVector::ToOrientationQuat() const
{
	const float YawRad = FMath::Atan2(Y, X);
	const float PitchRad = FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y));
	float SP, SY, CP, CY;
	FMath::SinCos(&SP, &CP, PitchRad * 0.5f);
	FMath::SinCos(&SY, &CY, YawRad * 0.5f);
	return FQuat(SP * SY, -SP * CY, CP * SY, CP * CY);
}

FString FVector::ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), X, Y, Z); }
FString FVector::ToCompactString() const { return FString::Printf(TEXT("V(X=%.2f, Y=%.2f, Z=%.2f)"), X, Y, Z); }

namespace
{
	// Reads "X=1 Y=2 Z=3"-style fields (any order, any separators).
	bool ParseLabeledFloat(const FString& Source, const TCHAR* Label, float& Out)
	{
		const TCHAR* Found = FCString::Strifind(*Source, Label);
		if (!Found)
		{
			return false;
		}
		Out = FCString::Atof(Found + FCString::Strlen(Label));
		return true;
	}
}

bool FVector::InitFromString(const FString& InSourceString)
{
	X = Y = Z = 0.f;
	return ParseLabeledFloat(InSourceString, TEXT("X="), X) && ParseLabeledFloat(InSourceString, TEXT("Y="), Y) && ParseLabeledFloat(InSourceString, TEXT("Z="), Z);
}

// --- FVector2D ---

const FVector2D FVector2D::ZeroVector(0.f, 0.f);
const FVector2D FVector2D::UnitVector(1.f, 1.f);

FVector2D::FVector2D(const FIntPoint& InPos) : X((float)InPos.X), Y((float)InPos.Y) {}
FVector2D::FVector2D(const FVector& V) : X(V.X), Y(V.Y) {}
FIntPoint FVector2D::IntPoint() const { return FIntPoint(FMath::RoundToInt(X), FMath::RoundToInt(Y)); }

FVector FVector2D::SphericalToUnitCartesian() const
{
	const float SinTheta = FMath::Sin(X);
	return FVector(FMath::Cos(Y) * SinTheta, FMath::Sin(Y) * SinTheta, FMath::Cos(X));
}

FString FVector2D::ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), X, Y); }

bool FVector2D::InitFromString(const FString& InSourceString)
{
	X = Y = 0.f;
	return ParseLabeledFloat(InSourceString, TEXT("X="), X) && ParseLabeledFloat(InSourceString, TEXT("Y="), Y);
}

// --- FIntPoint / FIntVector ---

const FIntPoint FIntPoint::ZeroValue(0, 0);
const FIntPoint FIntPoint::NoneValue(INDEX_NONE, INDEX_NONE);
const FIntVector FIntVector::ZeroValue(0, 0, 0);
const FIntVector FIntVector::NoneValue(INDEX_NONE, INDEX_NONE, INDEX_NONE);

FIntVector::FIntVector(FVector InVector)
	: X(FMath::TruncToInt(InVector.X)), Y(FMath::TruncToInt(InVector.Y)), Z(FMath::TruncToInt(InVector.Z))
{
}

// --- FRotator ---

const FRotator FRotator::ZeroRotator(0.f, 0.f, 0.f);

FRotator::FRotator(const FQuat& Quat)
{
	*this = Quat.Rotator();
}

float FRotator::ClampAxis(float Angle)
{
	Angle = FMath::Fmod(Angle, 360.f);
	if (Angle < 0.f)
	{
		Angle += 360.f;
	}
	// fmod of a tiny negative angle plus 360 can round to exactly 360.
	return Angle >= 360.f ? 0.f : Angle;
}

float FRotator::NormalizeAxis(float Angle)
{
	Angle = ClampAxis(Angle);
	if (Angle > 180.f)
	{
		Angle -= 360.f;
	}
	return Angle;
}

bool FRotator::IsNearlyZero(float Tolerance) const
{
	return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance && FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
}

bool FRotator::Equals(const FRotator& R, float Tolerance) const
{
	return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance && FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
}

FRotator FRotator::GetInverse() const
{
	return Quaternion().Inverse().Rotator();
}

FRotator FRotator::GridSnap(const FRotator& RotGrid) const
{
	return FRotator(FMath::GridSnap(Pitch, RotGrid.Pitch), FMath::GridSnap(Yaw, RotGrid.Yaw), FMath::GridSnap(Roll, RotGrid.Roll));
}

FVector FRotator::Vector() const
{
	float CP, SP, CY, SY;
	FMath::SinCos(&SP, &CP, Pitch * DegToRad);
	FMath::SinCos(&SY, &CY, Yaw * DegToRad);
	return FVector(CP * CY, CP * SY, SP);
}

FQuat FRotator::Quaternion() const
{
	const float RadsDividedBy2 = DegToRad / 2.f;
	float SP, SY, SR, CP, CY, CR;
	FMath::SinCos(&SP, &CP, FMath::Fmod(Pitch, 360.0f) * RadsDividedBy2);
	FMath::SinCos(&SY, &CY, FMath::Fmod(Yaw, 360.0f) * RadsDividedBy2);
	FMath::SinCos(&SR, &CR, FMath::Fmod(Roll, 360.0f) * RadsDividedBy2);
	FQuat RotationQuat;
	RotationQuat.X = CR * SP * SY - SR * CP * CY;
	RotationQuat.Y = -CR * SP * CY - SR * CP * SY;
	RotationQuat.Z = CR * CP * SY - SR * SP * CY;
	RotationQuat.W = CR * CP * CY + SR * SP * SY;
	return RotationQuat;
}

FVector FRotator::RotateVector(const FVector& V) const
{
	return FRotationMatrix(*this).TransformVector(V);
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
	return FRotationMatrix(*this).GetTransposed().TransformVector(V);
}

float FRotator::GetComponentForAxis(EAxis::Type Axis) const
{
	switch (Axis)
	{
	case EAxis::X: return Roll;
	case EAxis::Y: return Pitch;
	case EAxis::Z: return Yaw;
	default: return 0.f;
	}
}

void FRotator::SetComponentForAxis(EAxis::Type Axis, float Component)
{
	switch (Axis)
	{
	case EAxis::X: Roll = Component; break;
	case EAxis::Y: Pitch = Component; break;
	case EAxis::Z: Yaw = Component; break;
	default: break;
	}
}

void FRotator::GetWindingAndRemainder(FRotator& Winding, FRotator& Remainder) const
{
	Remainder.Yaw = NormalizeAxis(Yaw);
	Winding.Yaw = Yaw - Remainder.Yaw;
	Remainder.Pitch = NormalizeAxis(Pitch);
	Winding.Pitch = Pitch - Remainder.Pitch;
	Remainder.Roll = NormalizeAxis(Roll);
	Winding.Roll = Roll - Remainder.Roll;
}

float FRotator::GetManhattanDistance(const FRotator& Rotator) const
{
	return FMath::Abs(Yaw - Rotator.Yaw) + FMath::Abs(Pitch - Rotator.Pitch) + FMath::Abs(Roll - Rotator.Roll);
}

FString FRotator::ToString() const { return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll); }
FString FRotator::ToCompactString() const { return FString::Printf(TEXT("R(P=%.2f, Y=%.2f, R=%.2f)"), Pitch, Yaw, Roll); }

bool FRotator::InitFromString(const FString& InSourceString)
{
	Pitch = Yaw = Roll = 0.f;
	return ParseLabeledFloat(InSourceString, TEXT("P="), Pitch) && ParseLabeledFloat(InSourceString, TEXT("Y="), Yaw) && ParseLabeledFloat(InSourceString, TEXT("R="), Roll);
}

// --- FQuat ---

const FQuat FQuat::Identity(0.f, 0.f, 0.f, 1.f);

FQuat::FQuat(const FRotator& R)
{
	*this = R.Quaternion();
}

FQuat::FQuat(FVector Axis, float AngleRad)
{
	const float HalfA = 0.5f * AngleRad;
	float S, C;
	FMath::SinCos(&S, &C, HalfA);
	X = S * Axis.X;
	Y = S * Axis.Y;
	Z = S * Axis.Z;
	W = C;
}

FQuat::FQuat(const FMatrix& M)
{
	// A matrix with a zero axis has no rotation to extract.
	if (M.GetScaledAxis(EAxis::X).IsNearlyZero() || M.GetScaledAxis(EAxis::Y).IsNearlyZero() || M.GetScaledAxis(EAxis::Z).IsNearlyZero())
	{
		*this = Identity;
		return;
	}
	float S;
	const float Tr = M.M[0][0] + M.M[1][1] + M.M[2][2];
	if (Tr > 0.0f)
	{
		const float InvS = FMath::InvSqrt(Tr + 1.f);
		W = 0.5f * (1.f / InvS);
		S = 0.5f * InvS;
		X = (M.M[1][2] - M.M[2][1]) * S;
		Y = (M.M[2][0] - M.M[0][2]) * S;
		Z = (M.M[0][1] - M.M[1][0]) * S;
	}
	else
	{
		int32 i = 0;
		if (M.M[1][1] > M.M[0][0])
		{
			i = 1;
		}
		if (M.M[2][2] > M.M[i][i])
		{
			i = 2;
		}
		static const int32 Nxt[3] = { 1, 2, 0 };
		const int32 j = Nxt[i];
		const int32 k = Nxt[j];
		S = M.M[i][i] - M.M[j][j] - M.M[k][k] + 1.0f;
		const float InvS = FMath::InvSqrt(S);
		float Qt[4];
		Qt[i] = 0.5f * (1.f / InvS);
		S = 0.5f * InvS;
		Qt[3] = (M.M[j][k] - M.M[k][j]) * S;
		Qt[j] = (M.M[i][j] + M.M[j][i]) * S;
		Qt[k] = (M.M[i][k] + M.M[k][i]) * S;
		X = Qt[0];
		Y = Qt[1];
		Z = Qt[2];
		W = Qt[3];
	}
}

FQuat FQuat::operator*(const FQuat& Q) const
{
	return FQuat(
		W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y,
		W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
		W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
		W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
}

bool FQuat::Equals(const FQuat& Q, float Tolerance) const
{
	return (FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance && FMath::Abs(Z - Q.Z) <= Tolerance && FMath::Abs(W - Q.W) <= Tolerance)
		|| (FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance && FMath::Abs(Z + Q.Z) <= Tolerance && FMath::Abs(W + Q.W) <= Tolerance);
}

void FQuat::Normalize(float Tolerance)
{
	const float SquareSum = X * X + Y * Y + Z * Z + W * W;
	if (SquareSum >= Tolerance)
	{
		const float Scale = FMath::InvSqrt(SquareSum);
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		W *= Scale;
	}
	else
	{
		*this = Identity;
	}
}

void FQuat::ToAxisAndAngle(FVector& Axis, float& Angle) const
{
	Angle = GetAngle();
	Axis = GetRotationAxis();
}

FVector FQuat::GetRotationAxis() const
{
	const float S = FMath::Sqrt(FMath::Max(1.f - (W * W), 0.f));
	if (S >= 0.0001f)
	{
		return FVector(X / S, Y / S, Z / S);
	}
	return FVector(1.f, 0.f, 0.f);
}

float FQuat::AngularDistance(const FQuat& Q) const
{
	const float InnerProd = X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W;
	return FMath::Acos((2 * InnerProd * InnerProd) - 1.f);
}

FVector FQuat::RotateVector(FVector V) const
{
	// v' = v + 2w(q x v) + 2 q x (q x v)
	const FVector Q(X, Y, Z);
	const FVector T = FVector::CrossProduct(Q, V) * 2.f;
	return V + (T * W) + FVector::CrossProduct(Q, T);
}

FVector FQuat::UnrotateVector(FVector V) const
{
	const FVector Q(-X, -Y, -Z);
	const FVector T = FVector::CrossProduct(Q, V) * 2.f;
	return V + (T * W) + FVector::CrossProduct(Q, T);
}

FQuat FQuat::Inverse() const
{
	return FQuat(-X, -Y, -Z, W);
}

FQuat FQuat::Log() const
{
	FQuat Result;
	Result.W = 0.f;
	if (FMath::Abs(W) < 1.f)
	{
		const float Angle = FMath::Acos(W);
		const float SinAngle = FMath::Sin(Angle);
		if (FMath::Abs(SinAngle) >= SMALL_NUMBER)
		{
			const float Scale = Angle / SinAngle;
			Result.X = Scale * X;
			Result.Y = Scale * Y;
			Result.Z = Scale * Z;
			return Result;
		}
	}
	Result.X = X;
	Result.Y = Y;
	Result.Z = Z;
	return Result;
}

FQuat FQuat::Exp() const
{
	const float Angle = FMath::Sqrt(X * X + Y * Y + Z * Z);
	const float SinAngle = FMath::Sin(Angle);
	FQuat Result;
	Result.W = FMath::Cos(Angle);
	if (FMath::Abs(SinAngle) >= SMALL_NUMBER)
	{
		const float Scale = SinAngle / Angle;
		Result.X = Scale * X;
		Result.Y = Scale * Y;
		Result.Z = Scale * Z;
	}
	else
	{
		Result.X = X;
		Result.Y = Y;
		Result.Z = Z;
	}
	return Result;
}

FRotator FQuat::Rotator() const
{
	const float SingularityTest = Z * X - W * Y;
	const float YawY = 2.f * (W * Z + X * Y);
	const float YawX = (1.f - 2.f * (FMath::Square(Y) + FMath::Square(Z)));
	// Within this of +-0.5 the pitch is +-90 and yaw and roll are one degree of freedom.
	const float SingularityThreshold = 0.4999995f;
	FRotator RotatorFromQuat;
	if (SingularityTest < -SingularityThreshold)
	{
		RotatorFromQuat.Pitch = -90.f;
		RotatorFromQuat.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
		RotatorFromQuat.Roll = FRotator::NormalizeAxis(-RotatorFromQuat.Yaw - (2.f * FMath::Atan2(X, W) * RadToDeg));
	}
	else if (SingularityTest > SingularityThreshold)
	{
		RotatorFromQuat.Pitch = 90.f;
		RotatorFromQuat.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
		RotatorFromQuat.Roll = FRotator::NormalizeAxis(RotatorFromQuat.Yaw - (2.f * FMath::Atan2(X, W) * RadToDeg));
	}
	else
	{
		RotatorFromQuat.Pitch = FMath::Asin(2.f * SingularityTest) * RadToDeg;
		RotatorFromQuat.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
		RotatorFromQuat.Roll = FMath::Atan2(-2.f * (W * X + Y * Z), (1.f - 2.f * (FMath::Square(X) + FMath::Square(Y)))) * RadToDeg;
	}
	return RotatorFromQuat;
}

FQuat FQuat::FindBetweenNormals(const FVector& A, const FVector& B)
{
	const float NormAB = 1.f;
	float W = NormAB + FVector::DotProduct(A, B);
	FQuat Result;
	if (W >= 1e-6f * NormAB)
	{
		Result = FQuat(A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X, W);
	}
	else
	{
		// A and B point in opposite directions: any perpendicular axis works.
		W = 0.f;
		Result = FMath::Abs(A.X) > FMath::Abs(A.Y) ? FQuat(-A.Z, 0.f, A.X, W) : FQuat(0.f, -A.Z, A.Y, W);
	}
	Result.Normalize();
	return Result;
}

FQuat FQuat::FindBetweenVectors(const FVector& A, const FVector& B)
{
	return FindBetweenNormals(A.GetSafeNormal(), B.GetSafeNormal());
}

float FQuat::Error(const FQuat& Q1, const FQuat& Q2)
{
	const float Cosom = FMath::Abs(Q1.X * Q2.X + Q1.Y * Q2.Y + Q1.Z * Q2.Z + Q1.W * Q2.W);
	return (FMath::Abs(Cosom) < 0.9999999f) ? FMath::Acos(Cosom) * (1.f / PI) : 0.0f;
}

float FQuat::ErrorAutoNormalize(const FQuat& A, const FQuat& B)
{
	return Error(A.GetNormalized(), B.GetNormalized());
}

FQuat FQuat::FastLerp(const FQuat& A, const FQuat& B, float Alpha)
{
	const float DotResult = A | B;
	const float Bias = FMath::FloatSelect(DotResult, 1.0f, -1.0f);
	return ((B * Alpha) + (A * (Bias * (1.f - Alpha)))).GetNormalized();
}

FQuat FQuat::Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, float Slerp)
{
	const float RawCosom = Quat1.X * Quat2.X + Quat1.Y * Quat2.Y + Quat1.Z * Quat2.Z + Quat1.W * Quat2.W;
	const float Cosom = FMath::FloatSelect(RawCosom, RawCosom, -RawCosom);
	float Scale0, Scale1;
	if (Cosom < 0.9999f)
	{
		const float Omega = FMath::Acos(Cosom);
		const float InvSin = 1.f / FMath::Sin(Omega);
		Scale0 = FMath::Sin((1.f - Slerp) * Omega) * InvSin;
		Scale1 = FMath::Sin(Slerp * Omega) * InvSin;
	}
	else
	{
		Scale0 = 1.0f - Slerp;
		Scale1 = Slerp;
	}
	Scale1 = FMath::FloatSelect(RawCosom, Scale1, -Scale1);
	return FQuat(
		Scale0 * Quat1.X + Scale1 * Quat2.X,
		Scale0 * Quat1.Y + Scale1 * Quat2.Y,
		Scale0 * Quat1.Z + Scale1 * Quat2.Z,
		Scale0 * Quat1.W + Scale1 * Quat2.W);
}

FString FQuat::ToString() const { return FString::Printf(TEXT("X=%.9f Y=%.9f Z=%.9f W=%.9f"), X, Y, Z, W); }

// --- FMatrix ---

const FMatrix FMatrix::Identity;

FMatrix::FMatrix(const FPlane& InX, const FPlane& InY, const FPlane& InZ, const FPlane& InW)
{
	const FPlane* Rows[4] = { &InX, &InY, &InZ, &InW };
	for (int32 i = 0; i < 4; ++i)
	{
		M[i][0] = Rows[i]->X;
		M[i][1] = Rows[i]->Y;
		M[i][2] = Rows[i]->Z;
		M[i][3] = Rows[i]->W;
	}
}

FMatrix::FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW)
{
	const FVector* Rows[4] = { &InX, &InY, &InZ, &InW };
	for (int32 i = 0; i < 4; ++i)
	{
		M[i][0] = Rows[i]->X;
		M[i][1] = Rows[i]->Y;
		M[i][2] = Rows[i]->Z;
		M[i][3] = i == 3 ? 1.f : 0.f;
	}
}

FMatrix FMatrix::operator*(const FMatrix& Other) const
{
	FMatrix Result;
	for (int32 i = 0; i < 4; ++i)
	{
		for (int32 j = 0; j < 4; ++j)
		{
			Result.M[i][j] = M[i][0] * Other.M[0][j] + M[i][1] * Other.M[1][j] + M[i][2] * Other.M[2][j] + M[i][3] * Other.M[3][j];
		}
	}
	return Result;
}

FMatrix FMatrix::operator+(const FMatrix& Other) const
{
	FMatrix Result;
	for (int32 i = 0; i < 4; ++i)
	{
		for (int32 j = 0; j < 4; ++j)
		{
			Result.M[i][j] = M[i][j] + Other.M[i][j];
		}
	}
	return Result;
}

FMatrix FMatrix::operator*(float Other) const
{
	FMatrix Result;
	for (int32 i = 0; i < 4; ++i)
	{
		for (int32 j = 0; j < 4; ++j)
		{
			Result.M[i][j] = M[i][j] * Other;
		}
	}
	return Result;
}

bool FMatrix::operator==(const FMatrix& Other) const
{
	for (int32 i = 0; i < 4; ++i)
	{
		for (int32 j = 0; j < 4; ++j)
		{
			if (M[i][j] != Other.M[i][j])
			{
				return false;
			}
		}
	}
	return true;
}

bool FMatrix::Equals(const FMatrix& Other, float Tolerance) const
{
	for (int32 i = 0; i < 4; ++i)
	{
		for (int32 j = 0; j < 4; ++j)
		{
			if (FMath::Abs(M[i][j] - Other.M[i][j]) > Tolerance)
			{
				return false;
			}
		}
	}
	return true;
}

FVector4 FMatrix::TransformFVector4(const FVector4& P) const
{
	FVector4 Result;
	Result.X = P.X * M[0][0] + P.Y * M[1][0] + P.Z * M[2][0] + P.W * M[3][0];
	Result.Y = P.X * M[0][1] + P.Y * M[1][1] + P.Z * M[2][1] + P.W * M[3][1];
	Result.Z = P.X * M[0][2] + P.Y * M[1][2] + P.Z * M[2][2] + P.W * M[3][2];
	Result.W = P.X * M[0][3] + P.Y * M[1][3] + P.Z * M[2][3] + P.W * M[3][3];
	return Result;
}

FVector FMatrix::TransformPosition(const FVector& V) const
{
	return FVector(TransformFVector4(FVector4(V.X, V.Y, V.Z, 1.0f)));
}

FVector FMatrix::InverseTransformPosition(const FVector& V) const
{
	return Inverse().TransformPosition(V);
}

FVector FMatrix::TransformVector(const FVector& V) const
{
	return FVector(TransformFVector4(FVector4(V.X, V.Y, V.Z, 0.0f)));
}

FVector FMatrix::InverseTransformVector(const FVector& V) const
{
	return Inverse().TransformVector(V);
}

FMatrix FMatrix::GetTransposed() const
{
	FMatrix Result;
	for (int32 i = 0; i < 4; ++i)
	{
		for (int32 j = 0; j < 4; ++j)
		{
			Result.M[i][j] = M[j][i];
		}
	}
	return Result;
}

float FMatrix::Determinant() const
{
	return M[0][0] * (M[1][1] * (M[2][2] * M[3][3] - M[2][3] * M[3][2]) - M[2][1] * (M[1][2] * M[3][3] - M[1][3] * M[3][2]) + M[3][1] * (M[1][2] * M[2][3] - M[1][3] * M[2][2]))
		- M[1][0] * (M[0][1] * (M[2][2] * M[3][3] - M[2][3] * M[3][2]) - M[2][1] * (M[0][2] * M[3][3] - M[0][3] * M[3][2]) + M[3][1] * (M[0][2] * M[2][3] - M[0][3] * M[2][2]))
		+ M[2][0] * (M[0][1] * (M[1][2] * M[3][3] - M[1][3] * M[3][2]) - M[1][1] * (M[0][2] * M[3][3] - M[0][3] * M[3][2]) + M[3][1] * (M[0][2] * M[1][3] - M[0][3] * M[1][2]))
		- M[3][0] * (M[0][1] * (M[1][2] * M[2][3] - M[1][3] * M[2][2]) - M[1][1] * (M[0][2] * M[2][3] - M[0][3] * M[2][2]) + M[2][1] * (M[0][2] * M[1][3] - M[0][3] * M[1][2]));
}

float FMatrix::RotDeterminant() const
{
	return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) - M[1][0] * (M[0][1] * M[2][2] - M[0][2] * M[2][1]) + M[2][0] * (M[0][1] * M[1][2] - M[0][2] * M[1][1]);
}

FMatrix FMatrix::Inverse() const
{
	// Cofactor expansion in double precision; a singular matrix has no inverse, so give the identity.
	double Inv[16];
	double Src[16];
	for (int32 i = 0; i < 16; ++i)
	{
		Src[i] = M[i / 4][i % 4];
	}
	const double* m = Src;
	Inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
	Inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
	Inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
	Inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
	Inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
	Inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
	Inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
	Inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
	Inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] + m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
	Inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
	Inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
	Inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
	Inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
	Inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] + m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
	Inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] - m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
	Inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
	const double Det = m[0] * Inv[0] + m[1] * Inv[4] + m[2] * Inv[8] + m[3] * Inv[12];
	if (Det == 0.0 || !std::isfinite(Det))
	{
		return FMatrix::Identity;
	}
	const double InvDet = 1.0 / Det;
	FMatrix Result;
	for (int32 i = 0; i < 16; ++i)
	{
		Result.M[i / 4][i % 4] = (float)(Inv[i] * InvDet);
	}
	return Result;
}

FMatrix FMatrix::TransposeAdjoint() const
{
	FMatrix TA;
	TA.M[0][0] = this->M[1][1] * this->M[2][2] - this->M[1][2] * this->M[2][1];
	TA.M[0][1] = this->M[1][2] * this->M[2][0] - this->M[1][0] * this->M[2][2];
	TA.M[0][2] = this->M[1][0] * this->M[2][1] - this->M[1][1] * this->M[2][0];
	TA.M[0][3] = 0.f;
	TA.M[1][0] = this->M[2][1] * this->M[0][2] - this->M[2][2] * this->M[0][1];
	TA.M[1][1] = this->M[2][2] * this->M[0][0] - this->M[2][0] * this->M[0][2];
	TA.M[1][2] = this->M[2][0] * this->M[0][1] - this->M[2][1] * this->M[0][0];
	TA.M[1][3] = 0.f;
	TA.M[2][0] = this->M[0][1] * this->M[1][2] - this->M[0][2] * this->M[1][1];
	TA.M[2][1] = this->M[0][2] * this->M[1][0] - this->M[0][0] * this->M[1][2];
	TA.M[2][2] = this->M[0][0] * this->M[1][1] - this->M[0][1] * this->M[1][0];
	TA.M[2][3] = 0.f;
	TA.M[3][0] = 0.f;
	TA.M[3][1] = 0.f;
	TA.M[3][2] = 0.f;
	TA.M[3][3] = 1.f;
	return TA;
}

void FMatrix::RemoveScaling(float Tolerance)
{
	for (int32 i = 0; i < 3; ++i)
	{
		const float SquareSum = M[i][0] * M[i][0] + M[i][1] * M[i][1] + M[i][2] * M[i][2];
		const float Scale = FMath::FloatSelect(SquareSum - Tolerance, FMath::InvSqrt(FMath::Max(SquareSum, Tolerance)), 1.0f);
		M[i][0] *= Scale;
		M[i][1] *= Scale;
		M[i][2] *= Scale;
	}
}

FVector FMatrix::ExtractScaling(float Tolerance)
{
	FVector Scale3D;
	for (int32 i = 0; i < 3; ++i)
	{
		const float SquareSum = M[i][0] * M[i][0] + M[i][1] * M[i][1] + M[i][2] * M[i][2];
		if (SquareSum > Tolerance)
		{
			const float Scale = FMath::Sqrt(SquareSum);
			Scale3D[i] = Scale;
			const float InvScale = 1.f / Scale;
			M[i][0] *= InvScale;
			M[i][1] *= InvScale;
			M[i][2] *= InvScale;
		}
		else
		{
			Scale3D[i] = 0.f;
		}
	}
	return Scale3D;
}

FVector FMatrix::GetScaleVector(float Tolerance) const
{
	FVector Scale3D(1.f, 1.f, 1.f);
	for (int32 i = 0; i < 3; ++i)
	{
		const float SquareSum = M[i][0] * M[i][0] + M[i][1] * M[i][1] + M[i][2] * M[i][2];
		Scale3D[i] = SquareSum > Tolerance ? FMath::Sqrt(SquareSum) : 0.f;
	}
	return Scale3D;
}

FMatrix FMatrix::ConcatTranslation(const FVector& Translation) const
{
	FMatrix Result = *this;
	Result.M[3][0] += Translation.X;
	Result.M[3][1] += Translation.Y;
	Result.M[3][2] += Translation.Z;
	return Result;
}

FMatrix FMatrix::ApplyScale(float Scale) const
{
	return FScaleMatrix(Scale) * (*this);
}

bool FMatrix::ContainsNaN() const
{
	for (const auto& Row : M)
	{
		for (float V : Row)
		{
			if (!FMath::IsFinite(V))
			{
				return true;
			}
		}
	}
	return false;
}

float FMatrix::GetMaximumAxisScale() const
{
	const float MaxRowScaleSquared = FMath::Max(GetScaledAxis(EAxis::X).SizeSquared(), FMath::Max(GetScaledAxis(EAxis::Y).SizeSquared(), GetScaledAxis(EAxis::Z).SizeSquared()));
	return FMath::Sqrt(MaxRowScaleSquared);
}

FVector FMatrix::GetScaledAxis(EAxis::Type Axis) const
{
	switch (Axis)
	{
	case EAxis::X: return FVector(M[0][0], M[0][1], M[0][2]);
	case EAxis::Y: return FVector(M[1][0], M[1][1], M[1][2]);
	case EAxis::Z: return FVector(M[2][0], M[2][1], M[2][2]);
	default: return FVector::ZeroVector;
	}
}

void FMatrix::SetAxes(const FVector* Axis0, const FVector* Axis1, const FVector* Axis2, const FVector* Origin)
{
	if (Axis0) { SetAxis(0, *Axis0); }
	if (Axis1) { SetAxis(1, *Axis1); }
	if (Axis2) { SetAxis(2, *Axis2); }
	if (Origin) { SetOrigin(*Origin); }
}

FRotator FMatrix::Rotator() const
{
	const FVector XAxis = GetScaledAxis(EAxis::X);
	const FVector YAxis = GetScaledAxis(EAxis::Y);
	const FVector ZAxis = GetScaledAxis(EAxis::Z);
	FRotator Rotator(FMath::Atan2(XAxis.Z, FMath::Sqrt(FMath::Square(XAxis.X) + FMath::Square(XAxis.Y))) * RadToDeg, FMath::Atan2(XAxis.Y, XAxis.X) * RadToDeg, 0.f);
	const FVector SYAxis = FRotationMatrix(Rotator).GetScaledAxis(EAxis::Y);
	Rotator.Roll = FMath::Atan2(ZAxis | SYAxis, YAxis | SYAxis) * RadToDeg;
	return Rotator;
}

FQuat FMatrix::ToQuat() const
{
	return FQuat(*this);
}

FString FMatrix::ToString() const
{
	FString Output;
	for (int32 i = 0; i < 4; ++i)
	{
		Output += FString::Printf(TEXT("[%g %g %g %g] "), M[i][0], M[i][1], M[i][2], M[i][3]);
	}
	return Output;
}

FTranslationMatrix::FTranslationMatrix(const FVector& Delta)
	: FMatrix(FPlane(1.f, 0.f, 0.f, 0.f), FPlane(0.f, 1.f, 0.f, 0.f), FPlane(0.f, 0.f, 1.f, 0.f), FPlane(Delta.X, Delta.Y, Delta.Z, 1.f))
{
}

FScaleMatrix::FScaleMatrix(const FVector& Scale)
	: FMatrix(FPlane(Scale.X, 0.f, 0.f, 0.f), FPlane(0.f, Scale.Y, 0.f, 0.f), FPlane(0.f, 0.f, Scale.Z, 0.f), FPlane(0.f, 0.f, 0.f, 1.f))
{
}

FRotationTranslationMatrix::FRotationTranslationMatrix(const FRotator& Rot, const FVector& Origin)
{
	float SP, SY, SR, CP, CY, CR;
	FMath::SinCos(&SP, &CP, Rot.Pitch * DegToRad);
	FMath::SinCos(&SY, &CY, Rot.Yaw * DegToRad);
	FMath::SinCos(&SR, &CR, Rot.Roll * DegToRad);

	M[0][0] = CP * CY;
	M[0][1] = CP * SY;
	M[0][2] = SP;
	M[0][3] = 0.f;

	M[1][0] = SR * SP * CY - CR * SY;
	M[1][1] = SR * SP * SY + CR * CY;
	M[1][2] = -SR * CP;
	M[1][3] = 0.f;

	M[2][0] = -(CR * SP * CY + SR * SY);
	M[2][1] = CY * SR - CR * SP * SY;
	M[2][2] = CR * CP;
	M[2][3] = 0.f;

	M[3][0] = Origin.X;
	M[3][1] = Origin.Y;
	M[3][2] = Origin.Z;
	M[3][3] = 1.f;
}

FMatrix FRotationMatrix::Make(const FQuat& Rot)
{
	return FQuatRotationTranslationMatrix(Rot, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromX(const FVector& XAxis)
{
	const FVector NewX = XAxis.GetSafeNormal();
	// Pick the world axis least parallel to X to build Y and Z from.
	const FVector UpVector = (FMath::Abs(NewX.Z) < (1.f - KINDA_SMALL_NUMBER)) ? FVector(0, 0, 1.f) : FVector(1.f, 0, 0);
	const FVector NewY = (UpVector ^ NewX).GetSafeNormal();
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromY(const FVector& YAxis)
{
	const FVector NewY = YAxis.GetSafeNormal();
	const FVector UpVector = (FMath::Abs(NewY.Z) < (1.f - KINDA_SMALL_NUMBER)) ? FVector(0, 0, 1.f) : FVector(1.f, 0, 0);
	const FVector NewZ = (UpVector ^ NewY).GetSafeNormal();
	const FVector NewX = NewY ^ NewZ;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromZ(const FVector& ZAxis)
{
	const FVector NewZ = ZAxis.GetSafeNormal();
	const FVector UpVector = (FMath::Abs(NewZ.Z) < (1.f - KINDA_SMALL_NUMBER)) ? FVector(0, 0, 1.f) : FVector(1.f, 0, 0);
	const FVector NewX = (UpVector ^ NewZ).GetSafeNormal();
	const FVector NewY = NewZ ^ NewX;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromXY(const FVector& XAxis, const FVector& YAxis)
{
	const FVector NewX = XAxis.GetSafeNormal();
	FVector Norm = YAxis.GetSafeNormal();
	if (FMath::IsNearlyEqual(FMath::Abs(NewX | Norm), 1.f))
	{
		Norm = (FMath::Abs(NewX.Z) < (1.f - KINDA_SMALL_NUMBER)) ? FVector(0, 0, 1.f) : FVector(1.f, 0, 0);
	}
	const FVector NewZ = (NewX ^ Norm).GetSafeNormal();
	const FVector NewY = NewZ ^ NewX;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromXZ(const FVector& XAxis, const FVector& ZAxis)
{
	const FVector NewX = XAxis.GetSafeNormal();
	FVector Norm = ZAxis.GetSafeNormal();
	if (FMath::IsNearlyEqual(FMath::Abs(NewX | Norm), 1.f))
	{
		Norm = (FMath::Abs(NewX.Z) < (1.f - KINDA_SMALL_NUMBER)) ? FVector(0, 0, 1.f) : FVector(1.f, 0, 0);
	}
	const FVector NewY = (Norm ^ NewX).GetSafeNormal();
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromYX(const FVector& YAxis, const FVector& XAxis)
{
	const FVector NewY = YAxis.GetSafeNormal();
	FVector Norm = XAxis.GetSafeNormal();
	if (FMath::IsNearlyEqual(FMath::Abs(NewY | Norm), 1.f))
	{
		Norm = (FMath::Abs(NewY.Z) < (1.f - KINDA_SMALL_NUMBER)) ? FVector(0, 0, 1.f) : FVector(1.f, 0, 0);
	}
	const FVector NewZ = (Norm ^ NewY).GetSafeNormal();
	const FVector NewX = NewY ^ NewZ;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromYZ(const FVector& YAxis, const FVector& ZAxis)
{
	const FVector NewY = YAxis.GetSafeNormal();
	FVector Norm = ZAxis.GetSafeNormal();
	if (FMath::IsNearlyEqual(FMath::Abs(NewY | Norm), 1.f))
	{
		Norm = (FMath::Abs(NewY.Z) < (1.f - KINDA_SMALL_NUMBER)) ? FVector(0, 0, 1.f) : FVector(1.f, 0, 0);
	}
	const FVector NewX = (NewY ^ Norm).GetSafeNormal();
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromZX(const FVector& ZAxis, const FVector& XAxis)
{
	const FVector NewZ = ZAxis.GetSafeNormal();
	FVector Norm = XAxis.GetSafeNormal();
	if (FMath::IsNearlyEqual(FMath::Abs(NewZ | Norm), 1.f))
	{
		Norm = (FMath::Abs(NewZ.Z) < (1.f - KINDA_SMALL_NUMBER)) ? FVector(0, 0, 1.f) : FVector(1.f, 0, 0);
	}
	const FVector NewY = (NewZ ^ Norm).GetSafeNormal();
	const FVector NewX = NewY ^ NewZ;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromZY(const FVector& ZAxis, const FVector& YAxis)
{
	const FVector NewZ = ZAxis.GetSafeNormal();
	FVector Norm = YAxis.GetSafeNormal();
	if (FMath::IsNearlyEqual(FMath::Abs(NewZ | Norm), 1.f))
	{
		Norm = (FMath::Abs(NewZ.Z) < (1.f - KINDA_SMALL_NUMBER)) ? FVector(0, 0, 1.f) : FVector(1.f, 0, 0);
	}
	const FVector NewX = (Norm ^ NewZ).GetSafeNormal();
	const FVector NewY = NewZ ^ NewX;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FQuatRotationTranslationMatrix::FQuatRotationTranslationMatrix(const FQuat& Q, const FVector& Origin)
{
	const float x2 = Q.X + Q.X, y2 = Q.Y + Q.Y, z2 = Q.Z + Q.Z;
	const float xx = Q.X * x2, xy = Q.X * y2, xz = Q.X * z2;
	const float yy = Q.Y * y2, yz = Q.Y * z2, zz = Q.Z * z2;
	const float wx = Q.W * x2, wy = Q.W * y2, wz = Q.W * z2;

	M[0][0] = 1.0f - (yy + zz);
	M[1][0] = xy - wz;
	M[2][0] = xz + wy;
	M[3][0] = Origin.X;
	M[0][1] = xy + wz;
	M[1][1] = 1.0f - (xx + zz);
	M[2][1] = yz - wx;
	M[3][1] = Origin.Y;
	M[0][2] = xz - wy;
	M[1][2] = yz + wx;
	M[2][2] = 1.0f - (xx + yy);
	M[3][2] = Origin.Z;
	M[0][3] = 0.0f;
	M[1][3] = 0.0f;
	M[2][3] = 0.0f;
	M[3][3] = 1.0f;
}

FScaleRotationTranslationMatrix::FScaleRotationTranslationMatrix(const FVector& Scale, const FRotator& Rot, const FVector& Origin)
{
	*static_cast<FMatrix*>(this) = FScaleMatrix(Scale) * FRotationTranslationMatrix(Rot, Origin);
}

FInverseRotationMatrix::FInverseRotationMatrix(const FRotator& Rot)
{
	*static_cast<FMatrix*>(this) = FRotationMatrix(Rot).GetTransposed();
}

// --- FTransform ---

const FTransform FTransform::Identity;

FTransform::FTransform(const FRotator& InRotation) : Rotation(InRotation) {}

FTransform::FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D)
	: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
{
}

FVector FTransform::GetSafeScaleReciprocal(const FVector& InScale, float Tolerance)
{
	FVector SafeReciprocalScale;
	SafeReciprocalScale.X = FMath::Abs(InScale.X) <= Tolerance ? 0.f : 1.f / InScale.X;
	SafeReciprocalScale.Y = FMath::Abs(InScale.Y) <= Tolerance ? 0.f : 1.f / InScale.Y;
	SafeReciprocalScale.Z = FMath::Abs(InScale.Z) <= Tolerance ? 0.f : 1.f / InScale.Z;
	return SafeReciprocalScale;
}

FTransform FTransform::operator*(const FTransform& Other) const
{
	// this first, then Other.
	FTransform Result;
	Result.Rotation = Other.Rotation * Rotation;
	Result.Scale3D = Scale3D * Other.Scale3D;
	Result.Translation = Other.Rotation.RotateVector(Other.Scale3D * Translation) + Other.Translation;
	return Result;
}

FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
	// this * Other^-1: scale S(A)/S(B), rotation Q(B)^-1 * Q(A), translation 1/S(B) * Q(B)^-1 (T(A) - T(B)).
	FTransform Result;
	const FVector SafeRecipScale3D = GetSafeScaleReciprocal(Other.Scale3D, SMALL_NUMBER);
	Result.Scale3D = Scale3D * SafeRecipScale3D;
	if (!Other.Rotation.IsNormalized())
	{
		return FTransform::Identity;
	}
	const FQuat Inverse = Other.Rotation.Inverse();
	Result.Rotation = Inverse * Rotation;
	Result.Translation = Inverse.RotateVector(Translation - Other.Translation) * SafeRecipScale3D;
	return Result;
}

FTransform FTransform::GetRelativeTransformReverse(const FTransform& Other) const
{
	// Other * this^-1
	FTransform Result;
	const FVector SafeRecipScale3D = GetSafeScaleReciprocal(Scale3D);
	Result.Scale3D = Other.Scale3D * SafeRecipScale3D;
	Result.Rotation = Rotation.Inverse() * Other.Rotation;
	Result.Translation = Rotation.Inverse().RotateVector(Other.Translation - Translation) * SafeRecipScale3D;
	return Result;
}

FTransform FTransform::Inverse() const
{
	const FQuat InvRotation = Rotation.Inverse();
	const FVector InvScale3D = GetSafeScaleReciprocal(Scale3D);
	const FVector InvTranslation = InvRotation.RotateVector(InvScale3D * -Translation);
	return FTransform(InvRotation, InvTranslation, InvScale3D);
}

FMatrix FTransform::ToMatrixWithScale() const
{
	FMatrix OutMatrix;
	OutMatrix.M[3][0] = Translation.X;
	OutMatrix.M[3][1] = Translation.Y;
	OutMatrix.M[3][2] = Translation.Z;

	const float x2 = Rotation.X + Rotation.X;
	const float y2 = Rotation.Y + Rotation.Y;
	const float z2 = Rotation.Z + Rotation.Z;
	{
		const float xx2 = Rotation.X * x2;
		const float yy2 = Rotation.Y * y2;
		const float zz2 = Rotation.Z * z2;
		OutMatrix.M[0][0] = (1.0f - (yy2 + zz2)) * Scale3D.X;
		OutMatrix.M[1][1] = (1.0f - (xx2 + zz2)) * Scale3D.Y;
		OutMatrix.M[2][2] = (1.0f - (xx2 + yy2)) * Scale3D.Z;
	}
	{
		const float yz2 = Rotation.Y * z2;
		const float wx2 = Rotation.W * x2;
		OutMatrix.M[2][1] = (yz2 - wx2) * Scale3D.Z;
		OutMatrix.M[1][2] = (yz2 + wx2) * Scale3D.Y;
	}
	{
		const float xy2 = Rotation.X * y2;
		const float wz2 = Rotation.W * z2;
		OutMatrix.M[1][0] = (xy2 - wz2) * Scale3D.Y;
		OutMatrix.M[0][1] = (xy2 + wz2) * Scale3D.X;
	}
	{
		const float xz2 = Rotation.X * z2;
		const float wy2 = Rotation.W * y2;
		OutMatrix.M[2][0] = (xz2 + wy2) * Scale3D.Z;
		OutMatrix.M[0][2] = (xz2 - wy2) * Scale3D.X;
	}
	OutMatrix.M[0][3] = 0.0f;
	OutMatrix.M[1][3] = 0.0f;
	OutMatrix.M[2][3] = 0.0f;
	OutMatrix.M[3][3] = 1.0f;
	return OutMatrix;
}

FMatrix FTransform::ToMatrixNoScale() const
{
	return FQuatRotationTranslationMatrix(Rotation, Translation);
}

void FTransform::SetFromMatrix(const FMatrix& InMatrix)
{
	FMatrix M = InMatrix;
	Scale3D = M.ExtractScaling();
	// A mirrored matrix: flip one axis so the rest is a rotation.
	if (InMatrix.Determinant() < 0.f)
	{
		Scale3D.X = -Scale3D.X;
		M.SetAxis(0, -M.GetScaledAxis(EAxis::X));
	}
	Rotation = FQuat(M);
	Rotation.Normalize();
	Translation = InMatrix.GetOrigin();
}

bool FTransform::Equals(const FTransform& Other, float Tolerance) const
{
	return RotationEquals(Other, Tolerance) && TranslationEquals(Other, Tolerance) && Scale3DEquals(Other, Tolerance);
}

bool FTransform::EqualsNoScale(const FTransform& Other, float Tolerance) const
{
	return RotationEquals(Other, Tolerance) && TranslationEquals(Other, Tolerance);
}

FVector FTransform::GetScaledAxis(EAxis::Type InAxis) const
{
	switch (InAxis)
	{
	case EAxis::X: return TransformVector(FVector(1.f, 0.f, 0.f));
	case EAxis::Y: return TransformVector(FVector(0.f, 1.f, 0.f));
	case EAxis::Z: return TransformVector(FVector(0.f, 0.f, 1.f));
	default: return FVector::ZeroVector;
	}
}

FString FTransform::ToString() const
{
	const FRotator R(Rotator());
	return FString::Printf(TEXT("%f,%f,%f|%f,%f,%f|%f,%f,%f"), Translation.X, Translation.Y, Translation.Z, R.Pitch, R.Yaw, R.Roll, Scale3D.X, Scale3D.Y, Scale3D.Z);
}

FString FTransform::ToHumanReadableString() const
{
	const FRotator R(Rotator());
	return FString::Printf(TEXT("Rotation: Pitch %f Yaw %f Roll %f\nTranslation: %f %f %f\nScale3D: %f %f %f"),
		R.Pitch, R.Yaw, R.Roll, Translation.X, Translation.Y, Translation.Z, Scale3D.X, Scale3D.Y, Scale3D.Z);
}

// --- FBox ---

FBox::FBox(const FVector* Points, int32 Count)
{
	if (Count <= 0)
	{
		return;
	}
	// The same running min and max as adding the points one by one, kept in locals: a mesh section's bounds
	// cover tens of thousands of vertices.
	FVector Lo = Points[0];
	FVector Hi = Points[0];
	for (int32 i = 1; i < Count; ++i)
	{
		Lo = Lo.ComponentMin(Points[i]);
		Hi = Hi.ComponentMax(Points[i]);
	}
	Min = Lo;
	Max = Hi;
	IsValid = 1;
}

FBox& FBox::operator+=(const FVector& Other)
{
	if (IsValid)
	{
		Min = Min.ComponentMin(Other);
		Max = Max.ComponentMax(Other);
	}
	else
	{
		Min = Max = Other;
		IsValid = 1;
	}
	return *this;
}

FBox& FBox::operator+=(const FBox& Other)
{
	if (IsValid && Other.IsValid)
	{
		Min = Min.ComponentMin(Other.Min);
		Max = Max.ComponentMax(Other.Max);
	}
	else if (Other.IsValid)
	{
		*this = Other;
	}
	return *this;
}

FVector FBox::GetClosestPointTo(const FVector& Point) const
{
	return FVector(FMath::Clamp(Point.X, Min.X, Max.X), FMath::Clamp(Point.Y, Min.Y, Max.Y), FMath::Clamp(Point.Z, Min.Z, Max.Z));
}

float FBox::ComputeSquaredDistanceToPoint(const FVector& Point) const
{
	return FVector::DistSquared(GetClosestPointTo(Point), Point);
}

bool FBox::Intersect(const FBox& Other) const
{
	if (Min.X > Other.Max.X || Other.Min.X > Max.X) { return false; }
	if (Min.Y > Other.Max.Y || Other.Min.Y > Max.Y) { return false; }
	if (Min.Z > Other.Max.Z || Other.Min.Z > Max.Z) { return false; }
	return true;
}

bool FBox::IntersectXY(const FBox& Other) const
{
	if (Min.X > Other.Max.X || Other.Min.X > Max.X) { return false; }
	if (Min.Y > Other.Max.Y || Other.Min.Y > Max.Y) { return false; }
	return true;
}

FBox FBox::Overlap(const FBox& Other) const
{
	if (!Intersect(Other))
	{
		return FBox();
	}
	return FBox(Min.ComponentMax(Other.Min), Max.ComponentMin(Other.Max));
}

FBox FBox::TransformBy(const FMatrix& M) const
{
	if (!IsValid)
	{
		return FBox();
	}
	FBox Result;
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		const FVector P((Corner & 1) ? Max.X : Min.X, (Corner & 2) ? Max.Y : Min.Y, (Corner & 4) ? Max.Z : Min.Z);
		Result += M.TransformPosition(P);
	}
	return Result;
}

FBox FBox::TransformBy(const FTransform& M) const
{
	return TransformBy(M.ToMatrixWithScale());
}

FBox FBox::InverseTransformBy(const FTransform& M) const
{
	if (!IsValid)
	{
		return FBox();
	}
	FBox Result;
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		const FVector P((Corner & 1) ? Max.X : Min.X, (Corner & 2) ? Max.Y : Min.Y, (Corner & 4) ? Max.Z : Min.Z);
		Result += M.InverseTransformPosition(P);
	}
	return Result;
}

FString FBox::ToString() const
{
	return FString::Printf(TEXT("IsValid=%s, Min=(%s), Max=(%s)"), IsValid ? TEXT("true") : TEXT("false"), *Min.ToString(), *Max.ToString());
}

FBox2D& FBox2D::operator+=(const FVector2D& Other)
{
	if (bIsValid)
	{
		Min = FVector2D::Min(Min, Other);
		Max = FVector2D::Max(Max, Other);
	}
	else
	{
		Min = Max = Other;
		bIsValid = true;
	}
	return *this;
}

// --- colours ---

const FLinearColor FLinearColor::White(1.f, 1.f, 1.f);
const FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f);
const FLinearColor FLinearColor::Black(0, 0, 0);
const FLinearColor FLinearColor::Transparent(0, 0, 0, 0);
const FLinearColor FLinearColor::Red(1.f, 0, 0);
const FLinearColor FLinearColor::Green(0, 1.f, 0);
const FLinearColor FLinearColor::Blue(0, 0, 1.f);
const FLinearColor FLinearColor::Yellow(1.f, 1.f, 0);

const FColor FColor::White(255, 255, 255);
const FColor FColor::Black(0, 0, 0);
const FColor FColor::Transparent(0, 0, 0, 0);
const FColor FColor::Red(255, 0, 0);
const FColor FColor::Green(0, 255, 0);
const FColor FColor::Blue(0, 0, 255);
const FColor FColor::Yellow(255, 255, 0);
const FColor FColor::Cyan(0, 255, 255);
const FColor FColor::Magenta(255, 0, 255);
const FColor FColor::Orange(243, 156, 18);
const FColor FColor::Purple(169, 7, 228);
const FColor FColor::Turquoise(26, 188, 156);
const FColor FColor::Silver(189, 195, 199);
const FColor FColor::Emerald(46, 204, 113);

namespace
{
	float SRGBToLinear(uint8 Value)
	{
		const float C = Value / 255.f;
		return C <= 0.04045f ? C / 12.92f : FMath::Pow((C + 0.055f) / 1.055f, 2.4f);
	}

	uint8 QuantizeUnit(float Value)
	{
		return (uint8)FMath::FloorToInt(FMath::Clamp(Value, 0.f, 1.f) * 255.999f);
	}
}

FLinearColor::FLinearColor(const FColor& Color)
	: R(SRGBToLinear(Color.R)), G(SRGBToLinear(Color.G)), B(SRGBToLinear(Color.B)), A(Color.A / 255.f)
{
}

FLinearColor::FLinearColor(const FVector& Vector) : R(Vector.X), G(Vector.Y), B(Vector.Z), A(1.0f) {}
FLinearColor::FLinearColor(const FVector4& Vector) : R(Vector.X), G(Vector.Y), B(Vector.Z), A(Vector.W) {}

FLinearColor FLinearColor::FromSRGBColor(const FColor& Color)
{
	return FLinearColor(Color);
}

FLinearColor FLinearColor::FromPow22Color(const FColor& Color)
{
	return FLinearColor(FMath::Pow(Color.R / 255.f, 2.2f), FMath::Pow(Color.G / 255.f, 2.2f), FMath::Pow(Color.B / 255.f, 2.2f), Color.A / 255.f);
}

FColor FLinearColor::ToFColor(bool bSRGB) const
{
	float FloatR = FMath::Clamp(R, 0.0f, 1.0f);
	float FloatG = FMath::Clamp(G, 0.0f, 1.0f);
	float FloatB = FMath::Clamp(B, 0.0f, 1.0f);
	const float FloatA = FMath::Clamp(A, 0.0f, 1.0f);
	if (bSRGB)
	{
		FloatR = FloatR <= 0.0031308f ? FloatR * 12.92f : FMath::Pow(FloatR, 1.0f / 2.4f) * 1.055f - 0.055f;
		FloatG = FloatG <= 0.0031308f ? FloatG * 12.92f : FMath::Pow(FloatG, 1.0f / 2.4f) * 1.055f - 0.055f;
		FloatB = FloatB <= 0.0031308f ? FloatB * 12.92f : FMath::Pow(FloatB, 1.0f / 2.4f) * 1.055f - 0.055f;
	}
	return FColor(QuantizeUnit(FloatR), QuantizeUnit(FloatG), QuantizeUnit(FloatB), QuantizeUnit(FloatA));
}

FColor FLinearColor::QuantizeRound() const
{
	auto Round = [](float V) { return (uint8)FMath::Clamp(FMath::RoundToInt(FMath::Clamp(V, 0.f, 1.f) * 255.f), 0, 255); };
	return FColor(Round(R), Round(G), Round(B), Round(A));
}

FColor FLinearColor::Quantize() const
{
	auto Trunc = [](float V) { return (uint8)FMath::Clamp(FMath::TruncToInt(FMath::Clamp(V, 0.f, 1.f) * 255.f), 0, 255); };
	return FColor(Trunc(R), Trunc(G), Trunc(B), Trunc(A));
}

FLinearColor FLinearColor::LinearRGBToHSV() const
{
	const float RGBMin = FMath::Min3(R, G, B);
	const float RGBMax = FMath::Max3(R, G, B);
	const float RGBRange = RGBMax - RGBMin;
	const float Hue = (RGBMax == RGBMin ? 0.0f :
		RGBMax == R ? FMath::Fmod((((G - B) / RGBRange) * 60.0f) + 360.0f, 360.0f) :
		RGBMax == G ? (((B - R) / RGBRange) * 60.0f) + 120.0f :
		RGBMax == B ? (((R - G) / RGBRange) * 60.0f) + 240.0f :
		0.0f);
	const float Saturation = (RGBMax == 0.0f ? 0.0f : RGBRange / RGBMax);
	const float Value = RGBMax;
	return FLinearColor(Hue, Saturation, Value, A);
}

FLinearColor FLinearColor::HSVToLinearRGB() const
{
	const float Hue = R;
	const float Saturation = G;
	const float Value = B;
	const float HDiv60 = Hue / 60.0f;
	const float HDiv60Floor = FMath::FloorToFloat(HDiv60);
	const float HDiv60Fraction = HDiv60 - HDiv60Floor;
	const float RGBValues[4] = {
		Value,
		Value * (1.0f - Saturation),
		Value * (1.0f - (HDiv60Fraction * Saturation)),
		Value * (1.0f - ((1.0f - HDiv60Fraction) * Saturation)),
	};
	static const uint32 RGBSwizzle[6][3] = {
		{ 0, 3, 1 }, { 2, 0, 1 }, { 1, 0, 3 }, { 1, 2, 0 }, { 3, 1, 0 }, { 0, 1, 2 },
	};
	const int32 Sector = FMath::Clamp(FMath::TruncToInt(HDiv60Floor), 0, 5);
	return FLinearColor(RGBValues[RGBSwizzle[Sector][0]], RGBValues[RGBSwizzle[Sector][1]], RGBValues[RGBSwizzle[Sector][2]], A);
}

FLinearColor FLinearColor::MakeFromHSV8(uint8 H, uint8 S, uint8 V)
{
	return FLinearColor((float)H * 360.0f / 255.0f, (float)S / 255.0f, (float)V / 255.0f).HSVToLinearRGB();
}

FLinearColor FLinearColor::LerpUsingHSV(const FLinearColor& From, const FLinearColor& To, float Progress)
{
	const FLinearColor FromHSV = From.LinearRGBToHSV();
	const FLinearColor ToHSV = To.LinearRGBToHSV();
	float FromHue = FromHSV.R;
	float ToHue = ToHSV.R;
	// Take the short way round the hue circle.
	if (FMath::Abs(FromHue - ToHue) > 180.0f)
	{
		if (ToHue > FromHue) { FromHue += 360.0f; }
		else { ToHue += 360.0f; }
	}
	float NewHue = FMath::Lerp(FromHue, ToHue, Progress);
	NewHue = FMath::Fmod(NewHue, 360.0f);
	if (NewHue < 0.0f) { NewHue += 360.0f; }
	const float NewSaturation = FMath::Lerp(FromHSV.G, ToHSV.G, Progress);
	const float NewValue = FMath::Lerp(FromHSV.B, ToHSV.B, Progress);
	FLinearColor Interpolated = FLinearColor(NewHue, NewSaturation, NewValue).HSVToLinearRGB();
	Interpolated.A = FMath::Lerp(From.A, To.A, Progress);
	return Interpolated;
}

FLinearColor FLinearColor::Desaturate(float Desaturation) const
{
	const float Lum = ComputeLuminance();
	return FMath::Lerp(*this, FLinearColor(Lum, Lum, Lum, 0), Desaturation);
}

FString FLinearColor::ToString() const { return FString::Printf(TEXT("(R=%f,G=%f,B=%f,A=%f)"), R, G, B, A); }

FLinearColor FColor::FromRGBE() const
{
	if (A == 0)
	{
		return FLinearColor::Black;
	}
	const float Scale = std::ldexp(1.f / 255.0f, (int32)A - 128);
	return FLinearColor(R * Scale, G * Scale, B * Scale, 1.0f);
}

FColor FColor::MakeRandomColor()
{
	const uint8 Hue = (uint8)(FMath::FRand() * 255.f);
	return FLinearColor::MakeFromHSV8(Hue, 255, 255).ToFColor(true);
}

FColor FColor::MakeRedToGreenColorFromScalar(float Scalar)
{
	const float RedSclr = FMath::Clamp((1.0f - Scalar) / 0.5f, 0.f, 1.f);
	const float GreenSclr = FMath::Clamp((Scalar / 0.5f), 0.f, 1.f);
	const int32 R = FMath::TruncToInt(255 * RedSclr);
	const int32 G = FMath::TruncToInt(255 * GreenSclr);
	return FColor((uint8)R, (uint8)G, 0);
}

FColor FColor::FromHex(const FString& HexString)
{
	int32 StartIndex = (!HexString.IsEmpty() && HexString[0] == TEXT('#')) ? 1 : 0;
	auto Nibble = [&HexString](int32 Index) -> uint8
	{
		const TCHAR C = HexString[Index];
		if (C >= '0' && C <= '9') { return (uint8)(C - '0'); }
		if (C >= 'a' && C <= 'f') { return (uint8)(C - 'a' + 10); }
		if (C >= 'A' && C <= 'F') { return (uint8)(C - 'A' + 10); }
		return 0;
	};
	const int32 Digits = HexString.Len() - StartIndex;
	if (Digits == 3 || Digits == 4)
	{
		const uint8 R = Nibble(StartIndex++), G = Nibble(StartIndex++), B = Nibble(StartIndex++);
		const uint8 A = Digits == 4 ? Nibble(StartIndex++) : 15;
		return FColor((uint8)(R << 4 | R), (uint8)(G << 4 | G), (uint8)(B << 4 | B), (uint8)(A << 4 | A));
	}
	if (Digits == 6 || Digits == 8)
	{
		FColor Result;
		Result.R = (uint8)((Nibble(StartIndex) << 4) + Nibble(StartIndex + 1));
		Result.G = (uint8)((Nibble(StartIndex + 2) << 4) + Nibble(StartIndex + 3));
		Result.B = (uint8)((Nibble(StartIndex + 4) << 4) + Nibble(StartIndex + 5));
		Result.A = Digits == 8 ? (uint8)((Nibble(StartIndex + 6) << 4) + Nibble(StartIndex + 7)) : 255;
		return Result;
	}
	return FColor(ForceInit);
}

// --- FRandomStream ---

FRandomStream::FRandomStream(FName InName)
{
	Initialize(InName.IsNone() ? 0 : (int32)GetTypeHash(InName.ToString()));
}

void FRandomStream::GenerateNewSeed()
{
	Initialize(FMath::Rand());
}

float FRandomStream::GetFraction() const
{
	MutateSeed();
	const uint32 Bits = 0x3F800000u | (Seed >> 9);
	float Result;
	std::memcpy(&Result, &Bits, sizeof(Result));
	return Result - 1.0f;
}

FVector FRandomStream::GetUnitVector() const
{
	FVector Result;
	float L;
	do
	{
		Result.X = GetFraction() * 2.f - 1.f;
		Result.Y = GetFraction() * 2.f - 1.f;
		Result.Z = GetFraction() * 2.f - 1.f;
		L = Result.SizeSquared();
	} while (L > 1.f || L < KINDA_SMALL_NUMBER);
	return Result.GetUnsafeNormal();
}
