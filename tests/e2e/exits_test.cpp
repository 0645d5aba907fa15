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

#include "e2e_support.h"

using namespace std::chrono_literals;

namespace {

const sf::Color settingsGrey{128, 128, 128};

struct Box {
    unsigned left, top, right, bottom;  // right and bottom excluded
};

bool near(sf::Color a, sf::Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Pixels of (nearly) one colour in a box: text fills are drawn in their exact colour.
int countColour(const sf::Image& image, Box box, sf::Color colour, int tolerance = 6) {
    int n = 0;
    for (unsigned y = box.top; y < box.bottom; ++y)
        for (unsigned px = box.left; px < box.right; ++px)
            if (near(image.getPixel({px, y}), colour, tolerance)) ++n;
    return n;
}

// The overlays of a run lay (0, 0, 0, 200) over the whole world: the ground
// strip at the bottom of the screen turns almost black.
bool isDimmed(const sf::Image& image) {
    double sum = 0;
    int n = 0;
    for (unsigned y = 1030; y < 1078; y += 6)
        for (unsigned px = 3; px < 1920; px += 11) {
            const sf::Color p = image.getPixel({px, y});
            sum += (p.r + p.g + p.b) / 3.0;
            ++n;
        }
    return sum / n < 32;
}

bool isGrey(const sf::Image& image) { return image.getPixel({5, 1075}) == settingsGrey; }

// The main menu draws its picture without clearing; its buttons are orange
// (one of them may be under the mouse and dark).
bool isMainMenu(const sf::Image& i) {
    return !isGrey(i) && countColour(i, {700, 500, 1220, 780}, {255, 165, 0}) > 150;
}
// The hub's three teal page buttons.
bool isSettingsHub(const sf::Image& i) {
    return isGrey(i) && countColour(i, {700, 450, 1220, 730}, {0, 128, 128}) > 150;
}
// The graphics page's two purple mode buttons.
bool isGraphicsPage(const sf::Image& i) {
    return isGrey(i) && countColour(i, {600, 450, 1320, 630}, {147, 112, 219}) > 150;
}
// The sound page's two light grey slider bars.
bool isSoundPage(const sf::Image& i) {
    const sf::Color bar{211, 211, 211};
    return isGrey(i) && near(i.getPixel({1100, 390}), bar, 3) && near(i.getPixel({1100, 640}), bar, 3);
}
// The controls page's olive slot buttons.
bool isControlsPage(const sf::Image& i) {
    return isGrey(i) && countColour(i, {0, 250, 1920, 630}, {107, 142, 35}) > 300;
}
// The key-binding dialog: the darkened copy of the grey page and the white prompt.
bool isBindingDialog(const sf::Image& i) {
    return near(i.getPixel({5, 1075}), {25, 25, 25}, 4) &&
           countColour(i, {300, 20, 1620, 260}, sf::Color::White, 3) > 300;
}
// The cards' grey fill over the dimmed world (the first card and the last one).
bool isWeaponSelect(const sf::Image& i) {
    const sf::Color card{50, 50, 50};
    return isDimmed(i) && i.getPixel({215, 265}) == card && i.getPixel({565, 565}) == card;
}
// Play: the world undimmed and the white health text of the HUD.
bool isPlaying(const sf::Image& i) {
    return !isDimmed(i) && !isGrey(i) && countColour(i, {10, 5, 260, 50}, sf::Color::White, 10) > 40;
}
// The yellow "PAUZA" over the dimmed world.
bool isPaused(const sf::Image& i) { return isDimmed(i) && countColour(i, {700, 290, 1220, 390}, {255, 255, 0}) > 150; }
// The yellow "LEVEL UP!" over the dimmed world.
bool isLevelUpOffer(const sf::Image& i) {
    return isDimmed(i) && countColour(i, {700, 110, 1220, 190}, {255, 255, 0}) > 150;
}
// The red "GAME OVER" over the dimmed world.
bool isGameOver(const sf::Image& i) {
    return isDimmed(i) && countColour(i, {560, 380, 1360, 500}, {255, 0, 0}, 20) > 300;
}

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

// A run from the main menu: GRAJ, then a card of the starting-weapon screen.
void startRun(RunningGame& g, int cardX, int cardY) {
    g.clickAt(960, 540);  // GRAJ
    ASSERT_TRUE(g.waitFor(isWeaponSelect, "run_weapon_select"));
    g.clickAt(cardX, cardY);
    g.park();
    ASSERT_TRUE(g.waitFor(isPlaying, "run_playing"));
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
    startRun(g, 1250, 450);  // "Smierdzacy zapach": an aura that kills every rat that walks into it
    // Run to the left end, then walk back a little: rats come in at x 80 and
    // walk into the aura; swaying to and fro picks up the orbs they drop.
    xdotool(g.x, "keydown Shift_L keydown Left sleep 4.3 keyup Left keyup Shift_L");
    xdotool(g.x, "keydown Right sleep 1.1 keyup Right");
    const auto end = std::chrono::steady_clock::now() + 75s;
    bool offered = false;
    while (!offered && std::chrono::steady_clock::now() < end) {
        xdotool(g.x, "keydown Left sleep 0.4 keyup Left keydown Right sleep 0.4 keyup Right");
        offered = isLevelUpOffer(screenshot(g.x));
    }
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
            g.clickAt(610, 500);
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
    g.park();
    ASSERT_TRUE(g.waitFor(isPlaying, "f11_playing"));
    switchTwice(g, isPlaying, "f11_playing");
    // The run still takes the keyboard: walking scrolls the world.
    const sf::Image before = screenshot(g.x);
    xdotool(g.x, "keydown Right sleep 1 keyup Right");
    pause(200ms);
    const sf::Image after = screenshot(g.x);
    saveScreenshot(after, "f11_playing_walked");
    EXPECT_GT(skyDifference(before, after), 3.0) << "the player did not walk after the switches";

    g.key("Escape");
    ASSERT_TRUE(g.waitFor(isPaused, "f11_paused"));
    switchTwice(g, isPaused, "f11_paused");
    g.clickAt(960, 730);  // MENU GLOWNE still reacts
    g.park();
    EXPECT_TRUE(g.waitFor(isMainMenu, "f11_paused_left"));
    g.close();
    EXPECT_TRUE(g.endsWithStatusZero());
}
