// The character's sheet choice and frame advance.
#pragma once

struct World;

// Pick the sheet for the player's state, advance at most one frame, and run
// the end of a one-shot sheet (turn, hurt, run-to-idle, death).
void updatePlayerAnimation(World& world, float dt);
