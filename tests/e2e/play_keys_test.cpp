// The keys that play never choose, over the real binary with real X input: a
// jump pressed on the pause or as a run is won does not throw the run away.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>

#include "e2e_screens.h"
#include "e2e_support.h"

using namespace std::chrono_literals;

TEST(PlayKeys, SpaceOnThePauseLeavesTheRunToGoOn) {
    RunningGame g("play_keys_pause");
    ASSERT_NE(g.window, 0u);
    ASSERT_TRUE(g.waitFor(isMainMenu, "play_keys_menu"));
    startRun(g, 350, 300);
    g.key("Escape");
    ASSERT_TRUE(g.waitFor(isPaused, "play_keys_paused"));
    g.key("space");
    g.key("space");
    g.key("Escape");
    // Space taken as RESTART GAME would show a new run's starting weapons,
    // where Escape does nothing.
    EXPECT_TRUE(g.waitFor(isPlaying, "play_keys_resumed")) << "the run did not go on";
}

TEST(PlayKeys, AWonRunStaysWonWhileSpaceIsTappedUntilTheMouseTakesRestart) {
    // The steady clock jumps 300 s on a signal: the next frame of play wins the run.
    RunningGame g("play_keys_victory", {1920, 1080}, BRALT_CLOCK_JUMP);
    ASSERT_NE(g.window, 0u);
    ASSERT_TRUE(g.waitFor(isMainMenu, "play_keys_victory_menu"));
    startRun(g, 350, 300);
    ASSERT_EQ(kill(g.game.pid, SIGUSR1), 0);
    g.key("--repeat 20 --delay 100 space");  // tapped through the moment of victory
    ASSERT_TRUE(g.waitFor(isVictory, "play_keys_victory")) << "ZWYCIESTWO! not seen, or gone at once (a tap taken as RESTART)";
    g.key("--repeat 10 --delay 100 space");
    g.key("Return");
    ASSERT_TRUE(g.waitFor(isVictory, "play_keys_victory_after_space", 2s)) << "the taps left the end screen";
    EXPECT_TRUE(g.holdClickAt(960, 640, isWeaponSelect, "play_keys_victory_restart")) << "RESTART by the mouse";
}
