// Conversions between the engine's values (centimetres, FVector/FQuat/FTransform) and Bullet's (metres).
#pragma once

#include "CoreMinimal.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

// Bullet's default tolerances (contact margins, sleep thresholds, GJK epsilons) are tuned for metre-sized
// bodies, so everything crosses into Bullet in metres.
namespace BulletUnits
{
	inline constexpr float MetresPerUnit = 0.01f;
	inline constexpr float UnitsPerMetre = 100.f;

	inline btScalar ToMetres(float Units) { return btScalar(Units * MetresPerUnit); }
	inline float ToUnits(btScalar Metres) { return float(Metres) * UnitsPerMetre; }

	// Positions, lengths and velocities (scaled).
	inline btVector3 ToBtPosition(const FVector& V) { return btVector3(ToMetres(V.X), ToMetres(V.Y), ToMetres(V.Z)); }
	inline FVector ToPosition(const btVector3& V) { return FVector(ToUnits(V.x()), ToUnits(V.y()), ToUnits(V.z())); }

	// Directions, normals and other unitless vectors (not scaled).
	inline btVector3 ToBtDirection(const FVector& V) { return btVector3(V.X, V.Y, V.Z); }
	inline FVector ToDirection(const btVector3& V) { return FVector(float(V.x()), float(V.y()), float(V.z())); }

	// Both use the same Hamilton product and the same vector rotation, so components map one to one.
	inline btQuaternion ToBtQuat(const FQuat& Q)
	{
		btQuaternion Result(Q.X, Q.Y, Q.Z, Q.W);
		const btScalar Length2 = Result.length2();
		return Length2 > btScalar(1e-12) ? Result / btSqrt(Length2) : btQuaternion::getIdentity();
	}
	inline FQuat ToQuat(const btQuaternion& Q) { return FQuat(float(Q.x()), float(Q.y()), float(Q.z()), float(Q.w())); }

	// Rotation and translation only: scale is applied to shapes, never to Bullet transforms.
	inline btTransform ToBtTransform(const FTransform& T) { return btTransform(ToBtQuat(T.GetRotation()), ToBtPosition(T.GetTranslation())); }
	inline btTransform ToBtTransform(const FQuat& Rotation, const FVector& Translation) { return btTransform(ToBtQuat(Rotation), ToBtPosition(Translation)); }
	inline FTransform ToTransform(const btTransform& T) { return FTransform(ToQuat(T.getRotation()), ToPosition(T.getOrigin())); }
}
