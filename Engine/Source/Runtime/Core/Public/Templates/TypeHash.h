// GetTypeHash overloads for the built-in types and HashCombine; containers find them by overload/ADL.
#pragma once

#include "HAL/Platform.h"
#include <cstring>
#include <type_traits>

// Reduces values to 32-bit hashes: small integers map to themselves, 64-bit ones fold their halves
// together, and floats and pointers go through their bits. HashCombine mixes two hashes and
// depends on argument order, so callers must keep that order fixed. Its unsigned arithmetic wraps
// by definition, so the subtractions may pass below zero.
inline constexpr uint32 HashCombine(uint32 A, uint32 C)
{
	uint32 B = 0x9e3779b9;
	A += B;
	A -= B; A -= C; A ^= (C >> 13);
	B -= C; B -= A; B ^= (A << 8);
	C -= A; C -= B; C ^= (B >> 13);
	A -= B; A -= C; A ^= (C >> 12);
	B -= C; B -= A; B ^= (A << 16);
	C -= A; C -= B; C ^= (B >> 5);
	A -= B; A -= C; A ^= (C >> 3);
	B -= C; B -= A; B ^= (A << 10);
	C -= A; C -= B; C ^= (B >> 15);
	return C;
}

inline constexpr uint32 GetTypeHash(const uint8 A) { return A; }
// Going through uint8 stops sign extension: -1 gives 255, not 0xFFFFFFFF.
inline constexpr uint32 GetTypeHash(const int8 A) { return (uint32)(uint8)A; }
inline constexpr uint32 GetTypeHash(const uint16 A) { return A; }
inline constexpr uint32 GetTypeHash(const int16 A) { return (uint32)(uint16)A; }
inline constexpr uint32 GetTypeHash(const int32 A) { return (uint32)A; }
inline constexpr uint32 GetTypeHash(const uint32 A) { return A; }
// Adds the high word times 23 to the low word: 0x100000002 gives 2 + 1 * 23 = 25.
inline constexpr uint32 GetTypeHash(const uint64 A) { return (uint32)A + ((uint32)(A >> 32) * 23); }
inline constexpr uint32 GetTypeHash(const int64 A) { return GetTypeHash((uint64)A); }
inline constexpr uint32 GetTypeHash(const bool A) { return A ? 1u : 0u; }
inline constexpr uint32 GetTypeHash(const char A) { return (uint32)(uint8)A; }
inline constexpr uint32 GetTypeHash(const wchar_t A) { return (uint32)A; }
inline constexpr uint32 GetTypeHash(const char16_t A) { return (uint32)A; }
inline constexpr uint32 GetTypeHash(const char32_t A) { return (uint32)A; }
inline uint32 GetTypeHash(const float A)
{
	const float Value = (A == 0.0f) ? 0.0f : A; // -0 and +0 compare equal, so they must hash equal
	uint32 Bits;
	std::memcpy(&Bits, &Value, sizeof(Bits));
	return Bits;
}
inline uint32 GetTypeHash(const double A)
{
	const double Value = (A == 0.0) ? 0.0 : A;
	uint64 Bits;
	std::memcpy(&Bits, &Value, sizeof(Bits));
	return GetTypeHash(Bits);
}
inline uint32 GetTypeHash(const void* A)
{
	// The shift drops four bits that are zero in 16-byte aligned addresses. Addresses 0x1000 and
	// 0x1008 therefore hash alike, and equality must still be tested.
	const UPTRINT Ptr = reinterpret_cast<UPTRINT>(A);
	return GetTypeHash((uint64)(Ptr >> 4));
}
// Hashes the address and not what it points to, so equal C strings stored in two places usually
// hash differently.
template <typename T>
inline uint32 GetTypeHash(T* A) { return GetTypeHash(static_cast<const void*>(A)); }
// An enum hashes like its underlying integer, so a uint8 enumerator of value 3 gives 3.
template <typename EnumType>
	requires std::is_enum_v<EnumType>
inline constexpr uint32 GetTypeHash(EnumType E)
{
	return GetTypeHash(static_cast<std::underlying_type_t<EnumType>>(E));
}
