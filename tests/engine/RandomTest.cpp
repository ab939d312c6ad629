/*
 * Checks that draws stay inside a range given in either order, that equal seeds give equal
 * streams, and that neighbouring seeds soon differ.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"

namespace {

TEST(Random, DrawsWithinTheRangeWhicheverWayItIsGiven) {
    engine::Random random;
    for (int i = 0; i < 1000; ++i) {
        const float forward = random.range(1, 3);
        const float reversed = random.range(3, 1);
        EXPECT_TRUE(forward >= 1 && forward <= 3) << forward;
        EXPECT_TRUE(reversed >= 1 && reversed <= 3) << reversed;
    }
    EXPECT_EQ(random.range(0.5f, 0.5f), 0.5f);
}

TEST(Random, TheSameSeedRepeatsItsStreamAndNeighbouringSeedsStartApart) {
    engine::Random a(7), b(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.range(0, 1), b.range(0, 1));
    std::set<int> firstDrawsInTenths;
    // The cast drops the fraction, so first draws of 3.1 and 3.9 count as one.
    for (std::uint32_t seed = 1; seed <= 8; ++seed)
        firstDrawsInTenths.insert(static_cast<int>(engine::Random(seed).range(0, 10)));
    EXPECT_GE(firstDrawsInTenths.size(), 4u);
}

}  // namespace
