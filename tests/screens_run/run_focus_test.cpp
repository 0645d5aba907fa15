// The keyboard and gamepad on the run's screens: the focus of the starting-
// weapon cards and of the overlays (level-up cards, pause, end screen), and
// the pad's Start, east button and disconnection in a run.
#include <gtest/gtest.h>

#include <vector>

#include "app/frame.h"
#include "app/run_lifecycle.h"
#include "platform/sound.h"
#include "progression/level_up.h"
#include "screen_script.h"
#include "screens/level_up_offer.h"
#include "screens/screens.h"
#include "support/presses.h"
#include "support/test_game.h"

namespace {

using Scan = sf::Keyboard::Scan;

// The overlay tests start from here: a run in play with the Scarf, the pad connected and nothing
// pressed. The two frames run with that idle pad, so a press given afterwards is a change from a
// released control, and a later loss of the pad is a change from a connected one.
Game& runWithPad() {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    g.input.mouse = {100, 900};  // over nothing, and still
    holdPad(g.input, PadControl::Connected);
    stepFrames(g, 2);
    return g;
}

}  // namespace

// Each row is played twice, on a fresh set-up and after a restart, and the weapon owned at the end
// tells where the focus stood. The cards lie in rows of four, four and two, numbered 0 to 9 from
// Scarf to Lightning, and the first press of a row only shows the focus on card 0.
TEST(RunFocus, TheStartingWeaponCardsAreChosenByKeysAndPad) {
    struct Case {
        const char* name;
        std::vector<Press> presses;
        WeaponKind chosen;
    };
    // The arrows walk, so the keys go round the cards by Tab; the pad's
    // directions move along the rows and columns.
    const Press padRight = pad(PadControl::Right), padLeft = pad(PadControl::Left), padUp = pad(PadControl::Up),
                padDown = pad(PadControl::Down);
    // Traced by card number: right, right, right, down goes 0 (shown), 1, 2, 6, which is
    // SteelShards, and one more down lands on 9, since the last row has no third card. From 9, up
    // and left go to 5 and 4, Banana. Right from 9 has no card in its row and ends on 6.
    const std::vector<Case> cases = {
        {"Enter shows the focus on the first card, Enter again takes it", {enter, enter}, WeaponKind::Scarf},
        {"Tab shows it, Tab moves on", {tab, tab, enter}, WeaponKind::Beer},
        {"Shift+Tab from the first goes round to the last", {tab, shiftTab, enter}, WeaponKind::Lightning},
        {"the pad: the first press shows the focus, the next moves it", {padRight, padRight, south},
         WeaponKind::Beer},
        {"the pad along and down", {padRight, padRight, padRight, padDown, south}, WeaponKind::SteelShards},
        {"the pad down the first column", {padDown, padDown, padDown, south}, WeaponKind::Flask},
        {"the pad from the middle row down to the short last row",
         {padRight, padRight, padRight, padDown, padDown, south}, WeaponKind::Lightning},
        {"the pad right of the last card: the nearest one up that way",
         {padDown, padDown, padDown, padRight, padRight, south}, WeaponKind::SteelShards},
        {"the pad up and left", {padDown, padDown, padDown, padRight, padUp, padLeft, south}, WeaponKind::Banana},
        {"the pad left of the first card stays", {padLeft, padLeft, south}, WeaponKind::Scarf},
        {"south shows, south takes", {south, south}, WeaponKind::Scarf},
    };
    for (const bool afterRestart : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (afterRestart ? ", after RESTART" : ""));
            Game& g = testGame();
            // Pencil is no row's expected choice, so a weapon left over from this run cannot pass
            // for the chosen one. The run also gives restartRun something to restart; the fresh
            // branch replaces it with a set-up without a weapon.
            newRun(g, WeaponKind::Pencil);
            if (afterRestart)
                restartRun(g);
            else
                newRun(g, nullptr);
            g.input.mouse = {100, 900};
            holdPad(g.input, PadControl::Connected);
            runWeaponScreen(g, afterRestart, pressesPerPass(g, c.presses));
            ASSERT_TRUE(g.world.runActive);
            ASSERT_EQ(g.world.ownedWeapons.size(), 1u);
            EXPECT_EQ(g.world.ownedWeapons[0].weapon->kind, c.chosen);
        }
    }
}

// The script runs at the start of a pass and so reads the outlines the pass before left behind.
// Pass 1 has no such pass and is skipped; the Tabs go in at passes 2, 3 and 4, and their effects
// are read at 3, 4 and 5. That makes seen[0] the state before any key.
TEST(RunFocus, OnlyTheFocusedCardLooksHovered) {
    Game& g = testGame();
    newRun(g, nullptr);
    g.input.mouse = {100, 900};
    const auto outlines = [&] {
        std::vector<float> o;
        for (const WeaponCard& card : g.weaponCards) o.push_back(card.frame.getOutlineThickness());
        return o;
    };
    std::vector<float> expected(10, 2.f);
    std::vector<std::vector<float>> seen;
    runWeaponScreen(g, false, [&, step = pressesPerPass(g, {tab, tab, tab})](int pass) mutable {
        if (pass > 1) seen.push_back(outlines());
        if (pass == 5) queueEvent(g.input, sf::Event::Closed{});
        if (pass > 1) step(pass);
    });
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[0], expected) << "no key yet";
    expected[0] = 4;
    EXPECT_EQ(seen[1], expected) << "shown on the first card";
    expected[0] = 2;
    expected[1] = 4;
    EXPECT_EQ(seen[2], expected);
    expected[1] = 2;
    expected[2] = 4;
    EXPECT_EQ(seen[3], expected);
}

// The first press shows the focus and the second moves it to the middle card, where the presses
// are cut in two to look at the outlines; the third moves it on and the last takes the card.
TEST(RunFocus, TheLevelUpCardsAreChosenByKeysAndPad) {
    for (const std::vector<Press>& presses : {std::vector<Press>{tab, tab, tab, enter},
                                              std::vector<Press>{pad(PadControl::Right), pad(PadControl::Right),
                                                                 pad(PadControl::Right), south}}) {
        Game& g = runWithPad();
        buildLevelUpOffer(g.world);
        ASSERT_EQ(g.world.levelUpCards.size(), 3u);
        const LevelUpCard third = g.world.levelUpCards[2];
        playPresses(g, {presses.begin(), presses.begin() + 2});
        std::vector<sf::Color> outlines;
        for (const LevelUpCard& c : g.world.levelUpCards) outlines.push_back(c.outline);
        EXPECT_EQ(outlines, (std::vector<sf::Color>{sf::Color::White, sf::Color::Yellow, sf::Color::White}));
        playPresses(g, {presses.begin() + 2, presses.end()});
        EXPECT_FALSE(g.world.levelUpPending);
        EXPECT_EQ(ownedLevel(g.world, third), 1) << "the third card's item";
    }
}

TEST(RunFocus, TheFirstEnterOrSouthOnTheOfferOnlyShowsTheFocus) {
    for (const Press& activate : {enter, south}) {
        Game& g = runWithPad();
        buildLevelUpOffer(g.world);
        const LevelUpCard first = g.world.levelUpCards[0];
        // The first card may offer a new item or a higher level of the Scarf the run already has,
        // so the check is for one level more than before, not for a fixed level.
        const int before = ownedLevel(g.world, first);
        playPresses(g, {activate});
        EXPECT_TRUE(g.world.levelUpPending) << "the first press chose a card";
        EXPECT_EQ(g.world.levelUpCards[0].outline, sf::Color::Yellow) << "the focus shows on the first card";
        playPresses(g, {activate});
        EXPECT_FALSE(g.world.levelUpPending);
        EXPECT_EQ(ownedLevel(g.world, first), before + 1) << "the first card's item";
    }
}

TEST(RunFocus, PauseButtonsAreChosenByKeysAndPadWithTheClickSound) {
    struct Case {
        const char* name;
        std::vector<Press> presses;
        bool menu;  // MENU GLOWNE, else RESTART GAME
    };
    // The last row needs its first two Tabs to move the focus to MENU GLOWNE. Were that place kept
    // over the two Escapes, an Enter would take MENU GLOWNE and the expected false would fail.
    const std::vector<Case> cases = {
        {"Enter shows, Enter takes RESTART GAME", {enter, enter}, false},
        {"Tab on to MENU GLOWNE", {tab, tab, enter}, true},
        {"Tab and back", {tab, tab, shiftTab, enter}, false},
        {"the pad", {pad(PadControl::Down), pad(PadControl::Down), south}, true},
        {"paused again: the focus starts hidden on RESTART GAME again",
         {tab, tab, key(Scan::Escape), key(Scan::Escape), enter, enter}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game& g = runWithPad();
        g.world.paused = true;
        sf::Sound& click = sound(g.assets, SoundId::Click);
        // A short click could have finished by the time the frames are over; looping keeps it
        // Playing, so the status at the end shows that it was started.
        click.setLooping(true);
        playPresses(g, c.presses);
        EXPECT_FALSE(g.world.runActive);
        EXPECT_FALSE(g.world.paused);
        EXPECT_EQ(g.menuActive, c.menu);
        EXPECT_EQ(click.getStatus(), sf::SoundSource::Status::Playing);
    }
}

TEST(RunFocus, TheEndScreensRestartByKeysLeadsToTheCardsAgain) {
    for (const Press& activate : {enter, south}) {
        Game& g = runWithPad();
        g.world.gameOver = true;
        // Without this the Scarf from runWithPad would satisfy the weapon checks at the end even
        // if no card were taken.
        g.world.ownedWeapons.clear();
        // The first press shows the focus on RESTART, the next takes it; the
        // RESTART frame runs the starting-weapon screen inside it, where the
        // focus starts hidden on the first card again.
        scriptPasses(g, pressesPerPass(g, {activate, activate, activate, activate}));
        // With Enter the second frame takes RESTART; with the pad it is the third, as a pass of
        // letting go lies between two presses. The loop stops as soon as gameOver is cleared.
        for (int frame = 0; frame < 4 && g.world.gameOver; ++frame) playFrame(g);
        endScript(g);
        EXPECT_FALSE(g.world.gameOver);
        EXPECT_TRUE(g.world.runActive);
        ASSERT_EQ(g.world.ownedWeapons.size(), 1u);
        EXPECT_EQ(g.world.ownedWeapons[0].weapon->kind, WeaponKind::Scarf);
    }
}

TEST(RunFocus, ThePadsStartEastButtonAndDisconnectionInARun) {
    struct Case {
        const char* name;
        std::function<void(World&)> screen;
        std::vector<Press> presses;
        bool paused;
    };
    const auto play = [](World&) {};
    const auto paused = [](World& w) { w.paused = true; };
    const auto offer = [](World& w) { buildLevelUpOffer(w); };
    const auto ended = [](World& w) { w.gameOver = true; };
    const Press start = pad(PadControl::Start), east = pad(PadControl::East);
    const std::vector<Case> cases = {
        {"Start pauses", play, {start}, true},
        {"Start twice resumes", play, {start, start}, false},
        {"east does nothing in play", play, {east}, false},
        {"east resumes", paused, {east}, false},
        {"east on the offer pauses, as Escape", offer, {east}, true},
        {"Start on the end screen does nothing", ended, {start}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game& g = runWithPad();
        c.screen(g.world);
        playPresses(g, c.presses);
        EXPECT_EQ(g.world.paused, c.paused);
    }

    // The pad going away pauses a run in play, keeps a paused one paused, and
    // leaves the end screen as it is.
    struct Lost {
        const char* name;
        std::function<void(World&)> screen;
        bool paused;
    };
    for (const Lost& c : {Lost{"in play", play, true}, Lost{"already paused", paused, true},
                          Lost{"on the end screen", ended, false}}) {
        SCOPED_TRACE(std::string("the pad lost ") + c.name);
        Game& g = runWithPad();
        c.screen(g.world);
        // Clearing the whole state drops the Connected bit that runWithPad held, so the frames
        // that follow see the pad go from connected to gone.
        g.input.pad = 0;
        stepFrames(g, 2);
        EXPECT_EQ(g.world.paused, c.paused);
    }
}
