// Several events in one pass: the key-binding dialog and the main menu handle
// every event of the pass in which they are left, so nothing of that pass
// reaches the page that runs next.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/game.h"
#include "input/input.h"
#include "platform/window.h"
#include "player/movement.h"
#include "screens/menu_kit.h"
#include "screens/menu_pages.h"
#include "support/test_game.h"

namespace {

using Scan = sf::Keyboard::Scan;

std::int32_t code(Scan s) { return static_cast<std::int32_t>(s); }
sf::Event keyPress(Scan s) { return sf::Event::KeyPressed{sf::Keyboard::Key::Unknown, s, false, false, false, false}; }
sf::Vector2i centreOf(const MenuButton& b) {
    const sf::Vector2f c = b.text.getGlobalBounds().getCenter();
    return {static_cast<int>(c.x), static_cast<int>(c.y)};
}
sf::Event leftPressAt(sf::Vector2i at) { return sf::Event::MouseButtonPressed{sf::Mouse::Button::Left, at}; }

class EventPassTest : public ::testing::Test {
protected:
    Game& g = testGame();
    MenuPages& pages = *g.menus;
    int passes = 0;     // passes of every loop, nested ones included
    int presented = 0;  // frames presented by the menu pages and the dialog

    // The events queued at the start of the second pass (the first pass's
    // own events are queued before it runs). Later passes get none; a loop
    // still running after a few of them is ended by closing the window.
    std::vector<sf::Event> secondPass;

    void SetUp() override {
        g.input.onPass = [this] {
            ++passes;
            if (passes == 2)
                for (const sf::Event& e : secondPass) queueEvent(g.input, e);
            if (passes > 10 && g.assets.window.isOpen()) {
                ADD_FAILURE() << "the loop did not end";
                g.assets.window.close();
            }
        };
        pages.beforeDisplay = [this] { ++presented; };
    }

    // The next test's testGame() puts back the window, the bindings, the
    // pages and the sounds; the hooks point into this fixture, so go now.
    void TearDown() override {
        g.input.onPass = {};
        pages.beforeDisplay = {};
    }
};

// The key that ends the wait does not end the dialog's pass: the dialog
// handles every event of it, each on the slot as the earlier ones left it,
// and stops after drawing it. The controls page sees none of them.
TEST_F(EventPassTest, TheDialogHandlesEveryEventOfItsLastPass) {
    struct Case {
        const char* name;
        std::vector<sf::Event> events;
        std::int32_t bound;
    };
    const std::vector<Case> cases = {
        {"K then Escape binds K and stays on the controls page", {keyPress(Scan::K), keyPress(Scan::Escape)},
         code(Scan::K)},
        {"K then L binds L", {keyPress(Scan::K), keyPress(Scan::L)}, code(Scan::L)},
        {"Delete then K binds K", {keyPress(Scan::Delete), keyPress(Scan::K)}, code(Scan::K)},
        {"K then a close request binds K; only the dialog closes", {keyPress(Scan::K), sf::Event::Closed{}},
         code(Scan::K)},
    };
    MenuButton& leftThird = pages.controlsPage.slots[static_cast<int>(KeyAction::ActionLeft)][2];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keySlot(g.keys, KeyAction::ActionLeft, 2) = code(Scan::W);
        passes = presented = 0;
        secondPass = c.events;
        g.input.mouse = centreOf(leftThird);
        queueEvent(g.input, leftPressAt(g.input.mouse));

        EXPECT_TRUE(controlsPagePass(screenContext(g), *g.menus));  // the controls page stays open
        EXPECT_EQ(passes, 2);              // its own pass and one of the dialog
        EXPECT_EQ(presented, 2);           // the dialog's last pass is drawn too
        EXPECT_EQ(keySlot(g.keys, KeyAction::ActionLeft, 2), c.bound);
        EXPECT_TRUE(g.input.events.empty());
        EXPECT_TRUE(g.assets.window.isOpen());
        g.input.events.clear();
    }
}

// After GRAJ the main menu still handles the rest of its pass, with the pass's
// mouse position, and is drawn; the starting-weapon screen gets none of it.
TEST_F(EventPassTest, TheMainMenuHandlesEveryEventOfThePassInWhichPlayIsChosen) {
    const sf::Vector2i play = centreOf(pages.mainMenu.play);
    const sf::Vector2i settings = centreOf(pages.mainMenu.settings);
    struct Case {
        const char* name;
        std::vector<sf::Event> after;
        bool fullscreen;
        bool windowOpen;
    };
    const std::vector<Case> cases = {
        {"F11 switches the display mode", {keyPress(Scan::F11)}, true, true},
        {"a close request closes the window", {sf::Event::Closed{}}, false, false},
        // The pointer stands on GRAJ for the whole pass: the second press is GRAJ's again.
        {"a press reported over USTAWIENIA is tested at GRAJ", {leftPressAt(settings)}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        passes = presented = 0;
        secondPass.clear();
        g.input.mouse = play;
        queueEvent(g.input, leftPressAt(play));
        for (const sf::Event& e : c.after) queueEvent(g.input, e);

        EXPECT_FALSE(mainMenuPass(screenContext(g), *g.menus));  // left: GRAJ taken
        EXPECT_EQ(passes, 1);  // no settings hub was opened
        EXPECT_EQ(presented, c.windowOpen ? 1 : 0);
        EXPECT_TRUE(g.input.events.empty());
        EXPECT_EQ(g.assets.fullscreen, c.fullscreen);
        EXPECT_EQ(g.assets.window.isOpen(), c.windowOpen);
        g.input.events.clear();
        if (!g.assets.window.isOpen()) createGameWindow(g.assets);
        if (g.assets.fullscreen) switchDisplayMode(g.assets, false);
    }
}

}  // namespace
