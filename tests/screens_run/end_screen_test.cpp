// The end of a run: victory at 300 s, the end screen and RESTART.
#include <gtest/gtest.h>

#include "app/frame.h"
#include "assets/assets.h"
#include "platform/window.h"
#include "hud/draw_frame.h"
#include "screen_script.h"
#include "screens/screens.h"
#include "support/test_game.h"

namespace {

const sf::Color green{0, 255, 0, 255};
const sf::Color red{255, 0, 0, 255};

Game& runNearItsEnd() {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    g.world.runTime = 299.5f;
    g.input.mouse = {100, 900};
    return g;
}

void drawEndScreenShot(Game& g, const std::string& name) {
    sf::RenderWindow& window = g.assets.window;
    window.clear({20, 20, 20, 255});
    drawFrame(runScene(g));
    drawEndScreen(screenContext(g));
    captureWindow(g, name);
    window.display();
}

sf::Vector2f titleCentre(const sf::Text& t) { return t.getPosition(); }

}  // namespace

TEST(Victory, JustBeforeAndAtThreeHundredSeconds) {
    Game& g = runNearItsEnd();
    sf::Sound& levelUp = sound(g.assets, SoundId::LevelUp);
    levelUp.stop();
    levelUp.setLooping(true);  // so that the short sound is still playing when looked at
    levelUp.setPitch(2.0f);    // as a magnet pickup leaves it

    stepFrames(g, 1, 0.25f);
    EXPECT_EQ(g.world.runTime, 299.75f);
    EXPECT_FALSE(g.world.gameOver);
    EXPECT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Playing);
    EXPECT_EQ(g.ui->endTitle.getString().toAnsiString(), "GAME OVER");

    stepFrames(g, 1, 0.25f);
    EXPECT_EQ(g.world.runTime, 300.0f);
    EXPECT_TRUE(g.world.gameOver);
    EXPECT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Stopped);
    EXPECT_EQ(levelUp.getStatus(), sf::SoundSource::Status::Playing);
    EXPECT_EQ(levelUp.getPitch(), 2.0f);
    levelUp.stop();
    levelUp.setLooping(false);
    EXPECT_EQ(g.ui->endTitle.getString().toAnsiString(), "ZWYCIESTWO!");
    EXPECT_EQ(g.ui->endTitle.getFillColor(), green);
    EXPECT_EQ(titleCentre(g.ui->endTitle), sf::Vector2f(960, 440));

    // The world stands still from now on; the button follows the pointer.
    stepFrames(g, 1, 0.25f);
    EXPECT_EQ(g.world.runTime, 300.0f);
    g.input.mouse = textPoint(g.ui->endRestart);
    stepFrames(g, 1);
    EXPECT_EQ(g.ui->endRestart.getFillColor(), green);
    EXPECT_TRUE(g.world.gameOver);
    drawEndScreenShot(g, "end_victory");
    g.input.mouse = {100, 900};
    stepFrames(g, 1);
    EXPECT_EQ(g.ui->endRestart.getFillColor(), sf::Color::White);
}

TEST(Victory, EvenWhileThePlayerIsDying) {
    Game& g = runNearItsEnd();
    g.world.player.isDead = true;
    advanceRunTimer(g.world, 1.0f);
    drainWorldEvents(g);  // the frame answers the world's events
    EXPECT_EQ(g.world.runTime, 300.5f);
    EXPECT_TRUE(g.world.gameOver);
    EXPECT_EQ(g.ui->endTitle.getString().toAnsiString(), "ZWYCIESTWO!");
    EXPECT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Stopped);
}

TEST(EndScreen, RestartAfterAVictoryStartsANewRunAndADefeatShowsGameOver) {
    Game& g = runNearItsEnd();
    g.world.killCount = 50;
    g.world.level = 5;
    g.world.enemies.emplace_back();
    advanceRunTimer(g.world, 0.5f);
    drainWorldEvents(g);  // the frame answers the world's events
    ASSERT_TRUE(g.world.gameOver);
    ASSERT_EQ(g.ui->endTitle.getString().toAnsiString(), "ZWYCIESTWO!");

    // Held before the pointer reaches RESTART: nothing; then it enters the button.
    g.input.leftButton = true;
    stepFrames(g, 1);
    ASSERT_TRUE(g.world.gameOver);
    g.input.mouse = textPoint(g.ui->endRestart);

    // Pass 1 is the frame of play; the starting-weapon screen runs inside it.
    scriptPasses(g, [&](int pass) {
        if (pass != 2) return;
        EXPECT_FALSE(g.world.runActive);
        EXPECT_FALSE(g.world.gameOver);
        EXPECT_EQ(g.world.level, 1);
        EXPECT_EQ(g.world.killCount, 0);
        EXPECT_EQ(g.world.runTime, 0.0f);
        EXPECT_TRUE(g.world.enemies.empty());
        EXPECT_TRUE(g.world.ownedWeapons.empty());
        EXPECT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Stopped);
        EXPECT_EQ(g.ui->endTitle.getString().toAnsiString(), "GAME OVER");
        EXPECT_EQ(g.ui->endTitle.getFillColor(), red);
        EXPECT_EQ(titleCentre(g.ui->endTitle), sf::Vector2f(960, 440));
        drawWeaponScreen(screenContext(g), runScene(g), g.weaponCards);
        captureWindow(g, "weapon_screen_after_restart");
        g.input.mouse = cardPoint(g, 2);
        queueLeftPress(g.input, g.input.mouse);
    });
    stepFrames(g, 1);
    endScript(g);
    EXPECT_TRUE(g.world.runActive);
    EXPECT_FALSE(g.world.gameOver);
    ASSERT_EQ(g.world.ownedWeapons.size(), 1u);
    EXPECT_EQ(g.world.ownedWeapons[0].weapon->kind, WeaponKind::Pencil);
    EXPECT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Playing);
    g.input.leftButton = false;

    // Play goes on; the next end of the run is a defeat (the end of the death animation).
    stepFrames(g, 3);
    EXPECT_GT(g.world.runTime, 0.0f);
    g.world.gameOver = true;
    stepFrames(g, 1);
    EXPECT_EQ(g.ui->endTitle.getString().toAnsiString(), "GAME OVER");
    EXPECT_EQ(g.ui->endTitle.getFillColor(), red);
    drawEndScreenShot(g, "end_defeat");
}
