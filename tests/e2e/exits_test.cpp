// Every screen's ways out over the real binary: what a close request (as a
// window manager sends it) does on each screen, and that F11 twice on each
// screen comes back to the windowed mode with the screen still working.
// Each state is recognised in a screenshot, polled with a timeout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "app/run_lifecycle.h"
#include "e2e_screens.h"
#include "e2e_support.h"

using namespace std::chrono_literals;

namespace {

// Left and right end of the first jump slot's white outline on the controls
// page: how wide its label is, whatever its fill under the mouse.
std::pair<unsigned, unsigned> firstSlotExtent(const sf::Image& image) {
    unsigned left = 9999, right = 0;
    for (unsigned y = 262; y < 318; ++y)
        for (unsigned px = 60; px < 800; ++px)
            if (near(image.getPixel({px, y}), sf::Color::White, 30)) {
                left = std::min(left, px);
                right = std::max(right, px);
            }
    return {left, right};
}

// F11 twice on a screen: full screen (the desktop's 1920 x 1080) in a new
// window, then a window of 1920 x 1080 again in yet another one, with the
// screen drawn in it again.
void switchTwice(RunningGame& g, const ScreenCheck& screen, const std::string& name) {
    SCOPED_TRACE(name);
    const unsigned long windowed = g.window;
    const unsigned long full = g.switchMode();
    ASSERT_NE(full, 0u) << "F11 did not re-create the window";
    EXPECT_TRUE(isOverrideRedirect(g.x, full)) << "not in full screen";
    EXPECT_EQ(windowSize(g.x, full), std::make_pair(1920, 1080));
    const unsigned long back = g.switchMode();
    ASSERT_NE(back, 0u) << "the second F11 did not re-create the window";
    EXPECT_NE(back, windowed);
    EXPECT_FALSE(isOverrideRedirect(g.x, back)) << "still in full screen";
    EXPECT_EQ(windowSize(g.x, back), std::make_pair(1920, 1080));
    EXPECT_EQ(titleOf(g.x, back), "Bralt survival");
    EXPECT_TRUE(g.waitFor(screen, name + "_after_f11")) << "the screen is not shown again";
}

}  // namespace

TEST(Exits, ClosingASettingsPageGoesBackOnePageAndTheMainMenuEndsTheGame) {
    RunningGame g("close_settings");
    ASSERT_NE(g.window, 0u);
    ASSERT_TRUE(g.waitFor(isMainMenu, "close_menu"));
    struct Page {
        const char* name;
        int buttonX, buttonY;  // its button on the hub
        ScreenCheck shown;
    };
    const Page pages[] = {{"graphics", 960, 490, isGraphicsPage},
                          {"sound", 960, 690, isSoundPage},
                          {"controls", 960, 590, isControlsPage}};

    g.clickAt(960, 640);  // USTAWIENIA
    ASSERT_TRUE(g.waitFor(isSettingsHub, "close_hub"));
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        g.clickAt(page.buttonX, page.buttonY);
        ASSERT_TRUE(g.waitFor(page.shown, std::string("close_") + page.name));
        g.close();
        EXPECT_TRUE(g.waitFor(isSettingsHub, std::string("close_") + page.name + "_back_on_hub"));
        ASSERT_TRUE(g.stillOpen());
    }

    // The dialog over the controls page ends and the page is shown again.
    g.clickAt(960, 590);  // STEROWANIE
    ASSERT_TRUE(g.waitFor(isControlsPage, "close_controls_again"));
    const auto label = firstSlotExtent(screenshot(g.x));
    g.clickAt(460, 290);  // the first jump slot
    ASSERT_TRUE(g.waitFor(isBindingDialog, "close_dialog"));
    g.close();
    EXPECT_TRUE(g.waitFor(isControlsPage, "close_dialog_back_on_controls"));
    EXPECT_EQ(firstSlotExtent(screenshot(g.x)), label) << "the slot's label changed";
    ASSERT_TRUE(g.stillOpen());
    g.close();  // controls: back to the hub
    EXPECT_TRUE(g.waitFor(isSettingsHub, "close_controls_back_on_hub"));
    g.close();  // hub: back to the main menu
    EXPECT_TRUE(g.waitFor(isMainMenu, "close_hub_back_on_menu"));
    ASSERT_TRUE(g.stillOpen());

    g.close();  // the main menu: the game ends
    EXPECT_TRUE(g.endsWithStatusZero());
}

TEST(Exits, ClosingTheWindowDuringARunEndsTheGame) {
    struct Case {
        const char* name;
        std::function<void(RunningGame&)> reach;
        ScreenCheck shown;
    };
    const Case cases[] = {
        {"weapon_select", [](RunningGame& g) { g.clickAt(960, 540); }, isWeaponSelect},
        {"playing", [](RunningGame& g) { startRun(g, 350, 300); }, isPlaying},
        {"paused",
         [](RunningGame& g) {
             startRun(g, 350, 300);
             g.key("Escape");
         },
         isPaused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningGame g(std::string("close_") + c.name);
        ASSERT_NE(g.window, 0u);
        c.reach(g);
        ASSERT_TRUE(g.waitFor(c.shown, std::string("close_") + c.name));
        g.close();
        EXPECT_TRUE(g.endsWithStatusZero());
    }
}

TEST(Exits, ClosingTheWindowOnTheLevelUpOfferEndsTheGame) {
    RunningGame g("close_level_up");
    ASSERT_NE(g.window, 0u);
    startRun(g, 1250, 450);  // "Smierdzacy zapach"
    swayUntilLevelUp(g, "Left", "Right", 75s);
    ASSERT_TRUE(g.waitFor(isLevelUpOffer, "close_level_up", 1s)) << "no level-up in time";
    g.close();
    EXPECT_TRUE(g.endsWithStatusZero());
}

TEST(Exits, ClosingTheWindowOnTheEndScreenEndsTheGame) {
    RunningGame g("close_end_screen");
    ASSERT_NE(g.window, 0u);
    startRun(g, 1050, 300);  // "Olowek": it flies only the way the player faces, at the player's height
    // At the left end, facing left, the pencils fly off the field while every
    // rat that comes in at x 80 walks into the player: ten touches kill. On the
    // way there the player jumps all along, so that the pencils fly over the
    // rats it meets (five kills would open a level-up offer and stop the world).
    xdotool(g.x, "keydown Shift_L keydown Left keydown Up sleep 4.3 keyup Up keyup Left keyup Shift_L");
    const auto end = std::chrono::steady_clock::now() + 90s;
    bool over = false;
    while (!over && std::chrono::steady_clock::now() < end) {
        const sf::Image image = screenshot(g.x);
        over = isGameOver(image);
        if (isLevelUpOffer(image)) {  // a few low pencils did hit: take a card and go on dying
            saveScreenshot(image, "close_end_screen_level_up");
            // The card polls the button: held until play goes on (or the run has ended).
            g.holdClickAt(610, 500, [](const sf::Image& i) { return isPlaying(i) || isGameOver(i); },
                          "close_end_screen_card_taken");
            g.park();
        }
        pause(300ms);
    }
    EXPECT_TRUE(g.waitFor(isGameOver, "close_end_screen", 1s)) << "the player did not die in time";
    g.close();
    EXPECT_TRUE(g.endsWithStatusZero());
}

TEST(Exits, F11TwiceOnEveryScreenComesBackToTheWindow) {
    RunningGame g("f11");
    ASSERT_NE(g.window, 0u);
    ASSERT_TRUE(g.waitFor(isMainMenu, "f11_menu"));
    EXPECT_FALSE(isOverrideRedirect(g.x, g.window)) << "the game starts in full screen";
    switchTwice(g, isMainMenu, "f11_menu");

    // Each page, switched twice, then left or entered by one of its buttons.
    g.clickAt(960, 640);  // USTAWIENIA
    ASSERT_TRUE(g.waitFor(isSettingsHub, "f11_hub"));
    switchTwice(g, isSettingsHub, "f11_hub");
    g.clickAt(960, 490);  // GRAFIKA
    ASSERT_TRUE(g.waitFor(isGraphicsPage, "f11_graphics"));
    switchTwice(g, isGraphicsPage, "f11_graphics");
    g.clickAt(960, 690);  // its WYJŚCIE
    ASSERT_TRUE(g.waitFor(isSettingsHub, "f11_graphics_left"));
    g.clickAt(960, 690);  // DŹWIĘK
    ASSERT_TRUE(g.waitFor(isSoundPage, "f11_sound"));
    switchTwice(g, isSoundPage, "f11_sound");
    g.clickAt(960, 890);  // its WYJŚCIE
    ASSERT_TRUE(g.waitFor(isSettingsHub, "f11_sound_left"));
    g.clickAt(960, 590);  // STEROWANIE
    ASSERT_TRUE(g.waitFor(isControlsPage, "f11_controls"));
    switchTwice(g, isControlsPage, "f11_controls");
    const auto label = firstSlotExtent(screenshot(g.x));
    g.clickAt(460, 290);  // the first jump slot opens the dialog
    ASSERT_TRUE(g.waitFor(isBindingDialog, "f11_dialog"));
    switchTwice(g, isBindingDialog, "f11_dialog");  // F11 is not bound: the dialog goes on waiting
    g.key("Escape");  // and still takes keys
    ASSERT_TRUE(g.waitFor(isControlsPage, "f11_dialog_left"));
    EXPECT_EQ(firstSlotExtent(screenshot(g.x)), label) << "the slot's label changed";
    g.key("Escape");
    ASSERT_TRUE(g.waitFor(isSettingsHub, "f11_controls_left"));
    g.key("Escape");
    ASSERT_TRUE(g.waitFor(isMainMenu, "f11_hub_left"));

    g.clickAt(960, 540);  // GRAJ
    ASSERT_TRUE(g.waitFor(isWeaponSelect, "f11_weapon_select"));
    switchTwice(g, isWeaponSelect, "f11_weapon_select");
    g.clickAt(350, 300);  // the first card still starts the run
    ASSERT_TRUE(g.waitFor(isPlaying, "f11_playing"));
    g.park();
    switchTwice(g, isPlaying, "f11_playing");
    // The run still takes the keyboard: walking scrolls the world.
    const sf::Image before = screenshot(g.x);
    xdotool(g.x, "keydown Right sleep 1 keyup Right");
    EXPECT_TRUE(g.waitFor(walkedSince(before), "f11_playing_walked")) << "the player did not walk after the switches";

    g.key("Escape");
    ASSERT_TRUE(g.waitFor(isPaused, "f11_paused"));
    switchTwice(g, isPaused, "f11_paused");
    EXPECT_TRUE(g.holdClickAt(960, 730, isMainMenu, "f11_paused_left"));  // MENU GLOWNE still reacts
    g.park();
    g.close();
    EXPECT_TRUE(g.endsWithStatusZero());
}
