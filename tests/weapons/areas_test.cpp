// The Stench aura and the Flask puddles: upkeep, hit area, tick rhythm, expiry.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemies.h"
#include "weapon_setup.h"
#include "support/pictures.h"

namespace {

std::size_t auraCount(const Game& g) {
    std::size_t n = 0;
    for (const AreaEffect& a : g.world.areaEffects) n += a.kind == WeaponKind::Stench;
    return n;
}

}  // namespace

TEST(Aura, OneAuraFollowsTheLevelAndTheStats) {
    Game& g = armedRun(WeaponKind::Stench);
    fireWeapons(g.world, testDt);
    ASSERT_EQ(g.world.areaEffects.size(), 1u);
    const AreaEffect& aura = g.world.areaEffects[0];
    EXPECT_EQ(aura.kind, WeaponKind::Stench);
    EXPECT_FLOAT_EQ(aura.radius, 100);
    EXPECT_EQ(pictureOf(g, aura).getOrigin(), (sf::Vector2f{100, 100}));
    EXPECT_EQ(pictureOf(g, aura).getFillColor(), (sf::Color{0, 150, 0, 100}));
    EXPECT_FLOAT_EQ(aura.damage, 5);
    EXPECT_FLOAT_EQ(aura.lifetime, 99999);
    EXPECT_TRUE(g.world.attacks.empty());

    g.world.ownedWeapons[0].level = 7;
    g.world.stats.area = 1.5f;
    g.world.stats.damage = 2;
    fireWeapons(g.world, testDt);
    fireWeapons(g.world, testDt);
    EXPECT_EQ(auraCount(g), 1u);
    EXPECT_FLOAT_EQ(g.world.areaEffects[0].radius, 300);
    EXPECT_EQ(pictureOf(g, g.world.areaEffects[0]).getOrigin(), (sf::Vector2f{300, 300}));
    EXPECT_FLOAT_EQ(g.world.areaEffects[0].damage, 26);
}

// The aura's hit area is its bounding square, so a corner outside the circle still hurts.
TEST(Aura, HitsEverythingUnderItsBoundingSquare) {
    struct Case {
        sf::Vector2f offset;  // from the player; aura radius 100, enemy radius 25 (30-point circles)
        bool hit;
    };
    for (const Case c : {Case{{110, 110}, true}, Case{{-110, -110}, true}, Case{{120, 0}, true},
                         Case{{125, 0}, false}, Case{{0, -126}, false}}) {
        Game& g = armedRun(WeaponKind::Stench);
        const int id = addEnemy(g.world, EnemyKind::Exam, playerPos(g) + c.offset);
        findEnemy(g, id)->radius = 25;
        fireWeapons(g.world, testDt);
        g.world.areaEffects[0].tickTimer = 0.2f;
        updateAreaEffects(g.world, testDt);
        EXPECT_FLOAT_EQ(findEnemy(g, id)->hp, c.hit ? 55 : 60) << c.offset.x << "," << c.offset.y;
    }
}

// More than 0.2 s must have gathered, and the time beyond it is dropped: in
// frames of 1/16 s the ticks fall on frames 4, 8, 12 and 16; in frames of 0.1 s,
// where exactly 0.2 s has gathered after two, on frames 3 and 6.
TEST(Aura, TicksWhenMoreThanAFifthOfASecondHasGathered) {
    struct Case {
        float dt;
        int frames;
        std::vector<int> ticks;
    };
    for (const Case& c : {Case{1.0f / 16, 16, {4, 8, 12, 16}}, Case{0.1f, 6, {3, 6}}}) {
        Game& g = armedRun(WeaponKind::Stench);
        stopAllSounds(g);
        const sf::Vector2f P = playerPos(g);
        std::vector<int> ids;
        for (const float dx : {-40.f, 0.f, 40.f}) ids.push_back(addEnemy(g.world, EnemyKind::Exam, P + sf::Vector2f{dx, -60}));
        std::vector<int> tickFrames;
        for (int frame = 1; frame <= c.frames; ++frame) {
            const float before = findEnemy(g, ids[0])->hp;
            fireWeapons(g.world, c.dt);
            const int draws = randDrawsOf(3, [&] { updateAreaEffects(g.world, c.dt); });
            if (findEnemy(g, ids[0])->hp < before) {
                tickFrames.push_back(frame);
                EXPECT_EQ(draws, 1) << "one pitch for one sound per tick, frame " << frame;
            } else {
                EXPECT_EQ(draws, 0);
            }
        }
        EXPECT_EQ(tickFrames, c.ticks) << c.dt;
        for (const int id : ids) EXPECT_FLOAT_EQ(findEnemy(g, id)->hp, 60 - 5 * static_cast<float>(c.ticks.size()));
        EXPECT_TRUE(isPlaying(g, SoundId::GarlicHit));
    }
}

TEST(Aura, MovesWithThePlayerAndKillsWithoutAMagnet) {
    Game& g = armedRun(WeaponKind::Stench);
    fireWeapons(g.world, testDt);
    const sf::Vector2f to{700, 980};
    g.world.player.position = to;
    const int id = addEnemy(g.world, EnemyKind::Rat, to + sf::Vector2f{50, 0});
    g.world.areaEffects[0].tickTimer = 0.2f;
    updateAreaEffects(g.world, testDt);
    EXPECT_EQ(g.world.areaEffects[0].position, to);
    EXPECT_EQ(g.world.killCount, 1);
    EXPECT_EQ(findEnemy(g, id)->position, parkedAt);
}

TEST(Puddle, LastsThreeSecondsAndHurtsNoSound) {
    Game& g = armedRun(WeaponKind::Pencil);
    stopAllSounds(g);
    const sf::Vector2f at{600, 985};
    const int id = addEnemy(g.world, EnemyKind::Exam, at);
    Attack flask;
    flask.position = at;
    flask.damage = 2;
    leavePuddle(g.world, flask);
    int frames = 0;
    while (!g.world.areaEffects.empty() && frames < 1000) {
        updateAreaEffects(g.world, 1.0f / 16);
        ++frames;
    }
    EXPECT_EQ(frames, 49);  // removed in the first frame past 3 s
    EXPECT_FLOAT_EQ(findEnemy(g, id)->hp, 60 - 12 * 2);
    EXPECT_FALSE(isPlaying(g, SoundId::GarlicHit));
}

// An area, a strike or a slash that ends leaves the ones after it as they were.
TEST(Puddle, EndedAreasAndPicturesLeaveTheOthersAsTheyWere) {
    Game& g = armedRun(WeaponKind::Pencil);
    g.world.lightningStrikes.clear();
    g.world.slashEffects.clear();
    Attack flask;
    for (const float x : {300.f, 500.f}) {
        flask.position = {x, 985};
        leavePuddle(g.world, flask);
    }
    g.world.areaEffects[0].elapsed = 3;  // at its end
    updateAreaEffects(g.world, 0.01f);
    ASSERT_EQ(g.world.areaEffects.size(), 1u);
    EXPECT_EQ(g.world.areaEffects[0].position, (sf::Vector2f{500, 985}));

    for (const int last : {1, 0}) {
        LightningStrike strike;
        strike.frame = last ? 12 : 3;
        strike.frameTimer = 0.035f;
        g.world.lightningStrikes.push_back(std::move(strike));
        SlashEffect s;
        s.frame = last ? 4 : 1;
        s.frameTimer = 0.075f;
        g.world.slashEffects.push_back(std::move(s));
    }
    updateWeaponVisuals(g.world, 0.01f);  // the first of each ends
    ASSERT_EQ(g.world.lightningStrikes.size(), 1u);
    EXPECT_EQ(g.world.lightningStrikes[0].frame, 4);
    ASSERT_EQ(g.world.slashEffects.size(), 1u);
    EXPECT_EQ(g.world.slashEffects[0].frame, 2);
}

// A tick kills an enemy that it brings to 0 or below, and only that one.
TEST(Puddle, ATickKillsOnlyWhatItBringsToZero) {
    struct Case {
        float hp;
        bool killed;
    };
    for (const Case c : {Case{2.5f, false}, Case{2, true}, Case{1.5f, true}}) {
        Game& g = armedRun(WeaponKind::Pencil);
        const sf::Vector2f at{600, 985};
        const int id = addEnemy(g.world, EnemyKind::Exam, at);
        findEnemy(g, id)->hp = c.hp;
        Attack flask;
        flask.position = at;
        flask.damage = 2;
        leavePuddle(g.world, flask);
        g.world.areaEffects[0].tickTimer = 0.2f;
        updateAreaEffects(g.world, testDt);
        EXPECT_EQ(g.world.killCount, c.killed ? 1 : 0) << c.hp;
        EXPECT_EQ(findEnemy(g, id)->position, c.killed ? parkedAt : at) << c.hp;
    }
}
