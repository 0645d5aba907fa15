// Lasting areas (the Stench aura and Flask puddles) and the weapon pictures.
#pragma once

struct World;
struct Attack;

// A puddle where the flask record is.
void leavePuddle(World& world, const Attack& flask);
// Age the areas, move the aura with the player, tick damage a little under five times a second.
void updateAreaEffects(World& world, float dt);
// Every frame of a run: lightning strikes, then scarf slashes.
void updateWeaponVisuals(World& world, float dt);
