// Enemies in the field: chase, gravity, contact damage, and their pictures.
#pragma once

struct Game;

// Move every enemy, remove the killed ones, hurt the player on contact
// (nothing while the player lies dead).
void updateEnemies(Game& game, float dt);
// Every frame of a run: visuals follow their enemies, face the player and
// animate; visuals whose enemy is gone are removed.
void updateEnemySprites(Game& game, float dt);
