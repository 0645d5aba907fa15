// Volleys and the launch and flight of the thrown and orbiting kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "weapon_setup.h"
#include "support/pictures.h"
#include "world/random.h"

namespace {

void expectNear(sf::Vector2f a, sf::Vector2f b, const std::string& what = "") {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
}

bool hasTexture(const Game& g, const Attack& a, TextureId id) {
    return pictureOf(g, a).getTexture() == &texture(g.assets, id);
}

}  // namespace

TEST(Volley, BuildsEachRecordFromTheRowAndTheStats) {
    Game& g = armedRun(WeaponKind::Pencil, 3);
    g.world.stats.damage = 1.5f;
    g.world.stats.duration = 2;
    g.world.stats.projectileSpeed = 1.2f;
    g.world.stats.area = 1.5f;
    g.world.stats.cooldown = 0.6f;
    fireWeapons(g.world, testDt);
    // Pencil level 3: damage 8, cooldown 1, duration 1, speed 900, area 1, amount 3, pierce 1.
    ASSERT_EQ(g.world.attacks.size(), 3u);
    for (const Attack& a : g.world.attacks) {
        EXPECT_EQ(a.kind, WeaponKind::Pencil);
        EXPECT_FLOAT_EQ(a.damage, 12);
        EXPECT_FLOAT_EQ(a.lifetime, 2);
        EXPECT_FLOAT_EQ(a.speed, 1080);
        EXPECT_EQ(a.pierce, 1);
        EXPECT_FLOAT_EQ(a.radius, 15);
        EXPECT_EQ(pictureOf(g, a).getOrigin(), (sf::Vector2f{15, 15}));
        EXPECT_EQ(pictureOf(g, a).getFillColor(), sf::Color::White);
        EXPECT_FLOAT_EQ(a.elapsed, 0);
        EXPECT_TRUE(a.hitEnemies.empty());
    }
    EXPECT_FLOAT_EQ(g.world.ownedWeapons.front().cooldownTimer, 0.6f);
}

// With a cooldown of 0.6 and frames of 0.25 s the timer goes 0.6, 0.35, 0.1,
// -0.15: a volley every third frame, the overshoot dropped.
TEST(Volley, CooldownRestartsFreshWithoutTheOvershoot) {
    Game& g = armedRun(WeaponKind::Pencil);
    g.world.stats.cooldown = 0.6f;
    std::vector<int> volleyFrames;
    for (int frame = 1; frame <= 10; ++frame) {
        const std::size_t before = g.world.attacks.size();
        fireWeapons(g.world, 0.25f);
        if (g.world.attacks.size() > before) volleyFrames.push_back(frame);
    }
    EXPECT_EQ(volleyFrames, (std::vector<int>{1, 4, 7, 10}));

    // A timer that reaches exactly 0 fires: 0.5 in frames of 0.25 s is a volley every second frame.
    Game& h = armedRun(WeaponKind::Pencil);
    h.world.stats.cooldown = 0.5f;
    volleyFrames.clear();
    for (int frame = 1; frame <= 6; ++frame) {
        const std::size_t before = h.world.attacks.size();
        fireWeapons(h.world, 0.25f);
        if (h.world.attacks.size() > before) volleyFrames.push_back(frame);
    }
    EXPECT_EQ(volleyFrames, (std::vector<int>{1, 3, 5}));
}

// A pitch is drawn for every record, whatever the kind; the kinds that roll a
// direction or a target draw after it, and the banana's one sound has its own.
TEST(Volley, RandomDrawsPerVolley) {
    struct Case {
        WeaponKind kind;
        int level;
        int draws;
    };
    const Case cases[] = {
        {WeaponKind::Beer, 4, 3},        {WeaponKind::Pencil, 5, 4},    {WeaponKind::Chair, 4, 3},
        {WeaponKind::Banana, 7, 4},      {WeaponKind::Textbook, 5, 3},  {WeaponKind::SteelShards, 1, 6},
        {WeaponKind::Flask, 4, 6},       {WeaponKind::Scarf, 2, 2},     {WeaponKind::Lightning, 7, 6},
        {WeaponKind::Stench, 7, 0},
    };
    for (const Case& c : cases) {
        Game& g = armedRun(c.kind, c.level);
        addEnemy(g.world, EnemyKind::Guard, playerPos(g) + sf::Vector2f{300, 0});
        EXPECT_EQ(randDrawsOf(77, [&] { fireWeapons(g.world, testDt); }), c.draws) << static_cast<int>(c.kind);
    }
}

TEST(Beer, VolleyStartsFurtherBackAlongTheLineToTheNearestEnemy) {
    Game& g = armedRun(WeaponKind::Beer, 4, -1);
    const sf::Vector2f P = playerPos(g);
    addEnemy(g.world, EnemyKind::Rat, P + sf::Vector2f{900, 0});
    addEnemy(g.world, EnemyKind::Guard, P + sf::Vector2f{-300, -400});  // nearest, 500 away
    addEnemy(g.world, EnemyKind::Rat, P + sf::Vector2f{0, -500});       // as near: the earlier one wins
    fireWeapons(g.world, testDt);
    ASSERT_EQ(g.world.attacks.size(), 3u);
    const sf::Vector2f d{-0.6f, -0.8f};
    for (int i = 0; i < 3; ++i) {
        const Attack& a = g.world.attacks[static_cast<std::size_t>(i)];
        expectNear(a.position, P - d * (25.f * static_cast<float>(i)), "beer " + std::to_string(i));
        expectNear(a.velocity, d * 600.f);
        EXPECT_EQ(a.scale, (sf::Vector2f{1.7f, 1.7f}));
        EXPECT_TRUE(hasTexture(g, a, TextureId::Beer));
        EXPECT_NEAR(a.rotation.asDegrees(), testDt * 360, 1e-4);
    }
    // In flight it keeps spinning at 360 degrees a second: 0.25 s more is 90 degrees more.
    for (int i = 0; i < 35; ++i) updateAttacks(g.world, testDt);
    EXPECT_NEAR(g.world.attacks.at(0).rotation.asDegrees(), 36 * testDt * 360, 0.05f);
}

TEST(Beer, WithoutAnEnemyNearerThan10000ItFliesRight) {
    struct Case {
        float enemyDx;  // none when 0
        float vx;
    };
    for (const Case c : {Case{0, 600}, Case{-10000, 600}, Case{-9999, -600}}) {
        Game& g = armedRun(WeaponKind::Beer, 1, -1);
        if (c.enemyDx != 0) addEnemy(g.world, EnemyKind::Rat, playerPos(g) + sf::Vector2f{c.enemyDx, 0});
        fireWeapons(g.world, testDt);
        ASSERT_EQ(g.world.attacks.size(), 1u);
        expectNear(g.world.attacks[0].velocity, {c.vx, 0}, std::to_string(c.enemyDx));
    }
}

TEST(Pencil, FliesTheFacingWayAndMirrorsItsPicture) {
    for (const int f : {1, -1}) {
        Game& g = armedRun(WeaponKind::Pencil, 3, f);
        const sf::Vector2f P = playerPos(g);
        fireWeapons(g.world, testDt);
        ASSERT_EQ(g.world.attacks.size(), 3u);
        const float ff = static_cast<float>(f);
        for (std::size_t i = 0; i < 3; ++i) {
            const Attack& a = g.world.attacks[i];
            expectNear(a.position, P - sf::Vector2f{ff * 30.f * static_cast<float>(i), 0});
            expectNear(a.velocity, {ff * 900, 0});
            EXPECT_EQ(a.scale, (sf::Vector2f{2 * ff, 2}));
            EXPECT_TRUE(hasTexture(g, a, TextureId::Pencil));
        }
        updateAttacks(g.world, testDt);
        expectNear(g.world.attacks[0].position, P + sf::Vector2f{ff * 900 * testDt, 0});
    }
}

TEST(Chair, VelocitiesPerIndexAndAnArcAtItsTimeScale) {
    for (const int f : {1, -1}) {
        Game& g = armedRun(WeaponKind::Chair, 4, f);
        const sf::Vector2f P = playerPos(g);
        fireWeapons(g.world, testDt);
        ASSERT_EQ(g.world.attacks.size(), 3u);
        const float ff = static_cast<float>(f);
        const sf::Vector2f v[] = {{350 * ff, -1100}, {450 * ff, -1150}, {550 * ff, -1200}};
        for (std::size_t i = 0; i < 3; ++i) {
            const Attack& a = g.world.attacks[i];
            EXPECT_EQ(a.velocity, v[i]) << f << " " << i;
            EXPECT_FLOAT_EQ(a.speed, 500.f / 600.f);
            EXPECT_EQ(a.position, P);
            EXPECT_EQ(a.scale, (sf::Vector2f{3.5f, 3.5f}));
            EXPECT_TRUE(hasTexture(g, a, TextureId::Chair));
        }
    }
    // The first chair tops its arc after (1100 / 2500) / (500 / 600) real seconds.
    Game& g = armedRun(WeaponKind::Chair);
    fireWeapons(g.world, testDt);
    float t = 0;
    while (g.world.attacks.at(0).velocity.y < 0) {
        updateAttacks(g.world, testDt);
        t += testDt;
    }
    EXPECT_NEAR(t, (1100.f / 2500.f) / (500.f / 600.f), testDt);
}

TEST(Banana, FliesTheFacingWayTurnsBackOnceAndExpires) {
    Game& g = armedRun(WeaponKind::Banana, 1, -1);
    const sf::Vector2f P = playerPos(g);
    fireWeapons(g.world, testDt);
    ASSERT_EQ(g.world.attacks.size(), 1u);
    EXPECT_EQ(g.world.attacks[0].scale, (sf::Vector2f{2, 2}));
    EXPECT_TRUE(hasTexture(g, g.world.attacks[0], TextureId::Banana));
    expectNear(g.world.attacks[0].velocity, {-600, 0});

    float turnedAt = -1;
    int frames = 0;
    while (!g.world.attacks.empty() && frames < 1000) {
        updateAttacks(g.world, testDt);
        ++frames;
        if (g.world.attacks.empty()) break;
        const Attack& b = g.world.attacks[0];
        if (turnedAt < 0 && b.returning) turnedAt = b.elapsed;
        // Out at 600 to the left, then straight back at 600, spinning 720 degrees a second.
        expectNear(b.velocity, {b.returning ? 600.f : -600.f, 0}, "frame " + std::to_string(frames));
        if (frames == 35) {  // 0.25 s out
            EXPECT_NEAR(b.rotation.asDegrees(), 180, 0.05f);
            EXPECT_NEAR(b.position.x, P.x - 150, 0.01f);
            EXPECT_NEAR(b.position.y, P.y, 1e-3);
        }
    }
    EXPECT_GT(turnedAt, 0.8f);
    EXPECT_LT(turnedAt, 0.8f + testDt);
    EXPECT_NEAR(static_cast<float>(frames) * testDt, 2, testDt);
}

TEST(Banana, VolleyAimsAtTheNearestEnemyOneBehindTheOther) {
    Game& g = armedRun(WeaponKind::Banana, 7, 1);
    const sf::Vector2f P = playerPos(g);
    addEnemy(g.world, EnemyKind::Rat, P + sf::Vector2f{-400, -300});
    fireWeapons(g.world, testDt);
    ASSERT_EQ(g.world.attacks.size(), 3u);
    const sf::Vector2f d{-0.8f, -0.6f};
    for (std::size_t i = 0; i < 3; ++i) {
        expectNear(g.world.attacks[i].position, P - d * (45.f * static_cast<float>(i)));
        expectNear(g.world.attacks[i].velocity, d * 937.5f);
    }
}

TEST(Textbook, BooksAreSpreadEvenlyAroundTheOrbit) {
    struct Case {
        int level;
        std::vector<float> angles;
    };
    for (const Case& c : {Case{1, {0}}, Case{2, {0, 180}}, Case{5, {0, 120, 240}}}) {
        Game& g = armedRun(WeaponKind::Textbook, c.level);
        g.world.runTime = 1.25f;
        g.world.stats.area = 1.5f;
        const sf::Vector2f P = playerPos(g);
        fireWeapons(g.world, testDt);
        updateAttacks(g.world, testDt);
        ASSERT_EQ(g.world.attacks.size(), c.angles.size());
        for (std::size_t i = 0; i < c.angles.size(); ++i) {
            const Attack& a = g.world.attacks[i];
            EXPECT_FLOAT_EQ(a.orbitAngle, c.angles[i]);
            EXPECT_EQ(a.scale, (sf::Vector2f{2, 2}));
            EXPECT_TRUE(hasTexture(g, a, TextureId::Textbook));
            const float rad = (1.25f * 200 + c.angles[i]) * 3.14159f / 180;
            expectNear(a.position, P + sf::Vector2f{std::cos(rad), std::sin(rad)} * 180.f,
                       "book " + std::to_string(i));
        }
    }
}

TEST(SteelShards, EachShardFliesAtItsOwnRolledAngle) {
    Game& g = armedRun(WeaponKind::SteelShards, 7);
    const sf::Vector2f P = playerPos(g);
    seedWorldRand(5);
    fireWeapons(g.world, testDt);
    ASSERT_EQ(g.world.attacks.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        // Draws: pitch, angle, pitch, angle, ...
        const float a = static_cast<float>(nthRand(5, static_cast<int>(2 * i + 2)) % 360) * 3.14f / 180.0f;
        const Attack& s = g.world.attacks[i];
        expectNear(s.velocity, sf::Vector2f{std::cos(a), std::sin(a)} * 288.f, "shard " + std::to_string(i));
        EXPECT_EQ(s.position, P);
        EXPECT_EQ(s.scale, (sf::Vector2f{2.5f, 2.5f}));
        EXPECT_TRUE(hasTexture(g, s, TextureId::Steel));
    }
}

TEST(Flask, FliesOneSecondAtAnyLevelThenLeavesItsPuddle) {
    Game& g = armedRun(WeaponKind::Flask, 7);
    g.world.stats.duration = 1.5f;
    seedWorldRand(9);
    fireWeapons(g.world, testDt);
    ASSERT_EQ(g.world.attacks.size(), 4u);
    const float a = static_cast<float>(nthRand(9, 2) % 360);  // whole degrees used as radians
    const Attack& first = g.world.attacks[0];
    expectNear(first.velocity, sf::Vector2f{std::cos(a), std::sin(a)} * 175.f);
    EXPECT_FLOAT_EQ(first.lifetime, 1);
    EXPECT_EQ(first.scale, (sf::Vector2f{2, 2}));
    EXPECT_TRUE(hasTexture(g, first, TextureId::Flask));

    g.world.attacks.resize(1);
    sf::Vector2f last;
    int frames = 0;
    while (!g.world.attacks.empty()) {
        last = g.world.attacks[0].position;
        updateAttacks(g.world, 1.0f / 16);
        ++frames;
    }
    EXPECT_EQ(frames, 17);  // removed in the first frame past 1 s, where it stood
    ASSERT_EQ(g.world.areaEffects.size(), 1u);
    const AreaEffect& puddle = g.world.areaEffects[0];
    EXPECT_EQ(puddle.kind, WeaponKind::Flask);
    EXPECT_EQ(puddle.position, last);
    EXPECT_FLOAT_EQ(puddle.radius, 60);
    EXPECT_EQ(pictureOf(g, puddle).getOrigin(), (sf::Vector2f{60, 60}));
    EXPECT_EQ(pictureOf(g, puddle).getFillColor(), (sf::Color{0, 0, 255, 100}));
    EXPECT_FLOAT_EQ(puddle.lifetime, 4.5f);
    EXPECT_FLOAT_EQ(puddle.damage, 50);
}

// The launch sound of each kind and its pitch: every record plays its own
// pitch, so the last record's is heard; the banana throws one sound per volley
// at a pitch drawn for it after the first record's; the textbook and the aura
// launch silently.
TEST(Volley, EachKindPlaysItsLaunchSoundAtItsPitch) {
    // A seed whose first six draws give six different pitches, none of them 1.
    unsigned seed = 1;
    for (;; ++seed) {
        std::vector<int> pitches;
        for (int n = 1; n <= 6; ++n) pitches.push_back(nthRand(seed, n) % 20);
        std::sort(pitches.begin(), pitches.end());
        if (std::adjacent_find(pitches.begin(), pitches.end()) == pitches.end() &&
            !std::binary_search(pitches.begin(), pitches.end(), 10))
            break;
    }
    const auto pitchOfDraw = [&](int n) { return 0.9f + static_cast<float>(nthRand(seed, n) % 20) / 100.0f; };
    struct Case {
        WeaponKind kind;
        int level;
        std::vector<SoundId> playing;
        int pitchDraw;  // which draw of the volley set the pitch heard; 0: no sound
    };
    const Case cases[] = {
        {WeaponKind::Beer, 1, {SoundId::Beer}, 1},
        {WeaponKind::Beer, 4, {SoundId::Beer}, 3},
        {WeaponKind::Pencil, 1, {SoundId::Pencil}, 1},
        {WeaponKind::Chair, 1, {SoundId::Chair}, 1},
        {WeaponKind::Banana, 1, {SoundId::Banana}, 2},
        {WeaponKind::Banana, 7, {SoundId::Banana}, 2},
        {WeaponKind::Textbook, 5, {}, 0},
        {WeaponKind::SteelShards, 1, {SoundId::Steel}, 5},
        {WeaponKind::Flask, 1, {SoundId::Flask}, 1},
        {WeaponKind::Scarf, 2, {SoundId::Scarf}, 2},
        {WeaponKind::Lightning, 1, {SoundId::Lightning}, 1},
        {WeaponKind::Stench, 1, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(weaponDef(c.kind).name) + " level " + std::to_string(c.level));
        Game& g = armedRun(c.kind, c.level);
        addEnemy(g.world, EnemyKind::Guard, playerPos(g) + sf::Vector2f{300, -200});  // a target within reach
        stopAllSounds(g);
        seedWorldRand(seed);
        fireWeapons(g.world, testDt);
        std::vector<SoundId> playing;
        for (std::size_t i = 0; i < soundCount; ++i)
            if (isPlaying(g, static_cast<SoundId>(i))) playing.push_back(static_cast<SoundId>(i));
        EXPECT_EQ(playing, c.playing);
        if (c.pitchDraw > 0) {
            EXPECT_FLOAT_EQ(sound(g.assets, c.playing[0]).getPitch(), pitchOfDraw(c.pitchDraw));
        }
    }
}

// Where the chair is along its arc, not only how fast it rises: at level 1 it
// leaves at (350, -1100) per scaled second and its clock runs at 500 / 600, so
// after 0.24 real seconds (0.2 scaled) it is 70 pixels out and 170 up, turned
// by 72 degrees; at the top of its arc, 0.44 scaled seconds out, it is 154 out
// and 242 up.
TEST(Chair, FollowsItsArcAtItsTimeScale) {
    for (const int f : {1, -1}) {
        Game& g = armedRun(WeaponKind::Chair, 1, f);
        const sf::Vector2f P = playerPos(g);
        fireWeapons(g.world, testDt);
        const float dt = 0.24f / 48;
        for (int i = 0; i < 48; ++i) updateAttacks(g.world, dt);
        const Attack& chair = g.world.attacks.at(0);
        const float ff = static_cast<float>(f);
        EXPECT_NEAR(chair.position.x, P.x + ff * 70, 0.01f) << f;
        EXPECT_NEAR(chair.position.y, P.y - 170, 1.5f) << f;
        EXPECT_NEAR(chair.rotation.asDegrees(), 72, 0.05f) << f;

        while (g.world.attacks.at(0).velocity.y < 0) updateAttacks(g.world, dt);
        EXPECT_NEAR(g.world.attacks[0].position.x, P.x + ff * 154, 2) << f;
        EXPECT_NEAR(g.world.attacks[0].position.y, P.y - 242, 3) << f;  // within a step's rise
    }
}
