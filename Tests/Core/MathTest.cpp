// Math: the engine's axis conventions, rotator/quat/matrix agreement, transform order, colours, random.
#include "Math/UnrealMath.h"
#include "Containers/StringConv.h"
#include "CoreTestPrinters.h"
#include <gtest/gtest.h>

namespace
{
	::testing::AssertionResult VectorNear(const FVector& Actual, const FVector& Expected, float Tolerance = 1e-4f)
	{
		if (Actual.Equals(Expected, Tolerance))
		{
			// AssertionResult is returned instead of a bool so that a failed EXPECT_TRUE around
			// this call prints the text streamed below.
			return ::testing::AssertionSuccess();
		}
		// Both vectors go into the message because EXPECT_TRUE by itself would report nothing but
		// "false".
		return ::testing::AssertionFailure() << "got " << TCHAR_TO_UTF8(*Actual.ToString()) << ", expected " << TCHAR_TO_UTF8(*Expected.ToString());
	}
}

// Sends each rotator through four independent routes (Vector, quaternion, rotation matrix,
// RotateVector) and holds them all to one expected forward vector. If a single route changes its
// sign or axis convention, that line alone fails.
TEST(MathConventions, RotatorForwardVectors)
{
	// The rows fix the constructor order as pitch, yaw, roll in degrees: the second argument turns
	// X to Y, the first lifts X to Z, and the third leaves X where it is. In the last row X =
	// cos45*cos90 = 0, Y = cos45*sin90 = 0.7071 and Z = sin45 = 0.7071.
	const struct
	{
		FRotator Rotator;
		FVector Forward;
	} Rows[] = {
		{ FRotator(0, 0, 0), FVector(1, 0, 0) },
		{ FRotator(0, 90, 0), FVector(0, 1, 0) },
		{ FRotator(0, -90, 0), FVector(0, -1, 0) },
		{ FRotator(0, 180, 0), FVector(-1, 0, 0) },
		{ FRotator(90, 0, 0), FVector(0, 0, 1) },
		{ FRotator(-90, 0, 0), FVector(0, 0, -1) },
		{ FRotator(0, 0, 90), FVector(1, 0, 0) },
		{ FRotator(45, 90, 0), FVector(0, 0.70710678f, 0.70710678f) },
	};
	for (const auto& Row : Rows)
	{
		// All rows share the same source lines, so the trace is what tells a reader which rotator
		// failed.
		SCOPED_TRACE(TCHAR_TO_UTF8(*Row.Rotator.ToString()));
		EXPECT_TRUE(VectorNear(Row.Rotator.Vector(), Row.Forward));
		EXPECT_TRUE(VectorNear(Row.Rotator.Quaternion().GetForwardVector(), Row.Forward));
		EXPECT_TRUE(VectorNear(FRotationMatrix(Row.Rotator).GetUnitAxis(EAxis::X), Row.Forward));
		EXPECT_TRUE(VectorNear(Row.Rotator.RotateVector(FVector::ForwardVector), Row.Forward));
	}
}

// Covers what a forward vector cannot show. Roll leaves X unchanged, so its direction is pinned
// through Y and Z: a roll of 90 takes Y to -Z and Z to Y.
TEST(MathConventions, RotationMatrixAxes)
{
	const struct
	{
		FRotator Rotator;
		EAxis::Type Axis;
		FVector Expected;
	} Rows[] = {
		{ FRotator(0, 90, 0), EAxis::X, FVector(0, 1, 0) },
		{ FRotator(0, 90, 0), EAxis::Y, FVector(-1, 0, 0) },
		{ FRotator(0, 90, 0), EAxis::Z, FVector(0, 0, 1) },
		{ FRotator(90, 0, 0), EAxis::X, FVector(0, 0, 1) },
		{ FRotator(90, 0, 0), EAxis::Z, FVector(-1, 0, 0) },
		{ FRotator(0, 0, 90), EAxis::Y, FVector(0, 0, -1) },
		{ FRotator(0, 0, 90), EAxis::Z, FVector(0, 1, 0) },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Row.Rotator.ToString()));
		// The same rotator appears in several rows, so the axis is traced as well to tell them
		// apart.
		SCOPED_TRACE((int)Row.Axis);
		EXPECT_TRUE(VectorNear(FRotationMatrix(Row.Rotator).GetUnitAxis(Row.Axis), Row.Expected));
		EXPECT_TRUE(VectorNear(FTransform(Row.Rotator).GetUnitAxis(Row.Axis), Row.Expected));
		const FQuat Q = Row.Rotator.Quaternion();
		// The quaternion has one getter per axis, so the enum is mapped by hand. Anything other
		// than X or Y falls through to Z, which fits the three axes used in the table.
		const FVector QuatAxis = Row.Axis == EAxis::X ? Q.GetAxisX() : Row.Axis == EAxis::Y ? Q.GetAxisY() : Q.GetAxisZ();
		EXPECT_TRUE(VectorNear(QuatAxis, Row.Expected));
	}
	// The named accessors must match the axes: right is Y and up is Z.
	EXPECT_TRUE(VectorNear(FQuat(FRotator(0, 90, 0)).GetRightVector(), FVector(-1, 0, 0)));
	EXPECT_TRUE(VectorNear(FQuat(FRotator(90, 0, 0)).GetUpVector(), FVector(-1, 0, 0)));
}

TEST(MathConventions, VectorToRotatorAndBack)
{
	// Some directions are deliberately not unit length. (1, 2, 3) has length 3.742, so it comes
	// back as about (0.267, 0.535, 0.802), which is why the checks compare with GetSafeNormal.
	const FVector Directions[] = { FVector(1, 0, 0), FVector(0, 1, 0), FVector(-1, -1, 0), FVector(1, 2, 3), FVector(0.3f, -0.2f, -0.9f) };
	for (const FVector& Direction : Directions)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Direction.ToString()));
		const FRotator R = Direction.Rotation();
		// A direction says nothing about the turn around itself, so roll has to be exactly zero,
		// with no tolerance.
		EXPECT_EQ(R.Roll, 0.f);
		EXPECT_TRUE(VectorNear(R.Vector(), Direction.GetSafeNormal()));
		EXPECT_TRUE(VectorNear(Direction.ToOrientationQuat().GetForwardVector(), Direction.GetSafeNormal()));
	}
	// The loop would still pass if both conversions shared a wrong convention, so these two lines
	// pin the angles themselves.
	EXPECT_NEAR(FVector(0, 1, 0).Rotation().Yaw, 90.f, 1e-4f);
	EXPECT_NEAR(FVector(0, 0, 1).Rotation().Pitch, 90.f, 1e-4f);
}

TEST(MathConventions, QuaternionRotatorRoundTrips)
{
	// The pitches stay strictly inside +-90 and yaw and roll inside +-180. In that range a
	// rotation has a single set of angles, so the rotators can be compared directly after a round
	// trip.
	const FRotator Rotators[] = {
		FRotator(0, 0, 0), FRotator(10, 20, 30), FRotator(-45, 135, -60), FRotator(89, -179, 5), FRotator(-30, 0, 170), FRotator(0, 90, 0),
	};
	for (const FRotator& R : Rotators)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*R.ToString()));
		const FQuat Q = R.Quaternion();
		EXPECT_NEAR(Q.Size(), 1.f, 1e-5f);
		// The tolerance here is in degrees: 1e-3 degrees is about 1.7e-5 radians, close to the
		// 1e-5 used for quaternion components.
		EXPECT_TRUE(Q.Rotator().Equals(R, 1e-3f)) << TCHAR_TO_UTF8(*Q.Rotator().ToString());
		EXPECT_TRUE(FQuat(FRotationMatrix(R)).Equals(Q, 1e-5f));
		EXPECT_TRUE(FRotationMatrix(R).Rotator().Equals(R, 1e-3f));
		// The components differ in size and sign, so a swapped axis or flipped sign changes the
		// result.
		const FVector V(3, -4, 5);
		EXPECT_TRUE(VectorNear(Q.RotateVector(V), FRotationMatrix(R).TransformVector(V)));
		EXPECT_TRUE(VectorNear(Q.UnrotateVector(Q.RotateVector(V)), V));
		EXPECT_TRUE(VectorNear(R.UnrotateVector(R.RotateVector(V)), V));
		EXPECT_TRUE(VectorNear(Q.Inverse().RotateVector(Q.RotateVector(V)), V));
		EXPECT_TRUE((Q * Q.Inverse()).IsIdentity(1e-5f));
	}
	// Gimbal lock: pitch +-90 still gives the same rotation.
	const FRotator Locked(90, 30, 10);
	// At pitch 90 yaw and roll turn about the same line, so the angles may return in another
	// split. The rotations are compared instead of the angles.
	EXPECT_TRUE(VectorNear(Locked.Quaternion().Rotator().Vector(), Locked.Vector()));
	// The forward vector points straight up here whatever yaw and roll are, so the whole
	// quaternion has to be compared to catch a lost turn.
	EXPECT_TRUE(Locked.Quaternion().Rotator().Quaternion().Equals(Locked.Quaternion(), 1e-4f));
}

TEST(MathConventions, QuaternionCompositionAppliesRightOperandFirst)
{
	// The axis-angle constructor takes radians, while the rotator on the next line takes degrees.
	const FQuat Yaw90(FVector(0, 0, 1), HALF_PI);
	const FQuat Pitch90 = FRotator(90, 0, 0).Quaternion();
	// Pitch first (X -> Z), then yaw (Z stays Z).
	EXPECT_TRUE(VectorNear((Yaw90 * Pitch90).RotateVector(FVector(1, 0, 0)), FVector(0, 0, 1)));
	// Yaw first (X -> Y), then pitch about Y (Y stays Y).
	EXPECT_TRUE(VectorNear((Pitch90 * Yaw90).RotateVector(FVector(1, 0, 0)), FVector(0, 1, 0)));
	// Multiplying by a vector rotates it, with the same result as RotateVector.
	EXPECT_TRUE(VectorNear(Yaw90 * FVector(1, 0, 0), FVector(0, 1, 0)));
	// Halfway from no rotation to 90 degrees must be 45 degrees about the same axis.
	EXPECT_TRUE(FQuat::Slerp(FQuat::Identity, Yaw90, 0.5f).Equals(FQuat(FVector(0, 0, 1), HALF_PI / 2), 1e-5f));
	// A quaternion and its negation describe the same rotation, so Equals has to accept either
	// sign.
	EXPECT_TRUE(FQuat(-1, -2, -3, -4).Equals(FQuat(1, 2, 3, 4)));
}

TEST(MathTransform, CompositionIsFirstLeftThenRight)
{
	// The scale is the same on all axes on purpose. With unequal scale, a following rotation or an
	// inverse can need shear, which a scale, rotation and translation cannot hold, and the
	// identities below would break.
	const FTransform A(FRotator(0, 90, 0), FVector(10, 0, 0), FVector(2, 2, 2));
	const FTransform B(FRotator(0, 0, 90), FVector(0, 5, 0));
	const FVector Points[] = { FVector(0, 0, 0), FVector(1, 2, 3), FVector(-4, 0.5f, 2) };
	for (const FVector& P : Points)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*P.ToString()));
		EXPECT_TRUE(VectorNear((A * B).TransformPosition(P), B.TransformPosition(A.TransformPosition(P))));
		// Matrices compose in the same left-to-right order as transforms, so A * B can be turned
		// into matrices before or after multiplying.
		EXPECT_TRUE(VectorNear((A * B).ToMatrixWithScale().TransformPosition(P), (A.ToMatrixWithScale() * B.ToMatrixWithScale()).TransformPosition(P)));
		EXPECT_TRUE(VectorNear(A.InverseTransformPosition(A.TransformPosition(P)), P));
		EXPECT_TRUE(VectorNear(A.Inverse().TransformPosition(A.TransformPosition(P)), P));
		EXPECT_TRUE(VectorNear(A.ToMatrixWithScale().TransformPosition(P), A.TransformPosition(P)));
		EXPECT_TRUE(VectorNear(A.ToMatrixWithScale().Inverse().TransformPosition(A.TransformPosition(P)), P));
		EXPECT_TRUE(VectorNear(A.InverseTransformVector(A.TransformVector(P)), P));
	}
	// Order inside one transform is scale, rotate, translate: (1,0,0) becomes (2,0,0), then
	// (0,2,0), then (10,2,0). The next two lines leave out scale and translation in turn.
	EXPECT_TRUE(VectorNear(A.TransformPosition(FVector(1, 0, 0)), FVector(10, 2, 0)));
	EXPECT_TRUE(VectorNear(A.TransformPositionNoScale(FVector(1, 0, 0)), FVector(10, 1, 0)));
	EXPECT_TRUE(VectorNear(A.TransformVector(FVector(1, 0, 0)), FVector(0, 2, 0)));
	EXPECT_TRUE((A * A.Inverse()).Equals(FTransform::Identity, 1e-4f));
	// GetRelativeTransform: the X with X * Other == *this.
	const FTransform Relative = A.GetRelativeTransform(B);
	// Checks the defining product instead of the relative transform's own parts, so it does not
	// depend on how those parts are represented.
	EXPECT_TRUE((Relative * B).Equals(A, 1e-4f));
	// Rotation, translation and scale must be recoverable from the matrix, not just the combined
	// mapping.
	EXPECT_TRUE(FTransform(A.ToMatrixWithScale()).Equals(A, 1e-4f));
	FTransform T;
	T.SetLocation(FVector(1, 2, 3));
	T.SetRotation(FRotator(0, 45, 0).Quaternion());
	T.SetScale3D(FVector(1, 1, 3));
	// Location and scale are read back exactly, whereas the rotation passes through a quaternion
	// and needs a tolerance.
	EXPECT_EQ(T.GetTranslation(), FVector(1, 2, 3));
	EXPECT_TRUE(T.Rotator().Equals(FRotator(0, 45, 0), 1e-3f));
	EXPECT_EQ(T.GetScale3D(), FVector(1, 1, 3));
}

TEST(MathMatrix, InverseTransposeAndMultiply)
{
	const FMatrix M = FScaleRotationTranslationMatrix(FVector(1, 2, 3), FRotator(10, 20, 30), FVector(4, 5, 6));
	EXPECT_TRUE((M * M.Inverse()).Equals(FMatrix::Identity, 1e-4f));
	// The determinant is the product of the scales, 1*2*3 = 6, because rotation contributes 1 and
	// translation nothing.
	EXPECT_NEAR(M.Determinant(), 6.f, 1e-3f);
	// Zero tolerance is right here: transposing moves elements without any arithmetic.
	EXPECT_TRUE(M.GetTransposed().GetTransposed().Equals(M, 0.f));
	// A position picks up the translation, (1,1,1) + (1,2,3) = (2,3,4). A direction, on the next
	// line, ignores it.
	EXPECT_TRUE(VectorNear(FTranslationMatrix(FVector(1, 2, 3)).TransformPosition(FVector(1, 1, 1)), FVector(2, 3, 4)));
	EXPECT_TRUE(VectorNear(FTranslationMatrix(FVector(1, 2, 3)).TransformVector(FVector(1, 1, 1)), FVector(1, 1, 1)));
	// The scaled axis keeps its length, so it equals the unit Y axis times the Y scale of 2.
	EXPECT_TRUE(VectorNear(M.GetScaledAxis(EAxis::Y), FRotationMatrix(FRotator(10, 20, 30)).GetUnitAxis(EAxis::Y) * 2.f));
	EXPECT_TRUE(VectorNear(M.GetOrigin(), FVector(4, 5, 6)));
	// Because the result is the identity, a caller cannot tell a singular input from an identity
	// one by the inverse alone; the determinant has to be checked.
	EXPECT_EQ(FMatrix(ForceInit).Inverse(), FMatrix::Identity) << "a singular matrix inverts to the identity";
}

TEST(MathVector, OperatorsAndHelpers)
{
	const FVector A(1, 2, 3), B(4, 5, 6);
	EXPECT_EQ(A + B, FVector(5, 7, 9));
	EXPECT_EQ(B - A, FVector(3, 3, 3));
	EXPECT_EQ(A * 2.f, FVector(2, 4, 6));
	EXPECT_EQ(2.f * A, FVector(2, 4, 6));
	EXPECT_EQ(A * B, FVector(4, 10, 18));
	EXPECT_EQ(-A, FVector(-1, -2, -3));
	// The | operator is the dot product, 4 + 10 + 18 = 32, and ^ is the cross product. Both bind
	// more loosely than == in C++, so they need parentheses in ordinary comparisons.
	EXPECT_EQ(A | B, 32.f);
	EXPECT_EQ(A ^ B, FVector(-3, 6, -3));
	EXPECT_EQ(FVector::CrossProduct(FVector::ForwardVector, FVector::RightVector), FVector::UpVector);
	EXPECT_FLOAT_EQ(FVector(3, 4, 0).Size(), 5.f);
	EXPECT_FLOAT_EQ(FVector(3, 4, 12).Size2D(), 5.f);
	EXPECT_FLOAT_EQ(FVector::Dist(A, B), FMath::Sqrt(27.f));
	EXPECT_EQ(FVector::DistSquared(A, B), 27.f);
	// The squared length is just 1e-10, too short to give a reliable direction, so the result is
	// zero instead of a scaled-up unit vector.
	EXPECT_EQ(FVector(0, 0, 1e-5f).GetSafeNormal(), FVector::ZeroVector);
	EXPECT_TRUE(VectorNear(FVector(0, 3, 4).GetSafeNormal(), FVector(0, 0.6f, 0.8f)));
	// The length is 50, so the vector shrinks by a factor of 10 and keeps its direction. The
	// shorter vector on the next line must come back unchanged.
	EXPECT_TRUE(VectorNear(FVector(0, 30, 40).GetClampedToMaxSize(5.f), FVector(0, 3, 4)));
	EXPECT_EQ(FVector(1, 1, 1).GetClampedToMaxSize(5.f), FVector(1, 1, 1));
	// Normalize works in place and reports success, unlike GetSafeNormal, which returns a result.
	FVector N(0, 0, 2);
	EXPECT_TRUE(N.Normalize());
	EXPECT_EQ(N, FVector(0, 0, 1));
	// Relies on a default-constructed vector being zero. The failed Normalize must leave it at
	// zero instead of dividing by its length.
	FVector Zero;
	EXPECT_FALSE(Zero.Normalize());
	EXPECT_TRUE(Zero.IsZero());
	EXPECT_TRUE(FVector(1e-5f, 0, 0).IsNearlyZero());
	EXPECT_EQ(A[2], 3.f);
	EXPECT_EQ(FVector(1, 2, 3).ToString(), TEXT("X=1.000 Y=2.000 Z=3.000"));
	EXPECT_EQ(FRotator(0, 90, 0).ToString(), TEXT("P=0.000000 Y=90.000000 R=0.000000"));
	FVector Parsed;
	EXPECT_TRUE(Parsed.InitFromString(TEXT("X=1.5 Y=-2 Z=3")));
	EXPECT_EQ(Parsed, FVector(1.5f, -2, 3));
}

TEST(MathRotator, AxisNormalisation)
{
	// ClampAxis maps to [0, 360) and NormalizeAxis to (-180, 180], so -90 gives 270 and -90, and
	// -180 gives 180 in both. The -1e-6 row is a rounding trap: adding 360 in float gives exactly
	// 360, which lies outside the range, and 0 is expected.
	const struct
	{
		float In, Clamped, Normalized;
	} Rows[] = {
		{ 0, 0, 0 }, { 90, 90, 90 }, { 180, 180, 180 }, { 270, 270, -90 }, { 360, 0, 0 }, { -90, 270, -90 }, { 540, 180, 180 }, { -180, 180, 180 }, { -1e-6f, 0, 0 },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.In);
		EXPECT_NEAR(FRotator::ClampAxis(Row.In), Row.Clamped, 1e-3f);
		EXPECT_NEAR(FRotator::NormalizeAxis(Row.In), Row.Normalized, 1e-3f);
	}
	EXPECT_TRUE(FRotator(370, -10, 720).GetNormalized().Equals(FRotator(10, -10, 0)));
	// Whole turns count as zero, so the raw angles must be wrapped before they are tested.
	EXPECT_TRUE(FRotator(360, 0, -360).IsNearlyZero());
	// Undoing several turns also reverses their order, so negating the three angles is not enough
	// in general. The inverse is therefore checked as a rotation.
	EXPECT_TRUE(FRotator(10, 20, 30).GetInverse().Quaternion().Equals(FRotator(10, 20, 30).Quaternion().Inverse(), 1e-5f));
	EXPECT_EQ(FRotator(1, 2, 3) + FRotator(1, 1, 1), FRotator(2, 3, 4));
	EXPECT_EQ(FRotator(1, 2, 3) * 2.f, FRotator(2, 4, 6));
}

TEST(MathScalar, RoundingAndInterpolation)
{
	// Halves round upwards, not away from zero: 1.5 gives 2 but -1.5 gives -1. Floor and Trunc
	// part ways below zero, where -0.1 gives -1 and 0.
	const struct
	{
		float In;
		int32 Floor, Ceil, Round, Trunc;
	} Rows[] = { { 1.5f, 1, 2, 2, 1 }, { -1.5f, -2, -1, -1, -1 }, { 2.49f, 2, 3, 2, 2 }, { -0.1f, -1, 0, 0, 0 } };
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.In);
		EXPECT_EQ(FMath::FloorToInt(Row.In), Row.Floor);
		EXPECT_EQ(FMath::CeilToInt(Row.In), Row.Ceil);
		EXPECT_EQ(FMath::RoundToInt(Row.In), Row.Round);
		EXPECT_EQ(FMath::TruncToInt(Row.In), Row.Trunc);
	}
	// The fraction is measured from the floor: -1.25 - (-2) = 0.75, so it is not negative.
	EXPECT_FLOAT_EQ(FMath::Frac(-1.25f), 0.75f);
	EXPECT_EQ(FMath::Clamp(5, 0, 3), 3);
	EXPECT_EQ(FMath::Sign(-2.f), -1.f);
	EXPECT_EQ(FMath::Lerp(0.f, 10.f, 0.25f), 2.5f);
	// The step is distance * delta time * speed = 10 * 0.1 * 5 = 5. A speed of 0, on the next
	// line, means jump to the target, not stand still.
	EXPECT_FLOAT_EQ(FMath::FInterpTo(0.f, 10.f, 0.1f, 5.f), 5.f);
	EXPECT_EQ(FMath::FInterpTo(0.f, 10.f, 0.1f, 0.f), 10.f);
	EXPECT_TRUE(FMath::IsNearlyEqual(FMath::DegreesToRadians(180.f), PI));
	EXPECT_TRUE(FMath::IsNearlyZero(1e-9f));
	EXPECT_FALSE(FMath::IsFinite(FMath::Sqrt(-1.f)));
	// 15 lies past the input range, so the output stops at 200 instead of running on to 250.
	EXPECT_FLOAT_EQ(FMath::GetMappedRangeValueClamped(FVector2D(0, 10), FVector2D(100, 200), 15.f), 200.f);
}

TEST(MathColor, MemoryOrderAndSrgbRoundTrip)
{
	const FColor C(10, 20, 30, 40);
	// Viewed as bytes, the channels lie in the order B, G, R, A, although the constructor takes R,
	// G, B, A. Code that copies raw pixels depends on this layout.
	const uint8* Bytes = reinterpret_cast<const uint8*>(&C);
	EXPECT_EQ(Bytes[0], 30);
	EXPECT_EQ(Bytes[1], 20);
	EXPECT_EQ(Bytes[2], 10);
	EXPECT_EQ(Bytes[3], 40);
	// The packed value has alpha on top: 40, 10, 20, 30 are 0x28, 0x0A, 0x14, 0x1E.
	EXPECT_EQ(C.DWColor(), 0x280A141Eu);
	EXPECT_EQ(FColor(1, 2, 3).A, 255);
	EXPECT_EQ(FColor::Red, FColor(255, 0, 0, 255));
	// Red rises, green falls and blue moves at half speed, so one pass tests three levels. The
	// trip through linear floats must return the exact bytes.
	for (int32 V = 0; V < 256; V += 5)
	{
		const FColor Original((uint8)V, (uint8)(255 - V), (uint8)(V / 2), 128);
		EXPECT_EQ(FLinearColor::FromSRGBColor(Original).ToFColor(true), Original) << V;
	}
	// Building a linear colour from an FColor decodes sRGB: 128 becomes about 0.216, not 128/255 =
	// 0.502.
	EXPECT_NEAR(FLinearColor(FColor(128, 128, 128)).R, 0.2158605f, 1e-5f);
	// Without the sRGB curve 0.5 * 255 = 127.5 is cut down to 127, not rounded to 128.
	EXPECT_EQ(FLinearColor(1.f, 0.5f, 0.f, 1.f).ToFColor(false), FColor(255, 127, 0, 255));
	EXPECT_EQ(FLinearColor::White.ToFColor(true), FColor::White);
}

TEST(MathBox, GrowsContainsAndIntersects)
{
	FBox Box(ForceInit);
	EXPECT_FALSE(Box.IsValid);
	// The first point must replace the invalid box's bounds. Merging it with zeros would leave Min
	// at the origin.
	Box += FVector(1, 2, 3);
	EXPECT_TRUE(Box.IsValid);
	EXPECT_EQ(Box.Min, FVector(1, 2, 3));
	Box += FVector(-1, 4, 0);
	EXPECT_EQ(Box.Min, FVector(-1, 2, 0));
	EXPECT_EQ(Box.Max, FVector(1, 4, 3));
	EXPECT_EQ(Box.GetCenter(), FVector(0, 3, 1.5f));
	// The extent is half the size: Z runs from 0 to 3, which gives 1.5.
	EXPECT_EQ(Box.GetExtent(), FVector(1, 1, 1.5f));
	EXPECT_TRUE(Box.IsInside(FVector(0, 3, 1)));
	EXPECT_FALSE(Box.IsInside(FVector(1, 3, 1))) << "points on a face are not inside";
	EXPECT_TRUE(Box.IsInsideOrOn(FVector(1, 3, 1)));
	// The boxes share just the corner (1, 4, 3), and touching counts as intersecting, although
	// IsInside rejects points on a face.
	EXPECT_TRUE(Box.Intersect(FBox(FVector(1, 4, 3), FVector(5, 5, 5))));
	// Y and Z overlap here, so the gap in X between 1 and 2 alone decides the answer.
	EXPECT_FALSE(Box.Intersect(FBox(FVector(2, 2, 2), FVector(5, 5, 5))));
	// The plane passes through Z = 5 facing up, so the signed distance of a point at Z = 7 is 2.
	EXPECT_FLOAT_EQ(FPlane(FVector(0, 0, 5), FVector(0, 0, 1)).PlaneDot(FVector(3, 3, 7)), 2.f);
}

TEST(MathRandom, ProcessWideGeneratorIsTheClassic15BitSequence)
{
	// The draws for seed 1 are the familiar opening of the Windows C runtime's rand(). Seeds 0 and
	// the largest uint32 cover both ends of the seed range.
	const struct
	{
		uint32 Seed;
		int32 Draws[5];
	} Rows[] = {
		{ 1u, { 41, 18467, 6334, 26500, 19169 } },
		{ 0u, { 38, 7719, 21238, 2437, 8855 } },
		{ 4294967295u, { 35, 29739, 3374, 11141, 31308 } },
	};
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Seed);
		// Reseeding makes a row independent of earlier draws, since the generator's state is
		// shared by the whole process.
		FPlatformMath::SRand(Row.Seed);
		for (int32 Draw : Row.Draws)
		{
			EXPECT_EQ(FPlatformMath::Rand(), Draw);
		}
	}
	// FMath shares the same generator.
	FMath::RandInit(1);
	EXPECT_EQ(FMath::Rand(), 41);
	FMath::SRandInit(1);
	// FRand uses up one draw and divides it by 32767, so after seeding with 1 it must be 41/32767,
	// about 0.00125.
	EXPECT_FLOAT_EQ(FMath::FRand(), 41.f / 32767.f);
	FMath::SRand(1u);
	for (int32 I = 0; I < 2000; ++I)
	{
		const int32 V = FMath::RandRange(3, 7);
		// Both ends of the range are allowed. ASSERT stops at the first bad value instead of
		// reporting up to 2000 of them.
		ASSERT_TRUE(V >= 3 && V <= 7);
		const float F = FMath::FRandRange(-1.f, 1.f);
		ASSERT_TRUE(F >= -1.f && F <= 1.f);
		ASSERT_LE(FMath::Rand(), RAND_MAX_15BIT);
	}
	EXPECT_NEAR(FMath::VRand().Size(), 1.f, 1e-4f);
}

TEST(MathRandom, RandomStreamIsDeterministicPerSeed)
{
	FRandomStream A(1234), B(1234);
	for (int32 I = 0; I < 100; ++I)
	{
		const float F = A.FRand();
		ASSERT_EQ(F, B.FRand());
		// Unlike the range check on FRandRange above, the upper bound of 1 is excluded here.
		ASSERT_TRUE(F >= 0.f && F < 1.f);
	}
	// Reset must rewind the stream to its initial seed. After 100 draws, A is compared with a
	// fresh stream, because B has advanced as well.
	A.Reset();
	FRandomStream C(1234);
	EXPECT_EQ(A.RandRange(0, 100), C.RandRange(0, 100));
}
