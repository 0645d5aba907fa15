// The Scarf's boxes and slashes, the Lightning's strikes, and their pictures.
#include <gtest/gtest.h>

#include "enemies/enemies.h"
#include "weapon_setup.h"
#include "support/pictures.h"
#include "world/random.h"

namespace {

// The tolerance absorbs float rounding in scaled boxes, such as 1.1 * 150. The text names the
// failing case, since the callers check many boxes in loops.
void expectRect(const sf::FloatRect& r, const sf::FloatRect& want, const std::string& what) {
    EXPECT_NEAR(r.position.x, want.position.x, 1e-3) << what;
    EXPECT_NEAR(r.position.y, want.position.y, 1e-3) << what;
    EXPECT_NEAR(r.size.x, want.size.x, 1e-3) << what;
    EXPECT_NEAR(r.size.y, want.size.y, 1e-3) << what;
}

}  // namespace

TEST(Scarf, BoxesOnBothSidesAndAtMostTwoSlashes) {
    struct Case {
        int level, extra, facing;
        int front, behind;
        float area;
    };
    // Columns follow Case. Boxes alternate front and behind, starting in front, so the three boxes
    // of level 2 with one extra split 2 and 1. The last row has four boxes, 2 and 2, and is the
    // one with a larger area.
    const Case cases[] = {
        {1, 0, 1, 1, 0, 1},   {1, 0, -1, 1, 0, 1},  {2, 0, 1, 1, 1, 1},
        {2, 1, 1, 2, 1, 1},   {2, 1, -1, 2, 1, 1},  {4, 2, 1, 2, 2, 1.1f},
    };
    for (const Case& c : cases) {
        Game& g = armedRun(WeaponKind::Scarf, c.level, c.facing);
        g.world.stats.extraAmount = c.extra;
        g.world.slashEffects.clear();
        const sf::Vector2f P = playerPos(g);
        fireWeapons(g.world, testDt);
        const std::string what = "level " + std::to_string(c.level) + " extra " + std::to_string(c.extra) +
                                 " facing " + std::to_string(c.facing);
        ASSERT_EQ(g.world.attacks.size(), static_cast<std::size_t>(c.front + c.behind)) << what;
        // Front and behind as the boxes lie in the field; even records sweep the front.
        int front = 0, behind = 0;
        for (std::size_t i = 0; i < g.world.attacks.size(); ++i) {
            const Attack& a = g.world.attacks[i];
            const sf::FloatRect box = attackBox(a);
            // A box on the right starts at the player's x, one on the left ends there and so
            // starts a full width lower. The slack keeps rounding from putting a right-hand box on
            // the wrong side.
            const bool rightOfPlayer = box.position.x >= P.x - 1e-3f;
            // Comparing the two booleans covers both facings: with facing -1, a box on the left
            // gives false == false and counts as in front.
            const bool inFront = rightOfPlayer == (c.facing > 0);
            (inFront ? front : behind) += 1;
            EXPECT_EQ(inFront, i % 2 == 0) << what << " record " << i;
            // The area scales reach and height alike: at 1.1 the box is 165 wide and 49.5 high,
            // and its top lies 33 above the player's position.
            const float out = c.area * 150;
            const float left = rightOfPlayer ? P.x : P.x - out;
            expectRect(box, {{left, P.y - c.area * 30}, {out, c.area * 45}}, what);
            EXPECT_FLOAT_EQ(a.lifetime, 0.4f);
            EXPECT_EQ(a.pierce, 100);
        }
        EXPECT_EQ(front, c.front) << what;
        EXPECT_EQ(behind, c.behind) << what;
        // Slashes are counted per side, not per box: the four boxes of the last case still show
        // two.
        ASSERT_EQ(g.world.slashEffects.size(), c.behind > 0 ? 2u : 1u) << what;
        // The side is relative to the facing, not to the field: the front slash has side 1 in the
        // cases facing left too.
        EXPECT_EQ(g.world.slashEffects[0].side, 1);
        if (c.behind > 0) {
            EXPECT_EQ(g.world.slashEffects[1].side, -1);
        }
        for (const SlashEffect& s : g.world.slashEffects) {
            EXPECT_FLOAT_EQ(s.area, c.area);
            EXPECT_EQ(pictureOf(g, s).getTextureRect(), sf::IntRect({0, 0}, {1024, 1024}));
            EXPECT_EQ(pictureOf(g, s).getOrigin(), (sf::Vector2f{512, 512}));
        }
    }
}

// With Duplicator the front has two boxes, so an enemy there is hit twice per volley.
TEST(Scarf, EachBoxHitsEachEnemyInsideOnce) {
    Game& g = armedRun(WeaponKind::Scarf, 2, 1);
    g.world.stats.extraAmount = 1;
    const sf::Vector2f P = playerPos(g);
    // Enemies are kept by id and looked up again after the loop, so the checks don't depend on
    // where they stand in the list.
    const int front = addEnemy(g.world, EnemyKind::Exam, P + sf::Vector2f{100, 0});
    const int behind = addEnemy(g.world, EnemyKind::Exam, P + sf::Vector2f{-100, 0});
    for (int i = 0; i < 60; ++i) {  // longer than the boxes' 0.4 s, shorter than the cooldown
        fireWeapons(g.world, testDt);
        updateAttacks(g.world, testDt);
    }
    // The boxes overlap the enemies for many frames, yet each takes only 10 per box: two boxes in
    // front leave 40, one behind leaves 50.
    EXPECT_FLOAT_EQ(findEnemy(g, front)->hp, 60 - 2 * 10);
    EXPECT_FLOAT_EQ(findEnemy(g, behind)->hp, 60 - 10);
    EXPECT_TRUE(g.world.attacks.empty());
}

TEST(Scarf, BoxMovesWithThePlayerButKeepsItsSideWhileTheSlashTurns) {
    Game& g = armedRun(WeaponKind::Scarf, 1, 1);
    g.world.slashEffects.clear();
    fireWeapons(g.world, testDt);
    const sf::Vector2f to{1000, 900};
    // Position and facing change after the volley, so the checks below tell what was fixed on
    // firing from what follows the player.
    g.world.player.position = to;
    g.world.player.facing = -1;
    updateAttacks(g.world, testDt);
    const Attack& box = g.world.attacks.at(0);
    EXPECT_EQ(box.position, to);
    // The x scale stays positive although the player now faces left: the box keeps the side it was
    // fired to.
    EXPECT_EQ(box.scale, (sf::Vector2f{1.5f, 1.5f}));

    // The step is shorter than a slash frame, so the slash is moved and mirrored while its first
    // picture still shows.
    updateWeaponVisuals(g.world, 0.01f);
    const SlashEffect& s = g.world.slashEffects.at(0);
    EXPECT_EQ(s.position, (to + sf::Vector2f{-85, 0}));
    EXPECT_FLOAT_EQ(pictureOf(g, s).getScale().x, -0.175f);
    EXPECT_FLOAT_EQ(pictureOf(g, s).getScale().y, 0.175f);
}

// A slash frame lasts 0.08 s and a strike frame 0.04 s: a little less keeps
// the frame, the rest of the time turns it.
TEST(WeaponVisuals, SlashAndStrikeFramesLastTheirTime) {
    Game& g = armedRun(WeaponKind::Scarf);
    g.world.slashEffects.clear();
    g.world.lightningStrikes.clear();
    fireWeapons(g.world, testDt);
    addEnemy(g.world, EnemyKind::Rat, playerPos(g) + sf::Vector2f{100, 0});
    // Replacing the weapon list leaves the slash already shown alone and keeps the Scarf from
    // firing again, so exactly one effect of each kind is timed from the same moment.
    g.world.ownedWeapons = {{&weaponDef(WeaponKind::Lightning), 1, 0}};
    fireWeapons(g.world, testDt);
    ASSERT_EQ(g.world.slashEffects.size(), 1u);
    ASSERT_EQ(g.world.lightningStrikes.size(), 1u);
    updateWeaponVisuals(g.world, 0.03f);
    EXPECT_EQ(g.world.lightningStrikes[0].frame, 0);
    updateWeaponVisuals(g.world, 0.011f);  // 0.041 s
    EXPECT_EQ(g.world.lightningStrikes[0].frame, 1);
    EXPECT_EQ(g.world.slashEffects[0].frame, 0);
    updateWeaponVisuals(g.world, 0.029f);  // 0.07 s; the strike's new frame has shown 0.029 s
    EXPECT_EQ(g.world.slashEffects[0].frame, 0);
    EXPECT_EQ(g.world.lightningStrikes[0].frame, 1);
    updateWeaponVisuals(g.world, 0.011f);  // 0.081 s
    EXPECT_EQ(g.world.slashEffects[0].frame, 1);
    EXPECT_EQ(g.world.lightningStrikes[0].frame, 2);
    updateWeaponVisuals(g.world, 0.07f);   // the slash's new frame has shown 0.07 s
    EXPECT_EQ(g.world.slashEffects[0].frame, 1);
}

TEST(Scarf, SlashShowsFiveFramesThenGoes) {
    Game& g = armedRun(WeaponKind::Scarf);
    g.world.slashEffects.clear();
    fireWeapons(g.world, testDt);
    // Each step of 0.1 s turns exactly one frame. Together the four steps last 0.4 s, which is
    // five frames of 0.08 s, so the time left over from a step must not add up to an extra turn.
    for (int step = 1; step <= 4; ++step) {
        updateWeaponVisuals(g.world, 0.1f);
        ASSERT_EQ(g.world.slashEffects.size(), 1u);
        EXPECT_EQ(pictureOf(g, g.world.slashEffects[0]).getTextureRect(), sf::IntRect({1024 * step, 0}, {1024, 1024}));
    }
    updateWeaponVisuals(g.world, 0.1f);
    EXPECT_TRUE(g.world.slashEffects.empty());
}

TEST(Lightning, WaitsItsCooldownWithNobodyAndRetriesSoonWithNobodyInReach) {
    Game& g = armedRun(WeaponKind::Lightning);
    g.world.lightningStrikes.clear();
    fireWeapons(g.world, testDt);
    EXPECT_TRUE(g.world.attacks.empty());
    // An empty field costs the full cooldown, while enemies that are all out of reach cost only
    // the 0.05 s retry checked below.
    EXPECT_FLOAT_EQ(g.world.ownedWeapons[0].cooldownTimer, 1.2f);

    g.world.ownedWeapons[0].cooldownTimer = 0;
    const sf::Vector2f P = playerPos(g);
    const int id = addEnemy(g.world, EnemyKind::Rat, P + sf::Vector2f{480, -640.5f});  // 800.4 away
    fireWeapons(g.world, testDt);
    EXPECT_TRUE(g.world.attacks.empty());
    EXPECT_TRUE(g.world.lightningStrikes.empty());
    EXPECT_FLOAT_EQ(g.world.ownedWeapons[0].cooldownTimer, 0.05f);

    // 480 and 640 are the sides of a 3-4-5 triangle with 800 as its longest, so the limit itself
    // is tested and counts as in reach.
    const sf::Vector2f target = P + sf::Vector2f{480, -640};  // exactly 800 away
    findEnemy(g, id)->position = target;
    // The first step leaves 0.05 - 0.03 = 0.02 s of the retry wait, and the second takes the timer
    // past zero and fires.
    fireWeapons(g.world, 0.03f);
    EXPECT_TRUE(g.world.attacks.empty());  // 0.02 s still to wait
    fireWeapons(g.world, 0.03f);
    ASSERT_EQ(g.world.attacks.size(), 1u);
    const Attack& a = g.world.attacks[0];
    // The enemy's position is the middle of the box's bottom edge: 20 to either side and 100
    // upwards.
    expectRect(attackBox(a), {{target.x - 20, target.y - 100}, {40, 100}}, "strike box");
    EXPECT_FLOAT_EQ(a.lifetime, 0.2f);
    ASSERT_EQ(g.world.lightningStrikes.size(), 1u);
    const LightningStrike& s = g.world.lightningStrikes[0];
    EXPECT_EQ(s.position, target);
    // The origin is in picture pixels before scaling: at scale 4 the frame begins 64 left of the
    // target and 224 above it.
    EXPECT_EQ(pictureOf(g, s).getOrigin(), (sf::Vector2f{16, 56}));
    EXPECT_EQ(pictureOf(g, s).getScale(), (sf::Vector2f{4, 4}));
    EXPECT_EQ(pictureOf(g, s).getTextureRect(), sf::IntRect({0, 0}, {64, 64}));
}

// The box stands on the chosen enemy and hits everyone under it once in its 0.2 s.
TEST(Lightning, HitsEverythingUnderItsBoxOnce) {
    // The candidates are the three enemies within 800; the second value picks the first.
    unsigned seed = 1;
    while (nthRand(seed, 2) % 3 != 0) ++seed;
    // The search has already drawn from the generator, so the run gets the seed it found. The seed
    // fits only while the pick uses the second value and there are three candidates.
    Game& g = armedRun(WeaponKind::Lightning, 1, 1, seed);
    const sf::Vector2f P = playerPos(g);
    const sf::Vector2f target = P + sf::Vector2f{300, 0};
    const int chosen = addEnemy(g.world, EnemyKind::Exam, target);
    // The box reaches 20 to each side. This centre lies 10 beyond its edge, near enough for the
    // hit area to reach in, while the next one lies 36 beyond and stays outside.
    const int under = addEnemy(g.world, EnemyKind::Exam, target + sf::Vector2f{30, -20});
    const int beside = addEnemy(g.world, EnemyKind::Exam, target + sf::Vector2f{56, 0});
    int frames = 0;
    // The body runs first because there is no attack before the weapon fires. The cap ends the
    // loop if the box never goes.
    do {
        fireWeapons(g.world, testDt);
        updateAttacks(g.world, testDt);
        ++frames;
    } while (!g.world.attacks.empty() && frames < 100);
    EXPECT_NEAR(static_cast<float>(frames) * testDt, 0.2f, testDt);
    EXPECT_FLOAT_EQ(findEnemy(g, chosen)->hp, 55);
    EXPECT_FLOAT_EQ(findEnemy(g, under)->hp, 55);
    EXPECT_FLOAT_EQ(findEnemy(g, beside)->hp, 60);
}

TEST(Lightning, StrikeShowsThirteenFramesThenGoes) {
    Game& g = armedRun(WeaponKind::Lightning);
    g.world.lightningStrikes.clear();
    addEnemy(g.world, EnemyKind::Rat, playerPos(g) + sf::Vector2f{100, 0});
    fireWeapons(g.world, testDt);
    ASSERT_EQ(g.world.lightningStrikes.size(), 1u);
    // Each 0.05 s step outlasts a 0.04 s frame and turns one. The thirteenth frame starts at x =
    // 64 * 12 = 768, and one more step removes the strike.
    for (int step = 1; step <= 12; ++step) {
        updateWeaponVisuals(g.world, 0.05f);
        ASSERT_EQ(g.world.lightningStrikes.size(), 1u);
        EXPECT_EQ(pictureOf(g, g.world.lightningStrikes[0]).getTextureRect(), sf::IntRect({64 * step, 0}, {64, 64}));
    }
    updateWeaponVisuals(g.world, 0.05f);
    EXPECT_TRUE(g.world.lightningStrikes.empty());
}

// Only enemies within 800 of the player are candidates, wherever they stand in
// the enemy list: over many draws the strikes land on each of them and never
// on one farther away.
TEST(Lightning, StrikesOnlyEnemiesWithinReach) {
    Game& g = armedRun(WeaponKind::Lightning);
    const sf::Vector2f P = playerPos(g);
    const sf::Vector2f far1 = P + sf::Vector2f{-900, 0}, near1 = P + sf::Vector2f{300, -100};
    const sf::Vector2f far2 = P + sf::Vector2f{0, -801}, near2 = P + sf::Vector2f{-480, -640};  // 800 away
    const sf::Vector2f far3 = P + sf::Vector2f{1500, 0};
    // Near enemies stand at places 1 and 3 among far ones, so a pick counted among the candidates
    // but applied to the whole list would strike a far one.
    for (const sf::Vector2f at : {far1, near1, far2, near2, far3}) addEnemy(g.world, EnemyKind::Rat, at);
    int onNear1 = 0, onNear2 = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // Attacks aren't updated in this loop and so don't run out. Clearing them and the cooldown
        // makes every seed give one fresh strike.
        g.world.attacks.clear();
        g.world.ownedWeapons[0].cooldownTimer = 0;
        seedWorldRand(seed);
        fireWeapons(g.world, testDt);
        ASSERT_EQ(g.world.attacks.size(), 1u) << seed;
        const sf::Vector2f at = g.world.attacks[0].position;
        onNear1 += at == near1;
        onNear2 += at == near2;
        EXPECT_TRUE(at == near1 || at == near2) << "seed " << seed << " struck " << at.x << "," << at.y;
        EXPECT_FLOAT_EQ(g.world.ownedWeapons[0].cooldownTimer, 1.2f);
    }
    // Both must be struck at least once, otherwise a pick that always took the same candidate
    // would pass.
    EXPECT_GT(onNear1, 0);
    EXPECT_GT(onNear2, 0);
}
