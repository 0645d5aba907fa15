// Key bindings and the character's movement: the horizontal velocity is rebuilt
// from the keys every frame (no acceleration or air control of its own), then
// gravity, the field's side edges and the ground strip.
#include "player/movement.h"

#include <SFML/Window/Keyboard.hpp>

#include "world/world.h"
#include "world/world_events.h"

namespace {

using Scan = sf::Keyboard::Scan;

constexpr std::int32_t code(Scan key) { return static_cast<std::int32_t>(key); }

// Default slots, in KeyAction order.
constexpr std::array<std::array<std::int32_t, keySlots>, 4> defaultSlots{{
    {code(Scan::Up), code(Scan::W), code(Scan::Space)},     // ActionJump
    {code(Scan::Left), code(Scan::A), unboundKey},          // ActionLeft
    {code(Scan::Down), code(Scan::S), code(Scan::LShift)},  // ActionRun
    {code(Scan::Right), code(Scan::D), unboundKey},         // ActionRight
}};

// A turn plays its animation first; the facing reverses when it ends.
void startTurn(Player& p) {
    p.isTurning = true;
    p.isStopping = false;
    p.animFrame = 0;
    p.animTimer = 0;
}

// Walking towards `direction` (-1 left, +1 right) at `speed`.
void walk(Player& p, int direction, float speed) {
    p.velocity.x = static_cast<float>(direction) * speed;
    if (p.isTurning) return;
    if (p.facing == -direction && p.onGround)
        startTurn(p);
    else
        p.facing = direction;
}

void readControls(World& world, const HeldActions& held) {
    Player& p = world.player;
    // The facing as it was before this frame's input: a change shows one frame later.
    p.pictureScale = {p.facing == -1 ? -2.f : 2.f, 2.f};

    p.velocity.x = 0;
    float speed = world.stats.moveSpeed;
    if (held.run) speed *= runFactor;

    if (held.left && !held.right)
        walk(p, -1, speed);
    else if (held.right && !held.left)
        walk(p, +1, speed);

    if (held.jump && p.onGround) {
        p.velocity.y = jumpVelocity;
        p.isTurning = false;  // a turn cut short by a jump does not reverse the facing
        emitSound(world.events, SoundId::Jump);
    }
}

}  // namespace

void resetKeyBindings(KeyBindings& keys) { keys.slots = defaultSlots; }

void updatePlayerMovement(World& world, const HeldActions& held, float dt) {
    Player& p = world.player;
    // A dead character no longer reacts to keys but still falls and lands.
    if (p.isDead)
        p.velocity.x = 0;
    else
        readControls(world, held);

    p.velocity.y += gravity * dt;
    sf::Vector2f at = p.position + p.velocity * dt;
    const float fieldWidth = world.fieldWidth;
    if (at.x < sideMargin) at.x = sideMargin;
    if (at.x > fieldWidth - sideMargin) at.x = fieldWidth - sideMargin;
    if (at.y + standingHeight > groundTop) {
        at.y = groundTop - standingHeight;
        p.velocity.y = 0;
        p.onGround = true;
    } else {
        p.onGround = false;
    }
    p.position = at;
}
