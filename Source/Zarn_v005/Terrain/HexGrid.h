// The hexagonal grid constants that the chunk and the chunk streamer both carry, set by the same rules.
#pragma once

#include "CoreMinimal.h"
#include <cmath>

namespace ZarnHexGrid
{
	// Sets the block of ten grid members of a chunk or a streamer.
	template <typename T>
	void InitConstants(T& Target)
	{
		Target.TileRadius = 36;
		Target.TileHalfRadius = 18;
		Target.TileWidth = 72;
		// 36 * sqrt(3) = 62.35..., rounded half away from zero.
		Target.TileRowPitch = (int32)std::round(Target.TileRadius * std::sqrt(3.0));
		Target.HalfRowPitch = Target.TileRowPitch / 2;
		Target.ChunkSize = 32;
		Target.ChunkHeight = 60;
		// From the 32 tiles of the constructor, not the 34 of a built chunk.
		Target.ChunkWorldSizeX = (Target.TileRadius + Target.TileWidth) * 16;
		Target.ChunkWorldSizeY = Target.TileRowPitch * 32;
		Target.RenderDistance = 5;
	}
}
