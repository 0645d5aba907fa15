// Key bindings and the character's movement: the horizontal velocity is rebuilt
// from the keys every frame (no acceleration or air control of its own), then
// gravity, the field's side edges and the ground strip.
#include "player/movement.h"

#include "app/game.h"
#include "app/input.h"
#include "app/world_events.h"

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

void readControls(Game& game) {
    Player& p = game.world.player;
    const KeyBindings& keys = game.keys;
    // The facing as it was before this frame's input: a change shows one frame later.
    p.pictureScale = {p.facing == -1 ? -2.f : 2.f, 2.f};

    p.velocity.x = 0;
    float speed = game.world.stats.moveSpeed;
    if (isActionHeld(keys, game.input, KeyAction::ActionRun)) speed *= runFactor;

    const bool left = isActionHeld(keys, game.input, KeyAction::ActionLeft);
    const bool right = isActionHeld(keys, game.input, KeyAction::ActionRight);
    if (left && !right)
        walk(p, -1, speed);
    else if (right && !left)
        walk(p, +1, speed);

    if (isActionHeld(keys, game.input, KeyAction::ActionJump) && p.onGround) {
        p.velocity.y = jumpVelocity;
        p.isTurning = false;  // a turn cut short by a jump does not reverse the facing
        emitSound(game.world.events, SoundId::Jump);
    }
}

}  // namespace

void resetKeyBindings(KeyBindings& keys) { keys.slots = defaultSlots; }

bool isActionHeld(const KeyBindings& keys, const Input& input, KeyAction action) {
    for (int slot = 0; slot < keySlots; ++slot)
        if (isKeyHeld(input, keySlot(keys, action, slot))) return true;
    return isPadActionHeld(input.pad, action);
}

bool isPadActionHeld(PadState pad, KeyAction action) {
    switch (action) {
        case KeyAction::ActionJump: return padHeld(pad, PadControl::South);
        case KeyAction::ActionLeft: return padHeld(pad, PadControl::Left);
        case KeyAction::ActionRun: return padHeld(pad, PadControl::West) || padHeld(pad, PadControl::Trigger);
        case KeyAction::ActionRight: return padHeld(pad, PadControl::Right);
    }
    return false;
}

void updatePlayerMovement(Game& game, float dt) {
    Player& p = game.world.player;
    // A dead character no longer reacts to keys but still falls and lands.
    if (p.isDead)
        p.velocity.x = 0;
    else
        readControls(game);

    p.velocity.y += gravity * dt;
    sf::Vector2f at = p.position + p.velocity * dt;
    const float fieldWidth = game.world.fieldWidth;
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

void placePlayer(Player& player, sf::Vector2f position) {
    player.position = position;
}
