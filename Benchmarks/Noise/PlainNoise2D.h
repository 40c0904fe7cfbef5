// A plain scalar 2D simplex noise on the library's own table and constants, branching on every hash bit and
// falloff test: the baseline the optimised SimplexNoise2D is measured against, side by side.
#pragma once

#include "Noise/SimplexNoiseLibrary.h"

namespace PlainNoise
{
	inline int32 Floor(float V)
	{
		const int32 T = (int32)V;
		return V > 0.f ? T : T - 1;
	}

	inline float Gradient(int32 Hash, float Dx, float Dy)
	{
		const int32 H = Hash & 7;
		const float U = H < 4 ? Dx : Dy;
		const float V = H < 4 ? Dy : Dx;
		return ((H & 1) ? -U : U) + ((H & 2) ? -2.0f * V : 2.0f * V);
	}

	inline float Corner(float X, float Y, int32 Hash)
	{
		const float T = 0.5f - X * X - Y * Y;
		if (T < 0.f)
		{
			return 0.f;
		}
		const float T2 = T * T;
		return T2 * T2 * Gradient(Hash, X, Y);
	}

	// Only for the inputs the benchmarks draw, which are all well inside int32 cells.
	[[gnu::noinline]] inline float Noise2D(float x, float y)
	{
		constexpr float F2 = 0.3660254f;
		constexpr float G2 = 0.21132487f;
		constexpr float C2 = 0.57735026f;
		const float S = (x + y) * F2;
		const int32 I = Floor(x + S);
		const int32 J = Floor(y + S);
		const float T = (float)(I + J) * G2;
		const float X0 = x - ((float)I - T);
		const float Y0 = y - ((float)J - T);
		const int32 I1 = X0 > Y0 ? 1 : 0;
		const int32 J1 = 1 - I1;
		const int32 Ii = I & 255;
		const int32 Jj = J & 255;
		const float E0 = Corner(X0, Y0, PermutationTable[Ii + PermutationTable[Jj]]);
		const float E1 = Corner((X0 - (float)I1) + G2, (Y0 - (float)J1) + G2, PermutationTable[Ii + I1 + PermutationTable[Jj + J1]]);
		const float E2 = Corner(X0 - C2, Y0 - C2, PermutationTable[Ii + 1 + PermutationTable[Jj + 1]]);
		return 40.0f * ((E0 + E1) + E2);
	}
}
