// Enemies in the field: chase, gravity, contact damage, and their animation.
#pragma once

#include <SFML/Graphics/Rect.hpp>

#include "world/bounds.h"
#include "world/enemy.h"

struct World;
struct World;

// The enemy's hit area: the bounding box of its circle, as SFML computes it.
inline sf::FloatRect enemyBox(const Enemy& e) { return circleBounds(e.position, e.radius); }
// Whether the enemy's hit area overlaps the box.
inline bool touches(const sf::FloatRect& box, const Enemy& e) { return overlapsCircle(box, e.position, e.radius); }

// Move every enemy, remove the killed ones, hurt the player on contact
// (nothing while the player lies dead).
void updateEnemies(World& world, float dt);
// Every frame of a run: each enemy's picture advances at its kind's pace.
void animateEnemies(World& run, float dt);
