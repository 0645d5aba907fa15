// Key bindings and the movement step: speeds, edges, jumps, turns, death.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/frame.h"
#include "platform/sound.h"
#include "player/animation.h"
#include "player/health.h"
#include "player/movement.h"
#include "player_test_support.h"

using Scan = sf::Keyboard::Scan;

namespace {

void holdOnly(Game& g, std::initializer_list<Scan> keys) {
    g.input.keys.reset();
    for (Scan k : keys) holdKey(g.input, k);
}

// The player's two steps of a frame, in the frame's order.
void playerStep(Game& g, float dt) {
    updatePlayerAnimation(g.world, dt);
    moveStep(g, dt);
}

}  // namespace

TEST(KeyBindings, DefaultsAreTheScancodesOfTheFourActions) {
    KeyBindings keys;
    resetKeyBindings(keys);
    const std::int32_t expected[4][3] = {{89, 22, 40}, {87, 0, -1}, {88, 18, 128}, {86, 3, -1}};
    for (int a = 0; a < 4; ++a)
        for (int s = 0; s < keySlots; ++s) EXPECT_EQ(keys.slots[a][s], expected[a][s]) << a << "/" << s;
}

TEST(KeyBindings, AnyBoundSlotHoldsTheActionAndUnboundNever) {
    Game& g = testGame();
    KeyBindings keys;
    resetKeyBindings(keys);
    EXPECT_FALSE(isActionHeld(keys, g.input, KeyAction::ActionLeft));
    holdKey(g.input, Scan::A);
    EXPECT_TRUE(isActionHeld(keys, g.input, KeyAction::ActionLeft));
    EXPECT_FALSE(isActionHeld(keys, g.input, KeyAction::ActionRight));
    holdOnly(g, {Scan::LShift});
    EXPECT_TRUE(isActionHeld(keys, g.input, KeyAction::ActionRun));
    keySlot(keys, KeyAction::ActionRun, 2) = unboundKey;
    EXPECT_FALSE(isActionHeld(keys, g.input, KeyAction::ActionRun));
}

TEST(Movement, KeysSetTheHorizontalSpeed) {
    struct Case {
        std::vector<Scan> keys;
        float velocityX;
    };
    const Case cases[] = {
        {{}, 0},
        {{Scan::Right}, 300},
        {{Scan::D}, 300},
        {{Scan::Left}, -300},
        {{Scan::A}, -300},
        {{Scan::Right, Scan::LShift}, 510},
        {{Scan::D, Scan::S}, 510},
        {{Scan::Left, Scan::Down}, -510},
        {{Scan::Left, Scan::Right}, 0},
        {{Scan::Left, Scan::Right, Scan::LShift}, 0},
        {{Scan::LShift}, 0},
    };
    Game& g = testGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.velocityX);
        Player& p = standingPlayer(g);
        p.velocity.x = 700;  // the last frame's speed counts for nothing
        g.input.keys.reset();
        for (Scan k : c.keys) holdKey(g.input, k);
        const float x0 = p.position.x;
        moveStep(g, testDt);
        EXPECT_FLOAT_EQ(p.velocity.x, c.velocityX);
        EXPECT_FLOAT_EQ(p.position.x, x0 + c.velocityX * testDt);
        EXPECT_EQ(p.position, p.position);
        EXPECT_EQ(p.position.y, 980);
        EXPECT_TRUE(p.onGround);
    }
}

TEST(Movement, TheFieldsEdgesHoldTheCharacterWhileItKeepsWalking) {
    Game& g = testGame();
    const float w = g.assets.fieldWidth;
    struct Case {
        float startX;
        Scan key;
        float dt;
        float endX;
        float velocityX;
    };
    const Case cases[] = {
        {35, Scan::Left, testDt, 30, -300},
        {w - 35, Scan::Right, testDt, w - 30, 300},
        {w * 0.5f, Scan::Right, 100, w - 30, 300},  // a long stall crosses the field in one step
        {w * 0.5f, Scan::Left, 100, 30, -300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startX);
        Player& p = standingPlayer(g);
        p.position = {c.startX, 980};
        holdOnly(g, {c.key});
        for (int i = 0; i < 5; ++i) moveStep(g, c.dt);
        EXPECT_EQ(p.position.x, c.endX);
        EXPECT_EQ(p.velocity.x, c.velocityX);
    }

    // A background narrower than the two margins: the left edge is applied
    // first, then the right one, so the right edge wins from either side.
    for (const float startX : {5.f, 35.f}) {
        SCOPED_TRACE(startX);
        Player& p = standingPlayer(g);
        p.position = {startX, 980};
        g.world.fieldWidth = 40;
        moveStep(g, testDt);
        EXPECT_EQ(p.position.x, 10);
    }
}

TEST(Movement, AFreshRunLandsInItsFirstStep) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    Player& p = g.world.player;
    EXPECT_EQ(p.position, sf::Vector2f(g.assets.fieldWidth * 0.5f, 981));
    EXPECT_FALSE(p.onGround);
    moveStep(g, testDt);
    EXPECT_TRUE(p.onGround);
    EXPECT_EQ(p.position.y, 980);
    EXPECT_EQ(p.velocity.y, 0);
    EXPECT_EQ(p.pictureScale, sf::Vector2f(2, 2));

    // Collisions use the hitbox's bounding box: a 30-point circle of radius 15
    // centred on the position, with a point at the top and at the bottom (30
    // high) and none at the sides (2 x 15 x cos 6 degrees wide).
    const sf::FloatRect box = playerBox(p);
    const float halfWidth = 15 * std::cos(6 * 3.14159265f / 180);
    EXPECT_NEAR(box.size.x, 2 * halfWidth, 1e-3);
    EXPECT_NEAR(box.size.y, 30, 1e-3);
    EXPECT_NEAR(box.position.x, p.position.x - halfWidth, 1e-3);
    EXPECT_NEAR(box.position.y, p.position.y - 15, 1e-3);
}

TEST(Movement, AJumpRises242PixelsAndAHeldJumpJumpsAgainAfterLanding) {
    Game& g = testGame();
    Player& p = standingPlayer(g);
    sound(g.assets, SoundId::Jump).stop();
    holdOnly(g, {Scan::Space});
    moveStep(g, testDt);
    drainWorldEvents(g);  // the frame answers the world's events
    EXPECT_FLOAT_EQ(p.velocity.y, -1100 + 2500 * testDt);
    EXPECT_FALSE(p.onGround);
    EXPECT_EQ(sound(g.assets, SoundId::Jump).getStatus(), sf::Sound::Status::Playing);

    float top = 980;
    int frames = 1;
    while (!p.onGround && frames < 1000) {
        moveStep(g, testDt);
        top = std::min(top, p.position.y);
        ++frames;
    }
    ASSERT_TRUE(p.onGround);
    EXPECT_NEAR(980 - top, 242, 1100 * testDt);
    EXPECT_NEAR(static_cast<float>(frames) * testDt, 2 * 1100 / 2500.f, 2 * testDt);  // 0.88 s in the air

    moveStep(g, testDt);  // the frame after landing
    EXPECT_FALSE(p.onGround);
    EXPECT_LT(p.velocity.y, 0);
}

TEST(Movement, LeftWhileFacingRightTurnsOnTheGroundButFlipsAtOnceInTheAir) {
    Game& g = testGame();
    Player& p = standingPlayer(g);
    p.animFrame = 3;
    p.animTimer = 0.05f;
    holdOnly(g, {Scan::Left});
    moveStep(g, testDt);
    EXPECT_TRUE(p.isTurning);
    EXPECT_EQ(p.facing, 1);            // reversed only when the turn animation ends
    EXPECT_EQ(p.velocity.x, -300);     // already moving the new way
    EXPECT_EQ(p.animFrame, 0);
    EXPECT_EQ(p.animTimer, 0);
    moveStep(g, testDt);   // still turning: nothing more
    EXPECT_TRUE(p.isTurning);
    EXPECT_EQ(p.facing, 1);

    // In the air.
    standingPlayer(g);
    holdOnly(g, {Scan::Up});
    moveStep(g, testDt);
    holdOnly(g, {Scan::Left});
    moveStep(g, testDt);
    EXPECT_FALSE(p.isTurning);
    EXPECT_EQ(p.facing, -1);
    EXPECT_EQ(p.pictureScale.x, 2);  // the sprite shows the flip one frame later
    moveStep(g, testDt);
    EXPECT_EQ(p.pictureScale, sf::Vector2f(-2, 2));
}

TEST(Movement, AJumpCancelsATurnWithoutReversingTheFacing) {
    Game& g = testGame();
    Player& p = standingPlayer(g);
    holdOnly(g, {Scan::Left});
    moveStep(g, testDt);
    ASSERT_TRUE(p.isTurning);
    holdOnly(g, {Scan::Left, Scan::W});
    moveStep(g, testDt);
    EXPECT_FALSE(p.isTurning);
    EXPECT_EQ(p.facing, 1);
    EXPECT_FALSE(p.onGround);
    moveStep(g, testDt);  // in the air: the held direction sets the facing at once
    EXPECT_EQ(p.facing, -1);
    EXPECT_FALSE(p.isTurning);
}

TEST(Movement, ADeadCharacterIgnoresKeysButFallsAndLands) {
    Game& g = testGame();
    Player& p = standingPlayer(g);
    p.facing = -1;
    p.position = {1000, 700};
    p.onGround = false;
    p.isDead = true;
    holdOnly(g, {Scan::Right, Scan::Up, Scan::LShift});
    for (int i = 0; i < 140 && !p.onGround; ++i) moveStep(g, testDt);
    EXPECT_TRUE(p.onGround);
    EXPECT_EQ(p.position, sf::Vector2f(1000, 980));
    EXPECT_EQ(p.velocity.x, 0);
    EXPECT_EQ(p.facing, -1);
    moveStep(g, testDt);
    EXPECT_TRUE(p.onGround);  // no jump
}

TEST(Movement, AKeyBoundToTwoActionsDrivesBoth) {
    Game& g = testGame();
    Player& p = standingPlayer(g);
    const KeyBindings saved = g.keys;
    keySlot(g.keys, KeyAction::ActionRight, 2) = static_cast<std::int32_t>(Scan::Space);
    holdOnly(g, {Scan::Space});
    moveStep(g, testDt);
    g.keys = saved;
    EXPECT_EQ(p.velocity.x, 300);
    EXPECT_FALSE(p.onGround);
}

// A direction held through the whole turn does not start the turn again in
// every frame: the turn runs its 4 x 0.04 s and then the facing is reversed.
TEST(Movement, AHeldDirectionDuringATurnLetsTheTurnEnd) {
    Game& g = testGame();
    Player& p = standingPlayer(g);
    holdOnly(g, {Scan::Left});
    moveStep(g, 0.01f);
    ASSERT_TRUE(p.isTurning);
    p.animFrame = 2;
    p.animTimer = 0.03f;
    moveStep(g, 0.01f);
    EXPECT_EQ(p.animFrame, 2);  // the turn goes on where it was
    EXPECT_EQ(p.animTimer, 0.03f);
    EXPECT_EQ(p.facing, 1);
    EXPECT_EQ(p.velocity.x, -300);

    standingPlayer(g);
    holdOnly(g, {Scan::Left});
    int steps = 0;
    while (p.facing == 1 && steps < 100) {
        playerStep(g, 0.01f);
        ++steps;
    }
    EXPECT_EQ(p.facing, -1);
    EXPECT_FALSE(p.isTurning);
    EXPECT_NEAR(static_cast<float>(steps) * 0.01f, 0.16f, 0.03f);
}

// A character that dies while walking stops where it is.
TEST(Movement, DeathStopsAWalkingCharacter) {
    Game& g = testGame();
    Player& p = standingPlayer(g);
    holdOnly(g, {Scan::Right, Scan::LShift});
    moveStep(g, testDt);
    ASSERT_EQ(p.velocity.x, 510);
    p.isDead = true;
    const float x = p.position.x;
    moveStep(g, testDt);
    EXPECT_EQ(p.velocity.x, 0);
    EXPECT_EQ(p.position.x, x);
}

// A hurt during a turn plays the hurt sheet first; the turn then plays in
// full, and only its end reverses the facing.
TEST(Movement, AHurtDuringATurnDelaysTheTurnsEnd) {
    Game& g = testGame();
    Player& p = standingPlayer(g);
    holdOnly(g, {Scan::Left});
    playerStep(g, 0.01f);  // the turn starts
    playerStep(g, 0.01f);  // the turn sheet shows
    ASSERT_TRUE(p.isTurning);
    ASSERT_EQ(currentSheet(g), sheet(PlayerSheet::TurnWalk));
    damagePlayer(g.world, 1);
    playerStep(g, 0.01f);
    EXPECT_EQ(currentSheet(g), sheet(PlayerSheet::Hurt));

    int steps = 0;
    while (p.isHurt && steps < 200) {
        playerStep(g, 0.01f);
        ++steps;
        EXPECT_EQ(p.facing, 1);
        EXPECT_EQ(p.velocity.x, -300);  // it keeps moving the new way
    }
    EXPECT_NEAR(static_cast<float>(steps) * 0.01f, 0.6f, 0.1f);  // 6 x 0.1 s of hurt
    EXPECT_TRUE(p.isTurning);
    EXPECT_EQ(p.facing, 1);

    playerStep(g, 0.01f);
    EXPECT_EQ(currentSheet(g), sheet(PlayerSheet::TurnWalk));
    steps = 0;
    while (p.isTurning && steps < 100) {
        playerStep(g, 0.01f);
        ++steps;
    }
    EXPECT_EQ(p.facing, -1);
    EXPECT_NEAR(static_cast<float>(steps) * 0.01f, 0.16f, 0.03f);
}

TEST(Movement, ThePadWalksRunsAndJumpsBesideTheKeys) {
    struct Case {
        const char* name;
        std::vector<PadControl> held;
        std::vector<Scan> keys;
        float velocityX;
        bool jumps;
    };
    using C = PadControl;
    const std::vector<Case> cases = {
        {"nothing", {}, {}, 0, false},
        {"right", {C::Right}, {}, 300, false},
        {"left", {C::Left}, {}, -300, false},
        {"west held runs", {C::Right, C::West}, {}, 510, false},
        {"the trigger runs", {C::Left, C::Trigger}, {}, -510, false},
        {"the pad's left and a key's right stand", {C::Left}, {Scan::D}, 0, false},
        {"a key's run and the pad's direction", {C::Right}, {Scan::LShift}, 510, false},
        {"south jumps", {C::South}, {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game& g = testGame();
        newRun(g, WeaponKind::Scarf);
        holdOnly(g, {});
        playerStep(g, testDt);  // on the ground
        for (const Scan k : c.keys) holdKey(g.input, k);
        g.input.pad = padBit(C::Connected);
        for (const C control : c.held) holdPad(g.input, control);
        g.world.player.facing = c.velocityX < 0 ? -1 : 1;  // no turn to wait for
        playerStep(g, testDt);
        EXPECT_FLOAT_EQ(g.world.player.velocity.x, c.velocityX);
        EXPECT_EQ(g.world.player.velocity.y < 0, c.jumps);
    }
}
