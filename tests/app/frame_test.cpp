// The frame of play: its branch precedence, the frame clock's restarts, what
// runs whatever the branch, and the order of the world's steps.
#include <gtest/gtest.h>

#include <functional>

#include "world/clock.h"
#include "app/frame.h"
#include "platform/sound.h"
#include "enemies/orbs.h"
#include "enemies/spawner.h"
#include "player/movement.h"
#include "progression/level_up.h"
#include "screens/level_up_offer.h"
#include "support/test_game.h"
#include "support/pictures.h"

namespace {

void handleNextEvent(Game& g) {
    const auto event = nextEvent(g.input, g.assets.window);
    ASSERT_TRUE(event.has_value());
    handlePlayEvent(g, *event);
}

}  // namespace

TEST(Frame, PauseFreezesTheRunTime) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    stepFrames(g, 10);
    EXPECT_GT(g.world.runTime, 0.0f);

    queueKeyPress(g.input, sf::Keyboard::Scan::Escape);
    stepFrames(g, 1);
    EXPECT_TRUE(g.world.paused);
    const float paused = g.world.runTime;
    stepFrames(g, 100);
    EXPECT_FLOAT_EQ(g.world.runTime, paused);
}

TEST(Frame, EscapeDoesNothingOnTheEndScreen) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    g.world.gameOver = true;
    queueKeyPress(g.input, sf::Keyboard::Scan::Escape);
    stepFrames(g, 1);
    EXPECT_FALSE(g.world.paused);
}

// Each of these restarts the frame clock, so that the time before it is not the
// next frame's step. A frame reads its step before it handles its events and
// its branch, at the same hand-driven instant, so the restart is seen by calling
// the frame's own handler after time has moved on between two frames, or by
// moving time on inside the frame, where the offer polls the left button.
TEST(FrameClock, RestartsOnResumeAfterF11AndAfterALevelUpChoice) {
    struct Case {
        const char* name;
        std::function<void(Game&)> before;  // the state the action needs
        std::function<void(Game&)> action;  // the frame's own handler
    };
    const Case cases[] = {
        {"resume", [](Game& g) { g.world.paused = true; },
         [](Game& g) {
             queueKeyPress(g.input, sf::Keyboard::Scan::Escape);
             handleNextEvent(g);
         }},
        {"F11", [](Game&) {},
         [](Game& g) {
             queueKeyPress(g.input, sf::Keyboard::Scan::F11);
             handleNextEvent(g);
         }},
        {"level-up choice",
         [](Game& g) {
             buildLevelUpOffer(g.world);
             ASSERT_TRUE(g.world.levelUpPending);
         },
         [](Game& g) {
             const sf::Vector2f c = offerCards(g.assets.font, g.world).at(0).frame.getGlobalBounds().getCenter();
             g.input.mouse = sf::Vector2i(c);
             g.input.leftButton = true;
             g.input.onButtonPoll = [] { advanceTime(5); };
             playFrame(g);
             g.input.onButtonPoll = nullptr;
             g.input.leftButton = false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game& g = testGame();
        newRun(g, WeaponKind::Pencil);
        stepFrames(g, 3);
        c.before(g);
        advanceTime(5);
        c.action(g);
        ASSERT_FALSE(g.world.paused);
        ASSERT_FALSE(g.world.levelUpPending);
        const float before = g.world.runTime;
        stepFrames(g, 1);
        EXPECT_FLOAT_EQ(g.dt, testDt);
        EXPECT_FLOAT_EQ(g.world.runTime - before, testDt);
    }
}

// The strike, slash and enemy pictures animate in every branch, while the
// world stands still in all but the last.
TEST(Frame, VisualsAnimateInEveryBranchWhileTheWorldStandsStill) {
    struct Case {
        const char* name;
        std::function<void(Game&)> set;
        bool worldMoves;
    };
    const Case cases[] = {
        {"paused", [](Game& g) { g.world.paused = true; }, false},
        {"level-up offer", [](Game& g) { g.world.levelUpPending = true; }, false},
        {"end screen", [](Game& g) { g.world.gameOver = true; }, false},
        {"playing", [](Game&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game& g = testGame();
        newRun(g, WeaponKind::Pencil);
        g.world.ownedWeapons.clear();
        World& r = g.world;
        const sf::Vector2f P = r.player.position;
        addEnemy(g.world, EnemyKind::Guard, P + sf::Vector2f{600, 0});
        r.lightningStrikes.push_back(LightningStrike{});
        r.slashEffects.push_back(SlashEffect{});
        c.set(g);
        const sf::Vector2f enemyAt = r.enemies.at(0).position;

        stepFrames(g, 1, 0.03f);
        EXPECT_FLOAT_EQ(r.lightningStrikes.at(0).frameTimer, 0.03f);
        EXPECT_FLOAT_EQ(r.slashEffects.at(0).frameTimer, 0.03f);
        EXPECT_FLOAT_EQ(r.enemies.at(0).frameTimer, 0.03f);
        EXPECT_EQ(r.enemies.at(0).position != enemyAt, c.worldMoves);
        EXPECT_EQ(r.runTime > 0, c.worldMoves);

        // The portals are scenery of the world: they show their next frame
        // (0.15 s each) only while it advances.
        stepFrames(g, 1, 0.2f);
        ASSERT_EQ(r.portals.size(), 2u);
        for (const Portal& p : r.portals)
            EXPECT_EQ(pictureOf(g, p).getTextureRect(), sf::IntRect({c.worldMoves ? 32 : 0, 0}, {32, 32}));
    }
}

// Dying stops nothing of the world: the weapons fire and the orbs fly until the
// end screen comes up.
TEST(Frame, WeaponsFireAndOrbsFlyWhileThePlayerLiesDead) {
    Game& g = testGame();
    newRun(g, WeaponKind::Pencil);
    World& r = g.world;
    r.player.hp = 0;
    r.player.isDead = true;
    dropLoot(g.world, r.player.position + sf::Vector2f{700, -300}, false, false);
    const sf::Vector2f orbAt = r.orbs.at(0).position;

    stepFrames(g, 3);
    EXPECT_FALSE(r.gameOver);
    EXPECT_FALSE(r.attacks.empty()) << "the pencil was not thrown";
    EXPECT_NE(r.orbs.at(0).position, orbAt);
}

// A flask that runs out leaves its puddle in the attack step; the area step
// that follows in the same frame already counts the puddle's time.
TEST(Frame, AttacksMoveBeforeTheAreasAreUpdated) {
    Game& g = testGame();
    newRun(g, WeaponKind::Pencil);
    World& r = g.world;
    r.ownedWeapons.clear();
    Attack flask;
    flask.kind = WeaponKind::Flask;
    flask.radius = 10;
    flask.position = r.player.position + sf::Vector2f{0, -400};
    flask.lifetime = 1;
    flask.elapsed = 1 - testDt / 2;
    r.attacks.push_back(flask);

    advanceWorld(g, testDt);
    EXPECT_TRUE(r.attacks.empty());
    ASSERT_EQ(r.areaEffects.size(), 1u);
    EXPECT_FLOAT_EQ(r.areaEffects[0].elapsed, testDt);
}

// The spawner runs before the weapons: a rat that comes in near the player is
// struck by the lightning volley of the frame it comes in, rather than the
// volley finding nobody and waiting its full cooldown. The spawn clock runs on
// while the game is paused, so the first frame after a pause of 1.5 s brings
// the first rat and the first volley. The side it comes in on is the seed's;
// the player stands at one end and then at the other, so one of the two frames
// has the newcomer in reach.
TEST(Frame, TheSpawnerRunsBeforeTheWeaponsFire) {
    int struck = 0;
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "the player at the left end" : "the player at the right end");
        Game& g = testGame(3);
        newRun(g, WeaponKind::Lightning);
        World& r = g.world;
        r.player.position = {left ? 200 : g.assets.fieldWidth - 200, 981};
        queueKeyPress(g.input, sf::Keyboard::Scan::Escape);
        stepFrames(g, 16, 0.1f);
        queueKeyPress(g.input, sf::Keyboard::Scan::Escape);
        stepFrames(g, 1);
        ASSERT_FALSE(r.paused);
        const bool strike = sound(g.assets, SoundId::Lightning).getStatus() == sf::SoundSource::Status::Playing;
        // A struck rat (1 health) dies at once; an unstruck one walks on.
        EXPECT_EQ(r.killCount, strike ? 1 : 0);
        EXPECT_EQ(r.enemies.size(), strike ? 0u : 1u);
        struck += strike;
    }
    EXPECT_EQ(struck, 1) << "the volley of the spawn frame found nobody in reach";
}

// The weapons fire before the attacks move and hit, and both before the
// enemies walk: a rat on the player when a pencil is thrown dies in that frame
// and never touches the player; its orb, dropped on the player, is picked up.
TEST(Frame, AVolleyHitsInTheFrameItIsFired) {
    Game& g = testGame();
    newRun(g, WeaponKind::Pencil);
    World& r = g.world;
    addEnemy(g.world, EnemyKind::Rat, r.player.position);
    stepFrames(g, 1);
    EXPECT_EQ(r.killCount, 1);
    EXPECT_TRUE(r.enemies.empty());
    EXPECT_EQ(r.experience, 10);
    EXPECT_FLOAT_EQ(r.player.hp, 10);
    EXPECT_EQ(sound(g.assets, SoundId::Hurt).getStatus(), sf::SoundSource::Status::Stopped);
}

// Exactly one update branch runs, by precedence: the end screen, the offer,
// the pause, the world. The pointer rests on RESTART, which lies on the
// offer's middle card; what each branch touches shows which one ran.
TEST(Frame, OneUpdateBranchRunsByPrecedence) {
    struct Case {
        const char* name;
        bool gameOver, offer, paused;
        const char* ran;
    };
    const Case cases[] = {
        {"all three", true, true, true, "end"},
        {"offer and pause", false, true, true, "offer"},
        {"pause", false, false, true, "pause"},
        {"none", false, false, false, "world"},
    };
    const sf::Color yellow{255, 255, 0, 255}, green{0, 255, 0, 255};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game& g = testGame();
        newRun(g, WeaponKind::Pencil);
        World& r = g.world;
        buildLevelUpOffer(g.world);
        ASSERT_EQ(r.levelUpCards.size(), 3u);
        const sf::Vector2f at = g.ui->endRestart.getGlobalBounds().getCenter();
        ASSERT_TRUE(offerCards(g.assets.font, g.world)[1].frame.getGlobalBounds().contains(at));
        g.input.mouse = {static_cast<int>(at.x), static_cast<int>(at.y)};
        r.gameOver = c.gameOver;
        r.levelUpPending = c.offer;
        r.paused = c.paused;

        stepFrames(g, 1);
        const std::string ran = c.ran;
        EXPECT_EQ(g.ui->endRestart.getFillColor() == green, ran == "end");
        EXPECT_EQ(offerCards(g.assets.font, g.world)[1].frame.getOutlineColor() == yellow, ran == "offer");
        EXPECT_EQ(!g.ui->statistics.getString().isEmpty(), ran == "pause");
        EXPECT_EQ(r.runTime > 0, ran == "world");
    }
}

// Regeneration is one of the world's steps: a playing frame heals once its
// second has passed.
TEST(Frame, ThePlayingFrameRegenerates) {
    Game& g = testGame();
    newRun(g, WeaponKind::Pencil);
    World& r = g.world;
    r.ownedWeapons.clear();
    r.stats.regenPerSecond = 0.5f;
    r.player.hp = 5;
    stepFrames(g, 1, 1.1f);
    EXPECT_FLOAT_EQ(r.player.hp, 5.5f);
}
