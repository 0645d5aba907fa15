// Hits of attack records: once per record and enemy, pierce, knock-back, kills.
#include <gtest/gtest.h>

#include "enemies/enemies.h"
#include "weapon_setup.h"
#include "support/pictures.h"
#include "world/random.h"

namespace {

// A run with no weapon firing (the owned one cools down for a long time).
Game& quietRun() {
    Game& g = armedRun(WeaponKind::Pencil);
    g.world.ownedWeapons.front().cooldownTimer = 1000;
    return g;
}

const sf::Vector2f spot{600, 985};  // far from the player

}  // namespace

TEST(Hits, EachRecordHitsAnEnemyOnceHoweverLongItOverlaps) {
    Game& g = quietRun();
    const int id = addEnemy(g.world, EnemyKind::Exam, spot);
    addRecord(g, WeaponKind::SteelShards, spot, 100, 3);
    addRecord(g, WeaponKind::SteelShards, spot, 100, 3);
    for (int i = 0; i < 20; ++i) updateAttacks(g.world, testDt);
    EXPECT_FLOAT_EQ(findEnemy(g, id)->hp, 60 - 2 * 3);
    EXPECT_EQ(g.world.attacks.size(), 2u);
    EXPECT_EQ(g.world.attacks[0].hitEnemies, (std::vector<int>{id}));
}

// Three enemies under one record in the same frame are hit in list order until pierce runs out.
TEST(Hits, PierceDecidesHowManyEnemiesOneRecordHits) {
    struct Case {
        int pierce;
        int hits;
        bool kept;
    };
    for (const Case c : {Case{0, 1, false}, Case{1, 2, false}, Case{2, 3, false}, Case{100, 3, true}}) {
        Game& g = quietRun();
        std::vector<int> ids;
        for (int i = 0; i < 3; ++i) ids.push_back(addEnemy(g.world, EnemyKind::Exam, spot));
        addRecord(g, WeaponKind::Pencil, spot, c.pierce, 5);
        updateAttacks(g.world, testDt);
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(findEnemy(g, ids[static_cast<std::size_t>(i)])->hp, i < c.hits ? 55 : 60)
                << "pierce " << c.pierce << " enemy " << i;
        EXPECT_EQ(g.world.attacks.size(), c.kept ? 1u : 0u) << c.pierce;
    }
}

TEST(Hits, OnlyAMovingRecordPushesASurvivorAlongItsPath) {
    struct Case {
        WeaponKind kind;
        sf::Vector2f velocity;
        float damage;
        sf::Vector2f expected;
    };
    const float dt = testDt;
    const Case cases[] = {
        {WeaponKind::Pencil, {600, -200}, 1, spot + sf::Vector2f{600, -200} * dt * 0.5f},
        {WeaponKind::SteelShards, {0, 0}, 1, spot},
        {WeaponKind::Pencil, {600, 0}, 100, parkedAt},  // a kill parks it, no push
    };
    for (const Case& c : cases) {
        Game& g = quietRun();
        const int id = addEnemy(g.world, EnemyKind::Guard, spot);
        // The record is placed where it stands after its own move in this frame.
        addRecord(g, c.kind, spot - c.velocity * dt, 100, c.damage, c.velocity);
        updateAttacks(g.world, dt);
        const Enemy* e = findEnemy(g, id);
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->position.x, c.expected.x, 1e-3);
        EXPECT_NEAR(e->position.y, c.expected.y, 1e-3);
    }
}

TEST(Hits, TextbookHitsPlayTheirSoundAndPushNothing) {
    Game& g = armedRun(WeaponKind::Textbook);
    stopAllSounds(g);
    g.world.runTime = 0;
    const sf::Vector2f P = playerPos(g);
    const sf::Vector2f bookAt = P + sf::Vector2f{120, 0};  // angle 0 at run time 0
    const int id = addEnemy(g.world, EnemyKind::Exam, bookAt);
    fireWeapons(g.world, testDt);
    updateAttacks(g.world, testDt);
    EXPECT_FLOAT_EQ(findEnemy(g, id)->hp, 50);
    EXPECT_EQ(findEnemy(g, id)->position, bookAt);
    EXPECT_TRUE(isPlaying(g, SoundId::BibleHit));
}

TEST(Kills, AreCountedParkedAndDropTheirLoot) {
    struct Case {
        EnemyKind kind;
        int orbValue;
    };
    for (const Case c : {Case{EnemyKind::Rat, 10}, Case{EnemyKind::Boss, 10000}}) {
        Game& g = quietRun();
        const int id = addEnemy(g.world, c.kind, spot);
        findEnemy(g, id)->hp = 2;
        addRecord(g, WeaponKind::SteelShards, spot, 0, 2);
        updateAttacks(g.world, testDt);
        EXPECT_EQ(g.world.killCount, 1);
        EXPECT_EQ(findEnemy(g, id)->position, parkedAt);
        ASSERT_FALSE(g.world.orbs.empty());
        EXPECT_EQ(g.world.orbs.back().value, c.orbValue);
        EXPECT_EQ(g.world.orbs.back().position, spot);
    }
}

// The magnet chance belongs to kills by attack records only.
TEST(Kills, OnlyRecordKillsMayDropAMagnet) {
    // A seed whose second value (the magnet roll after the orb's sideways speed) is a multiple of 500.
    unsigned seed = 1;
    while (nthRand(seed, 2) % 500 != 0) ++seed;
    for (const bool byRecord : {true, false}) {
        Game& g = quietRun();
        const int id = addEnemy(g.world, EnemyKind::Rat, spot);
        if (byRecord) {
            addRecord(g, WeaponKind::SteelShards, spot, 0, 5);
            seedWorldRand(seed);
            updateAttacks(g.world, testDt);
        } else {
            Attack flask;
            flask.position = spot;
            flask.damage = 5;
            leavePuddle(g.world, flask);
            g.world.areaEffects.back().tickTimer = 0.2f;
            seedWorldRand(seed);
            updateAreaEffects(g.world, testDt);
        }
        EXPECT_EQ(findEnemy(g, id)->position, parkedAt);
        ASSERT_EQ(g.world.orbs.size(), byRecord ? 2u : 1u) << byRecord;
        EXPECT_EQ(g.world.orbs.front().isMagnet, byRecord);
    }
}

TEST(Hits, FlaskBurstsAtItsFirstHitIntoAPuddleThere) {
    Game& g = quietRun();
    g.world.stats.area = 1.5f;
    const int a = addEnemy(g.world, EnemyKind::Exam, spot);
    const int b = addEnemy(g.world, EnemyKind::Exam, spot);
    addRecord(g, WeaponKind::Flask, spot, 5, 15);
    const sf::Vector2f at = g.world.attacks.back().position;
    updateAttacks(g.world, 0);  // no flight in this frame
    EXPECT_TRUE(g.world.attacks.empty());
    EXPECT_FLOAT_EQ(findEnemy(g, a)->hp, 45);
    EXPECT_FLOAT_EQ(findEnemy(g, b)->hp, 60);
    ASSERT_EQ(g.world.areaEffects.size(), 1u);
    EXPECT_EQ(g.world.areaEffects[0].position, at);
    EXPECT_FLOAT_EQ(g.world.areaEffects[0].radius, 90);
    EXPECT_FLOAT_EQ(g.world.areaEffects[0].damage, 15);
}

// Through whole frames of play: the killed guard is gone in the frame of the
// kill, and nothing touches, hits or draws it afterwards.
TEST(Kills, AKilledEnemyLeavesInTheSameFrame) {
    Game& g = armedRun(WeaponKind::Beer);
    const sf::Vector2f P = playerPos(g);
    const int id = addEnemy(g.world, EnemyKind::Guard, {P.x + 250, 985});
    findEnemy(g, id)->hp = 1;
    int frames = 0;
    while (g.world.killCount == 0 && frames < 140) {
        stepFrames(g, 1);
        ++frames;
        if (g.world.killCount == 0) {
            ASSERT_NE(findEnemy(g, id), nullptr) << "frame " << frames;
        }
    }
    ASSERT_EQ(g.world.killCount, 1);
    EXPECT_EQ(findEnemy(g, id), nullptr);
    const float hp = g.world.player.hp;
    stepFrames(g, 20);
    EXPECT_EQ(g.world.killCount, 1);
    EXPECT_FLOAT_EQ(g.world.player.hp, hp);
}

// The push of a hit moves the enemy and its hit area, which the aiming, the
// other records and the enemy's own next step read: the enemy walks on from
// where it was pushed to.
TEST(Hits, AKnockBackMovesTheEnemyAndItWalksOnFromThere) {
    Game& g = quietRun();
    const int id = addEnemy(g.world, EnemyKind::Guard, spot);
    const sf::Vector2f v{700, 0};
    addRecord(g, WeaponKind::Pencil, spot - v * testDt, 100, 1, v);
    const float boxLeft = enemyBox(g.world.enemies.at(0)).position.x - spot.x;  // the box beside the centre
    updateAttacks(g.world, testDt);
    const sf::Vector2f pushed = spot + v * testDt * 0.5f;
    ASSERT_EQ(g.world.enemies.size(), 1u);
    EXPECT_NEAR(g.world.enemies[0].position.x, pushed.x, 1e-3);
    EXPECT_NEAR(enemyBox(g.world.enemies[0]).position.x, pushed.x + boxLeft, 1e-3);

    // The player is to the right: the guard walks right from the pushed place.
    updateEnemies(g.world, testDt);
    EXPECT_NEAR(findEnemy(g, id)->position.x, pushed.x + 150 * testDt, 1e-3);
}

// A record whose lifetime has run out in this frame is removed before it
// moves or hits; up to its last moment it still hits.
TEST(Hits, ARecordPastItsLifetimeNeverHits) {
    struct Case {
        float elapsed;  // before the frame of 0.25 s; the lifetime is 0.5
        bool hits;
    };
    for (const Case c : {Case{0.25f, true}, Case{0.5f, false}}) {
        Game& g = quietRun();
        const int id = addEnemy(g.world, EnemyKind::Exam, spot);
        Attack& a = addRecord(g, WeaponKind::SteelShards, spot, 100, 5);
        a.lifetime = 0.5f;
        a.elapsed = c.elapsed;
        updateAttacks(g.world, 0.25f);
        EXPECT_FLOAT_EQ(findEnemy(g, id)->hp, c.hits ? 55 : 60) << c.elapsed;
        EXPECT_EQ(g.world.attacks.size(), c.hits ? 1u : 0u) << c.elapsed;
    }
}

// Records removed from the middle of the list (expired, used up) leave the
// others in launch order, each with its own state.
TEST(Hits, RemovedRecordsLeaveTheOthersInOrder) {
    Game& g = quietRun();
    addEnemy(g.world, EnemyKind::Exam, spot);
    const float damages[] = {1, 2, 3, 4, 5};
    for (const float d : damages) addRecord(g, WeaponKind::SteelShards, {200, 300}, 0, d);
    g.world.attacks[0].lifetime = 0;                  // expires
    g.world.attacks[2].position = spot;      // used up by its hit
    updateAttacks(g.world, testDt);
    std::vector<float> left;
    for (const Attack& a : g.world.attacks) left.push_back(a.damage);
    EXPECT_EQ(left, (std::vector<float>{2, 4, 5}));
}
