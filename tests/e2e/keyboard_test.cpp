// The game played with the keyboard alone over the real binary, with real X
// key input: from the main menu through the starting-weapon screen into a run
// played on the default keys (the arrows), a level-up card, the pause
// overlay, MENU GLOWNE and the main menu's WYJŚCIE.
// The focus is checked in screenshots. (A gamepad is not tried here: no
// joystick device exists on these machines; the pad goes through the input
// seam in the simulation tests.)
#include <gtest/gtest.h>

#include <chrono>

#include "e2e_screens.h"
#include "e2e_support.h"

using namespace std::chrono_literals;

namespace {

// A card of the starting-weapon screen in its thick outline: 4 pixels
// outside its frame, where a card of outline 2 shows the dimmed world.
ScreenCheck cardFocused(unsigned left, unsigned top, sf::Color colour) {
    return [=](const sf::Image& i) { return isWeaponSelect(i) && near(i.getPixel({left - 4, top + 50}), colour, 6); };
}

// The yellow outline along the top edge (y 300) of the level-up card whose
// frame starts at x (460, 810 and 1160 for three cards).
ScreenCheck offerCardFocused(unsigned x) {
    return [x](const sf::Image& i) {
        return isLevelUpOffer(i) && countColour(i, {x + 20, 298, x + 280, 300}, {255, 255, 0}) > 200;
    };
}

// The pause buttons' red under the focus: RESTART GAME at y 660, MENU GLOWNE at 730.
ScreenCheck pauseButtonRed(unsigned y) {
    return [y](const sf::Image& i) { return isPaused(i) && countColour(i, {760, y - 20, 1160, y + 20}, {255, 0, 0}) > 150; };
}

// The main menu's WYJŚCIE / GRAJ in its dark hover fill.
bool exitFocused(const sf::Image& i) { return isMainMenu(i) && countColour(i, {760, 715, 1160, 765}, {139, 64, 0}) > 150; }
bool playFocused(const sf::Image& i) { return isMainMenu(i) && countColour(i, {760, 515, 1160, 565}, {139, 64, 0}) > 150; }

}  // namespace

TEST(Keyboard, FromTheMainMenuThroughARunAndOutWithoutTheMouse) {
    RunningGame g("keyboard");
    ASSERT_NE(g.window, 0u);
    ASSERT_TRUE(g.waitFor(isMainMenu, "keyboard_menu"));

    g.key("Return");  // shows the focus, on GRAJ
    ASSERT_TRUE(g.waitFor(playFocused, "keyboard_menu_focused"));
    g.key("Return");
    ASSERT_TRUE(g.waitFor(isWeaponSelect, "keyboard_weapon_select"));
    // The arrows walk, so the run's screens go round by Tab. The first Tab
    // shows the focus on the first card, seven more reach the eighth.
    g.key("Tab");
    ASSERT_TRUE(g.waitFor(cardFocused(200, 250, {139, 69, 19}), "keyboard_weapon_first_focused"))
        << "the first card is not focused";
    g.key("--repeat 7 Tab");
    // "Smierdzacy zapach", the eighth card: an aura that kills every rat that walks into it.
    ASSERT_TRUE(g.waitFor(cardFocused(1250, 400, {0, 255, 0}), "keyboard_weapon_focused"));
    g.key("Return");
    ASSERT_TRUE(g.waitFor(isPlaying, "keyboard_playing"));

    ASSERT_TRUE(swayUntilLevelUp(g, "Left", "Right", 75s)) << "no level-up in time";
    // Enter shows the focus on the first card, Tab moves it on.
    g.key("Return");
    ASSERT_TRUE(g.waitFor(offerCardFocused(460), "keyboard_level_up"));
    g.key("Tab");
    ASSERT_TRUE(g.waitFor(offerCardFocused(810), "keyboard_level_up_focused"));
    g.key("Return");
    ASSERT_TRUE(g.waitFor(isPlaying, "keyboard_card_taken"));

    g.key("Escape");
    ASSERT_TRUE(g.waitFor(isPaused, "keyboard_paused"));
    g.key("Tab");
    ASSERT_TRUE(g.waitFor(pauseButtonRed(660), "keyboard_pause_focused")) << "RESTART GAME is not focused";
    g.key("Tab");
    ASSERT_TRUE(g.waitFor(pauseButtonRed(730), "keyboard_pause_menu_focused"));
    g.key("Return");  // MENU GLOWNE
    ASSERT_TRUE(g.waitFor(isMainMenu, "keyboard_back_on_menu"));

    g.key("Down");
    g.key("Down");
    g.key("Down");
    ASSERT_TRUE(g.waitFor(exitFocused, "keyboard_exit_focused"));
    g.key("Return");  // WYJŚCIE
    EXPECT_TRUE(g.endsWithStatusZero());
}
