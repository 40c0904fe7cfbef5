// Starts the object system once per test program, as the engine does before any level loads.
#include <gtest/gtest.h>
#include "UObject/UObjectGlobals.h"

namespace
{
	class FObjectSystemEnvironment : public ::testing::Environment
	{
	public:
		void SetUp() override { ProcessNewlyLoadedUObjects(); }
	};

	[[maybe_unused]] ::testing::Environment* const GEnvironment = ::testing::AddGlobalTestEnvironment(new FObjectSystemEnvironment);
}
