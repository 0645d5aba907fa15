// The timetable, the kind roll, the sides, the boss and the portals.
#include <gtest/gtest.h>

#include "world/clock.h"
#include "enemies/enemies.h"
#include "enemies/spawner.h"
#include "enemy_setup.h"
#include "hud/world_pictures.h"
#include "support/test_game.h"
#include "support/pictures.h"
#include "world/random.h"

namespace {

// A seed whose first worldRand() modulo 100 is r and whose second is odd (right) or even (left).
unsigned seedFor(int r, bool right) {
    for (unsigned s = 1;; ++s) {
        seedWorldRand(s);
        const int first = worldRand() % 100;
        const bool odd = (worldRand() & 1) != 0;
        if (first == r && odd == right) return s;
    }
}

// The numbers of each ordinary kind, in EnemyKind order.
struct KindRow {
    TextureId sheet;
    float hp;
    float radius;
    sf::Vector2i frameSize;
    sf::Vector2f origin;
};
const KindRow kindRows[] = {
    {TextureId::Rat, 1, 25, {48, 48}, {25, 19}},
    {TextureId::Guard, 25, 30, {128, 128}, {63, 113}},
    {TextureId::Exam, 60, 35, {38, 38}, {19, 19}},
};

// A run whose spawn clock has run past the interval.
Game& runAt(float runTime) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    g.world.runTime = runTime;
    restartClock(g.world.spawnClock);
    advanceTime(1.01);
    return g;
}

}  // namespace

TEST(Spawner, IntervalShrinksToItsFloor) {
    struct Case {
        float t, interval;
    };
    for (const Case c : {Case{0, 1}, Case{100, 0.61f}, Case{200, 0.22f}, Case{241, 0.0601f}, Case{242, 0.06f},
                         Case{300, 0.06f}})
        EXPECT_NEAR(spawnInterval(c.t), c.interval, 1e-5) << c.t;
}

TEST(Spawner, WaitsMoreThanTheIntervalAndBringsOneEnemyPerCall) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    restartClock(g.world.spawnClock);
    advanceTime(1.0);  // exactly the interval at t = 0: not yet
    spawnTick(g.world);
    EXPECT_TRUE(g.world.enemies.empty());
    advanceTime(10);  // however long the wait, one enemy
    spawnTick(g.world);
    spawnTick(g.world);  // the clock has just restarted
    EXPECT_EQ(g.world.enemies.size(), 1u);
    EXPECT_FLOAT_EQ(elapsedSeconds(g.world.spawnClock), 0);
}

// The kind comes from the first worldRand() (modulo 100), the side from the lowest bit of the second.
TEST(Spawner, KindByRunTimeAndRollSideByTheNextValue) {
    struct Case {
        float t;
        int r;
        bool right;
        EnemyKind kind;
    };
    const Case cases[] = {
        {0, 99, false, EnemyKind::Rat},     {89.9f, 0, true, EnemyKind::Rat},   {90, 59, false, EnemyKind::Rat},
        {90, 60, true, EnemyKind::Guard},   {179, 99, false, EnemyKind::Guard}, {180, 49, true, EnemyKind::Rat},
        {180, 50, false, EnemyKind::Guard}, {200, 79, true, EnemyKind::Guard},  {180, 80, false, EnemyKind::Exam},
        {299, 99, true, EnemyKind::Exam},   {300, 49, false, EnemyKind::Guard}, {300, 50, true, EnemyKind::Exam},
    };
    for (const Case& c : cases) {
        Game& g = runAt(c.t);
        g.world.bossSpawned = true;  // keep the boss out of the rolls at 270 s and later
        g.world.nextEnemyId = 41;
        seedWorldRand(seedFor(c.r, c.right));
        spawnTick(g.world);
        ASSERT_EQ(g.world.enemies.size(), 1u);
        const Enemy& e = g.world.enemies.front();
        const KindRow& def = kindRows[static_cast<int>(c.kind)];
        const std::string where = std::to_string(c.t) + " r=" + std::to_string(c.r);
        EXPECT_EQ(e.id, 41) << where;
        EXPECT_EQ(g.world.nextEnemyId, 42);
        EXPECT_FLOAT_EQ(e.hp, def.hp) << where;
        EXPECT_FLOAT_EQ(e.maxHp, def.hp);
        EXPECT_FLOAT_EQ(e.radius, def.radius) << where;
        EXPECT_EQ(e.kind, c.kind) << where;
        EXPECT_FALSE(isBoss(e));
        const float x = c.right ? g.assets.fieldWidth - 80 : 80;
        EXPECT_EQ(e.position, (sf::Vector2f{x, 980})) << where;

        // Its picture: the kind's sheet from its first frame.
        EXPECT_EQ(e.frame, 0);
        EXPECT_EQ(e.frameTimer, 0);
        sf::Sprite picture(texture(g.assets, TextureId::Portal));
        dressEnemy(picture, g.assets, e, e.position.x);
        EXPECT_EQ(picture.getTextureRect(), sf::IntRect({0, 0}, def.frameSize));
        EXPECT_EQ(picture.getOrigin(), def.origin);
        EXPECT_EQ(picture.getTexture().getNativeHandle(), texture(g.assets, def.sheet).getNativeHandle());
    }
}

TEST(Spawner, BossComesOnceAt270WithAnOrdinaryEnemy) {
    Game& g = runAt(269.9f);
    spawnTick(g.world);
    EXPECT_FALSE(g.world.bossSpawned);
    EXPECT_TRUE(g.world.enemies.empty() || !isBoss(g.world.enemies[0]));

    // At 270 s the boss too waits until the spawn interval has passed.
    runAt(270);
    restartClock(g.world.spawnClock);
    spawnTick(g.world);
    EXPECT_TRUE(g.world.enemies.empty());
    EXPECT_FALSE(g.world.bossSpawned);

    runAt(270);
    // The boss's side comes from the first value (odd: right), then the
    // ordinary enemy's roll and side from the next two.
    unsigned seed = 1;
    for (;; ++seed) {
        seedWorldRand(seed);
        if (worldRand() & 1) break;
    }
    seedWorldRand(seed);
    worldRand();
    const int roll = worldRand() % 100;
    const bool ordinaryRight = (worldRand() & 1) != 0;
    seedWorldRand(seed);
    spawnTick(g.world);
    ASSERT_EQ(g.world.enemies.size(), 2u);
    const Enemy& boss = g.world.enemies[0];
    EXPECT_TRUE(isBoss(boss));
    EXPECT_TRUE(g.world.bossSpawned);
    EXPECT_FLOAT_EQ(boss.hp, 3000);
    EXPECT_FLOAT_EQ(boss.maxHp, 3000);
    EXPECT_FLOAT_EQ(boss.radius, 100);
    const float right = g.assets.fieldWidth - 80;
    EXPECT_EQ(boss.position, (sf::Vector2f{right, 930}));
    const Enemy& other = g.world.enemies[1];
    EXPECT_FALSE(isBoss(other));
    EXPECT_FLOAT_EQ(other.hp, roll < 50 ? 1 : roll < 80 ? 25 : 60);
    EXPECT_FLOAT_EQ(other.position.x, ordinaryRight ? right : 80);
    EXPECT_EQ(g.world.enemies[1].id, boss.id + 1);
    sf::Sprite v(texture(g.assets, TextureId::Portal));
    dressEnemy(v, g.assets, boss, right - 10);  // the boss's sheet faces left: right of the player it is not mirrored
    EXPECT_EQ(v.getPosition(), (sf::Vector2f{right, 930}));
    EXPECT_EQ(v.getScale(), (sf::Vector2f{4, 4}));
    EXPECT_EQ(v.getOrigin(), (sf::Vector2f{32, 32}));
    EXPECT_EQ(v.getTextureRect(), sf::IntRect({0, 0}, {64, 64}));

    // Never a second boss in the run, even once the first is gone.
    g.world.enemies.erase(g.world.enemies.begin());
    advanceTime(1);
    g.world.runTime = 280;
    spawnTick(g.world);
    EXPECT_EQ(g.world.enemies.size(), 2u);
    for (std::size_t i = 0; i < g.world.enemies.size(); ++i) EXPECT_FALSE(isBoss(g.world.enemies[i]));
}

TEST(Spawner, EnemiesKeepComingWhileThePlayerLiesDeadAndStandStill) {
    Game& g = runAt(10);
    g.world.player.isDead = true;
    spawnTick(g.world);
    ASSERT_EQ(g.world.enemies.size(), 1u);
    const sf::Vector2f at = g.world.enemies[0].position;
    updateEnemies(g.world, testDt);
    EXPECT_EQ(g.world.enemies[0].position, at);
}

TEST(Portals, StandAtBothEndsAndAnimate) {
    Game& g = testGame();
    g.world.portals = makePortals(g.assets.fieldWidth);
    ASSERT_EQ(g.world.portals.size(), 2u);
    EXPECT_EQ(g.world.portals[0].position, (sf::Vector2f{100, 995}));
    EXPECT_EQ(g.world.portals[1].position, (sf::Vector2f{g.assets.fieldWidth - 100, 995}));
    for (const Portal& p : g.world.portals) {
        EXPECT_EQ(pictureOf(g, p).getOrigin(), (sf::Vector2f{20, 30}));
        EXPECT_EQ(pictureOf(g, p).getScale(), (sf::Vector2f{5, 5}));
        EXPECT_EQ(pictureOf(g, p).getTextureRect(), sf::IntRect({0, 0}, {32, 32}));
        EXPECT_EQ(p.frame, 0);
    }
    updatePortals(g.world, 0.1f);
    EXPECT_EQ(g.world.portals[0].frame, 0);
    updatePortals(g.world, 0.1f);  // 0.2 s gathered: next frame, the timer starts again from 0
    EXPECT_EQ(g.world.portals[0].frame, 1);
    EXPECT_EQ(pictureOf(g, g.world.portals[0]).getTextureRect(), sf::IntRect({32, 0}, {32, 32}));
    EXPECT_FLOAT_EQ(g.world.portals[0].frameTimer, 0);
    updatePortals(g.world, 0.15f);
    EXPECT_EQ(pictureOf(g, g.world.portals[0]).getTextureRect(), sf::IntRect({64, 0}, {32, 32}));
    for (int i = 0; i < 4; ++i) updatePortals(g.world, 0.15f);
    EXPECT_EQ(g.world.portals[1].frame, 0);  // six frames, then round again
    EXPECT_EQ(pictureOf(g, g.world.portals[1]).getTextureRect(), sf::IntRect({0, 0}, {32, 32}));
}
