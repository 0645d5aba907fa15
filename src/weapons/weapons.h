// Volleys of the owned weapons, attack records and weapon kills.
#pragma once

struct Game;
struct Enemy;

// Count down every owned weapon and launch its volley when due (Stench keeps its aura).
void fireWeapons(Game& game, float dt);
// Age, move and hit-test every attack record.
void updateAttacks(Game& game, float dt);
// Count the kill, park the enemy outside the field and drop its loot.
void killEnemy(Game& game, Enemy& enemy, bool allowMagnet);
