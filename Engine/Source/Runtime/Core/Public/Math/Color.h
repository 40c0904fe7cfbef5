// FColor (8-bit sRGB, stored B,G,R,A in memory as on the engine's little-endian targets) and
// FLinearColor (float linear RGBA). FLinearColor(FColor) and FromSRGBColor decode sRGB;
// ToFColor(bSRGB) encodes back.
#pragma once

#include "HAL/Platform.h"
#include "Math/UnrealMathUtility.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

// Two colour types and the conversions between them: a float colour for arithmetic and a four-byte
// colour for storage and packing. Byte colours normally become floats through the sRGB-decoding
// constructor, are blended or scaled there, and return through ToFColor. ReinterpretAsLinear is
// the path that skips decoding and only divides by 255. Float arithmetic does not clamp, so values
// may leave the 0 to 1 range until GetClamped is applied, while adding byte colours saturates.
// Alpha takes part in the operators of both types like any other channel.
struct FColor;
struct FVector;
struct FVector4;

struct CORE_API FLinearColor
{
	float R = 0.f;
	float G = 0.f;
	float B = 0.f;
	// Alpha defaults to 0 here but to 1 in the constructor taking separate channels, so
	// FLinearColor() is transparent black while FLinearColor(0, 0, 0) is opaque black.
	float A = 0.f;

	static const FLinearColor White;
	static const FLinearColor Gray;
	static const FLinearColor Black;
	static const FLinearColor Transparent;
	static const FLinearColor Red;
	static const FLinearColor Green;
	static const FLinearColor Blue;
	static const FLinearColor Yellow;

	constexpr FLinearColor() = default;
	explicit FLinearColor(EForceInit) {}
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
	// Decodes sRGB, like the engine's conversion constructor.
	FLinearColor(const FColor& Color);
	explicit FLinearColor(const FVector& Vector);
	explicit FLinearColor(const FVector4& Vector);

	static FLinearColor FromSRGBColor(const FColor& Color);
	static FLinearColor FromPow22Color(const FColor& Color);
	// Encodes to 8 bits; bSRGB applies the sRGB transfer curve.
	FColor ToFColor(bool bSRGB) const;
	FColor QuantizeRound() const;
	FColor Quantize() const;
	FLinearColor LinearRGBToHSV() const;
	FLinearColor HSVToLinearRGB() const;
	static FLinearColor MakeFromHSV8(uint8 H, uint8 S, uint8 V);
	static FLinearColor LerpUsingHSV(const FLinearColor& From, const FLinearColor& To, float Progress);
	FLinearColor Desaturate(float Desaturation) const;
	// The weights add up to 1, so white (1, 1, 1) gives 1 and pure green gives 0.59. Alpha is
	// ignored, and the input is expected to be linear.
	float ComputeLuminance() const { return R * 0.3f + G * 0.59f + B * 0.11f; }
	// Alpha is included, so an opaque colour such as (0.2, 0.5, 0.1, 1) returns 1 and not its
	// brightest colour channel.
	float GetMax() const { return FMath::Max(FMath::Max(FMath::Max(R, G), B), A); }
	float GetMin() const { return FMath::Min(FMath::Min(FMath::Min(R, G), B), A); }
	// Same formula as ComputeLuminance; a change to the weights has to be made in both to keep
	// them in agreement.
	float GetLuminance() const { return R * 0.3f + G * 0.59f + B * 0.11f; }
	FLinearColor GetClamped(float InMin = 0.0f, float InMax = 1.0f) const
	{
		return FLinearColor(FMath::Clamp(R, InMin, InMax), FMath::Clamp(G, InMin, InMax), FMath::Clamp(B, InMin, InMax), FMath::Clamp(A, InMin, InMax));
	}
	FLinearColor CopyWithNewOpacity(float NewOpacity) const { FLinearColor Result = *this; Result.A = NewOpacity; return Result; }
	// Straight-line distance over four channels, so two colours that differ only in opacity are
	// still apart.
	static float Dist(const FLinearColor& V1, const FLinearColor& V2)
	{
		return FMath::Sqrt(FMath::Square(V2.R - V1.R) + FMath::Square(V2.G - V1.G) + FMath::Square(V2.B - V1.B) + FMath::Square(V2.A - V1.A));
	}

	// Indices run R, G, B, A, which differs from the byte order in FColor. Selecting by name
	// avoids relying on the member layout.
	FORCEINLINE float& Component(int32 Index) { check(Index >= 0 && Index < 4); return Index == 0 ? R : Index == 1 ? G : Index == 2 ? B : A; }
	FORCEINLINE float Component(int32 Index) const { check(Index >= 0 && Index < 4); return Index == 0 ? R : Index == 1 ? G : Index == 2 ? B : A; }
	FORCEINLINE FLinearColor operator+(const FLinearColor& C) const { return FLinearColor(R + C.R, G + C.G, B + C.B, A + C.A); }
	FORCEINLINE FLinearColor& operator+=(const FLinearColor& C) { R += C.R; G += C.G; B += C.B; A += C.A; return *this; }
	FORCEINLINE FLinearColor operator-(const FLinearColor& C) const { return FLinearColor(R - C.R, G - C.G, B - C.B, A - C.A); }
	FORCEINLINE FLinearColor& operator-=(const FLinearColor& C) { R -= C.R; G -= C.G; B -= C.B; A -= C.A; return *this; }
	FORCEINLINE FLinearColor operator*(const FLinearColor& C) const { return FLinearColor(R * C.R, G * C.G, B * C.B, A * C.A); }
	FORCEINLINE FLinearColor& operator*=(const FLinearColor& C) { R *= C.R; G *= C.G; B *= C.B; A *= C.A; return *this; }
	// Scales alpha as well: opaque white times 0.5 becomes (0.5, 0.5, 0.5, 0.5). Use
	// CopyWithNewOpacity afterwards when the opacity must stay as it was.
	FORCEINLINE FLinearColor operator*(float S) const { return FLinearColor(R * S, G * S, B * S, A * S); }
	FORCEINLINE FLinearColor& operator*=(float S) { R *= S; G *= S; B *= S; A *= S; return *this; }
	FORCEINLINE FLinearColor operator/(const FLinearColor& C) const { return FLinearColor(R / C.R, G / C.G, B / C.B, A / C.A); }
	// One division and four multiplications. S must not be zero, since there is no guard and the
	// result would hold infinities or NaNs.
	FORCEINLINE FLinearColor operator/(float S) const { const float Inv = 1.f / S; return FLinearColor(R * Inv, G * Inv, B * Inv, A * Inv); }
	FORCEINLINE FLinearColor& operator/=(float S) { const float Inv = 1.f / S; R *= Inv; G *= Inv; B *= Inv; A *= Inv; return *this; }
	FORCEINLINE bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	FORCEINLINE bool operator!=(const FLinearColor& C) const { return !(*this == C); }
	// The comparison is strict, so a tolerance of 0 reports even identical colours as different;
	// use operator== for an exact test.
	FORCEINLINE bool Equals(const FLinearColor& C, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(R - C.R) < Tolerance && FMath::Abs(G - C.G) < Tolerance && FMath::Abs(B - C.B) < Tolerance && FMath::Abs(A - C.A) < Tolerance;
	}
	// Squaring drops the sign, so each colour channel must lie within the square root of DELTA on
	// either side of zero. Alpha is not examined.
	bool IsAlmostBlack() const { return FMath::Square(R) < DELTA && FMath::Square(G) < DELTA && FMath::Square(B) < DELTA; }

	// "(R=1.000000,G=0.000000,B=0.000000,A=1.000000)"
	FString ToString() const;
};

FORCEINLINE FLinearColor operator*(float Scalar, const FLinearColor& Color) { return Color.operator*(Scalar); }

struct CORE_API FColor
{
	// Memory order B, G, R, A: a packed DWColor() reads as 0xAARRGGBB on little endian.
	uint8 B = 0;
	uint8 G = 0;
	uint8 R = 0;
	uint8 A = 0;

	static const FColor White;
	static const FColor Black;
	static const FColor Transparent;
	static const FColor Red;
	static const FColor Green;
	static const FColor Blue;
	static const FColor Yellow;
	static const FColor Cyan;
	static const FColor Magenta;
	static const FColor Orange;
	static const FColor Purple;
	static const FColor Turquoise;
	static const FColor Silver;
	static const FColor Emerald;

	constexpr FColor() = default;
	explicit FColor(EForceInit) {}
	// Arguments come in R, G, B, A order, while the initialisers follow the members' declaration
	// order. Leaving out alpha gives an opaque colour.
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
	// Expects 0xAARRGGBB, the layout DWColor returns. Being explicit, it keeps a plain integer
	// from silently turning into a colour.
	explicit FColor(uint32 InColor) { *this = FromPackedARGB(InColor); }

	// Each byte is widened to uint32 before shifting, because a uint8 promotes to signed int and a
	// high alpha shifted by 24 would not fit. For R=1, G=2, B=3, A=4 the result is 0x04010203.
	uint32 DWColor() const { return ((uint32)A << 24) | ((uint32)R << 16) | ((uint32)G << 8) | (uint32)B; }
	uint32 ToPackedARGB() const { return DWColor(); }
	// The name lists channels from the highest byte to the lowest. For R=1, G=2, B=3, A=4 this
	// gives 0x04030201, ToPackedRGBA gives 0x01020304 and ToPackedBGRA gives 0x03020104.
	uint32 ToPackedABGR() const { return ((uint32)A << 24) | ((uint32)B << 16) | ((uint32)G << 8) | (uint32)R; }
	uint32 ToPackedRGBA() const { return ((uint32)R << 24) | ((uint32)G << 16) | ((uint32)B << 8) | (uint32)A; }
	uint32 ToPackedBGRA() const { return ((uint32)B << 24) | ((uint32)G << 16) | ((uint32)R << 8) | (uint32)A; }
	// Inverse of ToPackedARGB: each cast keeps the low byte of the shifted value, so 0x80FF4000
	// yields R=255, G=64, B=0, A=128.
	static FColor FromPackedARGB(uint32 C) { return FColor((uint8)(C >> 16), (uint8)(C >> 8), (uint8)C, (uint8)(C >> 24)); }

	FORCEINLINE bool operator==(const FColor& C) const { return DWColor() == C.DWColor(); }
	FORCEINLINE bool operator!=(const FColor& C) const { return DWColor() != C.DWColor(); }
	// Sums are formed in int32 and capped before narrowing, so 200 + 100 gives 255 where a byte
	// would wrap to 44. Alpha is added too.
	FORCEINLINE void operator+=(const FColor& C)
	{
		R = (uint8)FMath::Min((int32)R + (int32)C.R, 255);
		G = (uint8)FMath::Min((int32)G + (int32)C.G, 255);
		B = (uint8)FMath::Min((int32)B + (int32)C.B, 255);
		A = (uint8)FMath::Min((int32)A + (int32)C.A, 255);
	}
	FColor WithAlpha(uint8 Alpha) const { return FColor(R, G, B, Alpha); }
	FLinearColor FromRGBE() const;
	// The bytes as floats in [0, 1] without sRGB decoding.
	FLinearColor ReinterpretAsLinear() const { return FLinearColor(R / 255.f, G / 255.f, B / 255.f, A / 255.f); }
	static FColor MakeRandomColor();
	static FColor MakeRedToGreenColorFromScalar(float Scalar);
	static FColor FromHex(const FString& HexString);
	// "RRGGBBAA"
	FString ToHex() const { return FString::Printf(TEXT("%02X%02X%02X%02X"), R, G, B, A); }
	// "(R=255,G=0,B=0,A=255)"
	FString ToString() const { return FString::Printf(TEXT("(R=%i,G=%i,B=%i,A=%i)"), R, G, B, A); }
};

// The packed value covers all four channels, so different colours get different hashes.
inline uint32 GetTypeHash(const FColor& Color) { return Color.DWColor(); }
inline uint32 GetTypeHash(const FLinearColor& C) { return HashCombine(HashCombine(GetTypeHash(C.R), GetTypeHash(C.G)), HashCombine(GetTypeHash(C.B), GetTypeHash(C.A))); }
