// Experience and levels.
#pragma once

struct World;

// Add an orb's value; at the threshold gain one level (sound, threshold x 1.2)
// and build the level-up offer.
void addExperience(World& world, int amount);
