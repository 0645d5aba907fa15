// Keys held while another window has the focus are that window's, not the
// player's: the game reads held keys and the pad only while its own window
// has the focus, a key still held when the focus comes back counts from then
// on, and the run itself goes on meanwhile. A recording notes what the game
// read, so it plays back the same.
#include <gtest/gtest.h>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window.hpp>

#include <chrono>
#include <thread>

#include "app/run_lifecycle.h"
#include "input/input.h"
#include "recording/replay.h"
#include "support/test_game.h"

// Last: Xlib defines macros (None, Always) that SFML's headers also use as names.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

namespace {

// Give the X input focus to `window` and wait (deadline 5 s) until the game's
// window has it or not, as `expected`.
bool focusAndWait(Display* d, ::Window window, const sf::Window& game, bool expected) {
    XSetInputFocus(d, window, RevertToParent, CurrentTime);
    XSync(d, False);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (game.hasFocus() != expected && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return game.hasFocus() == expected;
}

}  // namespace

// Real X input on the test binary's own X server, read by the game's frames:
// Right held down while another window has the focus does not walk the
// character, and nothing of it is noted in the recording's pass; once the
// game's window has the focus again, the same held key walks it. Every
// screen's pass reads the focus too.
TEST(WindowFocus, AnotherWindowsKeysAreNotHeldAndAKeyHeldWhenTheFocusReturnsIs) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    g.input.scripted = false;  // the real keyboard (testGame scripts it again for the next test)
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    const ::Window other = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 200, 200, 0, 0, 0);
    XMapRaised(d, other);
    XSync(d, False);
    const unsigned rightKey = XKeysymToKeycode(d, XK_Right);
    InputNotes unfocused, focused;

    ASSERT_TRUE(focusAndWait(d, other, g.assets.window, false)) << "the other window never took the focus";
    beginPass(g.input, g.assets.window);
    EXPECT_FALSE(g.input.windowFocused) << "a screen's pass did not read the focus";
    XTestFakeKeyEvent(d, rightKey, True, 0);
    XSync(d, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stepFrames(g, 1);
    const float x = g.world.player.position.x;
    const float runTime = g.world.runTime;
    g.input.noted.emplace();
    stepFrames(g, 30);
    EXPECT_FLOAT_EQ(g.world.player.position.x, x) << "another window's key walked the character";
    EXPECT_GT(g.world.runTime, runTime) << "the run stopped while another window had the focus";

    const bool back = focusAndWait(d, g.assets.window.getNativeHandle(), g.assets.window, true);
    EXPECT_TRUE(back) << "the game's window never got the focus back";
    unfocused = *g.input.noted;
    g.input.noted.emplace();
    stepFrames(g, 30);
    focused = *g.input.noted;
    g.input.noted.reset();
    XTestFakeKeyEvent(d, rightKey, False, 0);
    XDestroyWindow(d, other);
    XSync(d, False);
    XCloseDisplay(d);

    if (back) {
        EXPECT_GT(g.world.player.position.x, x) << "a key held when the focus came back";
        EXPECT_EQ(focused.heldKeys, std::vector<int>{static_cast<int>(sf::Keyboard::Scan::Right)});
    }
    EXPECT_TRUE(unfocused.heldKeys.empty());
}

// The polled buttons of the run's overlays: the left button held while another
// window has the focus is that window's click, even with the pointer over
// MENU GLOWNE; a press that comes to the game's own window (its event) is the
// player's, focus or not, and so is the button held once the focus is back.
TEST(WindowFocus, TheButtonHeldForAnotherWindowTakesNoButtonOfThePause) {
    Game& g = testGame();
    const auto pausedRun = [&g] {
        newRun(g, WeaponKind::Scarf);
        g.world.paused = true;
        stepFrames(g, 1);
        g.input.mouse = sf::Vector2i(g.ui->pauseMenu.getGlobalBounds().getCenter());
        g.input.windowFocused = false;
    };

    pausedRun();
    queueLeftPress(g.input, g.input.mouse);
    stepFrames(g, 1);
    EXPECT_FALSE(g.world.runActive) << "a click on the game's own window";
    releaseRun(g);

    pausedRun();
    g.input.leftButton = true;
    stepFrames(g, 10);
    EXPECT_TRUE(g.world.runActive && g.world.paused) << "another window's click left the run";
    g.input.windowFocused = true;
    stepFrames(g, 1);
    EXPECT_FALSE(g.world.runActive) << "the button held with the focus back";
    releaseRun(g);
}

// Through the frame of play: while the game's window has not the focus, Right
// and the pad's Right held do not walk the character, yet the run goes on
// (its time grows, nothing pauses, a connected pad is not lost); with the
// focus back, the keys held walk it.
TEST(WindowFocus, TheRunGoesOnWhileTheCharacterStandsForAnotherWindowsKeys) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    holdPad(g.input, PadControl::Connected);
    stepFrames(g, 5);
    const float x = g.world.player.position.x;
    const float runTime = g.world.runTime;

    g.input.windowFocused = false;
    holdKey(g.input, sf::Keyboard::Scan::Right);
    holdPad(g.input, PadControl::Right);
    stepFrames(g, 30);
    EXPECT_FLOAT_EQ(g.world.player.position.x, x);
    EXPECT_GT(g.world.runTime, runTime);
    EXPECT_FALSE(g.world.paused) << "the run paused when the focus went";

    g.input.windowFocused = true;
    stepFrames(g, 30);
    EXPECT_GT(g.world.player.position.x, x) << "the key held when the focus came back";
    const float walked = g.world.player.position.x;
    holdKey(g.input, sf::Keyboard::Scan::Right, false);
    holdPad(g.input, PadControl::Right);
    stepFrames(g, 30);
    EXPECT_GT(g.world.player.position.x, walked) << "the pad held with the focus back";
}
