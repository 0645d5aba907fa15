// The whole game through its screens, over the real binary with real X input,
// with a screenshot of every screen saved for people to look at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "e2e_support.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const sf::Color settingsGrey{128, 128, 128};

// Press and release the left button at a point, slowly enough for a polled button.
void clickAt(const XServer& x, int px, int py) {
    xdotool(x, "mousemove " + std::to_string(px) + " " + std::to_string(py) + " sleep 0.1 mousedown 1 sleep 0.1 mouseup 1");
    pause(300ms);
}

void key(const XServer& x, const std::string& name) {
    xdotool(x, "key " + name);
    pause(300ms);
}

sf::Image shot(const XServer& x, const std::string& name) {
    pause(200ms);
    sf::Image image = screenshot(x);
    saveScreenshot(image, name);
    return image;
}

bool isSettingsPage(const sf::Image& image) { return image.getPixel({5, 1075}) == settingsGrey; }

struct RunningGame {
    XServer x;
    GameProcess game;
    unsigned long window = 0;
    explicit RunningGame(const std::string& folder) : game(launchGame(x, linkedRunFolder(folder))) {
        window = waitForWindow(x, 30s);
        xdotool(x, "mousemove 960 900");
    }
};

}  // namespace

TEST(Screens, MenuSettingsPlayPauseAndBackToTheMenu) {
    RunningGame g("screens");
    ASSERT_NE(g.window, 0u);
    const XServer& x = g.x;
    EXPECT_FALSE(isSettingsPage(shot(x, "menu")));

    clickAt(x, 960, 640);  // USTAWIENIA
    EXPECT_TRUE(isSettingsPage(shot(x, "settings")));
    clickAt(x, 960, 490);  // GRAFIKA
    EXPECT_TRUE(isSettingsPage(shot(x, "graphics")));
    key(x, "Escape");
    clickAt(x, 960, 690);  // DZWIEK
    EXPECT_TRUE(isSettingsPage(shot(x, "sound")));
    key(x, "Escape");
    clickAt(x, 960, 590);  // STEROWANIE
    EXPECT_TRUE(isSettingsPage(shot(x, "controls")));
    clickAt(x, 460, 290);  // the first jump slot opens the binding dialog
    shot(x, "binding");
    key(x, "Escape");      // leaves the dialog, the slot unchanged
    key(x, "Escape");      // back to the hub
    key(x, "Escape");      // back to the main menu
    EXPECT_FALSE(isSettingsPage(shot(x, "menu_again")));

    clickAt(x, 960, 540);  // GRAJ: the starting-weapon screen
    shot(x, "weapon_select");
    clickAt(x, 350, 300);  // the first card
    xdotool(x, "mousemove 960 950");
    pause(1500ms);
    shot(x, "play");
    key(x, "Escape");
    shot(x, "pause");
    clickAt(x, 960, 730);  // MENU GLOWNE
    EXPECT_FALSE(isSettingsPage(shot(x, "menu_after_run")));
    clickAt(x, 960, 640);  // the menu works again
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
    clickAt(x, 960, 640);   // USTAWIENIA
    clickAt(x, 960, 590);   // STEROWANIE
    clickAt(x, 1460, 590);  // the third, unbound slot of "PRAWO"
    key(x, "l");            // bound to L
    shot(x, "controls_rebound");
    key(x, "Escape");
    key(x, "Escape");
    clickAt(x, 960, 540);   // GRAJ
    clickAt(x, 350, 300);   // the first card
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
