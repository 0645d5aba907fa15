// The character's health: contact damage, death, regeneration.
#pragma once

struct World;

// An enemy contact: armour, at least 0.1, hurt or death (music stops, game-over sound).
void damagePlayer(World& world, float amount);
// Once a wall-time second has passed: regenerate up to maxHp and restart the clock.
void regenTick(World& world);
