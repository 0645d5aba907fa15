// The keys that play never choose. On the screens that come up in the middle
// of play or right after it (the pause, the end screen, the level-up offer,
// the starting-weapon screen after RESTART), a player of the mouse and the
// default keys (the arrows, Space, W/A/S/D, Left Shift) gets what the mouse
// alone gives: a key bound to an action neither shows, moves nor takes the
// focus, Space takes nothing, and the first Enter or south press only shows
// the focus. What is highlighted is what the next activation takes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/frame.h"
#include "app/run_lifecycle.h"
#include "player/movement.h"
#include "progression/level_up.h"
#include "screen_script.h"
#include "screens/level_up_offer.h"
#include "screens/menu_pages.h"
#include "screens/screens.h"
#include "support/presses.h"
#include "support/test_game.h"

namespace {

using Scan = sf::Keyboard::Scan;
using Targets = std::vector<std::size_t>;

const sf::Color red{255, 0, 0, 255};
const sf::Color green{0, 255, 0, 255};
const sf::Vector2i offEveryTarget{100, 900};

sf::Vector2i pointIn(const sf::FloatRect& bounds) {
    const sf::Vector2f c = bounds.getCenter();
    return {static_cast<int>(c.x), static_cast<int>(c.y)};
}

// What a screen did with the presses: the target it took, if any, and the
// targets that had the hover look at the end (when nothing was taken).
struct Seen {
    std::optional<std::size_t> taken;
    Targets looks;
};

struct Screen {
    const char* name;
    std::size_t targets;
    std::size_t mouseTarget;                            // the target the mouse rests on in the "on" cases
    std::function<void(Game&)> open;                    // from a run in play
    std::function<sf::Vector2i(Game&, std::size_t)> pointOn;
    std::function<Seen(Game&, const std::vector<Press>&)> play;
};

// The buttons whose fill is the hover colour.
Targets filled(std::initializer_list<std::pair<const sf::Text*, sf::Color>> buttons) {
    Targets t;
    std::size_t i = 0;
    for (const auto& [text, hover] : buttons) {
        if (text->getFillColor() == hover) t.push_back(i);
        ++i;
    }
    return t;
}

// Frames of play with the presses; a starting-weapon screen that a RESTART
// opens inside a frame is ended by a click on its first card.
void playFrames(Game& g, const std::vector<Press>& presses) {
    g.input.onPass = [&g] {
        if (g.world.gameOver || g.world.runActive) return;
        g.input.mouse = cardPoint(g, 0);
        queueLeftPress(g.input, g.input.mouse);
    };
    playPresses(g, presses);
    g.input.onPass = nullptr;
}

Seen playPause(Game& g, const std::vector<Press>& presses) {
    playFrames(g, presses);
    if (!g.world.runActive) return {g.menuActive ? 1u : 0u, {}};
    return {std::nullopt, filled({{&g.ui->pauseRestart, red}, {&g.ui->pauseMenu, red}})};
}

Seen playEndScreen(Game& g, const std::vector<Press>& presses) {
    playFrames(g, presses);
    if (!g.world.gameOver) return {0u, {}};
    return {std::nullopt, filled({{&g.ui->endRestart, green}})};
}

Seen playOffer(Game& g, const std::vector<Press>& presses) {
    const std::vector<LevelUpCard> cards = g.world.levelUpCards;
    std::vector<int> before;
    for (const LevelUpCard& c : cards) before.push_back(ownedLevel(g.world, c));
    playFrames(g, presses);
    if (!g.world.levelUpPending) {
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (ownedLevel(g.world, cards[i]) > before[i]) return {i, {}};
        return {cards.size(), {}};  // the offer closed and took none
    }
    Targets looks;
    for (std::size_t i = 0; i < g.world.levelUpCards.size(); ++i)
        if (g.world.levelUpCards[i].outline == sf::Color::Yellow) looks.push_back(i);
    return {std::nullopt, looks};
}

// The starting-weapon screen's loop, one press a pass; left by closing the
// window once the presses are done and their looks seen.
Seen playWeaponScreen(Game& g, const std::vector<Press>& presses) {
    Seen seen;
    const auto step = pressesPerPass(g, presses);
    const int last = static_cast<int>(2 * presses.size() + 2);
    runWeaponScreen(g, true, [&, step](int pass) mutable {
        if (pass < last) return step(pass);
        for (std::size_t i = 0; i < g.weaponCards.size(); ++i)
            if (g.weaponCards[i].frame.getOutlineThickness() == 4) seen.looks.push_back(i);
        queueEvent(g.input, sf::Event::Closed{});
    });
    if (!g.world.runActive) return seen;
    for (std::size_t i = 0; i < g.weaponCards.size(); ++i)
        if (g.weaponCards[i].kind == g.world.ownedWeapons.at(0).weapon->kind) return {i, {}};
    return {g.weaponCards.size(), {}};
}

const Screen screens[] = {
    {"the pause", 2, 1, [](Game& g) { g.world.paused = true; },
     [](Game& g, std::size_t i) { return pointIn((i == 0 ? g.ui->pauseRestart : g.ui->pauseMenu).getGlobalBounds()); },
     playPause},
    {"the end screen after a victory", 1, 0,
     [](Game& g) {
         g.world.gameOver = true;
         showVictoryTitle(*g.ui);
     },
     [](Game& g, std::size_t) { return pointIn(g.ui->endRestart.getGlobalBounds()); }, playEndScreen},
    {"the end screen after a defeat", 1, 0, [](Game& g) { g.world.gameOver = true; },
     [](Game& g, std::size_t) { return pointIn(g.ui->endRestart.getGlobalBounds()); }, playEndScreen},
    {"the level-up offer", 3, 1, [](Game& g) { buildLevelUpOffer(g.world); },
     [](Game& g, std::size_t i) { return pointIn(offerCards(g.assets.font, g.world).at(i).frame.getGlobalBounds()); }, playOffer},
    {"the starting-weapon screen after RESTART", 10, 5, [](Game& g) { restartRun(g); },
     [](Game& g, std::size_t i) { return cardPoint(g, i); }, playWeaponScreen},
};

// The expected target, by what it is on the screen at hand.
enum class Is { None, First, UnderMouse, NextAfterFirst, NextAfterMouse };

struct Outcome {
    Is taken;
    Is looks;  // the one target with the hover look; None: none has it
};

struct Row {
    const char* name;
    std::vector<Press> presses;
    std::function<void(KeyBindings&)> rebind;  // the bindings at that moment; empty: the defaults
    Outcome mouseOff, mouseOn;
};

std::optional<std::size_t> resolve(Is is, const Screen& s, bool mouseOn) {
    switch (is) {
        case Is::None: return std::nullopt;
        case Is::First: return 0;
        case Is::UnderMouse: return mouseOn ? std::optional<std::size_t>(s.mouseTarget) : std::nullopt;
        case Is::NextAfterFirst: return 1 % s.targets;
        case Is::NextAfterMouse: return (s.mouseTarget + 1) % s.targets;
    }
    return std::nullopt;
}

const Press keyK = key(Scan::K);
const Outcome nothingSeen{Is::None, Is::None};
const Outcome onlyTheMouse{Is::None, Is::UnderMouse};

}  // namespace

TEST(PlayKeys, OnTheRunsScreensTheActionKeysAndSpaceNeverShowMoveOrTakeTheFocus) {
    const std::vector<Row> rows = {
        {"Space", {space}, {}, nothingSeen, onlyTheMouse},
        {"Space twice", {space, space}, {}, nothingSeen, onlyTheMouse},
        {"an arrow", {down}, {}, nothingSeen, onlyTheMouse},
        {"Right, then Space", {right, space}, {}, nothingSeen, onlyTheMouse},
        {"Up, then Space", {up, space}, {}, nothingSeen, onlyTheMouse},
        {"W, A, S, D and Left Shift", {key(Scan::W), key(Scan::A), key(Scan::S), key(Scan::D), key(Scan::LShift)},
         {}, nothingSeen, onlyTheMouse},
        {"K bound to jump, twice", {keyK, keyK},
         [](KeyBindings& k) { keySlot(k, KeyAction::ActionJump, 0) = static_cast<std::int32_t>(Scan::K); },
         nothingSeen, onlyTheMouse},
        {"Enter bound to run, twice", {enter, enter},
         [](KeyBindings& k) { keySlot(k, KeyAction::ActionRun, 2) = static_cast<std::int32_t>(Scan::Enter); },
         nothingSeen, onlyTheMouse},
        {"Enter: only shows the focus", {enter}, {}, {Is::None, Is::First}, {Is::None, Is::UnderMouse}},
        {"Enter twice: takes the focused target", {enter, enter}, {}, {Is::First, Is::None},
         {Is::UnderMouse, Is::None}},
        {"Space, then Enter: only shows", {space, enter}, {}, {Is::None, Is::First}, {Is::None, Is::UnderMouse}},
        {"Tab: only shows", {tab}, {}, {Is::None, Is::First}, {Is::None, Is::UnderMouse}},
        {"Tab twice, then Enter: the next one", {tab, tab, enter}, {}, {Is::NextAfterFirst, Is::None},
         {Is::NextAfterMouse, Is::None}},
        {"Down, once it is bound to no action, shows the focus", {down},
         [](KeyBindings& k) { keySlot(k, KeyAction::ActionRun, 0) = unboundKey; }, {Is::None, Is::First},
         {Is::None, Is::UnderMouse}},
        {"Space twice, once it is bound to no action", {space, space},
         [](KeyBindings& k) { keySlot(k, KeyAction::ActionJump, 2) = unboundKey; }, nothingSeen, onlyTheMouse},
        {"the pad's south button: only shows", {south}, {}, {Is::None, Is::First}, {Is::None, Is::UnderMouse}},
        {"the pad's south button twice: takes", {south, south}, {}, {Is::First, Is::None},
         {Is::UnderMouse, Is::None}},
    };
    for (const Screen& s : screens) {
        for (const Row& row : rows) {
            for (const bool mouseOn : {false, true}) {
                SCOPED_TRACE(std::string(s.name) + ", " + row.name + (mouseOn ? ", the mouse on a target" : ", the mouse off every target"));
                Game& g = testGame();
                g.headless = true;  // the looks are set as the screens are handled, drawn or not
                newRun(g, WeaponKind::Scarf);
                holdPad(g.input, PadControl::Connected);
                g.input.mouse = offEveryTarget;
                stepFrames(g, 2);
                s.open(g);
                if (row.rebind) row.rebind(g.keys);
                g.input.mouse = mouseOn ? s.pointOn(g, s.mouseTarget) : offEveryTarget;
                const Seen seen = s.play(g, row.presses);
                const Outcome& expected = mouseOn ? row.mouseOn : row.mouseOff;
                EXPECT_EQ(seen.taken, resolve(expected.taken, s, mouseOn)) << "the target taken";
                if (seen.taken) continue;
                const std::optional<std::size_t> look = resolve(expected.looks, s, mouseOn);
                EXPECT_EQ(seen.looks, look ? Targets{*look} : Targets{}) << "the targets with the hover look";
                if (s.name == std::string("the end screen after a victory")) {
                    EXPECT_EQ(g.ui->endTitle.getString().toAnsiString(), "ZWYCIESTWO!");
                }
            }
        }
    }
}

namespace {

// A point inside `on` and outside `off`.
sf::Vector2i pointInButNotIn(const sf::FloatRect& on, const sf::FloatRect& off) {
    for (float y = on.position.y + 1; y < on.position.y + on.size.y; y += 1)
        for (float x = on.position.x + 1; x < on.position.x + on.size.x; x += 1)
            if (!off.contains({x, y})) return {static_cast<int>(x), static_cast<int>(y)};
    ADD_FAILURE() << "no such point";
    return {};
}

Game& runInPlay() {
    Game& g = testGame();
    g.headless = true;
    newRun(g, WeaponKind::Scarf);
    holdPad(g.input, PadControl::Connected);
    g.input.mouse = offEveryTarget;
    stepFrames(g, 2);
    return g;
}

std::vector<sf::Color> offerOutlines(const Game& g) {
    std::vector<sf::Color> o;
    for (const LevelUpCard& c : g.world.levelUpCards) o.push_back(c.outline);
    return o;
}

}  // namespace

// The focus shown on one overlay, the overlay left without moving the mouse:
// the next screen's first pass looks as the mouse says, and its first Space
// (or Enter) takes nothing.
TEST(PlayKeys, TheNextScreenStartsWithItsFocusHidden) {
    const sf::Color white = sf::Color::White, yellow = sf::Color::Yellow;
    {
        SCOPED_TRACE("the pause, resumed; then a level-up offer");
        Game& g = runInPlay();
        g.world.paused = true;
        playPresses(g, {tab, key(Scan::Escape)});
        ASSERT_FALSE(g.world.paused);
        buildLevelUpOffer(g.world);
        stepFrames(g, 1);
        EXPECT_EQ(offerOutlines(g), (std::vector<sf::Color>{white, white, white})) << "a card looks hovered";
        playPresses(g, {space});
        EXPECT_TRUE(g.world.levelUpPending) << "Space chose a card";
        playPresses(g, {enter});
        EXPECT_TRUE(g.world.levelUpPending) << "the first Enter chose a card";
        EXPECT_EQ(offerOutlines(g), (std::vector<sf::Color>{yellow, white, white}));
    }
    {
        SCOPED_TRACE("MENU GLOWNE by keys, with the mouse resting on the main menu's WYJŚCIE");
        Game& g = runInPlay();
        const MainMenuPage& m = g.menus->mainMenu;
        g.input.mouse = pointInButNotIn(m.exit.text.getGlobalBounds(), g.ui->pauseMenu.getGlobalBounds());
        g.world.paused = true;
        playPresses(g, {tab, tab, enter});
        ASSERT_TRUE(g.menuActive);
        releaseRun(g);
        std::vector<sf::Color> fills;
        int passes = 0;
        scriptPasses(g, [&](int pass) {
            passes = pass;
            if (pass == 2) {
                for (const MenuButton* b : {&m.play, &m.settings, &m.exit}) fills.push_back(b->text.getFillColor());
                give(g, space);
            }
            if (pass == 4) queueEvent(g.input, sf::Event::Closed{});
        });
        showMainMenu(screenContext(g), *g.menus);
        endScript(g);
        EXPECT_EQ(passes, 4) << "Space took a button";
        EXPECT_EQ(fills, (std::vector<sf::Color>{m.play.fill, m.settings.fill, m.exit.hoverFill}))
            << "the main menu does not look as the mouse says";
    }
    {
        SCOPED_TRACE("RESTART GAME by keys, the pointer over no card");
        Game& g = runInPlay();
        g.world.paused = true;
        playPresses(g, {enter, enter});
        ASSERT_FALSE(g.world.runActive);
        newRun(g, nullptr);
        std::vector<float> outlines;
        runWeaponScreen(g, false, [&](int pass) {
            if (pass == 2) {
                for (const WeaponCard& card : g.weaponCards) outlines.push_back(card.frame.getOutlineThickness());
                give(g, space);
            }
            if (pass == 4) queueEvent(g.input, sf::Event::Closed{});
        });
        EXPECT_FALSE(g.world.runActive) << "Space chose a card";
        EXPECT_EQ(outlines, std::vector<float>(10, 2.f)) << "a card looks hovered";
    }
}

// The mouse still on one target, a key moves the highlight to another, then a
// left press: the pass takes the target under the pointer and draws that one
// as the highlighted one.
TEST(PlayKeys, WhatAPassTakesIsWhatItDrawsHighlighted) {
    {
        SCOPED_TRACE("the pause");
        Game& g = runInPlay();
        g.world.paused = true;
        g.input.mouse = pointIn(g.ui->pauseMenu.getGlobalBounds());
        playPresses(g, {tab, tab});
        EXPECT_EQ(filled({{&g.ui->pauseRestart, red}, {&g.ui->pauseMenu, red}}), Targets{0})
            << "the key's highlight: RESTART GAME, the mouse's look off";
        g.input.leftButton = true;
        stepFrames(g, 1);
        ASSERT_FALSE(g.world.runActive);
        EXPECT_TRUE(g.menuActive) << "the press took RESTART GAME, not MENU GLOWNE under the pointer";
        EXPECT_EQ(filled({{&g.ui->pauseRestart, red}, {&g.ui->pauseMenu, red}}), Targets{1});
    }
    {
        SCOPED_TRACE("the level-up offer");
        Game& g = runInPlay();
        buildLevelUpOffer(g.world);
        const LevelUpCard middle = g.world.levelUpCards.at(1);
        const int before = ownedLevel(g.world, middle);
        g.input.mouse = pointIn(offerCards(g.assets.font, g.world).at(1).frame.getGlobalBounds());
        playPresses(g, {tab, tab});
        const sf::Color white = sf::Color::White, yellow = sf::Color::Yellow;
        EXPECT_EQ(offerOutlines(g), (std::vector<sf::Color>{white, white, yellow}));
        g.input.leftButton = true;
        stepFrames(g, 1);
        ASSERT_FALSE(g.world.levelUpPending);
        EXPECT_EQ(ownedLevel(g.world, middle), before + 1) << "the card under the pointer";
        EXPECT_EQ(offerOutlines(g), (std::vector<sf::Color>{white, yellow, white}));
    }
    {
        SCOPED_TRACE("the starting-weapon screen");
        Game& g = runInPlay();
        restartRun(g);
        g.input.mouse = cardPoint(g, 5);
        std::vector<float> before, after;
        const auto outlines = [&] {
            std::vector<float> o;
            for (const WeaponCard& card : g.weaponCards) o.push_back(card.frame.getOutlineThickness());
            return o;
        };
        runWeaponScreen(g, true, [&, step = pressesPerPass(g, {tab, tab})](int pass) mutable {
            if (pass <= 2) return step(pass);
            if (pass == 3) {
                before = outlines();
                queueLeftPress(g.input, g.input.mouse);
            }
        });
        ASSERT_TRUE(g.world.runActive);
        EXPECT_EQ(g.world.ownedWeapons.at(0).weapon->kind, g.weaponCards[5].kind) << "the card under the pointer";
        after = outlines();
        std::vector<float> expected(10, 2.f);
        expected[6] = 4;
        EXPECT_EQ(before, expected) << "the key's highlight on the next card";
        expected[6] = 2;
        expected[5] = 4;
        EXPECT_EQ(after, expected);
    }
}
