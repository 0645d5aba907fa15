// The world's own numbers: its random generator and, below, its sine and
// cosine. No window, no X server, no asset file and no POSIX call, so that this
// one file builds and runs for every platform the game is built for; the
// values written here are what every platform must give.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "world/random.h"
#include "world/trig.h"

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

namespace {

std::uint32_t bitsOf(float f) { return std::bit_cast<std::uint32_t>(f); }

#ifdef __GLIBC__
// The distance in ulps between two floats of the same sign.
std::int64_t ulpsApart(float a, float b) {
    return std::abs(static_cast<std::int64_t>(bitsOf(a)) - static_cast<std::int64_t>(bitsOf(b)));
}
#endif

}  // namespace

TEST(WorldTrig, WrittenBits) {
    struct Case {
        float x;
        std::uint32_t sin, cos;
    };
    // sin(x) and cos(x) correctly rounded to float (worked out to 400 bits):
    // the turns and the circle's points (within a turn), the flasks' whole
    // degrees taken as radians (34 and 98 are where glibc's sinf is a place
    // off), the textbook's orbit over a long run, the far angles, and two that
    // lie within 10^-7 of a multiple of pi/2, where every part of pi counts.
    const Case cases[] = {
        {0.0f, 0x00000000, 0x3f800000},        {1e-6f, 0x358637bd, 0x3f800000},
        {0.5f, 0x3ef57744, 0x3f60a940},        {1.0f, 0x3f576aa4, 0x3f0a5140},
        {1.5707964f, 0x3f800000, 0xb33bbd2e},  {3.14f, 0x3ad0bd0b, 0xbf7fffeb},
        {-3.1415927f, 0x33bbbd2e, 0xbf800000}, {6.26f, 0xbcbdea47, 0x3f7fee63},
        {34.0f, 0x3f0771f7, 0xbf593be7},       {98.0f, 0xbf12c928, 0xbf51bce0},
        {-98.0f, 0x3f12c928, 0xbf51bce0},      {359.0f, 0x3f41bf19, 0x3f2753b1},
        {1000.5f, 0x3f7eca46, 0x3dc6dffc},     {6283.0f, 0xbe3caba1, 0x3f7b9e01},
        {-6282.5f, 0x3f220672, 0x3f463396},    {100000.0f, 0x3d126d55, 0xbf7fd61c},
        {8000000.0f, 0xbe8e066d, 0xbf75f425},  {267058.94f, 0xbf800000, 0xb31386d1},
        {2709675.5f, 0x3f800000, 0xb2a411de},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bitsOf(worldSin(c.x)), c.sin) << "sin " << c.x;
        EXPECT_EQ(bitsOf(worldCos(c.x)), c.cos) << "cos " << c.x;
    }
    EXPECT_EQ(bitsOf(worldSin(-0.0f)), 0x80000000u);
    for (const float x : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN(), 1e20f}) {
        EXPECT_TRUE(std::isnan(worldSin(x))) << x;
        EXPECT_TRUE(std::isnan(worldCos(x))) << x;
    }
}

// Over the game's ranges, every sampled angle against the C library: the same
// as glibc's double sine and cosine rounded to float (correctly rounded there),
// and within one place of glibc's own sinf and cosf.
TEST(WorldTrig, CloseToTheCLibraryOverTheGamesRanges) {
#ifdef __GLIBC__
    struct Range {
        float low, high;
    };
    const Range ranges[] = {{-6.3f, 6.3f}, {0.0f, 360.0f}, {360.0f, 32768.0f}};
    for (const Range& r : ranges) {
        int offBySome = 0;
        for (float x = r.low; x < r.high; x += std::max(std::abs(x), 1.0f) * 1e-5f) {
            const float sine = worldSin(x), cosine = worldCos(x);
            ASSERT_EQ(sine, static_cast<float>(std::sin(static_cast<double>(x)))) << "sin " << x;
            ASSERT_EQ(cosine, static_cast<float>(std::cos(static_cast<double>(x)))) << "cos " << x;
            ASSERT_LE(ulpsApart(sine, ::sinf(x)), 1) << "sin " << x;
            ASSERT_LE(ulpsApart(cosine, ::cosf(x)), 1) << "cos " << x;
            offBySome += (sine != ::sinf(x)) + (cosine != ::cosf(x));
        }
        EXPECT_GT(offBySome, 0) << "glibc's sinf and cosf are a place off now and then";
    }
#else
    GTEST_SKIP() << "the C library here is not glibc; WrittenBits checks the same values";
#endif
}
