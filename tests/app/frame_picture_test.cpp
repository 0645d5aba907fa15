// What a frame of play presents, read back from the X server: the run with at
// most one overlay on top, by precedence.
#include <gtest/gtest.h>

#include <functional>

#include "app/frame.h"
#include "support/shown_pixels.h"
#include "support/test_game.h"
#include "support/text_checks.h"

namespace {

// Presents frames of play until the shown window satisfies `seen` (deadline 10 s).
bool shownSoon(Game& g, const std::function<bool(const sf::Image&)>& seen) {
    return ::shownSoon(g.assets.window, [&] { stepFrames(g, 1); }, seen);
}

const sf::Color yellow{255, 255, 0, 255}, red{255, 0, 0, 255};

}  // namespace

TEST(FramePicture, ThePauseAndTheEndScreenArePresentedOverTheRun) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    g.input.mouse = {100, 900};
    const SharedUi& ui = *g.ui;
    const sf::FloatRect title = ui.pauseTitle.getGlobalBounds();
    stepFrames(g, 1);
    EXPECT_TRUE(shownSoon(g, [&](const sf::Image& i) { return pixelsOf(i, title, yellow) == 0; }))
        << "no pause title while the run plays";

    g.world.paused = true;
    stepFrames(g, 1);
    EXPECT_TRUE(shownSoon(g, [&](const sf::Image& i) { return pixelsOf(i, title, yellow) > 200; }))
        << "the pause title";

    g.world.paused = false;
    g.world.gameOver = true;
    stepFrames(g, 1);
    const sf::FloatRect end = ui.endTitle.getGlobalBounds();
    EXPECT_TRUE(shownSoon(g, [&](const sf::Image& i) { return pixelsOf(i, end, red) > 500; }))
        << "the end title";
}
