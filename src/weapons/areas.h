// Lasting areas (the Stench aura and Flask puddles) and the weapon pictures.
#pragma once

struct Game;
struct Attack;

// A puddle where the flask record is.
void leavePuddle(Game& game, const Attack& flask);
// Age the areas, move the aura with the player, tick damage a little under five times a second.
void updateAreaEffects(Game& game, float dt);
// Every frame of a run: lightning strikes, then scarf slashes.
void updateWeaponVisuals(Game& game, float dt);
