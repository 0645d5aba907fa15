// The game's time: the real steady clock and calendar until something drives
// it by hand, and then exactly the values given. A binary of its own, since
// every other test drives time by hand from its first line.
#include <gtest/gtest.h>

#include "world/clock.h"

TEST(Clock, FollowsTheRealClocksUntilDrivenByHand) {
    EXPECT_FALSE(timeIsDrivenByHand());
    const double before = realSteadySeconds();
    const std::int64_t calendarBefore = realCalendarSeconds();
    const double now = nowSeconds();
    const std::int64_t calendar = calendarSeconds();
    const double after = realSteadySeconds();
    const std::int64_t calendarAfter = realCalendarSeconds();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    EXPECT_LE(calendarBefore, calendar);
    EXPECT_LE(calendar, calendarAfter);

    driveTimeByHand(100, 5000);
    EXPECT_TRUE(timeIsDrivenByHand());
    EXPECT_EQ(nowSeconds(), 100.0);
    EXPECT_EQ(calendarSeconds(), 5000);
    GameClock clock;
    advanceTime(2.5);
    EXPECT_EQ(nowSeconds(), 102.5);
    EXPECT_EQ(calendarSeconds(), 5002) << "the calendar follows in whole seconds";
    EXPECT_FLOAT_EQ(elapsedSeconds(clock), 2.5f);
    EXPECT_FLOAT_EQ(restartClock(clock), 2.5f);
    advanceTime(0.75);
    EXPECT_EQ(calendarSeconds(), 5003);
    EXPECT_FLOAT_EQ(elapsedSeconds(clock), 0.75f);

    // Driven again from other values: nothing of the first drive is left.
    driveTimeByHand(7, 40);
    EXPECT_EQ(nowSeconds(), 7.0);
    EXPECT_EQ(calendarSeconds(), 40);
}
