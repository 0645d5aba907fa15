// Key bindings and the character's movement along the field.
#pragma once

#include "world/player.h"

struct World;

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
