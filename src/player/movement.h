// Key bindings and the character's movement along the field.
#pragma once

#include "player/key_bindings.h"

struct World;

// Movement constants.
inline constexpr float runFactor = 1.7f;
inline constexpr float jumpVelocity = -1100;
inline constexpr float gravity = 2500;
inline constexpr float sideMargin = 30;
inline constexpr float standingHeight = 30;

// The movement actions held this frame, as the key bindings read the input.
struct HeldActions {
    bool jump = false;
    bool left = false;
    bool run = false;
    bool right = false;
};

// Write the default bindings into all twelve slots.
void resetKeyBindings(KeyBindings& keys);
// One movement step: held actions to velocity and facing, jump, gravity, edges, ground.
void updatePlayerMovement(World& world, const HeldActions& held, float dt);
