// The life of a run through the outer loop itself: the main menu's play button,
// the starting-weapon screen, frames of play, and what RESTART GAME (pause) and
// RESTART (end screen) reset and keep, field by field.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <functional>
#include <vector>

#include "world/clock.h"
#include "app/main_loop.h"
#include "platform/sound.h"
#include "enemies/orbs.h"
#include "enemies/spawner.h"
#include "items/passives.h"
#include "support/test_game.h"

namespace {

enum class Screen { Menu, WeaponScreen, Play };

// Plays the part of the player from the hook that runs at the start of every
// pass of every loop: each pass moves hand-driven time on by passSeconds, then
// runs the current step; a step returns true when it is done, and the next
// step begins on the next pass. When the steps run out the window is closed.
class Session {
public:
    explicit Session(Game& game) : g(game) {
        g.input.onPass = [this] { pass(); };
    }
    ~Session() { g.input.onPass = {}; }

    Game& g;
    float passSeconds = testDt;
    std::vector<std::function<bool()>> steps;
    std::vector<Screen> screens;  // the screen of every pass, in order

    Screen screen() const {
        if (g.world.runActive) return Screen::Play;
        return g.menuActive ? Screen::Menu : Screen::WeaponScreen;
    }
    void point(sf::Vector2f at) { g.input.mouse = {static_cast<int>(at.x), static_cast<int>(at.y)}; }
    void clickAt(sf::Vector2f at) {
        point(at);
        queueLeftPress(g.input, g.input.mouse);
    }
    void pressGraj() { clickAt(g.menus->mainMenu.play.text.getGlobalBounds().getCenter()); }
    void choose(WeaponKind kind) {
        for (const WeaponCard& card : g.weaponCards)
            if (card.kind == kind) clickAt(card.frame.getGlobalBounds().getCenter());
    }

    int run() {
        const int status = runMainLoop(g);
        EXPECT_EQ(next, steps.size()) << "the session ended at step " << next;
        return status;
    }

private:
    void pass() {
        advanceTime(passSeconds);
        screens.push_back(screen());
        if (screens.size() > 3000) {
            ADD_FAILURE() << "the session did not end";
            g.assets.window.close();
            return;
        }
        if (next < steps.size()) {
            if (steps[next]()) ++next;
        } else {
            queueEvent(g.input, sf::Event::Closed{});
        }
    }
    std::size_t next = 0;
};

// Everything a run can change, set away from its start value.
void dirtyTheRun(Game& g) {
    World& r = g.world;
    r.killCount = 9;
    r.magnetsCollected = 4;
    r.level = 3;
    r.experience = 20;
    r.experienceToNext = 72;
    r.magnetTimer = 2.5f;
    r.nextEnemyId = 40;
    r.bossSpawned = true;
    r.runTime = 120;
    const sf::Vector2f p = r.player.position;
    for (const EnemyKind kind : {EnemyKind::Rat, EnemyKind::Guard, EnemyKind::Exam, EnemyKind::Boss})
        addEnemy(g.world, kind, p + sf::Vector2f{700, 0});
    dropLoot(g.world, p + sf::Vector2f{-700, -200}, false, false);
    r.areaEffects.emplace_back();
    r.levelUpCards.push_back({ItemKind::Weapon, 0, sf::Color::White});
    r.ownedPassives.push_back({passiveCatalogue[0], 2});
    r.stats.maxHp = 16;
    r.player.hp = 3;
    r.player.isHurt = r.player.isStopping = r.player.isTurning = true;
    r.player.position = p + sf::Vector2f{300, -200};
    r.lightningStrikes.push_back(LightningStrike{});
    r.slashEffects.push_back(SlashEffect{});
}

// The lists a run fills, all empty.
void expectRunListsEmpty(const World& r) {
    EXPECT_TRUE(r.ownedWeapons.empty());
    EXPECT_TRUE(r.ownedPassives.empty());
    EXPECT_TRUE(r.enemies.empty());
    EXPECT_TRUE(r.attacks.empty());
    EXPECT_TRUE(r.areaEffects.empty());
    EXPECT_TRUE(r.orbs.empty());
    EXPECT_TRUE(r.levelUpCards.empty());
}

// What both resets write alike.
void expectCountersAtStart(const World& r) {
    EXPECT_FALSE(r.runActive);
    EXPECT_FALSE(r.levelUpPending);
    EXPECT_FALSE(r.gameOver);
    EXPECT_FALSE(r.bossSpawned);
    EXPECT_EQ(r.runTime, 0.0f);
    EXPECT_EQ(r.killCount, 0);
    EXPECT_EQ(r.magnetsCollected, 0);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.experience, 0);
    EXPECT_EQ(r.experienceToNext, 50);
    EXPECT_FALSE(r.player.isDead);
    EXPECT_FALSE(r.player.isHurt);
    EXPECT_FALSE(r.player.isStopping);
    EXPECT_FALSE(r.player.isTurning);
    EXPECT_EQ(r.player.hp, 10.0f);
}

}  // namespace

TEST(RunLifecycle, RestartGameStartsAFreshRunStraightAtTheWeaponScreen) {
    Game& g = testGame();
    Session s(g);
    const sf::Vector2f start{g.assets.fieldWidth * 0.5f, 981};
    s.steps = {
        [&] {
            EXPECT_EQ(s.screen(), Screen::Menu);
            s.pressGraj();
            return true;
        },
        [&] {
            EXPECT_EQ(s.screen(), Screen::WeaponScreen);
            s.passSeconds = 1;  // a long look at the cards: none of it is the first frame's time
            // The weapon screen of a fresh run takes F11 (after RESTART it would not).
            queueKeyPress(g.input, sf::Keyboard::Scan::F11);
            return true;
        },
        [&] {
            EXPECT_TRUE(g.assets.fullscreen);
            queueKeyPress(g.input, sf::Keyboard::Scan::F11);
            return true;
        },
        [&] {
            EXPECT_FALSE(g.assets.fullscreen);
            s.passSeconds = testDt;
            s.choose(WeaponKind::Pencil);
            return true;
        },
        [&] {
            EXPECT_EQ(s.screen(), Screen::Play);
            EXPECT_EQ(g.world.runTime, 0.0f);
            return true;
        },
        [&] {
            EXPECT_FLOAT_EQ(g.world.runTime, testDt) << "the first frame's step is its own time only";
            dirtyTheRun(g);
            queueKeyPress(g.input, sf::Keyboard::Scan::Escape);
            return true;
        },
        [&] {
            EXPECT_TRUE(g.world.paused);
            s.point(g.ui->pauseRestart.getGlobalBounds().getCenter());
            g.input.leftButton = true;
            return true;
        },
        [&] {
            g.input.leftButton = false;
            // No pass of the main menu in between: the fresh run's weapon screen at once.
            EXPECT_EQ(s.screen(), Screen::WeaponScreen);
            EXPECT_FALSE(g.menuActive);
            const World& r = g.world;
            expectCountersAtStart(r);
            expectRunListsEmpty(r);
            EXPECT_FALSE(r.paused);
            EXPECT_EQ(r.magnetTimer, 0.0f);
            EXPECT_EQ(r.nextEnemyId, 0);
            EXPECT_EQ(r.player.position, start);
            EXPECT_EQ(r.player.velocity, sf::Vector2f());
            EXPECT_EQ(r.player.sheet, PlayerSheet::Idle);
            EXPECT_EQ(r.portals.size(), 2u);
            EXPECT_EQ(r.lightningStrikes.size(), 1u) << "the visual lists are kept";
            EXPECT_EQ(r.slashEffects.size(), 1u);
            EXPECT_FLOAT_EQ(elapsedSeconds(r.spawnClock), testDt);
            EXPECT_FLOAT_EQ(elapsedSeconds(r.regenClock), testDt);
            EXPECT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Stopped);
            s.choose(WeaponKind::Beer);
            return true;
        },
        [&] {  // the ended run's passives raised the maximum to 16; the new run has none
            EXPECT_EQ(s.screen(), Screen::Play);
            EXPECT_EQ(g.world.stats.maxHp, 10);
            EXPECT_EQ(g.world.player.hp, 10.0f);
            EXPECT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Playing);
            return true;
        },
    };
    EXPECT_EQ(s.run(), 0);
}

TEST(RunLifecycle, RestartResetsWhatItMustAndKeepsTheRest) {
    Game& g = testGame();
    Session s(g);
    const sf::Vector2f start{g.assets.fieldWidth * 0.5f, 981};
    struct Kept {
        sf::Vector2f velocity;
        int facing;
        bool onGround;
        int animFrame;
        float animTimer;
        PlayerSheet sheet;
    } kept{};
    int walked = 0;
    int endFrames = 0;
    int looks = 0;
    s.steps = {
        [&] {
            s.pressGraj();
            return true;
        },
        [&] {
            s.choose(WeaponKind::Pencil);
            return true;
        },
        [&] {  // walk left for a while: velocity, facing and the sheet change
            holdKey(g.input, sf::Keyboard::Scan::Left);
            return ++walked == 40;
        },
        [&] {
            dirtyTheRun(g);
            g.world.player.isDead = true;
            g.world.gameOver = true;  // as the death and the end of its animation leave it
            stopMusic(g.assets);
            const Player& p = g.world.player;
            kept = {p.velocity, p.facing, p.onGround, p.animFrame, p.animTimer, p.sheet};
            EXPECT_EQ(kept.facing, -1);
            return true;
        },
        [&] {  // the end screen stands for a while; the spawn and regeneration clocks run on
            s.passSeconds = 0.5f;
            EXPECT_TRUE(g.world.gameOver);
            if (++endFrames < 4) return false;
            s.point(g.ui->endRestart.getGlobalBounds().getCenter());
            g.input.leftButton = true;
            return true;
        },
        [&] {  // the starting-weapon screen, inside the frame of the click
            g.input.leftButton = false;
            EXPECT_EQ(s.screen(), Screen::WeaponScreen);
            const World& r = g.world;
            expectCountersAtStart(r);
            expectRunListsEmpty(r);
            EXPECT_FALSE(g.menuActive);
            EXPECT_FALSE(r.paused);
            EXPECT_EQ(r.stats.maxHp, 10) << "recomputed from no passives";
            EXPECT_EQ(r.player.position, start);
            // Kept by RESTART.
            EXPECT_EQ(r.magnetTimer, 2.5f);
            EXPECT_EQ(r.nextEnemyId, 44);
            EXPECT_EQ(r.player.velocity, kept.velocity);
            EXPECT_EQ(r.player.facing, kept.facing);
            EXPECT_EQ(r.player.onGround, kept.onGround);
            EXPECT_EQ(r.player.animFrame, kept.animFrame);
            EXPECT_EQ(r.player.animTimer, kept.animTimer);
            EXPECT_EQ(r.player.sheet, kept.sheet);
            EXPECT_EQ(r.portals.size(), 2u);
            EXPECT_EQ(r.lightningStrikes.size(), 1u);
            EXPECT_EQ(r.slashEffects.size(), 1u);
            // Restarted at the click, 0.5 s (this pass) ago, not when the end screen came up.
            EXPECT_FLOAT_EQ(elapsedSeconds(r.spawnClock), 0.5f);
            EXPECT_FLOAT_EQ(elapsedSeconds(r.regenClock), 0.5f);
            EXPECT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Stopped);
            return true;
        },
        [&] {  // a long look at the cards before choosing
            s.passSeconds = 1;
            if (++looks < 3) return false;
            s.passSeconds = testDt;
            s.choose(WeaponKind::Chair);
            return true;
        },
        [&] {  // the rest of the frame of the click ran; this is the next frame
            EXPECT_EQ(s.screen(), Screen::Play);
            EXPECT_EQ(g.world.runTime, 0.0f);
            EXPECT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Playing);
            EXPECT_EQ(g.world.ownedWeapons.size(), 1u);
            EXPECT_EQ(g.world.ownedWeapons.at(0).weapon->kind, WeaponKind::Chair);
            return true;
        },
        [&] {
            EXPECT_FLOAT_EQ(g.world.runTime, testDt) << "the frame clock restarts when the weapon is chosen";
            return true;
        },
    };
    EXPECT_EQ(s.run(), 0);
    // Only one pass of the main menu: RESTART does not leave the loop.
    EXPECT_EQ(std::count(s.screens.begin(), s.screens.end(), Screen::Menu), 1);
}

TEST(RunLifecycle, MenuGlowneShowsTheMainMenuAndTheNextRunBeginsFromScratch) {
    Game& g = testGame();
    Session s(g);
    s.steps = {
        [&] {
            s.pressGraj();
            return true;
        },
        [&] {
            s.choose(WeaponKind::Pencil);
            return true;
        },
        [&] {
            dirtyTheRun(g);
            queueKeyPress(g.input, sf::Keyboard::Scan::Escape);
            return true;
        },
        [&] {
            s.point(g.ui->pauseMenu.getGlobalBounds().getCenter());
            g.input.leftButton = true;
            return true;
        },
        [&] {
            g.input.leftButton = false;
            EXPECT_EQ(s.screen(), Screen::Menu);
            EXPECT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Stopped);
            s.point({5, 5});
            return true;
        },
        [&] {
            s.pressGraj();
            return true;
        },
        [&] {
            EXPECT_EQ(s.screen(), Screen::WeaponScreen);
            expectCountersAtStart(g.world);
            expectRunListsEmpty(g.world);
            EXPECT_EQ(g.world.magnetTimer, 0.0f);
            EXPECT_EQ(g.world.nextEnemyId, 0);
            return true;
        },
    };
    EXPECT_EQ(s.run(), 0);
}

// The loop ends with 0 when the window is closed: before it starts, and on the
// main menu, where no run is set up any more (in a folder without the player's
// sheets, a run that was set up would end the loop with -1, as GRAJ does there).
TEST(RunLifecycle, AClosedWindowEndsTheLoopWithZero) {
    Game& g = testGame();
    int passes = 0;
    g.input.onPass = [&] { ++passes; };
    g.assets.window.close();
    EXPECT_EQ(runMainLoop(g), 0);
    EXPECT_EQ(passes, 0);

    resetGame(g, 1);
    g.input.onPass = [&] { queueEvent(g.input, sf::Event::Closed{}); };
    const std::filesystem::path runFolder = std::filesystem::current_path();
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / ("bralt_loop_" + std::to_string(getpid()));
    std::filesystem::create_directories(empty);
    std::filesystem::current_path(empty);
    const int status = runMainLoop(g);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(g.assets.window.isOpen());
    EXPECT_FALSE(g.world.runActive);

    // There, GRAJ sets up a run whose sheets do not load: the loop ends with -1.
    resetGame(g, 1);
    g.input.onPass = [&] {
        g.input.mouse = sf::Vector2i(g.menus->mainMenu.play.text.getGlobalBounds().getCenter());
        queueLeftPress(g.input, g.input.mouse);
    };
    const int failed = runMainLoop(g);
    std::filesystem::current_path(runFolder);
    std::filesystem::remove_all(empty);
    EXPECT_EQ(failed, -1);
}
