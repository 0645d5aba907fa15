// The world's own numbers: its random generator and, below, its sine and
// cosine. No window, no X server, no asset file and no POSIX call, so that this
// one file builds and runs for every platform the game is built for; the
// values written here are what every platform must give.
#include <gtest/gtest.h>

#include <cstdlib>

#include "world/random.h"

namespace {

// Seeds of every kind: 0 (taken as 1), small ones, a calendar second of the
// kept recordings' time, and those above 2^31 - 1 that glibc seeds as negative
// numbers.
constexpr unsigned seeds[] = {0u, 1u, 2u, 7u, 12345u, 1700000777u, 1798954176u, 2147483647u, 2147483648u, 4294967295u};

}  // namespace

TEST(WorldRandom, GivesGlibcsRandValuesForEverySeed) {
#ifdef __GLIBC__
    for (const unsigned seed : seeds) {
        std::srand(seed);
        seedWorldRand(seed);
        for (int i = 0; i < 5000; ++i) {
            const int expected = std::rand();
            ASSERT_EQ(worldRand(), expected) << "seed " << seed << ", value " << i + 1;
        }
    }
#else
    GTEST_SKIP() << "the C library here is not glibc; WrittenValues checks the same generator";
#endif
}

TEST(WorldRandom, WrittenValues) {
    struct Case {
        unsigned seed;
        int first[5];
        int thousandth;
    };
    // glibc's rand() after srand(seed), its first five values and its 1000th.
    const Case cases[] = {
        {1, {1804289383, 846930886, 1681692777, 1714636915, 1957747793}, 1143565421},
        {1700000777, {1280260920, 1627177412, 417448492, 1314216509, 1997040304}, 26447103},
        {4294967295, {254925627, 1205188300, 366127624, 1401405153, 76053476}, 1892540048},
    };
    for (const Case& c : cases) {
        seedWorldRand(c.seed);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(worldRand(), c.first[i]) << "seed " << c.seed << ", value " << i + 1;
        for (int i = 6; i < 1000; ++i) worldRand();
        EXPECT_EQ(worldRand(), c.thousandth) << "seed " << c.seed;
    }
    // Seed 0 counts as 1, and seeding again starts the sequence again.
    seedWorldRand(0);
    EXPECT_EQ(worldRand(), 1804289383);
    seedWorldRand(1);
    EXPECT_EQ(worldRand(), 1804289383);
}
