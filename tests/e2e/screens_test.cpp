// The whole game through its screens, over the real binary with real X input,
// with a screenshot of every screen saved for people to look at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "e2e_support.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const sf::Color settingsGrey{128, 128, 128};

sf::Image shot(const XServer& x, const std::string& name) {
    pause(200ms);
    sf::Image image = screenshot(x);
    saveScreenshot(image, name);
    return image;
}

bool isSettingsPage(const sf::Image& image) { return image.getPixel({5, 1075}) == settingsGrey; }

}  // namespace

TEST(Screens, MenuSettingsPlayPauseAndBackToTheMenu) {
    RunningGame g("screens");
    ASSERT_NE(g.window, 0u);
    const XServer& x = g.x;
    EXPECT_FALSE(isSettingsPage(shot(x, "menu")));

    g.clickAt(960, 640);  // USTAWIENIA
    EXPECT_TRUE(isSettingsPage(shot(x, "settings")));
    g.clickAt(960, 490);  // GRAFIKA
    EXPECT_TRUE(isSettingsPage(shot(x, "graphics")));
    g.key("Escape");
    g.clickAt(960, 690);  // DZWIEK
    EXPECT_TRUE(isSettingsPage(shot(x, "sound")));
    g.key("Escape");
    g.clickAt(960, 590);  // STEROWANIE
    EXPECT_TRUE(isSettingsPage(shot(x, "controls")));
    g.clickAt(460, 290);  // the first jump slot opens the binding dialog
    shot(x, "binding");
    g.key("Escape");      // leaves the dialog, the slot unchanged
    g.key("Escape");      // back to the hub
    g.key("Escape");      // back to the main menu
    EXPECT_FALSE(isSettingsPage(shot(x, "menu_again")));

    g.clickAt(960, 540);  // GRAJ: the starting-weapon screen
    shot(x, "weapon_select");
    g.clickAt(350, 300);  // the first card
    xdotool(x, "mousemove 960 950");
    pause(1500ms);
    shot(x, "play");
    g.key("Escape");
    shot(x, "pause");
    g.clickAt(960, 730);  // MENU GLOWNE
    EXPECT_FALSE(isSettingsPage(shot(x, "menu_after_run")));
    g.clickAt(960, 640);  // the menu works again
    EXPECT_TRUE(isSettingsPage(shot(x, "settings_after_run")));

    requestClose(x, g.window);  // on a settings page this goes back one page
    pause(300ms);
    requestClose(x, g.window);  // on the main menu it ends the game
    ASSERT_TRUE(waitForExit(g.game, 20s));
    EXPECT_EQ(g.game.exitStatus, 0);
}

TEST(Screens, AKeyBoundInTheControlsPageDrivesTheRun) {
    RunningGame g("binding");
    ASSERT_NE(g.window, 0u);
    const XServer& x = g.x;
    g.clickAt(960, 640);   // USTAWIENIA
    g.clickAt(960, 590);   // STEROWANIE
    g.clickAt(1460, 590);  // the third, unbound slot of "PRAWO"
    g.key("l");            // bound to L
    shot(x, "controls_rebound");
    g.key("Escape");
    g.key("Escape");
    g.clickAt(960, 540);   // GRAJ
    g.clickAt(350, 300);   // the first card
    xdotool(x, "mousemove 960 950");
    pause(500ms);
    const sf::Image before = shot(x, "run_before_walking");
    xdotool(x, "keydown l sleep 1.2 keyup l");
    const sf::Image after = shot(x, "run_after_walking");
    EXPECT_GT(skyDifference(before, after), 3.0) << "the background did not scroll: the player did not walk";
    requestClose(x, g.window);
    ASSERT_TRUE(waitForExit(g.game, 20s));
    EXPECT_EQ(g.game.exitStatus, 0);
}
