// Simplex noise in one to four dimensions, its ranged and scaled variants, and reseeding of the hash table.
#include "Noise/SimplexNoiseLibrary.h"
#include "HAL/PlatformMath.h"
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

uint8 PermutationTable[512] = {
	151, 160, 137, 91, 90, 15, 131, 13, 201, 95, 96, 53, 194, 233, 7, 225, 140, 36, 103, 30, 69, 142, 8, 99, 37, 240, 21, 10,
	23, 190, 6, 148, 247, 120, 234, 75, 0, 26, 197, 62, 94, 252, 219, 203, 117, 35, 11, 32, 57, 177, 33, 88, 237, 149, 56, 87,
	174, 20, 125, 136, 171, 168, 68, 175, 74, 165, 71, 134, 139, 48, 27, 166, 77, 146, 158, 231, 83, 111, 229, 122, 60, 211,
	133, 230, 220, 105, 92, 41, 55, 46, 245, 40, 244, 102, 143, 54, 65, 25, 63, 161, 1, 216, 80, 73, 209, 76, 132, 187, 208,
	89, 18, 169, 200, 196, 135, 130, 116, 188, 159, 86, 164, 100, 109, 198, 173, 186, 3, 64, 52, 217, 226, 250, 124, 123, 5,
	202, 38, 147, 118, 126, 255, 82, 85, 212, 207, 206, 59, 227, 47, 16, 58, 17, 182, 189, 28, 42, 223, 183, 170, 213, 119,
	248, 152, 2, 44, 154, 163, 70, 221, 153, 101, 155, 167, 43, 172, 9, 129, 22, 39, 253, 19, 98, 108, 110, 79, 113, 224, 232,
	178, 185, 112, 104, 218, 246, 97, 228, 251, 34, 242, 193, 238, 210, 144, 12, 191, 179, 162, 241, 81, 51, 145, 235, 249,
	14, 239, 107, 49, 192, 214, 31, 181, 199, 106, 157, 184, 84, 204, 176, 115, 121, 50, 45, 127, 4, 150, 254, 138, 236, 205,
	93, 222, 114, 67, 29, 24, 72, 243, 141, 128, 195, 78, 66, 215, 61, 156, 180,
	151, 160, 137, 91, 90, 15, 131, 13, 201, 95, 96, 53, 194, 233, 7, 225, 140, 36, 103, 30, 69, 142, 8, 99, 37, 240, 21, 10,
	23, 190, 6, 148, 247, 120, 234, 75, 0, 26, 197, 62, 94, 252, 219, 203, 117, 35, 11, 32, 57, 177, 33, 88, 237, 149, 56, 87,
	174, 20, 125, 136, 171, 168, 68, 175, 74, 165, 71, 134, 139, 48, 27, 166, 77, 146, 158, 231, 83, 111, 229, 122, 60, 211,
	133, 230, 220, 105, 92, 41, 55, 46, 245, 40, 244, 102, 143, 54, 65, 25, 63, 161, 1, 216, 80, 73, 209, 76, 132, 187, 208,
	89, 18, 169, 200, 196, 135, 130, 116, 188, 159, 86, 164, 100, 109, 198, 173, 186, 3, 64, 52, 217, 226, 250, 124, 123, 5,
	202, 38, 147, 118, 126, 255, 82, 85, 212, 207, 206, 59, 227, 47, 16, 58, 17, 182, 189, 28, 42, 223, 183, 170, 213, 119,
	248, 152, 2, 44, 154, 163, 70, 221, 153, 101, 155, 167, 43, 172, 9, 129, 22, 39, 253, 19, 98, 108, 110, 79, 113, 224, 232,
	178, 185, 112, 104, 218, 246, 97, 228, 251, 34, 242, 193, 238, 210, 144, 12, 191, 179, 162, 241, 81, 51, 145, 235, 249,
	14, 239, 107, 49, 192, 214, 31, 181, 199, 106, 157, 184, 84, 204, 176, 115, 121, 50, 45, 127, 4, 150, 254, 138, 236, 205,
	93, 222, 114, 67, 29, 24, 72, 243, 141, 128, 195, 78, 66, 215, 61, 156, 180,
};

const uint8 SimplexLookup[64][4] = {
	{0, 1, 2, 3}, {0, 1, 3, 2}, {0, 0, 0, 0}, {0, 2, 3, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 2, 3, 0},
	{0, 2, 1, 3}, {0, 0, 0, 0}, {0, 3, 1, 2}, {0, 3, 2, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 3, 2, 0},
	{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
	{1, 2, 0, 3}, {0, 0, 0, 0}, {1, 3, 0, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {2, 3, 0, 1}, {2, 3, 1, 0},
	{1, 0, 2, 3}, {1, 0, 3, 2}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {2, 0, 3, 1}, {0, 0, 0, 0}, {2, 1, 3, 0},
	{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
	{2, 0, 1, 3}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {3, 0, 1, 2}, {3, 0, 2, 1}, {0, 0, 0, 0}, {3, 1, 2, 0},
	{2, 1, 0, 3}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {3, 1, 0, 2}, {0, 0, 0, 0}, {3, 2, 0, 1}, {3, 2, 1, 0},
};

namespace
{
	// Skew and unskew factors and corner offsets. The literals are the single-precision values the noise was
	// tuned with; F2 and G4x3 are deliberately one unit in the last place off the exact expressions.
	constexpr float F2 = 0.3660254f;
	constexpr float G2 = 0.21132487f;
	constexpr float C2 = 0.57735026f;
	constexpr float F3 = 0.33333334f;
	constexpr float G3 = 0.16666667f;
	constexpr float C3 = 0.5f;
	constexpr float F4 = 0.309017f;
	constexpr float G4 = 0.1381966f;
	constexpr float G4x2 = 0.2763932f;
	constexpr float G4x3 = 0.41458982f;
	constexpr float C4 = 0.4472136f;

	// Maps a generator value 0..32767 onto 0..256 (256 only for 32767, then limited to 255).
	constexpr float DrawScale = 0.007812738f;

	// A value v has a cell FastFloor can name without leaving int32 when -2^31 < v < 2^31: the truncation is
	// then representable and, since the largest float below 2^31 is 2^31 - 128, so is the step below it.
	// NaN fails both comparisons.
	constexpr float CellLimit = 2147483648.0f;

	FORCEINLINE bool HasCell(float V)
	{
		return V > -CellLimit && V < CellLimit;
	}

	// Cell of V; zero and negative whole numbers land one cell low, which the noise was tuned with. Only
	// called for values that pass HasCell.
	FORCEINLINE int32 FastFloor(float V)
	{
		const int32 T = (int32)V;
		return V > 0.f ? T : T - 1;
	}

	// Cell sums wrap like the 32-bit adds they stand for, so huge in-range cells stay defined behaviour
	// instead of signed overflow; below 2^31 in magnitude the sum is the plain one.
	FORCEINLINE int32 WrappingSum(int32 A, int32 B)
	{
		return (int32)((uint32)A + (uint32)B);
	}

	FORCEINLINE int32 Lookup(int32 Index)
	{
		return PermutationTable[Index];
	}

	FORCEINLINE float Gradient1D(int32 Hash, float Dx)
	{
		float G = (float)(1 + (Hash & 7));
		if (Hash & 8)
		{
			G = -G;
		}
		return G * Dx;
	}

	// The 2D gradients as the factors of Dx and Dy: hashes 0-3 are (+-1, +-2), 4-7 swap the axes. With offsets
	// always finite, a product by +-1 or +-2 is exactly the negated or doubled offset, and the sum is the same in
	// either order, so this is bit for bit the pick-and-negate form.
	struct FGradient2
	{
		float X;
		float Y;
	};
	constexpr FGradient2 Gradients2D[8] = {
		{1.f, 2.f}, {-1.f, 2.f}, {1.f, -2.f}, {-1.f, -2.f},
		{2.f, 1.f}, {2.f, -1.f}, {-2.f, 1.f}, {-2.f, -1.f},
	};

#if !defined(__SSE2__)
	FORCEINLINE float Gradient2D(int32 Hash, float Dx, float Dy)
	{
		const FGradient2& G = Gradients2D[Hash & 7];
		return G.X * Dx + G.Y * Dy;
	}
#endif

	FORCEINLINE float Gradient3D(int32 Hash, float Dx, float Dy, float Dz)
	{
		const int32 H = Hash & 15;
		const float U = H < 8 ? Dx : Dy;
		const float V = H < 4 ? Dy : (H == 12 || H == 14 ? Dx : Dz);
		return ((H & 1) ? -U : U) + ((H & 2) ? -V : V);
	}

	FORCEINLINE float Gradient4D(int32 Hash, float Dx, float Dy, float Dz, float Dw)
	{
		const int32 H = Hash & 31;
		const float U = H < 24 ? Dx : Dy;
		const float V = H < 16 ? Dy : Dz;
		const float Q = H < 8 ? Dz : Dw;
		return ((H & 1) ? -U : U) + ((H & 2) ? -V : V) + ((H & 4) ? -Q : Q);
	}

	FORCEINLINE float Falloff(float T, float GradientTerm)
	{
		const float T2 = T * T;
		const float T4 = T2 * T2;
		return T4 * GradientTerm;
	}

	// Shared by SimplexNoise1D and the one-dimensional variants, which must agree with it bit for bit.
	// From 2^24 up every float is a whole number, where the noise is zero; the cell's float there can round to
	// a neighbour, and the offsets would leave [0, 1] and the falloff with them, so such coordinates count as
	// having no cell.
	constexpr float WholeNumbersOnly = 16777216.0f;

	FORCEINLINE float Noise1D(float X)
	{
		if (!(X > -WholeNumbersOnly && X < WholeNumbersOnly))
		{
			return 0.f;
		}
		const int32 I0 = FastFloor(X);
		const float X0 = X - (float)I0;
		const float X1 = X0 - 1.0f;
		// Both corners always contribute: with offsets in [0, 1] the falloff base never goes negative.
		const float E0 = Falloff(1.0f - X0 * X0, Gradient1D(Lookup(I0 & 255), X0));
		const float E1 = Falloff(1.0f - X1 * X1, Gradient1D(Lookup((I0 + 1) & 255), X1));
		return 0.25f * (E0 + E1);
	}

#if defined(__SSE2__)
	// Lanes of A where Mask is set, of B elsewhere.
	FORCEINLINE __m128 Blend(__m128 Mask, __m128 A, __m128 B)
	{
		return _mm_or_ps(_mm_and_ps(Mask, A), _mm_andnot_ps(Mask, B));
	}

	FORCEINLINE __m128 LoadGradient2D(int32 Hash)
	{
		return _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&Gradients2D[Hash])));
	}
#endif

	FORCEINLINE float RangeRule(float Noise, float RangeMin, float RangeMax)
	{
		// Also taken when either end is NaN.
		if (!(RangeMax >= RangeMin))
		{
			RangeMax = RangeMin + 1.0f;
		}
		const float Span = RangeMax - RangeMin;
		return Noise * Span + RangeMin;
	}
}

USimplexNoiseLibrary::USimplexNoiseLibrary(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USimplexNoiseLibrary::setNoiseSeed(const int32& newSeed)
{
	// A set flag: that value has not been placed yet.
	bool Unplaced[256];
	for (bool& Flag : Unplaced)
	{
		Flag = true;
	}

	FPlatformMath::SRand((uint32)newSeed);
	int32 Position = 0;
	while (Position < 256)
	{
		const int32 Draw = FPlatformMath::Rand();
		int32 Value = (int32)((float)Draw * DrawScale);
		if (Value > 255)
		{
			Value = 255;
		}
		if (Unplaced[Value])
		{
			PermutationTable[Position] = (uint8)Value;
			PermutationTable[Position + 256] = (uint8)Value;
			Unplaced[Value] = false;
			++Position;
		}
	}
}

float USimplexNoiseLibrary::SimplexNoise1D(float x)
{
	return Noise1D(x);
}

float USimplexNoiseLibrary::SimplexNoise2D(float x, float y)
{
#if defined(__SSE2__)
	// The terrain's hot path: x and y side by side in one register, then the corners side by side in another.
	// Each lane does the scalar form's operations on the same values in the same order, so the result is bit
	// for bit the scalar one (below), with a much shorter chain of dependent instructions and no branch on a
	// corner's falloff.
	const float S = (x + y) * F2;
	const __m128 P = _mm_setr_ps(x, y, 0.f, 0.f);
	const __m128 Skewed = _mm_add_ps(P, _mm_set1_ps(S));
	const __m128 InRange = _mm_and_ps(_mm_cmplt_ps(Skewed, _mm_set1_ps(CellLimit)), _mm_cmpgt_ps(Skewed, _mm_set1_ps(-CellLimit)));
	if ((_mm_movemask_ps(InRange) & 3) != 3)
	{
		return 0.f;
	}
	// FastFloor on both: the truncation, one less unless the value is positive.
	const __m128i Positive = _mm_castps_si128(_mm_cmpgt_ps(Skewed, _mm_setzero_ps()));
	const __m128i Cell = _mm_add_epi32(_mm_cvttps_epi32(Skewed), _mm_andnot_si128(Positive, _mm_set1_epi32(-1)));
	const __m128 CellSum = _mm_cvtepi32_ps(_mm_add_epi32(Cell, _mm_shuffle_epi32(Cell, _MM_SHUFFLE(3, 2, 0, 1))));
	const __m128 T = _mm_shuffle_ps(_mm_mul_ss(CellSum, _mm_set_ss(G2)), CellSum, _MM_SHUFFLE(0, 0, 0, 0));
	const __m128 Offset = _mm_sub_ps(P, _mm_sub_ps(_mm_cvtepi32_ps(Cell), T));

	// Four lanes: corner 0, the middle corner as if it stepped along x, as if it stepped along y, and corner 2.
	// Both middle corners are worked out while X0 > Y0 is decided, and the comparison only picks which one
	// counts (equal offsets step along y).
	// Lane by lane: x0 - 0 + -0 = x0, (x0 - 1) + G2, (x0 - 0) + G2, x0 - C2 + -0 = x0 - C2; adding -0 changes
	// no value.
	alignas(16) static constexpr float StepX[4] = {0.f, 1.f, 0.f, C2};
	alignas(16) static constexpr float StepY[4] = {0.f, 0.f, 1.f, C2};
	alignas(16) static constexpr float Unskew[4] = {-0.f, G2, G2, -0.f};
	const __m128 Xv = _mm_add_ps(_mm_sub_ps(_mm_shuffle_ps(Offset, Offset, _MM_SHUFFLE(0, 0, 0, 0)), _mm_load_ps(StepX)), _mm_load_ps(Unskew));
	const __m128 Yv = _mm_add_ps(_mm_sub_ps(_mm_shuffle_ps(Offset, Offset, _MM_SHUFFLE(1, 1, 1, 1)), _mm_load_ps(StepY)), _mm_load_ps(Unskew));
	const __m128 StepsX = _mm_cmpgt_ss(Offset, _mm_shuffle_ps(Offset, Offset, _MM_SHUFFLE(3, 2, 0, 1)));

	const int32 Ii = _mm_cvtsi128_si32(Cell) & 255;
	const int32 Jj = _mm_cvtsi128_si32(_mm_shuffle_epi32(Cell, _MM_SHUFFLE(3, 2, 0, 1))) & 255;
	const int32 Row0 = Lookup(Jj);
	const int32 Row1 = Lookup(Jj + 1);
	// Each corner's pair of factors in one load, then the x factors and the y factors gathered lane by lane.
	const __m128 G01 = _mm_unpacklo_ps(LoadGradient2D(Lookup(Ii + Row0) & 7), LoadGradient2D(Lookup(Ii + 1 + Row0) & 7));
	const __m128 G23 = _mm_unpacklo_ps(LoadGradient2D(Lookup(Ii + Row1) & 7), LoadGradient2D(Lookup(Ii + 1 + Row1) & 7));
	const __m128 Gx = _mm_movelh_ps(G01, G23);
	const __m128 Gy = _mm_movehl_ps(G23, G01);

	alignas(16) static constexpr float Radius[4] = {0.5f, 0.5f, 0.5f, 0.5f};
	const __m128 Tv = _mm_sub_ps(_mm_sub_ps(_mm_load_ps(Radius), _mm_mul_ps(Xv, Xv)), _mm_mul_ps(Yv, Yv));
	const __m128 Gradient = _mm_add_ps(_mm_mul_ps(Gx, Xv), _mm_mul_ps(Gy, Yv));
	const __m128 T2 = _mm_mul_ps(Tv, Tv);
	const __m128 E = _mm_and_ps(_mm_mul_ps(_mm_mul_ps(T2, T2), Gradient), _mm_cmpnlt_ps(Tv, _mm_setzero_ps()));
	const __m128 Middle = Blend(StepsX, _mm_shuffle_ps(E, E, 1), _mm_shuffle_ps(E, E, 2));
	const __m128 Sum = _mm_add_ss(_mm_add_ss(E, Middle), _mm_shuffle_ps(E, E, 3));
	return _mm_cvtss_f32(_mm_mul_ss(_mm_set_ss(40.0f), Sum));
#else
	const float S = (x + y) * F2;
	const float Xs = x + S;
	const float Ys = y + S;
	if (!(HasCell(Xs) && HasCell(Ys)))
	{
		return 0.f;
	}
	const int32 I = FastFloor(Xs);
	const int32 J = FastFloor(Ys);

	const float T = (float)WrappingSum(I, J) * G2;
	const float X0 = x - ((float)I - T);
	const float Y0 = y - ((float)J - T);

	// Equal offsets step along y first.
	const int32 I1 = X0 > Y0 ? 1 : 0;
	const int32 J1 = X0 > Y0 ? 0 : 1;

	const float X1 = (X0 - (float)I1) + G2;
	const float Y1 = (Y0 - (float)J1) + G2;
	const float X2 = X0 - C2;
	const float Y2 = Y0 - C2;

	const int32 Ii = I & 255;
	const int32 Jj = J & 255;
	const int32 H0 = Lookup(Ii + Lookup(Jj));
	const int32 H1 = Lookup(Ii + I1 + Lookup(Jj + J1));
	const int32 H2 = Lookup(Ii + 1 + Lookup(Jj + 1));

	const float T0 = 0.5f - X0 * X0 - Y0 * Y0;
	const float E0 = T0 < 0.f ? 0.f : Falloff(T0, Gradient2D(H0, X0, Y0));
	const float T1 = 0.5f - X1 * X1 - Y1 * Y1;
	const float E1 = T1 < 0.f ? 0.f : Falloff(T1, Gradient2D(H1, X1, Y1));
	const float T2 = 0.5f - X2 * X2 - Y2 * Y2;
	const float E2 = T2 < 0.f ? 0.f : Falloff(T2, Gradient2D(H2, X2, Y2));

	return 40.0f * ((E0 + E1) + E2);
#endif
}

float USimplexNoiseLibrary::SimplexNoise3D(float x, float y, float z)
{
	const float S = ((x + y) + z) * F3;
	const float Xs = x + S;
	const float Ys = y + S;
	const float Zs = z + S;
	if (!(HasCell(Xs) && HasCell(Ys) && HasCell(Zs)))
	{
		return 0.f;
	}
	const int32 I = FastFloor(Xs);
	const int32 J = FastFloor(Ys);
	const int32 K = FastFloor(Zs);

	const float T = (float)WrappingSum(WrappingSum(I, J), K) * G3;
	const float X0 = x - ((float)I - T);
	const float Y0 = y - ((float)J - T);
	const float Z0 = z - ((float)K - T);

	int32 I1, J1, K1, I2, J2, K2;
	if (X0 >= Y0)
	{
		if (Y0 >= Z0)
		{
			I1 = 1; J1 = 0; K1 = 0; I2 = 1; J2 = 1; K2 = 0;
		}
		else if (X0 >= Z0)
		{
			I1 = 1; J1 = 0; K1 = 0; I2 = 1; J2 = 0; K2 = 1;
		}
		else
		{
			I1 = 0; J1 = 0; K1 = 1; I2 = 1; J2 = 0; K2 = 1;
		}
	}
	else
	{
		if (Y0 < Z0)
		{
			I1 = 0; J1 = 0; K1 = 1; I2 = 0; J2 = 1; K2 = 1;
		}
		else if (X0 < Z0)
		{
			I1 = 0; J1 = 1; K1 = 0; I2 = 0; J2 = 1; K2 = 1;
		}
		else
		{
			I1 = 0; J1 = 1; K1 = 0; I2 = 1; J2 = 1; K2 = 0;
		}
	}

	const float X1 = X0 - (float)I1 + G3;
	const float Y1 = Y0 - (float)J1 + G3;
	const float Z1 = Z0 - (float)K1 + G3;
	// F3 doubles as 2 * G3.
	const float X2 = X0 - (float)I2 + F3;
	const float Y2 = Y0 - (float)J2 + F3;
	const float Z2 = Z0 - (float)K2 + F3;
	const float X3 = X0 - C3;
	const float Y3 = Y0 - C3;
	const float Z3 = Z0 - C3;

	const int32 Ii = I & 255;
	const int32 Jj = J & 255;
	const int32 Kk = K & 255;
	const int32 H0 = Lookup(Ii + Lookup(Jj + Lookup(Kk)));
	const int32 H1 = Lookup(Ii + I1 + Lookup(Jj + J1 + Lookup(Kk + K1)));
	const int32 H2 = Lookup(Ii + I2 + Lookup(Jj + J2 + Lookup(Kk + K2)));
	const int32 H3 = Lookup(Ii + 1 + Lookup(Jj + 1 + Lookup(Kk + 1)));

	const float T0 = 0.6f - X0 * X0 - Y0 * Y0 - Z0 * Z0;
	const float E0 = T0 < 0.f ? 0.f : Falloff(T0, Gradient3D(H0, X0, Y0, Z0));
	const float T1 = 0.6f - X1 * X1 - Y1 * Y1 - Z1 * Z1;
	const float E1 = T1 < 0.f ? 0.f : Falloff(T1, Gradient3D(H1, X1, Y1, Z1));
	const float T2 = 0.6f - X2 * X2 - Y2 * Y2 - Z2 * Z2;
	const float E2 = T2 < 0.f ? 0.f : Falloff(T2, Gradient3D(H2, X2, Y2, Z2));
	const float T3 = 0.6f - X3 * X3 - Y3 * Y3 - Z3 * Z3;
	const float E3 = T3 < 0.f ? 0.f : Falloff(T3, Gradient3D(H3, X3, Y3, Z3));

	return 32.0f * (((E0 + E1) + E2) + E3);
}

float USimplexNoiseLibrary::SimplexNoise4D(float x, float y, float z, float w)
{
	const float S = (((x + y) + z) + w) * F4;
	const float Xs = x + S;
	const float Ys = y + S;
	const float Zs = z + S;
	const float Ws = w + S;
	if (!(HasCell(Xs) && HasCell(Ys) && HasCell(Zs) && HasCell(Ws)))
	{
		return 0.f;
	}
	const int32 I = FastFloor(Xs);
	const int32 J = FastFloor(Ys);
	const int32 K = FastFloor(Zs);
	const int32 L = FastFloor(Ws);

	const float T = (float)WrappingSum(WrappingSum(WrappingSum(I, J), K), L) * G4;
	const float X0 = x - ((float)I - T);
	const float Y0 = y - ((float)J - T);
	const float Z0 = z - ((float)K - T);
	const float W0 = w - ((float)L - T);

	// Strict comparisons: equal offsets rank the later coordinate higher.
	const int32 C = (X0 > Y0 ? 32 : 0) + (X0 > Z0 ? 16 : 0) + (Y0 > Z0 ? 8 : 0) + (X0 > W0 ? 4 : 0) + (Y0 > W0 ? 2 : 0) + (Z0 > W0 ? 1 : 0);
	const uint8* const Rank = SimplexLookup[C];

	const int32 I1 = Rank[0] >= 3 ? 1 : 0;
	const int32 J1 = Rank[1] >= 3 ? 1 : 0;
	const int32 K1 = Rank[2] >= 3 ? 1 : 0;
	const int32 L1 = Rank[3] >= 3 ? 1 : 0;
	const int32 I2 = Rank[0] >= 2 ? 1 : 0;
	const int32 J2 = Rank[1] >= 2 ? 1 : 0;
	const int32 K2 = Rank[2] >= 2 ? 1 : 0;
	const int32 L2 = Rank[3] >= 2 ? 1 : 0;
	const int32 I3 = Rank[0] >= 1 ? 1 : 0;
	const int32 J3 = Rank[1] >= 1 ? 1 : 0;
	const int32 K3 = Rank[2] >= 1 ? 1 : 0;
	const int32 L3 = Rank[3] >= 1 ? 1 : 0;

	const float X1 = X0 - (float)I1 + G4;
	const float Y1 = Y0 - (float)J1 + G4;
	const float Z1 = Z0 - (float)K1 + G4;
	const float W1 = W0 - (float)L1 + G4;
	const float X2 = X0 - (float)I2 + G4x2;
	const float Y2 = Y0 - (float)J2 + G4x2;
	const float Z2 = Z0 - (float)K2 + G4x2;
	const float W2 = W0 - (float)L2 + G4x2;
	const float X3 = X0 - (float)I3 + G4x3;
	const float Y3 = Y0 - (float)J3 + G4x3;
	const float Z3 = Z0 - (float)K3 + G4x3;
	const float W3 = W0 - (float)L3 + G4x3;
	const float X4 = X0 - C4;
	const float Y4 = Y0 - C4;
	const float Z4 = Z0 - C4;
	const float W4 = W0 - C4;

	const int32 Ii = I & 255;
	const int32 Jj = J & 255;
	const int32 Kk = K & 255;
	const int32 Ll = L & 255;
	const int32 H0 = Lookup(Ii + Lookup(Jj + Lookup(Kk + Lookup(Ll))));
	const int32 H1 = Lookup(Ii + I1 + Lookup(Jj + J1 + Lookup(Kk + K1 + Lookup(Ll + L1))));
	const int32 H2 = Lookup(Ii + I2 + Lookup(Jj + J2 + Lookup(Kk + K2 + Lookup(Ll + L2))));
	const int32 H3 = Lookup(Ii + I3 + Lookup(Jj + J3 + Lookup(Kk + K3 + Lookup(Ll + L3))));
	const int32 H4 = Lookup(Ii + 1 + Lookup(Jj + 1 + Lookup(Kk + 1 + Lookup(Ll + 1))));

	const float T0 = 0.6f - X0 * X0 - Y0 * Y0 - Z0 * Z0 - W0 * W0;
	const float E0 = T0 < 0.f ? 0.f : Falloff(T0, Gradient4D(H0, X0, Y0, Z0, W0));
	const float T1 = 0.6f - X1 * X1 - Y1 * Y1 - Z1 * Z1 - W1 * W1;
	const float E1 = T1 < 0.f ? 0.f : Falloff(T1, Gradient4D(H1, X1, Y1, Z1, W1));
	const float T2 = 0.6f - X2 * X2 - Y2 * Y2 - Z2 * Z2 - W2 * W2;
	const float E2 = T2 < 0.f ? 0.f : Falloff(T2, Gradient4D(H2, X2, Y2, Z2, W2));
	const float T3 = 0.6f - X3 * X3 - Y3 * Y3 - Z3 * Z3 - W3 * W3;
	const float E3 = T3 < 0.f ? 0.f : Falloff(T3, Gradient4D(H3, X3, Y3, Z3, W3));
	const float T4 = 0.6f - X4 * X4 - Y4 * Y4 - Z4 * Z4 - W4 * W4;
	const float E4 = T4 < 0.f ? 0.f : Falloff(T4, Gradient4D(H4, X4, Y4, Z4, W4));

	return 27.0f * ((((E0 + E1) + E2) + E3) + E4);
}

float USimplexNoiseLibrary::SimplexNoiseInRange1D(float x, float rangeMin, float rangeMax)
{
	return RangeRule(Noise1D(x), rangeMin, rangeMax);
}

float USimplexNoiseLibrary::SimplexNoiseInRange2D(float x, float y, float rangeMin, float rangeMax)
{
	return RangeRule(SimplexNoise2D(x, y), rangeMin, rangeMax);
}

float USimplexNoiseLibrary::SimplexNoiseInRange3D(float x, float y, float z, float rangeMin, float rangeMax)
{
	return RangeRule(SimplexNoise3D(x, y, z), rangeMin, rangeMax);
}

float USimplexNoiseLibrary::SimplexNoiseInRange4D(float x, float y, float z, float w, float rangeMin, float rangeMax)
{
	return RangeRule(SimplexNoise4D(x, y, z, w), rangeMin, rangeMax);
}

float USimplexNoiseLibrary::SimplexNoiseScaled1D(float x, float s)
{
	return Noise1D(x) * s;
}

float USimplexNoiseLibrary::SimplexNoiseScaled2D(float x, float y, float s)
{
	return SimplexNoise2D(x, y) * s;
}

float USimplexNoiseLibrary::SimplexNoiseScaled3D(float x, float y, float z, float s)
{
	return SimplexNoise3D(x, y, z) * s;
}

float USimplexNoiseLibrary::SimplexNoiseScaled4D(float x, float y, float z, float w, float s)
{
	return SimplexNoise4D(x, y, z, w) * s;
}
