// The overlays' texts as start-up makes them (pause, end screen, the
// starting-weapon title) and as they are drawn over the dimmed run.
#include <gtest/gtest.h>

#include "app/frame.h"
#include "hud/draw_frame.h"
#include "screens/screens.h"
#include "support/test_game.h"
#include "support/text_checks.h"

namespace {

const sf::Color white{255, 255, 255, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255};
const sf::Color yellow{255, 255, 0, 255}, cyan{0, 255, 255, 255};

sf::Image drawn(Game& g, void (*overlay)(const ScreenContext&)) {
    sf::RenderWindow& window = g.assets.window;
    window.clear({20, 20, 20, 255});
    drawFrame(runScene(g));
    overlay(screenContext(g));
    sf::Texture shot(window.getSize());
    shot.update(window);
    window.display();
    return shot.copyToImage();
}

}  // namespace

TEST(OverlayTexts, AsStartUpMakesThem) {
    Game& g = testGame();
    const SharedUi& ui = *g.ui;
    expectText(ui.pauseTitle, "PAUZA", 80, yellow, {960, 340}, Anchor::Centre);
    expectText(ui.pauseHint, sf::String(L"ESC - Wzn\u00f3w"), 30, green, {960, 590}, Anchor::Centre);
    expectText(ui.pauseRestart, "RESTART GAME", 40, white, {960, 660}, Anchor::Centre);
    expectText(ui.pauseMenu, "MENU GLOWNE", 40, white, {960, 730}, Anchor::Centre);
    expectText(ui.statistics, "", 25, cyan, {1520, 200}, Anchor::TopLeft);
    expectText(ui.endTitle, "GAME OVER", 100, red, {960, 440}, Anchor::Centre);
    expectText(ui.endRestart, "RESTART", 60, white, {960, 640}, Anchor::Centre);
    expectText(ui.weaponChoiceTitle, "WYBIERZ BRON STARTOWA", 60, white, {960, 100}, Anchor::Centre);
    EXPECT_EQ(ui.dim.getSize(), sf::Vector2f(1920, 1080));
    EXPECT_EQ(ui.dim.getFillColor(), sf::Color(0, 0, 0, 200));
    EXPECT_EQ(ui.dim.getPosition(), sf::Vector2f(0, 0));
}

// The pause overlay over the dimmed run: every text in its own colour, drawn
// after the dim rectangle; the statistics built by the frame.
TEST(OverlayTexts, PauseIsDrawnOverTheDimmedRun) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    g.world.paused = true;
    g.input.mouse = {100, 900};
    stepFrames(g, 1);
    const SharedUi& ui = *g.ui;
    EXPECT_EQ(ui.statistics.getString().substring(0, 19), "--- STATYSTYKI ---\n");

    const sf::Image image = drawn(g, drawPause);
    EXPECT_GT(pixelsOf(image, ui.pauseTitle.getGlobalBounds(), yellow), 200);
    EXPECT_GT(pixelsOf(image, ui.pauseHint.getGlobalBounds(), green), 50);
    EXPECT_GT(pixelsOf(image, ui.pauseRestart.getGlobalBounds(), white), 100);
    EXPECT_GT(pixelsOf(image, ui.pauseMenu.getGlobalBounds(), white), 100);
    EXPECT_GT(pixelsOf(image, ui.statistics.getGlobalBounds(), cyan), 200);
    // The world beneath is dimmed: the ground strip's grass, far from every text.
    const sf::Image plain = drawn(g, [](const ScreenContext&) {});
    const sf::Color lit = plain.getPixel({100, 1050}), dim = image.getPixel({100, 1050});
    EXPECT_LT(dim.r + dim.g + dim.b, (lit.r + lit.g + lit.b) / 3 + 3);
}

// The end screen over the dimmed run, in defeat and in victory (the title
// changes its string and colour and is centred again).
TEST(OverlayTexts, EndScreenInDefeatAndVictory) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    g.world.gameOver = true;
    g.input.mouse = {100, 900};
    stepFrames(g, 1);
    const SharedUi& ui = *g.ui;
    sf::Image image = drawn(g, drawEndScreen);
    EXPECT_GT(pixelsOf(image, ui.endTitle.getGlobalBounds(), red), 500);
    EXPECT_GT(pixelsOf(image, ui.endRestart.getGlobalBounds(), white), 200);

    newRun(g, WeaponKind::Scarf);
    g.world.runTime = 299.9f;
    advanceRunTimer(g.world, 0.1f);
    drainWorldEvents(g);  // the frame answers the world's events
    ASSERT_TRUE(g.world.gameOver);
    expectText(ui.endTitle, "ZWYCIESTWO!", 100, green, {960, 440}, Anchor::Centre);
    image = drawn(g, drawEndScreen);
    EXPECT_GT(pixelsOf(image, ui.endTitle.getGlobalBounds(), green), 500);
}

// The overlays stand in screen coordinates whatever view the window was left
// in: here a view that looks 1000 pixels further right.
TEST(OverlayTexts, OverlaysAreDrawnInScreenCoordinates) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    sf::RenderWindow& window = g.assets.window;
    const SharedUi& ui = *g.ui;
    for (void (*overlay)(const ScreenContext&) : {drawPause, drawEndScreen}) {
        window.setView(window.getDefaultView());
        window.clear(white);
        window.setView(sf::View(sf::FloatRect({1000, 0}, {1920, 1080})));
        overlay(screenContext(g));
        sf::Texture shot(window.getSize());
        shot.update(window);
        window.display();
        const sf::Image image = shot.copyToImage();
        // White under the dim rectangle of alpha 200, at both ends of the window.
        for (const sf::Vector2u at : {sf::Vector2u(5, 1070), sf::Vector2u(1910, 1070)}) {
            EXPECT_NEAR(image.getPixel(at).r, 55, 2);
            EXPECT_NEAR(image.getPixel(at).b, 55, 2);
        }
        if (overlay == drawPause)
            EXPECT_GT(pixelsOf(image, ui.pauseTitle.getGlobalBounds(), yellow), 200);
        else
            EXPECT_GT(pixelsOf(image, ui.endTitle.getGlobalBounds(), red), 500);
    }
    window.setView(window.getDefaultView());
}
