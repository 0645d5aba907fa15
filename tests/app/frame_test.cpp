// The frame of play: its branch precedence and what runs whatever the branch.
#include <gtest/gtest.h>

#include "support/test_game.h"

TEST(Frame, PauseFreezesRunTimeAndResumeRestartsTheFrameClock) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    stepFrames(g, 10);
    const float before = g.run.runTime;
    EXPECT_GT(before, 0.0f);

    queueKeyPress(g.input, sf::Keyboard::Scan::Escape);
    stepFrames(g, 1);
    EXPECT_TRUE(g.run.paused);
    const float paused = g.run.runTime;
    stepFrames(g, 100);
    EXPECT_FLOAT_EQ(g.run.runTime, paused);

    // Frames keep running during the pause, so resuming does not make the world jump.
    queueKeyPress(g.input, sf::Keyboard::Scan::Escape);
    stepFrames(g, 2);
    EXPECT_FALSE(g.run.paused);
    EXPECT_NEAR(g.run.runTime - paused, 2 * testDt, 1e-4);
}

TEST(Frame, EscapeDoesNothingOnTheEndScreen) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    g.run.gameOver = true;
    queueKeyPress(g.input, sf::Keyboard::Scan::Escape);
    stepFrames(g, 1);
    EXPECT_FALSE(g.run.paused);
}
