// Experience orbs and magnet pickups.
#pragma once

#include <SFML/System/Vector2.hpp>

#include "enemies/orb.h"

struct Game;

// An orb's or a magnet's record at the position, not moving, worth nothing,
// with its picture: frame 0 of its sheet (the magnet's whole texture), origin
// at the centre, scale 1.5.
ExperienceOrb makeOrb(Game& game, sf::Vector2f position, bool isMagnet);

// The loot of a weapon kill: an orb (10, or 10000 for the boss) and, one time
// in 500 when allowed, a magnet before it.
void dropLoot(Game& game, sf::Vector2f position, bool isBoss, bool withMagnetChance);
// Magnet timer, orb animation, flight, fall, landing and pickup.
void updateOrbs(Game& game, float dt);
