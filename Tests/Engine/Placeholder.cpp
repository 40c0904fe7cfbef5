/*
 * Passes whenever this test program compiles, links and starts.
 */
#include <gtest/gtest.h>
TEST(EnginePlaceholder, Builds) { SUCCEED(); }
