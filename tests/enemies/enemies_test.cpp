// Enemies in the field: chase, gravity, contact, removal and their visuals.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enemies/enemies.h"
#include "enemies/enemy_kinds.h"
#include "enemy_setup.h"
#include "hud/world_pictures.h"
#include "support/test_game.h"

namespace {

// testGame() hands out the same game on every call, so newRun() is what clears the enemies and the
// player's state left by an earlier case. Tests that loop over cases call this once per case, and
// a reference into the enemies of the case before must not be used afterwards.
Game& freshRun() {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    return g;
}

// The ids come in list order, so comparing them with an expected list checks both which enemies
// are left and that their order is unchanged.
std::vector<int> enemyIds(const Game& g) {
    std::vector<int> ids;
    for (const Enemy& e : g.world.enemies) ids.push_back(e.id);
    return ids;
}

}  // namespace

TEST(EnemyMovement, WalksTowardsThePlayerByTheSignOfTheDifference) {
    struct Case {
        float offset;  // enemy x - player x
        float vx;
    };
    // With the offset at 0 the difference has no sign, and the rat is expected to walk right, as
    // if the player stood to its right. In that case the two share the same x, so the spawn height
    // alone keeps them from touching.
    for (const Case c : {Case{300, -150}, Case{0, 150}, Case{-300, 150}}) {
        Game& g = freshRun();
        const sf::Vector2f start{playerPos(g).x + c.offset, 700};  // high up: no contact
        const int id = addEnemy(g.world, EnemyKind::Rat, start);
        updateEnemies(g.world, testDt);
        const Enemy& e = *findEnemy(g, id);
        EXPECT_FLOAT_EQ(e.velocity.x, c.vx) << c.offset;
        EXPECT_FLOAT_EQ(e.position.x, start.x + c.vx * testDt) << c.offset;
        EXPECT_FLOAT_EQ(e.velocity.y, enemyGravity * testDt);
    }
}

TEST(EnemyMovement, TurnsBackAtOnceWhenItPassesThePlayer) {
    Game& g = freshRun();
    const float px = playerPos(g).x;
    const int id = addEnemy(g.world, EnemyKind::Rat, {px - 0.5f, 500});
    // The rat starts 0.5 px left of the player and walks right at 150 px/s. In 1/100 s it covers
    // 1.5 px, so it ends 1 px past the player and the next update must send it back at full speed.
    updateEnemies(g.world, 1.0f / 100);  // walks right past the player's x
    ASSERT_GT(findEnemy(g, id)->position.x, px);
    updateEnemies(g.world, 1.0f / 100);
    EXPECT_FLOAT_EQ(findEnemy(g, id)->velocity.x, -150);
}

TEST(EnemyMovement, RestsOnTheGroundByKind) {
    struct Case {
        EnemyKind kind;
        float spawnY, restY;
    };
    // Ordinary kinds start 5 px above their rest line and the boss 30 px above its own, so each
    // has to fall before it can rest.
    for (const Case c : {Case{EnemyKind::Rat, 980, 985}, Case{EnemyKind::Exam, 980, 985},
                         Case{EnemyKind::Guard, 980, 985}, Case{EnemyKind::Boss, 930, 960}}) {
        Game& g = freshRun();
        // Contact would remove an ordinary enemy, and findEnemy() would then return null for the
        // dereference after the loop. The distance keeps them apart for all 60 steps.
        const int id = addEnemy(g.world, c.kind, {200, c.spawnY});  // far from the player
        for (int i = 0; i < 60; ++i) updateEnemies(g.world, testDt);
        const Enemy& e = *findEnemy(g, id);
        EXPECT_FLOAT_EQ(e.position.y, c.restY) << static_cast<int>(c.kind);
        EXPECT_FLOAT_EQ(e.velocity.y, 0);
    }
}

// Landing exactly on the rest line is not yet sinking below it: the enemy keeps
// its falling speed until a step would take it lower (steps of 1/128 s, where
// the sums are exact).
TEST(EnemyMovement, StopsFallingOnlyWhenItWouldSinkBelowItsRestLine) {
    struct Case {
        EnemyKind kind;
        float restY;
    };
    for (const Case c : {Case{EnemyKind::Rat, 985}, Case{EnemyKind::Boss, 960}}) {
        Game& g = freshRun();
        const int id = addEnemy(g.world, c.kind, {200, c.restY - 1});
        Enemy& e = *findEnemy(g, id);
        // Gravity is added before the move: 2500 / 128 = 19.53125 px/s is gained first, giving 128
        // px/s, and 128 / 128 s then moves the enemy exactly 1 px onto the line. Moving at the old
        // speed first would cover about 0.85 px and miss it. All these values are exact in binary,
        // which is why the checks can use EXPECT_EQ.
        e.velocity.y = 128 - 2500.0f / 128;  // 128 px/s after this step's gravity: 1 px down
        updateEnemies(g.world, 1.0f / 128);
        EXPECT_EQ(e.position.y, c.restY) << static_cast<int>(c.kind);
        EXPECT_EQ(e.velocity.y, 128) << static_cast<int>(c.kind);
        // This step would carry the enemy below the line, so it is put back on it and its speed is
        // cleared.
        updateEnemies(g.world, 1.0f / 128);
        EXPECT_EQ(e.position.y, c.restY);
        EXPECT_EQ(e.velocity.y, 0);
    }
}

// The hitbox is a 30-point circle of the kind's radius centred on the enemy's
// position; its bounding box, which every collision uses, is as high as the
// circle and a little narrower (its widest points lie 6 degrees off the
// horizontal).
TEST(EnemyHitbox, IsAThirtyPointCircleOfTheKindsRadiusOnItsPosition) {
    struct Case {
        EnemyKind kind;
        float radius;
    };
    for (const Case c : {Case{EnemyKind::Rat, 25}, Case{EnemyKind::Guard, 30}, Case{EnemyKind::Exam, 35},
                         Case{EnemyKind::Boss, 100}}) {
        Game& g = freshRun();
        const sf::Vector2f at{500, 700};
        addEnemy(g.world, c.kind, at);
        // Thirty points lie 12 degrees apart starting at the top, so there is one at the very
        // bottom but none at the sides: the nearest are at 84 and 96 degrees from the top. For the
        // boss, 100 * cos(6 degrees) is about 99.45, so its box is about 198.9 px wide and 200 px
        // high.
        const float halfWidth = c.radius * std::cos(6 * 3.14159265f / 180);
        const sf::FloatRect want{{at.x - halfWidth, at.y - c.radius}, {2 * halfWidth, 2 * c.radius}};
        const sf::FloatRect box = enemyBox(g.world.enemies[0]);
        EXPECT_NEAR(box.position.x, want.position.x, 1e-3) << static_cast<int>(c.kind);
        EXPECT_NEAR(box.position.y, want.position.y, 1e-3) << static_cast<int>(c.kind);
        EXPECT_NEAR(box.size.x, want.size.x, 1e-3) << static_cast<int>(c.kind);
        EXPECT_NEAR(box.size.y, want.size.y, 1e-3) << static_cast<int>(c.kind);
        // To the last bit what SFML gives for such a circle.
        sf::CircleShape circle(c.radius, 30);
        // A circle shape's local origin is the corner of its box, so it is moved to the centre for
        // the position to mean the same point as an enemy's position.
        circle.setOrigin({c.radius, c.radius});
        circle.setPosition(at);
        EXPECT_EQ(box, circle.getGlobalBounds()) << static_cast<int>(c.kind);
    }
}

TEST(EnemyContact, OrdinaryTouchHurtsOnceAndUsesTheEnemyUp) {
    Game& g = freshRun();
    // The sounds belong to the shared game, so one still playing from an earlier test would pass
    // for one started by this contact.
    stopAllSounds(g);
    const sf::Vector2f p = playerPos(g);
    // The toucher is added between two enemies that touch nothing, so its removal has to close a
    // gap in the middle of the list.
    const int before = addEnemy(g.world, EnemyKind::Guard, {300, 985});
    const int toucher = addEnemy(g.world, EnemyKind::Rat, p);
    const int after = addEnemy(g.world, EnemyKind::Exam, {3000, 985});
    updateEnemies(g.world, testDt);
    EXPECT_EQ(enemyIds(g), (std::vector<int>{before, after}));
    EXPECT_TRUE(isPlaying(g, SoundId::Hurt));
    EXPECT_FALSE(isPlaying(g, SoundId::BossHit));
    EXPECT_FLOAT_EQ(g.world.player.hp, 9);  // damagePlayer with 1
    // An enemy used up by touching the player is not a kill.
    EXPECT_EQ(g.world.killCount, 0);
    (void)toucher;
}

TEST(EnemyContact, TheBossStaysAndHurtsInEveryFrameOfOverlap) {
    Game& g = freshRun();
    stopAllSounds(g);
    // Each frame of overlap costs 100, so two frames take 1000 down to 800. A new run's 10 would
    // be gone after the first, and the enemies stand frozen once the player is dead, so the second
    // hit would never come.
    g.world.player.hp = 1000;
    const int boss = addEnemy(g.world, EnemyKind::Boss, playerPos(g));
    updateEnemies(g.world, testDt);
    updateEnemies(g.world, testDt);
    EXPECT_EQ(enemyIds(g), (std::vector<int>{boss}));
    EXPECT_TRUE(isPlaying(g, SoundId::BossHit));
    EXPECT_FALSE(isPlaying(g, SoundId::Hurt));
    EXPECT_FLOAT_EQ(g.world.player.hp, 800);
}

// Three enemies on the player in one frame: each costs health and vanishes,
// unless an earlier one of them has already killed the player.
TEST(EnemyContact, SeveralTouchesInOneFrameStopAtTheKillingOne) {
    struct Case {
        float hp;
        float hpAfter;
        std::size_t left;
        bool dead;
    };
    // With 10 health all three touches cost 1 each, leaving 7 and no enemies. With 0.5 the first
    // touch brings it to -0.5, which is not raised to 0. That rat is still used up, while the
    // other two neither hurt nor vanish.
    for (const Case c : {Case{10, 7, 0, false}, Case{0.5f, -0.5f, 2, true}}) {
        Game& g = freshRun();
        g.world.player.hp = c.hp;
        const sf::Vector2f p = playerPos(g);
        addEnemy(g.world, EnemyKind::Rat, p);
        const int second = addEnemy(g.world, EnemyKind::Rat, p);
        const int third = addEnemy(g.world, EnemyKind::Guard, p);
        updateEnemies(g.world, testDt);
        EXPECT_FLOAT_EQ(g.world.player.hp, c.hpAfter) << c.hp;
        EXPECT_EQ(g.world.player.isDead, c.dead);
        ASSERT_EQ(g.world.enemies.size(), c.left);
        if (c.left == 2) {
            EXPECT_EQ(enemyIds(g), (std::vector<int>{second, third}));
        }
    }
}

TEST(EnemyUpdate, RemovesParkedAndFarEnemiesKeepingTheOrder) {
    Game& g = freshRun();
    const int a = addEnemy(g.world, EnemyKind::Rat, {300, 985});
    addEnemy(g.world, EnemyKind::Guard, parkedAt);
    // This rat stands at ordinary ground height, so its x alone is what gets it removed.
    addEnemy(g.world, EnemyKind::Rat, {-10001, 985});
    const int d = addEnemy(g.world, EnemyKind::Exam, {3000, 985});
    // Two enemies to remove stand next to each other: a loop that erased one and then stepped on
    // would skip the second.
    addEnemy(g.world, EnemyKind::Rat, parkedAt);
    addEnemy(g.world, EnemyKind::Rat, parkedAt);
    const int f = addEnemy(g.world, EnemyKind::Rat, {400, 985});
    updateEnemies(g.world, testDt);
    EXPECT_EQ(enemyIds(g), (std::vector<int>{a, d, f}));
    // The enemy behind the removed ones has moved by exactly one step, so closing the gaps neither
    // skipped its update nor ran it twice.
    EXPECT_FLOAT_EQ(findEnemy(g, f)->position.x, 400 + 150 * testDt);
}

// Each enemy here would be changed by a normal update: the first would hurt the player and vanish,
// the parked one would be removed, and the last, in the air above its rest line, would walk and
// fall.
TEST(EnemyUpdate, FrozenWhileThePlayerLiesDead) {
    Game& g = freshRun();
    g.world.player.isDead = true;
    g.world.player.hp = -1;
    const sf::Vector2f p = playerPos(g);
    const int onPlayer = addEnemy(g.world, EnemyKind::Rat, p);
    const int parked = addEnemy(g.world, EnemyKind::Guard, parkedAt);
    const int walker = addEnemy(g.world, EnemyKind::Rat, {300, 900});
    for (int i = 0; i < 10; ++i) updateEnemies(g.world, testDt);
    EXPECT_EQ(enemyIds(g), (std::vector<int>{onPlayer, parked, walker}));
    EXPECT_EQ(findEnemy(g, walker)->position, (sf::Vector2f{300, 900}));
    EXPECT_FLOAT_EQ(g.world.player.hp, -1);
}

TEST(EnemyPictures, StandOnTheirEnemyAndFaceThePlayer) {
    struct Case {
        EnemyKind kind;
        float offset;  // enemy x - player sprite x
        sf::Vector2f scale;
    };
    // A negative x scale mirrors the picture. The ordinary sheets face right and are mirrored when
    // the enemy is to the right of the player; the boss's sheet faces left, so its signs are the
    // other way round. At offset 0 both are drawn facing right.
    const Case cases[] = {
        {EnemyKind::Rat, 200, {-2, 2}},     {EnemyKind::Rat, -200, {2, 2}},    {EnemyKind::Rat, 0, {2, 2}},
        {EnemyKind::Guard, 200, {-2, 2}},   {EnemyKind::Guard, -200, {2, 2}},
        {EnemyKind::Exam, 200, {-2.5f, 2.5f}}, {EnemyKind::Exam, -200, {2.5f, 2.5f}},
        {EnemyKind::Boss, 200, {4, 4}},     {EnemyKind::Boss, -200, {-4, 4}},  {EnemyKind::Boss, 0, {-4, 4}},
    };
    for (const Case& c : cases) {
        Game& g = freshRun();
        const float playerX = g.world.player.position.x;
        const sf::Vector2f pos{playerX + c.offset, 700};
        // The enemy is added 100 px higher and then moved, so the picture has to follow its
        // current position and not the place where it was added.
        const int id = addEnemy(g.world, c.kind, pos + sf::Vector2f{0, -100});
        findEnemy(g, id)->position = pos;
        // The sprite begins with another texture, a rotation and a tint, all of which dressEnemy()
        // has to replace, since a reused sprite keeps whatever it is not told to change.
        sf::Sprite v(texture(g.assets, TextureId::Portal));
        v.setRotation(sf::degrees(30));  // whatever the reused sprite showed before
        v.setColor(sf::Color::Red);
        dressEnemy(v, g.assets, *findEnemy(g, id), playerX);
        EXPECT_EQ(v.getPosition(), pos);
        EXPECT_EQ(v.getScale(), c.scale) << static_cast<int>(c.kind) << " " << c.offset;
        EXPECT_EQ(v.getRotation(), sf::Angle::Zero);
        EXPECT_EQ(v.getColor(), sf::Color::White);
        EXPECT_EQ(v.getTexture().getNativeHandle(), texture(g.assets, enemyKind(c.kind).sheet).getNativeHandle());
    }
}

TEST(EnemyPictures, AnimateAtTheirKindsPaceAndWrap) {
    // The enemies are added in the order of the EnemyKind values, because the checks below use the
    // kind as the index into the list.
    Game& g = freshRun();
    addEnemy(g.world, EnemyKind::Rat, {300, 985});
    addEnemy(g.world, EnemyKind::Guard, {400, 985});
    addEnemy(g.world, EnemyKind::Exam, {500, 985});
    addEnemy(g.world, EnemyKind::Boss, {600, 960});
    // 0.13 s a step: one frame a step at 0.12 s per frame, one every second step at 0.15.
    struct Case {
        EnemyKind kind;
        int frame;
        sf::IntRect rect;
    };
    struct Checkpoint {
        int steps;  // further steps before the check
        std::vector<Case> cases;
    };
    // The timer restarts from 0 at each new frame and drops the remainder. The boss, at 0.15 s,
    // changes at 0.26 s, so seven steps give 3 changes and twelve give 6, which is frame 1 of its
    // five. The rat changes on every step: 7 and 12 both leave frame 2 of five. Each rectangle
    // starts at the frame number times the frame width, as in 7 * 128 = 896 for the guard.
    const Checkpoint checkpoints[] = {
        {7,
         {{EnemyKind::Rat, 2, {{96, 0}, {48, 48}}}, {EnemyKind::Guard, 7, {{896, 0}, {128, 128}}},
          {EnemyKind::Exam, 2, {{76, 0}, {38, 38}}}, {EnemyKind::Boss, 3, {{192, 0}, {64, 64}}}}},
        {5,  // twelve steps: the guard's ten frames have wrapped too
         {{EnemyKind::Rat, 2, {{96, 0}, {48, 48}}}, {EnemyKind::Guard, 2, {{256, 0}, {128, 128}}},
          {EnemyKind::Exam, 2, {{76, 0}, {38, 38}}}, {EnemyKind::Boss, 1, {{64, 0}, {64, 64}}}}},
    };
    // The enemies are not reset between checkpoints, so the second one is reached after 7 + 5 = 12
    // steps.
    for (const Checkpoint& cp : checkpoints) {
        for (int i = 0; i < cp.steps; ++i) animateEnemies(g.world, 0.13f);
        for (const Case& c : cp.cases) {
            const Enemy& e = g.world.enemies[static_cast<std::size_t>(c.kind)];
            EXPECT_EQ(e.frame, c.frame) << static_cast<int>(c.kind) << " after " << cp.steps;
            sf::Sprite v(texture(g.assets, TextureId::Portal));
            // The player's x affects the mirroring, which is done through the scale and leaves the
            // texture rectangle alone, so 0 will do here.
            dressEnemy(v, g.assets, e, 0);
            EXPECT_EQ(v.getTextureRect(), c.rect) << static_cast<int>(c.kind);
        }
    }
}
