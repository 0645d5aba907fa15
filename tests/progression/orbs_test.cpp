// Experience orbs and magnet pickups: the drop, the flight, the fall and the pickup.
#include <gtest/gtest.h>

#include <cmath>

#include "app/frame.h"
#include "assets/assets.h"
#include "enemies/orbs.h"
#include "support/test_game.h"
#include "weapons/weapon_setup.h"
#include "support/pictures.h"
#include "world/random.h"

namespace {

// A seed whose first draw is anything and whose second is a multiple of 500:
// dropLoot with the magnet chance then makes a magnet.
unsigned magnetSeed() {
    for (unsigned s = 1;; ++s) {
        seedWorldRand(s);
        worldRand();
        if (worldRand() % 500 == 0) return s;
    }
}

// A fresh run with the world's other subsystems left alone: the orb update is
// called directly, so only the orbs move.
Game& orbRun(unsigned seed = 1) {
    Game& g = testGame(seed);
    newRun(g, WeaponKind::Scarf);
    seedWorldRand(seed);
    return g;
}

}  // namespace

TEST(Orbs, AKillPopsAnOrbThatFallsAndRestsOnTheGround) {
    Game& g = orbRun(7);
    seedWorldRand(7);
    const int d = worldRand() % 200;
    seedWorldRand(7);
    const sf::Vector2f start = playerPos(g) + sf::Vector2f(800, -300);
    dropLoot(g.world, start, false, false);

    ASSERT_EQ(g.world.orbs.size(), 1u);
    const ExperienceOrb& orb = g.world.orbs[0];
    EXPECT_EQ(orb.value, 10);
    EXPECT_FALSE(orb.isMagnet);
    EXPECT_EQ(orb.velocity, sf::Vector2f(static_cast<float>(d - 100), -400));
    EXPECT_EQ(pictureOf(g, orb).getScale(), sf::Vector2f(1.5f, 1.5f));
    EXPECT_EQ(pictureOf(g, orb).getTextureRect(), sf::IntRect({0, 0}, {16, 16}));
    EXPECT_EQ(pictureOf(g, orb).getGlobalBounds(), sf::FloatRect(start - sf::Vector2f(12, 12), {24, 24}));

    float highest = start.y;
    int frames = 0;
    while (!g.world.orbs[0].landed && frames < 1000) {
        updateOrbs(g.world, testDt);
        highest = std::min(highest, g.world.orbs[0].position.y);
        ++frames;
    }
    // Up at 400 px/s against 1500 px/s^2: about 53 px of rise, then the fall to y 1005.
    EXPECT_NEAR(start.y - highest, 400.0f * 400.0f / (2 * 1500.0f), 2.0f);
    ASSERT_TRUE(g.world.orbs[0].landed);
    const sf::Vector2f rest = g.world.orbs[0].position;
    EXPECT_EQ(rest.y, 1005.0f);
    EXPECT_NEAR(rest.x, start.x + static_cast<float>(d - 100) * static_cast<float>(frames) * testDt, 0.1f);
    EXPECT_EQ(g.world.orbs[0].velocity, sf::Vector2f(0, 0));

    // At rest it stays, and keeps animating at 0.1 s per frame.
    const int frameBefore = g.world.orbs[0].frame;
    for (int i = 0; i < 15; ++i) updateOrbs(g.world, testDt);
    EXPECT_EQ(g.world.orbs[0].position, rest);
    EXPECT_NE(g.world.orbs[0].frame, frameBefore);
    EXPECT_EQ(pictureOf(g, g.world.orbs[0]).getTextureRect().position.x, 16 * g.world.orbs[0].frame);
}

TEST(Orbs, AnOrbDroppedInsideTheRadiusFliesFromItsFirstUpdate) {
    Game& g = orbRun();
    const sf::Vector2f offset(60, -30);  // 67 px away: inside the base radius of 100
    dropLoot(g.world, playerPos(g) + offset, false, false);
    updateOrbs(g.world, testDt);
    ASSERT_EQ(g.world.orbs.size(), 1u);
    const sf::Vector2f v = g.world.orbs[0].velocity;
    const float len = std::hypot(offset.x, offset.y);
    EXPECT_NEAR(v.x, -offset.x / len * 1200, 0.01f);
    EXPECT_NEAR(v.y, -offset.y / len * 1200, 0.01f);
    EXPECT_FALSE(g.world.orbs[0].landed);

    for (int i = 0; i < 20 && !g.world.orbs.empty(); ++i) updateOrbs(g.world, testDt);
    EXPECT_TRUE(g.world.orbs.empty());
    EXPECT_EQ(g.world.experience, 10);
}

TEST(Orbs, TwoOrbsCollectedInOneFrameEachGiveTheirValueAndPitch) {
    Game& g = orbRun(3);
    dropLoot(g.world, playerPos(g), false, false);
    dropLoot(g.world, playerPos(g), false, false);
    dropLoot(g.world, playerPos(g) + sf::Vector2f(900, 0), false, false);  // stays behind, keeps its place
    g.world.orbs[2].value = 77;

    // A seed whose second draw gives a pitch above 1.1, at the top of the range.
    unsigned seed = 11;
    for (;; ++seed) {
        seedWorldRand(seed);
        const int first = worldRand() % 40;
        const int second = worldRand() % 40;
        if (second >= 30 && first != second) break;
    }
    seedWorldRand(seed);
    worldRand();
    const int second = worldRand() % 40;
    seedWorldRand(seed);
    updateOrbs(g.world, testDt);
    drainWorldEvents(g);  // the frame answers the world's events

    EXPECT_EQ(g.world.experience, 20);
    ASSERT_EQ(g.world.orbs.size(), 1u);
    EXPECT_EQ(g.world.orbs[0].value, 77);
    EXPECT_FLOAT_EQ(sound(g.assets, SoundId::Exp).getPitch(), 0.8f + static_cast<float>(second) / 100.0f);
}

TEST(Orbs, TheBossOrbIsRedWorthTenThousandAndGivesOneLevelPerPickup) {
    Game& g = orbRun();
    sf::Sound& bossDead = sound(g.assets, SoundId::BossDead);
    bossDead.stop();
    dropLoot(g.world, playerPos(g), true, false);
    drainWorldEvents(g);  // the frame answers the world's events
    ASSERT_EQ(g.world.orbs.size(), 1u);
    EXPECT_EQ(g.world.orbs[0].value, 10000);
    EXPECT_EQ(pictureOf(g, g.world.orbs[0]).getColor(), sf::Color(255, 0, 0, 255));
    EXPECT_EQ(bossDead.getStatus(), sf::SoundSource::Status::Playing);

    updateOrbs(g.world, testDt);
    EXPECT_EQ(g.world.level, 2);
    EXPECT_EQ(g.world.experience, 9950);
    g.world.levelUpPending = false;
    dropLoot(g.world, playerPos(g), false, false);
    updateOrbs(g.world, testDt);
    EXPECT_EQ(g.world.level, 3);
    EXPECT_EQ(g.world.experience, 9950 + 10 - 60);
}

TEST(Orbs, AMagnetDropsBeforeItsOrbAndPullsEveryOrbForThreeSeconds) {
    const unsigned seed = magnetSeed();
    Game& g = orbRun(seed);
    const sf::Vector2f far = playerPos(g) + sf::Vector2f(-1500, 0);
    seedWorldRand(seed);
    dropLoot(g.world, playerPos(g), false, true);
    ASSERT_EQ(g.world.orbs.size(), 2u);
    const ExperienceOrb& magnet = g.world.orbs[0];
    EXPECT_TRUE(magnet.isMagnet);
    EXPECT_EQ(magnet.value, 0);
    EXPECT_EQ(magnet.velocity, sf::Vector2f(0, -800));
    EXPECT_EQ(pictureOf(g, magnet).getTexture().getSize(), texture(g.assets, TextureId::Magnet).getSize());
    EXPECT_FALSE(g.world.orbs[1].isMagnet);

    dropLoot(g.world, far, false, false);
    updateOrbs(g.world, testDt);
    drainWorldEvents(g);  // the frame answers the world's events
    // The magnet and its orb are collected; the far orb, later in the same walk,
    // already flies at the magnet's speed.
    EXPECT_EQ(g.world.magnetsCollected, 1);
    EXPECT_FLOAT_EQ(g.world.magnetTimer, 3.0f);
    EXPECT_FLOAT_EQ(sound(g.assets, SoundId::LevelUp).getPitch(), 2.0f);
    EXPECT_EQ(g.world.experience, 10);
    ASSERT_EQ(g.world.orbs.size(), 1u);
    EXPECT_NEAR(std::hypot(g.world.orbs[0].velocity.x, g.world.orbs[0].velocity.y), 2000.0f, 0.01f);

    // A second magnet during the effect sets the timer back to 3; it does not add up.
    for (int i = 0; i < 140; ++i) updateOrbs(g.world, testDt);
    EXPECT_TRUE(g.world.orbs.empty());
    EXPECT_NEAR(g.world.magnetTimer, 2.0f, 0.01f);
    seedWorldRand(seed);
    dropLoot(g.world, playerPos(g), false, true);
    updateOrbs(g.world, testDt);
    EXPECT_FLOAT_EQ(g.world.magnetTimer, 3.0f);
    EXPECT_EQ(g.world.magnetsCollected, 2);
}

// A landed orb that the radius reached flies up to the player; once the
// player is out of reach again it falls from where it is.
TEST(Orbs, ALandedOrbLeftBehindInTheAirFallsAgain) {
    Game& g = orbRun();
    const sf::Vector2f p = playerPos(g);
    dropLoot(g.world, {p.x + 400, 1005}, false, false);
    ExperienceOrb& orb = g.world.orbs.at(0);
    orb.landed = true;
    orb.velocity = {0, 0};
    g.world.player.position = {p.x + 400, 920};  // above it, 85 away
    for (int i = 0; i < 3; ++i) updateOrbs(g.world, testDt);
    ASSERT_EQ(g.world.orbs.size(), 1u);
    ASSERT_LT(orb.position.y, 1005);
    EXPECT_FALSE(orb.landed);

    g.world.player.position = p;  // far away again
    const float vy = orb.velocity.y;
    updateOrbs(g.world, testDt);
    EXPECT_NEAR(orb.velocity.y, vy + 1500 * testDt, 1e-3);
}

// A magnet pickup is one still picture; only experience orbs cycle their four frames.
TEST(Orbs, AMagnetPickupIsNotAnimated) {
    const unsigned seed = magnetSeed();
    Game& g = orbRun(seed);
    seedWorldRand(seed);
    dropLoot(g.world, playerPos(g) + sf::Vector2f(900, 0), false, true);
    ASSERT_TRUE(g.world.orbs.at(0).isMagnet);
    const sf::IntRect whole({0, 0}, sf::Vector2i(texture(g.assets, TextureId::Magnet).getSize()));
    for (int i = 0; i < 30; ++i) updateOrbs(g.world, testDt);
    ASSERT_EQ(g.world.orbs.size(), 2u);
    EXPECT_EQ(pictureOf(g, g.world.orbs[0]).getTextureRect(), whole);
    EXPECT_EQ(g.world.orbs[0].frame, 0);
    EXPECT_EQ(g.world.orbs[1].frame, 2);  // 30 frames of 1/140 s: two orb frames of 0.1 s
}

// Each of the four frames lasts a tenth of a second (a tenth exactly is
// enough), then the first comes again.
TEST(Orbs, FramesLastATenthOfASecondAndWrapAfterFour) {
    Game& g = orbRun();
    dropLoot(g.world, playerPos(g) + sf::Vector2f(900, 0), false, false);
    ExperienceOrb& orb = g.world.orbs.at(0);
    orb.position = {orb.position.x, 1005};
    orb.landed = true;
    orb.velocity = {0, 0};
    for (const int frame : {1, 2, 3, 0, 1}) {
        updateOrbs(g.world, 0.1f);
        ASSERT_EQ(g.world.orbs.size(), 1u);
        EXPECT_EQ(orb.frame, frame);
        EXPECT_EQ(pictureOf(g, orb).getTextureRect(), sf::IntRect({16 * frame, 0}, {16, 16}));
    }
}

// An orb lands once its step would take it below the rest line at y 1005;
// just above the line it is still falling.
TEST(Orbs, LandsOnlyWhenItsStepWouldTakeItBelowTheRestLine) {
    Game& g = orbRun();
    dropLoot(g.world, {playerPos(g).x + 900, 1004.2f}, false, false);
    ExperienceOrb& orb = g.world.orbs.at(0);
    orb.velocity = {0, 0};
    updateOrbs(g.world, testDt);  // one step's gravity: 0.08 px down
    EXPECT_FALSE(orb.landed);
    EXPECT_NEAR(orb.position.y, 1004.2f + 1500 * testDt * testDt, 1e-3);
    for (int i = 0; i < 10 && !orb.landed; ++i) updateOrbs(g.world, testDt);
    EXPECT_TRUE(orb.landed);
    EXPECT_EQ(orb.position.y, 1005.0f);
}

TEST(Orbs, AfterTheMagnetFlyingOrbsFallWhereTheyAre) {
    Game& g = orbRun();
    const sf::Vector2f start = playerPos(g) + sf::Vector2f(1800, -200);
    dropLoot(g.world, start, false, false);
    g.world.magnetTimer = 0.1f;
    for (int i = 0; i < 14; ++i) updateOrbs(g.world, testDt);
    ASSERT_EQ(g.world.orbs.size(), 1u);
    const sf::Vector2f when = g.world.orbs[0].position;
    EXPECT_LT(when.x, start.x - 150);  // it flew towards the player

    for (int i = 0; i < 280; ++i) updateOrbs(g.world, testDt);
    EXPECT_LE(g.world.magnetTimer, 0.0f);
    ASSERT_EQ(g.world.orbs.size(), 1u);
    EXPECT_TRUE(g.world.orbs[0].landed);
    EXPECT_EQ(g.world.orbs[0].position.y, 1005.0f);
    EXPECT_GT(g.world.orbs[0].position.x, playerPos(g).x + 100);
}

// Kills by the aura and by a puddle: each kill draws only the orb's sideways
// speed and never a magnet, even with a seed whose magnet roll would hit.
TEST(Orbs, AreaKillsNeverDropAMagnetAndDrawOneValueEach) {
    for (const WeaponKind kind : {WeaponKind::Stench, WeaponKind::Flask}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Game& g = orbRun();
        const sf::Vector2f at = playerPos(g) + sf::Vector2f(40, 0);
        if (kind == WeaponKind::Stench) {
            g.world.ownedWeapons = {{&weaponDef(WeaponKind::Stench), 1, 0}};
            fireWeapons(g.world, testDt);  // the aura
        } else {
            Attack flask;
            flask.position = at;
            flask.damage = 5;
            leavePuddle(g.world, flask);
        }
        ASSERT_EQ(g.world.areaEffects.size(), 1u);
        g.world.areaEffects[0].tickTimer = 0.2f;
        for (int i = 0; i < 5; ++i) addEnemy(g.world, EnemyKind::Rat, at);
        // The aura's hit sound draws its pitch first; then the first kill's orb,
        // then the draw a magnet chance would take, a multiple of 500 here.
        const int before = kind == WeaponKind::Stench ? 1 : 0;
        unsigned seed = 1;
        while (nthRand(seed, before + 2) % 500 != 0) ++seed;
        const int draws = randDrawsOf(seed, [&] { updateAreaEffects(g.world, testDt); });
        EXPECT_EQ(g.world.killCount, 5);
        EXPECT_EQ(draws, before + 5);
        ASSERT_EQ(g.world.orbs.size(), 5u);
        for (const ExperienceOrb& o : g.world.orbs) EXPECT_FALSE(o.isMagnet);
    }
}

// Landed orbs around the player's box edges: the pickup is exactly the
// positive-area overlap of the two bounding boxes, near or far.
TEST(Orbs, PickupIsTheExactBoundingBoxOverlap) {
    const unsigned seed = magnetSeed();
    Game& g = orbRun(seed);
    g.world.stats.magnetRadius = 0;  // nothing flies: orbs stay where they are put
    g.world.experienceToNext = 1000000;
    const sf::Vector2f p = playerPos(g);
    const sf::FloatRect box = playerBox(g.world.player);
    for (int k = -160; k <= 160; ++k) {
        const float x = p.x + static_cast<float>(k) * 0.25f;
        dropLoot(g.world, {x, 1005}, false, false);
        seedWorldRand(seed);
        dropLoot(g.world, {x + 0.125f, 1005}, false, true);  // a magnet and an orb
    }
    dropLoot(g.world, {p.x + 3000, 1005}, false, false);
    std::vector<bool> expected;
    for (ExperienceOrb& o : g.world.orbs) {
        o.landed = true;
        o.velocity = {0, 0};
        o.isMagnet = false;  // count magnets as orbs here: no timer to widen the radius
        o.value = 1;
        expected.push_back(pictureOf(g, o).getGlobalBounds().findIntersection(box).has_value());
    }
    std::vector<float> xs;
    for (const ExperienceOrb& o : g.world.orbs) xs.push_back(o.position.x);

    const std::size_t total = g.world.orbs.size();
    updateOrbs(g.world, testDt);
    std::size_t kept = 0, collected = 0;
    for (std::size_t i = 0; i < total; ++i) {
        if (expected[i]) {
            ++collected;
            continue;
        }
        ASSERT_LT(kept, g.world.orbs.size());
        EXPECT_EQ(g.world.orbs[kept].position.x, xs[i]) << "orb " << i;
        ++kept;
    }
    EXPECT_EQ(kept, g.world.orbs.size());
    EXPECT_GT(collected, 0u);
    EXPECT_EQ(g.world.experience, static_cast<int>(collected));
}
