// The enemy timetable, the boss and the portals.
#pragma once

#include <SFML/System/Vector2.hpp>

#include "enemies/enemy_kinds.h"

struct World;

// Seconds between spawns at run time t: max(0.06, 1 - 0.0039 t).
float spawnInterval(float runTime);
// At most one ordinary enemy per call once the interval has passed on the
// spawn clock; the boss once per run at 270 s.
void spawnTick(World& world);
// Put an enemy of the kind at the position with the run's next id and the
// kind's numbers; returns the id.
int addEnemy(World& world, EnemyKind kind, sf::Vector2f position);
void updatePortals(World& world, float dt);
