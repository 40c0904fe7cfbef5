// What every fuzz target shares: the failing check, reading the input as values, and silencing the log.
#pragma once

#include "CoreMinimal.h"
#include "Misc/OutputDeviceRedirector.h"
#include <cstdint>
#include <cstdio>
#include <cstring>

// A broken expectation is a finding: say what broke, then stop the way libFuzzer recognises as a crash (the
// input is saved as an artifact).
#define ZARN_FUZZ_CHECK(Condition, ...)                                                                                      \
	do                                                                                                                       \
	{                                                                                                                        \
		if (!(Condition))                                                                                                    \
		{                                                                                                                    \
			std::fprintf(stderr, "\n%s:%d: check failed: %s\n  ", __FILE__, __LINE__, #Condition);                           \
			std::fprintf(stderr, __VA_ARGS__);                                                                               \
			std::fprintf(stderr, "\n");                                                                                      \
			std::fflush(stderr);                                                                                             \
			__builtin_trap();                                                                                                \
		}                                                                                                                    \
	} while (0)

namespace ZarnFuzz
{
	// Reads the input front to back as fixed-size values; past the end every value reads as zero bytes, so
	// any input is a complete one.
	class FInputReader
	{
	public:
		FInputReader(const uint8_t* InData, size_t InSize) : Data(InData), Size(InSize) {}

		template <typename T>
		T Read()
		{
			unsigned char Bytes[sizeof(T)] = {};
			const size_t Available = Offset < Size ? Size - Offset : 0;
			const size_t Count = Available < sizeof(T) ? Available : sizeof(T);
			if (Count > 0)
			{
				std::memcpy(Bytes, Data + Offset, Count);
			}
			Offset += sizeof(T);
			T Value;
			std::memcpy(&Value, Bytes, sizeof(T));
			return Value;
		}

	private:
		const uint8_t* Data;
		size_t Size;
		size_t Offset = 0;
	};

	// Loaders report every bad input: millions of inputs would otherwise spend the run writing to stderr.
	inline void SilenceLogEcho()
	{
		FOutputDeviceRedirector::Get()->SetEchoToStdErr(false);
	}
}
