// Every screen of a run and frames of whole runs, drawn as a frame of play
// draws them and saved as screenshots/run-NAME.png in the run folder: pictures
// to compare pixel for pixel before and after a change to the code that draws
// the world (the game and its worldRand() are seeded, time is driven by hand).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/run_lifecycle.h"
#include "bot.h"
#include "hud/draw_frame.h"
#include "progression/level_up.h"
#include "screens/level_up_offer.h"
#include "screens/screens.h"
#include "screens/weapon_card.h"
#include "support/test_game.h"

namespace {

// The window's back buffer after drawing the run as a frame of play does:
// the world and the HUD, then at most one overlay by precedence.
sf::Image drawnRun(Game& g) {
    sf::RenderWindow& window = g.assets.window;
    window.clear({20, 20, 20, 255});
    drawFrame(runScene(g));
    if (g.world.levelUpPending)
        drawLevelUpOffer(screenContext(g), g.world);
    else if (g.world.gameOver)
        drawEndScreen(screenContext(g));
    else if (g.world.paused)
        drawPause(screenContext(g));
    sf::Texture shot(window.getSize());
    shot.update(window);
    window.display();
    return shot.copyToImage();
}

void save(const sf::Image& image, const std::string& name) {
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(image.saveToFile("screenshots/run-" + name + ".png")) << name;
}

// Not one colour all over: something was drawn.
bool varied(const sf::Image& image) {
    const sf::Color first = image.getPixel({0, 0});
    for (unsigned y = 0; y < image.getSize().y; y += 7)
        for (unsigned x = 0; x < image.getSize().x; x += 7)
            if (image.getPixel({x, y}) != first) return true;
    return false;
}

}  // namespace

TEST(RunScreenshots, TheStartingWeaponScreenThePlayAndThePauseOverlay) {
    Game& g = testGame();
    newRun(g, nullptr);
    g.input.mouse = {400, 300};  // over the first card
    g.mousePosition = {400, 300};
    sf::RenderWindow& window = g.assets.window;
    drawWeaponScreen(screenContext(g), runScene(g), g.weaponCards);
    sf::Texture shot(window.getSize());
    shot.update(window);
    window.display();
    save(shot.copyToImage(), "weapon-screen");

    beginPlay(g, WeaponKind::Beer);
    holdKey(g.input, sf::Keyboard::Scan::Right);
    stepFrames(g, 300);
    const sf::Image play = drawnRun(g);
    EXPECT_TRUE(varied(play));
    save(play, "play");
    g.world.paused = true;
    stepFrames(g, 1);
    save(drawnRun(g), "pause");
}

// Whole runs of the scripted player: a frame every 30 s, the first level-up
// offer and the end screen, won with seed 4 and lost with seed 14.
TEST(RunScreenshots, FramesOfAWonAndALostRun) {
    const struct {
        unsigned seed;
        const char* name;
    } runs[] = {{4, "won"}, {14, "lost"}};
    for (const auto& r : runs) {
        Game& g = testGame();
        Bot bot(g, winningPlan());
        bot.microsecondClock = true;  // as the recorded whole runs: won with seed 4, lost with 14
        float nextShot = 30;
        bool offerShot = false, endShot = false;
        bot.onRunPass = [&](Bot& b) {
            const World& run = b.game.world;
            if (run.levelUpPending && !offerShot) {
                offerShot = true;
                save(drawnRun(b.game), std::string(r.name) + "-level-up");
            } else if (run.gameOver && !endShot) {
                endShot = true;
                save(drawnRun(b.game), std::string(r.name) + "-end");
            } else if (run.runTime >= nextShot && !run.gameOver) {
                save(drawnRun(b.game), std::string(r.name) + "-" + std::to_string(static_cast<int>(nextShot)) + "s");
                nextShot += 30;
            }
        };
        EXPECT_EQ(playMainLoop(bot, r.seed, 5'000'000'000, r.seed), 0);
        EXPECT_TRUE(offerShot) << r.name;
        EXPECT_TRUE(endShot) << r.name;
        EXPECT_GT(nextShot, 250) << r.name;
    }
}
