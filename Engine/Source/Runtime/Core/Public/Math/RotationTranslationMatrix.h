// FRotationTranslationMatrix: rotation by a rotator followed by a translation.
#pragma once

#include "Math/Matrix.h"
#include "Math/Rotator.h"

struct CORE_API FRotationTranslationMatrix : public FMatrix
{
	FRotationTranslationMatrix(const FRotator& Rot, const FVector& Origin);
	static FMatrix Make(const FRotator& Rot, const FVector& Origin) { return FRotationTranslationMatrix(Rot, Origin); }
};
