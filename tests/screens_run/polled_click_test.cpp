// A click that a polled button (pause, end screen, level-up cards) acts on is
// not taken again by the screen that comes next, whenever its press event
// reaches the game: before the frame drains its events, or while the poll
// waits for the X server's answer, after the drain.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/run_lifecycle.h"
#include "platform/window.h"
#include "progression/level_up.h"
#include "screens/level_up_offer.h"
#include "screens/screens.h"
#include "support/test_game.h"

namespace {

sf::Vector2i centreOf(const sf::FloatRect& bounds) {
    const sf::Vector2f c = bounds.getCenter();
    return {static_cast<int>(c.x), static_cast<int>(c.y)};
}

sf::Event leftPress(sf::Vector2i at) { return sf::Event::MouseButtonPressed{sf::Mouse::Button::Left, at}; }
sf::Event leftRelease(sf::Vector2i at) { return sf::Event::MouseButtonReleased{sf::Mouse::Button::Left, at}; }
sf::Event keyPress(sf::Keyboard::Scancode key) {
    return sf::Event::KeyPressed{sf::Keyboard::Key::Unknown, key, false, false, false, false};
}

// What a screen's drain of the events gets, in a short description per event.
std::vector<std::string> drain(Game& g) {
    std::vector<std::string> got;
    while (const auto e = nextEvent(g.input, g.assets.window)) {
        if (const auto* p = e->getIf<sf::Event::MouseButtonPressed>())
            got.push_back("press " + std::to_string(p->position.x));
        else if (const auto* r = e->getIf<sf::Event::MouseButtonReleased>())
            got.push_back("release " + std::to_string(r->position.x));
        else if (const auto* k = e->getIf<sf::Event::KeyPressed>())
            got.push_back("key " + std::to_string(static_cast<int>(k->scancode)));
        else
            got.push_back("other");
    }
    return got;
}

using Strings = std::vector<std::string>;
const std::string keyA = "key " + std::to_string(static_cast<int>(sf::Keyboard::Scan::A));
const std::string keyB = "key " + std::to_string(static_cast<int>(sf::Keyboard::Scan::B));

enum class PressArrives { BeforeTheDrain, AfterThePoll, Never };

// A started run with the pointer on a polled button; returns that point.
using Setup = std::function<sf::Vector2i(Game&)>;

Game& runStarted() {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    stepFrames(g, 2);
    return g;
}

const struct Button {
    const char* name;
    Setup setUp;
    bool nextScreenInsideTheFrame;  // RESTART: the starting-weapon screen runs within the frame
    bool (*acted)(const Game&);     // whether the button did what it does
} buttons[] = {
    {"RESTART GAME",
     [](Game& g) {
         g.world.paused = true;
         return centreOf(g.ui->pauseRestart.getGlobalBounds());
     },
     false, [](const Game& g) { return !g.world.runActive && !g.menuActive; }},
    {"MENU GLOWNE",
     [](Game& g) {
         g.world.paused = true;
         return centreOf(g.ui->pauseMenu.getGlobalBounds());
     },
     false, [](const Game& g) { return !g.world.runActive && g.menuActive; }},
    {"RESTART",
     [](Game& g) {
         g.world.gameOver = true;
         return centreOf(g.ui->endRestart.getGlobalBounds());
     },
     true, [](const Game& g) { return !g.world.gameOver; }},
    {"a level-up card",
     [](Game& g) {
         buildLevelUpOffer(g.world);
         return centreOf(offerCards(g.assets.font, g.world).at(0).frame.getGlobalBounds());
     },
     false, [](const Game& g) { return !g.world.levelUpPending; }},
};

// The frame in which the button acts, with `nextScreen` draining what the screen
// after it gets: RESTART's starting-weapon screen runs inside that frame (its
// second pass drains, its third takes a card); the other buttons' screens come
// after the frame.
void frameThenNextScreen(Game& g, const Button& b, const std::function<void()>& nextScreen) {
    if (!b.nextScreenInsideTheFrame) {
        stepFrames(g, 1);
        nextScreen();
        return;
    }
    int pass = 0;
    g.input.onPass = [&] {
        if (++pass == 2) nextScreen();
        if (pass == 3) {
            g.input.mouse = centreOf(g.weaponCards.at(0).frame.getGlobalBounds());
            queueEvent(g.input, leftPress(g.input.mouse));
        }
        if (pass > 50) queueEvent(g.input, sf::Event::Closed{});
    };
    stepFrames(g, 1);
    g.input.onPass = nullptr;
    ASSERT_TRUE(g.assets.window.isOpen()) << "the starting-weapon screen did not end";
    ASSERT_TRUE(g.world.runActive);
}

// The frame in which the button acts, and then what the next screen's drains get:
// a key queued with the press stays; the click's release is dropped; the next
// clicks, elsewhere and on the same button again, come through whole.
void expectTheClickTakenOnce(Game& g, const Button& b, PressArrives arrives) {
    const sf::Vector2i at = b.setUp(g);
    g.input.mouse = at;
    g.input.leftButton = true;
    if (arrives == PressArrives::BeforeTheDrain) queueEvent(g.input, leftPress(at));
    // What reaches the game while the poll waits for its answer.
    g.input.onButtonPoll = [&g, at, arrives, done = false]() mutable {
        if (done) return;
        done = true;
        if (arrives == PressArrives::AfterThePoll) queueEvent(g.input, leftPress(at));
        queueEvent(g.input, keyPress(sf::Keyboard::Scan::A));
    };

    Strings first, second, third, fourth;
    const auto nextScreen = [&] {
        first = drain(g);
        g.input.leftButton = false;
        queueEvent(g.input, leftRelease(at));
        queueEvent(g.input, keyPress(sf::Keyboard::Scan::B));
        second = drain(g);
        queueEvent(g.input, leftPress({7, 7}));
        queueEvent(g.input, leftRelease({7, 7}));
        third = drain(g);
        queueEvent(g.input, leftPress(at));
        queueEvent(g.input, leftRelease(at));
        fourth = drain(g);
    };
    frameThenNextScreen(g, b, nextScreen);
    if (testing::Test::HasFatalFailure()) return;
    g.input.onButtonPoll = nullptr;
    EXPECT_EQ(first, Strings{keyA}) << "the click's press reached the next screen, or another event was lost";
    EXPECT_EQ(second, Strings{keyB}) << "the click's release reached the next screen";
    EXPECT_EQ(third, (Strings{"press 7", "release 7"})) << "the next click was not handed on whole";
    const std::string x = std::to_string(at.x);
    EXPECT_EQ(fourth, (Strings{"press " + x, "release " + x})) << "a new click on the same button was taken for the old one";
}

}  // namespace

TEST(PolledClick, TheNextScreenNeverSeesTheClickAgain) {
    for (const Button& b : buttons)
        for (PressArrives arrives : {PressArrives::BeforeTheDrain, PressArrives::AfterThePoll, PressArrives::Never}) {
            SCOPED_TRACE(std::string(b.name) + ", press " +
                         (arrives == PressArrives::BeforeTheDrain ? "before the drain"
                          : arrives == PressArrives::AfterThePoll ? "after the poll"
                                                                  : "never queued"));
            Game& g = runStarted();
            expectTheClickTakenOnce(g, b, arrives);
        }
}

// The fault as a player met it: MENU GLOWNE lies where the main menu has its
// exit button, and a press that arrived while the overlay polled was taken by
// the main menu as a click on it, closing the game.
TEST(PolledClick, MenuGlowneWithItsPressArrivingAfterThePollShowsTheMainMenu) {
    Game& g = runStarted();
    g.world.paused = true;
    const sf::Vector2i at = centreOf(g.ui->pauseMenu.getGlobalBounds());
    g.input.mouse = at;
    g.input.leftButton = true;
    g.input.onButtonPoll = [&g, at, done = false]() mutable {
        if (!done) queueEvent(g.input, leftPress(at));
        done = true;
    };
    stepFrames(g, 1);
    g.input.onButtonPoll = nullptr;
    ASSERT_FALSE(g.world.runActive);
    ASSERT_TRUE(g.menuActive);
    releaseRun(g);

    // The main menu: the button comes up a few passes later, then GRAJ is clicked.
    int pass = 0;
    g.input.onPass = [&] {
        ++pass;
        if (pass == 3) {
            g.input.leftButton = false;
            queueEvent(g.input, leftRelease(at));
        }
        if (pass == 5) {
            g.input.mouse = {960, 540};
            queueEvent(g.input, leftPress(g.input.mouse));
        }
        if (pass > 50) queueEvent(g.input, sf::Event::Closed{});
    };
    const bool play = showMainMenu(screenContext(g), *g.menus);
    g.input.onPass = nullptr;
    const bool open = g.assets.window.isOpen();
    if (!open) switchDisplayMode(g.assets, false);  // for the tests that follow
    EXPECT_TRUE(open) << "the main menu took the click on MENU GLOWNE as one on its exit button";
    EXPECT_TRUE(play) << "GRAJ was not taken";
    EXPECT_EQ(pass, 5);
}

// A taken click whose release never comes (the window lost the pointer while
// the button was down): the clicks after it are handed on whole, the press on
// the same button too.
TEST(PolledClick, AfterALostReleaseTheNextClicksComeThroughWhole) {
    const sf::FloatRect button({100, 100}, {200, 50});
    const sf::Vector2i on{150, 120};
    for (const bool pressSeenFirst : {false, true}) {
        SCOPED_TRACE(pressSeenFirst ? "its press came through before the poll" : "its press never queued");
        Game& g = runStarted();
        if (pressSeenFirst) {
            queueEvent(g.input, leftPress(on));
            EXPECT_EQ(drain(g), Strings{"press 150"});
        }
        g.input.mouse = on;
        g.input.leftButton = true;
        ASSERT_TRUE(takeHeldLeftClick(g.input, button));
        EXPECT_EQ(drain(g), Strings{});
        g.input.leftButton = false;  // released outside the window: no event
        queueEvent(g.input, leftPress(on));
        EXPECT_EQ(drain(g), Strings{"press 150"});
        queueEvent(g.input, leftRelease(on));
        EXPECT_EQ(drain(g), Strings{"release 150"});
    }
}

// A whole click handed on before (a menu's) leaves nothing behind: the next
// click a polled button takes, with its press arriving while the poll waits,
// is still kept from the next screen.
TEST(PolledClick, AClickHandedOnBeforeDoesNotLetTheNextTakenPressThrough) {
    Game& g = runStarted();
    const sf::FloatRect button({100, 100}, {200, 50});
    const sf::Vector2i on{150, 120};
    queueEvent(g.input, leftPress(on));
    queueEvent(g.input, leftRelease(on));
    EXPECT_EQ(drain(g), (Strings{"press 150", "release 150"}));
    g.input.mouse = on;
    g.input.leftButton = true;
    ASSERT_TRUE(takeHeldLeftClick(g.input, button));
    queueEvent(g.input, leftPress(on));  // reached the game while the poll waited
    EXPECT_EQ(drain(g), Strings{}) << "the taken click's press reached the next screen";
}

// A click whose press and release both come between two polls of the button
// (a dwell-click tool, a touchpad's tap, a remote desktop, a frame longer than
// the click) counts as the button held in that frame, and nothing of it
// reaches the next screen; the clicks after it come through whole.
TEST(PolledClick, AClickShorterThanAFrameIsTaken) {
    for (const Button& b : buttons) {
        for (const bool releasedInTime : {true, false}) {
            SCOPED_TRACE(std::string(b.name) + (releasedInTime ? ", released before the frame"
                                                               : ", its release still on its way at the poll"));
            Game& g = runStarted();
            const sf::Vector2i at = b.setUp(g);
            g.input.mouse = at;
            g.input.leftButton = false;
            queueEvent(g.input, leftPress(at));
            if (releasedInTime) queueEvent(g.input, leftRelease(at));
            Strings next, after;
            const auto nextScreen = [&] {
                if (!releasedInTime) queueEvent(g.input, leftRelease(at));
                queueEvent(g.input, keyPress(sf::Keyboard::Scan::A));
                next = drain(g);
                queueEvent(g.input, leftPress(at));
                queueEvent(g.input, leftRelease(at));
                after = drain(g);
            };
            frameThenNextScreen(g, b, nextScreen);
            if (testing::Test::HasFatalFailure()) return;
            EXPECT_TRUE(b.acted(g)) << "the short click was lost";
            EXPECT_EQ(next, Strings{keyA}) << "the click reached the next screen";
            const std::string x = std::to_string(at.x);
            EXPECT_EQ(after, (Strings{"press " + x, "release " + x})) << "the next click was not handed on whole";
        }
    }
}
