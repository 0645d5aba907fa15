// Volleys of the owned weapons, attack records and weapon kills.
#pragma once

#include <SFML/Graphics/Rect.hpp>

struct World;
struct Enemy;
struct Attack;

// Count down every owned weapon and launch its volley when due (Stench keeps its aura).
void fireWeapons(World& world, float dt);
// Age, move and hit-test every attack record.
void updateAttacks(World& world, float dt);
// The record's hit area: the bounding box of its rectangle or circle as SFML computes it.
sf::FloatRect attackBox(const Attack& attack);
// Count the kill, park the enemy outside the field and drop its loot.
void killEnemy(World& world, Enemy& enemy, bool allowMagnet);
