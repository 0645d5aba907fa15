// Experience orbs and magnet pickups.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include "world/orb.h"

struct World;

// An orb's or a magnet's record at the position, not moving, worth nothing, at frame 0.
ExperienceOrb makeOrb(sf::Vector2f position, bool isMagnet);
// The size of the orb's picture before its scale: one frame, or the whole
// magnet picture (magnetSize).
inline sf::Vector2f orbPictureSize(const ExperienceOrb& orb, sf::Vector2f magnetSize) {
    return orb.isMagnet ? magnetSize : sf::Vector2f(orbFrameSize, orbFrameSize);
}
// The bounding box of the orb's picture, which the pickup tests against the
// player, as SFML computes it for the sprite.
sf::FloatRect orbBox(const ExperienceOrb& orb, sf::Vector2f magnetSize);

// The loot of a weapon kill: an orb (10, or 10000 for the boss) and, one time
// in 500 when allowed, a magnet before it.
void dropLoot(World& world, sf::Vector2f position, bool isBoss, bool withMagnetChance);
// Magnet timer, orb animation, flight, fall, landing and pickup.
void updateOrbs(World& world, float dt);
