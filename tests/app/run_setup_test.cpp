// The fresh run's set-up: what it sets back, and its silence when a player
// sheet does not load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/frame.h"
#include "app/game.h"
#include "app/run_lifecycle.h"
#include "screens/screens.h"
#include "support/captured_output.h"
#include "support/test_game.h"
#include "support/pictures.h"

namespace {

namespace fs = std::filesystem;

TEST(RunSetup, AFreshRunAfterAVictoryShowsGameOverAgain) {
    Game& g = testGame();
    newRun(g, WeaponKind::Pencil);
    advanceRunTimer(g.world, 300);
    drainWorldEvents(g);  // the frame answers the world's events
    ASSERT_EQ(g.ui->endTitle.getString().toAnsiString(), "ZWYCIESTWO!");

    newRun(g, nullptr);
    const sf::Text& title = g.ui->endTitle;
    EXPECT_EQ(title.getString().toAnsiString(), "GAME OVER");
    EXPECT_EQ(title.getFillColor(), sf::Color(255, 0, 0, 255));
    EXPECT_EQ(title.getCharacterSize(), 100u);
    // Centred at (960, 440): the origin is half of its own local size.
    const sf::Text gameOver(g.assets.font, "GAME OVER", 100);
    EXPECT_EQ(title.getOrigin(), gameOver.getLocalBounds().size * 0.5f);
    EXPECT_EQ(title.getPosition(), sf::Vector2f(960, 440));
}

// A fresh run loads all ten player sheets from "animacje", each a row of
// 128 x 128 frames: idle, walk, run, jump, fall, hurt, death, run to idle and
// the two turns, with 10, 10, 10, 6, 4, 6, 23, 7, 4 and 4 frames.
TEST(RunSetup, AFreshRunLoadsEveryPlayerSheetAndStandsOnIdle) {
    Game& g = testGame();
    newRun(g, nullptr);
    const unsigned frames[] = {10, 10, 10, 6, 4, 6, 23, 7, 4, 4};
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(g.pictures.playerSheets.at(i).getSize(), sf::Vector2u(frames[i] * 128, 128)) << "sheet " << i;
    // The player stands on the idle sheet's first frame, its origin the frame's centre, drawn 2.1 times.
    const sf::Sprite sprite = pictureOf(g, g.world.player);
    EXPECT_EQ(&sprite.getTexture(), &g.pictures.playerSheets[0]);
    EXPECT_EQ(sprite.getTextureRect(), sf::IntRect({0, 0}, {128, 128}));
    EXPECT_EQ(sprite.getOrigin(), sf::Vector2f(64, 64));
    EXPECT_EQ(sprite.getScale(), sf::Vector2f(2.1f, 2.1f));
}

// The sheets are read from the working directory, so each case sets up a
// folder of its own and starts the run there.
TEST(RunSetup, APlayerSheetThatDoesNotLoadFailsTheRunWithoutAWord) {
    Game& g = testGame();
    const fs::path runFolder = fs::current_path();
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> prepare;
    };
    const std::vector<Case> cases = {
        {"no sheets at all", [](const fs::path&) {}},
        {"the last sheet missing",
         [&](const fs::path& dir) {
             fs::copy(runFolder / "animacje", dir / "animacje");
             fs::remove(dir / "animacje/turn_run.png");
         }},
        {"a sheet that is not a picture",
         [&](const fs::path& dir) {
             fs::copy(runFolder / "animacje", dir / "animacje");
             std::ofstream(dir / "animacje/jump.png", std::ios::trunc) << "not a picture";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = fs::temp_directory_path() / ("bralt_run_setup_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.prepare(dir);

        fs::current_path(dir);
        bool started = true;
        std::string out;
        const std::string err = writtenTo(2, [&] { out = writtenTo(1, [&] { started = startRun(g); }); });
        fs::current_path(runFolder);
        fs::remove_all(dir);

        EXPECT_FALSE(started);
        EXPECT_EQ(out, "");
        EXPECT_EQ(err, "");
    }
    EXPECT_TRUE(startRun(g));  // the run folder's sheets still load
    releaseRun(g);
}

}  // namespace
