// The pause overlay: the statistics text and its two buttons.
#include <gtest/gtest.h>

#include "assets/assets.h"
#include "app/run_lifecycle.h"
#include "hud/draw_frame.h"
#include "screen_script.h"
#include "screens/pause.h"
#include "screens/screens.h"
#include "support/test_game.h"

namespace {

// A run of the given weapon, paused, with the pointer away from every button.
Game& pausedRun() {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    stepFrames(g, 2);
    g.world.paused = true;
    g.input.mouse = {100, 900};
    return g;
}

// Whether the sound was played since listenFor: it loops until then, so a short
// sound cannot end before the test looks.
void listenFor(Game& g, SoundId id) {
    sf::Sound& s = sound(g.assets, id);
    s.stop();
    s.setLooping(true);
}
bool wasPlayed(Game& g, SoundId id) {
    sf::Sound& s = sound(g.assets, id);
    const bool played = s.getStatus() == sf::SoundSource::Status::Playing;
    s.stop();
    s.setLooping(false);
    return played;
}

}  // namespace

TEST(Statistics, WithoutPassives) {
    EXPECT_EQ(statisticsText(0, 0, PlayerStats{}),
              "--- STATYSTYKI ---\n\n"
              "Zabici wrogowie: 0\n\n"
              "Zebrane magnesy: 0\n\n"
              "Max HP: 10\n"
              "Regeneracja: 0.0/s\n"
              "Pancerz: 0\n\n"
              "Sila: 100%\n"
              "Obszar): 100%\n"
              "Szybkosc pocisku: 100%\n"
              "Czas trwania: 100%\n"
              "Cooldown: 100%\n"
              "Ilosc: +0\n"
              "Zasieg: 100\n");
}

TEST(Statistics, WithPassives) {
    PlayerStats s;
    s.maxHp = 14;
    s.regenPerSecond = 0.6f;
    s.armor = 3;
    s.damage = 1.15f;         // 114.99999... in double precision, 115 in single
    s.area = 1.1f;
    s.projectileSpeed = 0.7f; // 69.99999... in double precision, 70 in single
    s.duration = 1.2f;
    s.cooldown = 0.6f;
    s.extraAmount = 2;
    s.magnetRadius = 150.9f;
    EXPECT_EQ(statisticsText(42, 3, s),
              "--- STATYSTYKI ---\n\n"
              "Zabici wrogowie: 42\n\n"
              "Zebrane magnesy: 3\n\n"
              "Max HP: 14\n"
              "Regeneracja: 0.6/s\n"
              "Pancerz: 3\n\n"
              "Sila: 115%\n"
              "Obszar): 110%\n"
              "Szybkosc pocisku: 70%\n"
              "Czas trwania: 120%\n"
              "Cooldown: 60%\n"
              "Ilosc: +2\n"
              "Zasieg: 150\n");
}

TEST(Statistics, RegenerationIsCutToThreeCharacters) {
    const struct {
        float perSecond;
        const char* shown;
    } cases[] = {{0, "0.0"}, {0.2f, "0.2"}, {1.2f, "1.2"}, {0.05f, "0.0"}, {12.5f, "12."}};
    for (const auto& c : cases) {
        PlayerStats s;
        s.regenPerSecond = c.perSecond;
        const std::string text = statisticsText(0, 0, s);
        EXPECT_NE(text.find(std::string("Regeneracja: ") + c.shown + "/s\n"), std::string::npos) << c.perSecond;
    }
}

TEST(Pause, OverlayShowsTheRunsStatistics) {
    Game& g = pausedRun();
    g.world.killCount = 17;
    g.world.magnetsCollected = 2;
    g.world.stats.cooldown = 0.6f;
    g.input.mouse = textPoint(g.ui->pauseRestart);
    stepFrames(g, 1);
    EXPECT_EQ(g.ui->statistics.getString().toAnsiString(),
              "--- STATYSTYKI ---\n\n"
              "Zabici wrogowie: 17\n\n"
              "Zebrane magnesy: 2\n\n"
              "Max HP: 10\n"
              "Regeneracja: 0.0/s\n"
              "Pancerz: 0\n\n"
              "Sila: 100%\n"
              "Obszar): 100%\n"
              "Szybkosc pocisku: 100%\n"
              "Czas trwania: 100%\n"
              "Cooldown: 60%\n"
              "Ilosc: +0\n"
              "Zasieg: 100\n");
    EXPECT_EQ(g.ui->pauseRestart.getFillColor(), sf::Color::Red);
    EXPECT_EQ(g.ui->pauseMenu.getFillColor(), sf::Color::White);
    EXPECT_TRUE(g.world.runActive);

    sf::RenderWindow& window = g.assets.window;
    window.clear({20, 20, 20, 255});
    drawFrame(runScene(g));
    drawPause(screenContext(g));
    captureWindow(g, "pause_overlay");
    window.display();
}

TEST(Pause, RestartGameEndsTheRunAtOnceWhenThePointerEntersItHeld) {
    Game& g = pausedRun();
    ASSERT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Playing);
    listenFor(g, SoundId::Click);

    // The button held down before the pointer reaches RESTART GAME: nothing yet.
    g.input.leftButton = true;
    stepFrames(g, 1);
    ASSERT_TRUE(g.world.runActive);
    ASSERT_TRUE(g.world.paused);

    // The pointer enters the button with it still held: the run ends at once.
    g.input.mouse = textPoint(g.ui->pauseRestart);
    stepFrames(g, 1);
    EXPECT_FALSE(g.world.runActive);
    EXPECT_FALSE(g.world.paused);
    EXPECT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Stopped);
    EXPECT_TRUE(wasPlayed(g, SoundId::Click));

    // The fresh run that the outer loop starts next, with its counters at
    // zero, is checked through runMainLoop in tests/app/run_lifecycle_test.cpp.
}

TEST(Pause, MenuGlowneStopsTheMusicAndShowsTheMenu) {
    Game& g = pausedRun();
    // Hovering alone only colours the button.
    g.input.mouse = textPoint(g.ui->pauseMenu);
    stepFrames(g, 1);
    EXPECT_EQ(g.ui->pauseMenu.getFillColor(), sf::Color::Red);
    EXPECT_EQ(g.ui->pauseRestart.getFillColor(), sf::Color::White);
    ASSERT_TRUE(g.world.runActive);

    listenFor(g, SoundId::Click);
    g.input.leftButton = true;
    stepFrames(g, 1);
    EXPECT_FALSE(g.world.runActive);
    EXPECT_FALSE(g.world.paused);
    EXPECT_TRUE(g.menuActive);
    EXPECT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Stopped);
    EXPECT_TRUE(wasPlayed(g, SoundId::Click));
}
