// Shared by the physics tests and benchmarks: test meshes (flat grids, hex-prism terrain chunks) and printers.
#pragma once

#include "CoreMinimal.h"

#include <ostream>

// GoogleTest prints these in failure messages.
inline void PrintTo(const FVector& V, std::ostream* Out) { *Out << "(" << V.X << ", " << V.Y << ", " << V.Z << ")"; }
inline void PrintTo(const FQuat& Q, std::ostream* Out) { *Out << "(" << Q.X << ", " << Q.Y << ", " << Q.Z << ", " << Q.W << ")"; }
inline std::ostream& operator<<(std::ostream& Out, const FVector& V) { PrintTo(V, &Out); return Out; }
inline std::ostream& operator<<(std::ostream& Out, const FQuat& Q) { PrintTo(Q, &Out); return Out; }

struct FTestMesh
{
	TArray<FVector> Vertices;
	TArray<int32> Triangles;
};

// A flat square grid at height Z, Cells x Cells quads of CellSize, starting at (MinX, MinY), facing up.
inline FTestMesh MakeFlatGrid(float MinX, float MinY, float CellSize, int32 Cells, float Z)
{
	FTestMesh Mesh;
	for (int32 Y = 0; Y <= Cells; ++Y)
	{
		for (int32 X = 0; X <= Cells; ++X)
		{
			Mesh.Vertices.Add(FVector(MinX + float(X) * CellSize, MinY + float(Y) * CellSize, Z));
		}
	}
	for (int32 Y = 0; Y < Cells; ++Y)
	{
		for (int32 X = 0; X < Cells; ++X)
		{
			const int32 A = Y * (Cells + 1) + X;
			const int32 B = A + 1;
			const int32 C = A + Cells + 2;
			const int32 D = A + Cells + 1;
			Mesh.Triangles.Append({A, B, C, A, C, D});
		}
	}
	return Mesh;
}

// One hexagonal column: a fan of six triangles on top and two per side down to BottomZ, all facing out.
// Corners point along +-Y, so columns side by side along X share a vertical edge.
inline void AppendHexPrism(FTestMesh& Mesh, float CenterX, float CenterY, float Radius, float TopZ, float BottomZ)
{
	const int32 Base = Mesh.Vertices.Num();
	Mesh.Vertices.Add(FVector(CenterX, CenterY, TopZ));
	for (int32 Corner = 0; Corner < 6; ++Corner)
	{
		const float Angle = FMath::DegreesToRadians(30.f + 60.f * float(Corner));
		const float X = CenterX + Radius * FMath::Cos(Angle);
		const float Y = CenterY + Radius * FMath::Sin(Angle);
		Mesh.Vertices.Add(FVector(X, Y, TopZ));
		Mesh.Vertices.Add(FVector(X, Y, BottomZ));
	}
	for (int32 Corner = 0; Corner < 6; ++Corner)
	{
		const int32 Next = (Corner + 1) % 6;
		const int32 Top0 = Base + 1 + Corner * 2;
		const int32 Bottom0 = Top0 + 1;
		const int32 Top1 = Base + 1 + Next * 2;
		const int32 Bottom1 = Top1 + 1;
		Mesh.Triangles.Append({Base, Top0, Top1});
		Mesh.Triangles.Append({Top0, Bottom0, Bottom1, Top0, Bottom1, Top1});
	}
}

// Width across the flat sides of a hex of corner radius Radius: the spacing of columns along X.
inline float HexWidth(float Radius) { return Radius * FMath::Sqrt(3.f); }

// A chunk of hex columns on the usual offset lattice (odd rows shifted by half a column), columns
// FirstColumn..FirstColumn+Columns-1 and rows 0..Rows-1. HeightOf(Column, Row) gives each top.
template <typename HeightFunction>
FTestMesh MakeHexChunk(int32 FirstColumn, int32 Columns, int32 Rows, float Radius, float BottomZ, HeightFunction HeightOf)
{
	FTestMesh Mesh;
	const float Width = HexWidth(Radius);
	for (int32 Row = 0; Row < Rows; ++Row)
	{
		for (int32 Column = FirstColumn; Column < FirstColumn + Columns; ++Column)
		{
			const float X = (float(Column) + ((Row & 1) ? 0.5f : 0.f)) * Width;
			const float Y = float(Row) * 1.5f * Radius;
			AppendHexPrism(Mesh, X, Y, Radius, HeightOf(Column, Row), BottomZ);
		}
	}
	return Mesh;
}
