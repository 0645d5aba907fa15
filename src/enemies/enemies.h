// Enemies in the field: chase, gravity, contact damage, and their pictures.
#pragma once

#include <cstddef>

struct Game;
struct RunState;

// Write enemies[j]'s place from its record (after it moved or was parked).
void placeEnemy(RunState& run, std::size_t j);
// Rebuild every place from the records: after the list was changed by hand
// rather than by the enemy steps (a test's fixture, a saved world put back).
void refreshEnemyPlaces(RunState& run);

// Move every enemy, remove the killed ones, hurt the player on contact
// (nothing while the player lies dead).
void updateEnemies(Game& game, float dt);
// Every frame of a run: visuals follow their enemies, face the player and
// animate; visuals whose enemy is gone are removed.
void updateEnemySprites(Game& game, float dt);
