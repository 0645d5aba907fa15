// The starting-weapon screen: its cards, the hover, the choice, F11 and the
// second press in one pass after a RESTART.
#include <gtest/gtest.h>

#include <chrono>

#include "app/run_lifecycle.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "screen_script.h"
#include "screens/screens.h"
#include "screens/weapon_card.h"
#include "support/test_game.h"
#include "support/shown_pixels.h"
#include "support/text_checks.h"

namespace {

// A fresh run waiting on the starting-weapon screen, the music silent.
Game& freshSetUp() {
    Game& g = testGame();
    newRun(g, nullptr);
    return g;
}

bool sameColour(sf::Color a, sf::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The ten weapons in catalogue order: kind, name and colour.
struct CardRow {
    WeaponKind kind;
    const char* name;
    sf::Color colour;
};
// The position in this table is the card's index in weaponCards, so the tests use cardRows[i] for
// the card at i; a new weapon needs its row at the same place.
const CardRow cardRows[] = {
    {WeaponKind::Scarf, "Szalik Bralt", {139, 69, 19}},
    {WeaponKind::Beer, "Piwo Bralt-owskie", {0, 255, 255}},
    {WeaponKind::Pencil, "Olowek", {200, 200, 200}},
    {WeaponKind::Chair, "Krzeslo", {129, 69, 19}},
    {WeaponKind::Banana, "Banan", {255, 255, 0}},
    {WeaponKind::Textbook, "Podrecznik do analizy", {255, 0, 0}},
    {WeaponKind::SteelShards, "Kawalki stali", {128, 128, 128}},
    {WeaponKind::Stench, "Smierdzacy zapach", {0, 255, 0}},
    {WeaponKind::Flask, "Fiolka z laboratorium", {0, 100, 255}},
    {WeaponKind::Lightning, "Piorun", {255, 255, 0}},
};

}  // namespace

TEST(WeaponCards, TenCardsInRowsOfFourFourTwo) {
    Game& g = testGame();
    ASSERT_EQ(g.weaponCards.size(), std::size(cardRows));
    for (std::size_t i = 0; i < std::size(cardRows); ++i) {
        SCOPED_TRACE(i);
        const WeaponCard& card = g.weaponCards[i];
        const CardRow& def = cardRows[i];
        // The column is i % 4 and the row is i / 4: card 6 is at column 2, row 1, so its corner is
        // 200 + 700 = 900 and 250 + 150 = 400.
        const sf::Vector2f corner{200.0f + 350.0f * static_cast<float>(i % 4), 250.0f + 150.0f * static_cast<float>(i / 4)};
        EXPECT_EQ(card.kind, def.kind);
        EXPECT_EQ(card.frame.getPosition(), corner);
        EXPECT_EQ(card.frame.getSize(), sf::Vector2f(300, 100));
        EXPECT_EQ(card.frame.getFillColor(), sf::Color(50, 50, 50, 255));
        EXPECT_EQ(card.frame.getOutlineColor(), def.colour);
        EXPECT_EQ(card.frame.getOutlineThickness(), 2.0f);
        EXPECT_EQ(card.name.getString().toAnsiString(), def.name);
        EXPECT_EQ(card.name.getCharacterSize(), 24u);
        EXPECT_EQ(card.name.getFillColor(), def.colour);
        EXPECT_EQ(card.name.getPosition(), corner + sf::Vector2f(150, 50));
        EXPECT_EQ(card.name.getOrigin(), card.name.getLocalBounds().size * 0.5f);
    }
    EXPECT_EQ(g.weaponCards[8].frame.getPosition(), sf::Vector2f(200, 550));
    EXPECT_EQ(g.weaponCards[9].frame.getPosition(), sf::Vector2f(550, 550));
}

// The step runs at the start of a pass, so each case checks what the input of the case before it
// did and then sets the next input. The order is hover, left press beside the cards, right press
// on a card, left press on a card; only the last may end the screen.
TEST(WeaponScreen, HoverThickensAndOnlyALeftPressOnACardChooses) {
    Game& g = freshSetUp();
    const auto thickness = [&](std::size_t i) { return g.weaponCards[i].frame.getOutlineThickness(); };
    runWeaponScreen(g, false, [&](int pass) {
        switch (pass) {
            case 1:
                g.input.mouse = cardPoint(g, 3);
                break;
            case 2:
                EXPECT_EQ(thickness(3), 4.0f);
                EXPECT_EQ(thickness(2), 2.0f);
                EXPECT_EQ(thickness(7), 2.0f);
                // The gap between the first two cards of the top row.
                g.input.mouse = {525, 300};
                // The first card's frame ends at x 500 and the second begins at 550; even with
                // edges of 4 they reach only 504 and 546, so 525 is on neither.
                queueLeftPress(g.input, g.input.mouse);
                break;
            case 3:
                EXPECT_EQ(thickness(3), 2.0f);
                EXPECT_FALSE(g.world.runActive);
                g.input.mouse = cardPoint(g, 0);
                queueEvent(g.input, sf::Event::MouseButtonPressed{sf::Mouse::Button::Right, g.input.mouse});
                break;
            case 4: {
                EXPECT_FALSE(g.world.runActive);
                EXPECT_TRUE(g.world.ownedWeapons.empty());
                EXPECT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Stopped);
                // What the last pass drew: card 0 hovered (outline 4), the others 2.
                drawWeaponScreen(screenContext(g), runScene(g), g.weaponCards);
                // Card 0 begins at x 200, so x 197 is coloured only by an edge of 4, which covers
                // 196 to 199. Card 1 begins at 550: its edge of 2 colours 548 and 549 and leaves
                // 546 alone. The point 560, 560 is inside the last card, left of its name.
                const sf::Image shot = captureWindow(g, "weapon_screen");
                EXPECT_TRUE(sameColour(shot.getPixel({197, 300}), cardRows[0].colour));
                EXPECT_TRUE(sameColour(shot.getPixel({549, 300}), cardRows[1].colour));
                EXPECT_FALSE(sameColour(shot.getPixel({546, 300}), cardRows[1].colour));
                EXPECT_TRUE(sameColour(shot.getPixel({560, 560}), sf::Color(50, 50, 50)));
                g.input.mouse = cardPoint(g, 9);
                queueLeftPress(g.input, g.input.mouse);
                break;
            }
            default:
                ADD_FAILURE() << "pass " << pass << " after the choice";
        }
    });
    EXPECT_TRUE(g.world.runActive);
    ASSERT_EQ(g.world.ownedWeapons.size(), 1u);
    EXPECT_EQ(g.world.ownedWeapons[0].weapon->kind, WeaponKind::Lightning);
    EXPECT_EQ(g.world.ownedWeapons[0].level, 1);
    EXPECT_EQ(g.world.ownedWeapons[0].cooldownTimer, 0.0f);
    EXPECT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Playing);
    EXPECT_EQ(g.world.player.hp, 10.0f);
}

TEST(WeaponScreen, F11SwitchesTheDisplayModeOnlyOnAFreshSetUp) {
    for (const bool afterRestart : {false, true}) {
        SCOPED_TRACE(afterRestart ? "after RESTART" : "fresh run");
        Game& g = freshSetUp();
        if (afterRestart) restartRun(g);
        ASSERT_FALSE(g.assets.fullscreen);
        runWeaponScreen(g, afterRestart, [&](int pass) {
            if (pass == 1) {
                queueKeyPress(g.input, sf::Keyboard::Scan::F11);
            } else if (pass == 2) {
                EXPECT_EQ(g.assets.fullscreen, !afterRestart);
                EXPECT_TRUE(g.assets.window.isOpen());
                // The fresh round goes back to windowed mode here, since the window is shared with
                // the other tests and its size is checked at the end. After a restart F11 is
                // expected to change nothing, so no second press is sent.
                if (g.assets.fullscreen) queueKeyPress(g.input, sf::Keyboard::Scan::F11);
            } else if (pass == 3) {
                EXPECT_FALSE(g.assets.fullscreen);
                g.input.mouse = cardPoint(g, 1);
                queueLeftPress(g.input, g.input.mouse);
            }
        });
        EXPECT_TRUE(g.world.runActive);
        EXPECT_FALSE(g.assets.fullscreen);
        EXPECT_EQ(g.assets.window.getSize(), sf::Vector2u(1920, 1080));
    }
}

TEST(WeaponScreen, ChoicesInOnePassChooseOneWeaponTheFirst) {
    for (const bool afterRestart : {false, true}) {
        SCOPED_TRACE(afterRestart ? "after RESTART" : "fresh run");
        Game& g = freshSetUp();
        if (afterRestart) {
            // A run with the Scarf comes first, so that a weapon surviving the restart would show
            // up in the checks. The music is stopped so that both rounds enter the screen silent.
            beginPlay(g, WeaponKind::Scarf);
            restartRun(g);
            stopMusic(g.assets);
        }
        // Two presses on the second card, then the keys that show the focus
        // there, move it on and activate the third: the first choice counts.
        runWeaponScreen(g, afterRestart, [&](int pass) {
            // Everything is queued in the first pass and nothing later, so the result comes from
            // how that one pass handles its five events. Taking the last choice would give the
            // Pencil, and taking both would give two weapons.
            if (pass != 1) return;
            g.input.mouse = cardPoint(g, 1);
            queueLeftPress(g.input, g.input.mouse);
            queueLeftPress(g.input, g.input.mouse);
            for (const auto key : {sf::Keyboard::Scan::Tab, sf::Keyboard::Scan::Tab, sf::Keyboard::Scan::Enter})
                queueKeyPress(g.input, key);
        });
        ASSERT_EQ(g.world.ownedWeapons.size(), 1u);
        EXPECT_EQ(g.world.ownedWeapons[0].weapon->kind, WeaponKind::Beer);
    }
}

TEST(WeaponScreen, ClosingTheWindowLeavesWithoutAWeapon) {
    Game& g = freshSetUp();
    // Closed in pass 1 must end the loop in that pass, so a second call of the step is already a
    // failure. runWeaponScreen opens the window again at the end.
    runWeaponScreen(g, false, [&](int pass) {
        if (pass == 1) {
            queueEvent(g.input, sf::Event::Closed{});
        } else {
            ADD_FAILURE() << "the screen went on after the window closed";
        }
    });
    EXPECT_FALSE(g.world.runActive);
    EXPECT_TRUE(g.world.ownedWeapons.empty());
    EXPECT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Stopped);
}

// Every pass of the screen is presented: the player sees the cards, each name
// over its frame. The window shows plain red before the screen starts; each
// pass of the screen presents again.
TEST(WeaponScreen, TheCardsAreShownWithTheirNamesOnTop) {
    Game& g = freshSetUp();
    sf::RenderWindow& window = g.assets.window;
    // Replaces whatever an earlier test left in the window, so a grey card or a name found later
    // was presented by this screen.
    window.clear(sf::Color::Red);
    window.display();
    const sf::FloatRect name = g.weaponCards[0].name.getGlobalBounds();
    bool seen = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    g.input.mouse = {100, 1000};  // over no card
    runWeaponScreen(g, false, [&](int pass) {
        if (g.world.runActive) return;
        // The sizes are compared before any pixel is read, as getPixel needs a point inside the
        // image. The point 210, 260 lies ten pixels inside the first card's corner.
        const sf::Image shown = shownPixels(window, [] {});
        // The first card's fill beside its name, and the name in its colour.
        seen = shown.getSize() == window.getSize() && shown.getPixel({210, 260}) == sf::Color(50, 50, 50) &&
               pixelsOf(shown, name, cardRows[0].colour) > 20;
        // The card is chosen as soon as the pixels are seen, or after 150 passes or ten seconds.
        // The limit of 150 stays below the 200 of scriptPasses, so a picture that never comes ends
        // in a failed check of seen and not in a closed window.
        if (seen || pass > 150 || std::chrono::steady_clock::now() > deadline) {
            g.input.mouse = cardPoint(g, 0);
            queueLeftPress(g.input, g.input.mouse);
        }
    });
    EXPECT_TRUE(seen);
    EXPECT_TRUE(g.world.runActive);
}

// A hovered card takes clicks on its thicker edge, also in a headless
// simulation, where nothing is drawn: the fourth card's frame ends at x 1550,
// its edge of 2 at 1552 and the hovered edge of 4 at 1554.
TEST(WeaponScreen, AHoveredCardTakesAClickOnItsThickerEdgeAlsoHeadless) {
    for (const bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless" : "drawn");
        Game& g = freshSetUp();
        g.headless = headless;
        runWeaponScreen(g, false, [&](int pass) {
            if (pass == 1) {
                // This point is on the resting edge, which makes the card hovered and its edge 4
                // wide. The click at 1553 in the next pass would miss a card still at 2.
                g.input.mouse = {1551, 300};
            } else if (pass == 2) {
                g.input.mouse = {1553, 300};
                queueLeftPress(g.input, g.input.mouse);
            }
        });
        // Put back before the assertions, because a failed ASSERT leaves the test at once, with
        // the flag still set.
        g.headless = false;
        ASSERT_EQ(g.world.ownedWeapons.size(), 1u);
        EXPECT_EQ(g.world.ownedWeapons[0].weapon->kind, WeaponKind::Chair);
    }
}
