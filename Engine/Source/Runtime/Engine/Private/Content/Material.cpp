// Material assets: the defaults a material has before its asset file sets its colours.
#include "Materials/MaterialInterface.h"

UMaterialInterface::UMaterialInterface() = default;

UMaterial::UMaterial() : TopColor(FLinearColor::White), SideColor(FLinearColor::White) {}
