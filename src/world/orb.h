// Experience orbs and magnet pickups lying in the field.
#pragma once

#include <SFML/System/Vector2.hpp>

inline constexpr int orbFrameSize = 16;  // square frames in one row of "animacje/exp_orb.png"
inline constexpr int orbFrames = 4;
inline constexpr float orbScale = 1.5f;  // orbs and magnets alike, around their centre

// Its picture is its frame of the orb sheet (a magnet: the whole magnet
// picture), centred on its position at scale 1.5; the boss's orb is tinted red.
struct ExperienceOrb {
    sf::Vector2f position;   // the picture's centre
    sf::Vector2f velocity;   // pixels per second
    int value = 0;           // experience on pickup; 0 for a magnet
    bool landed = false;     // resting on the ground
    float frameTimer = 0;    // seconds since the current frame began
    int frame = 0;           // 0 to 3
    bool isMagnet = false;
    bool fromBoss = false;   // the boss's loot: drawn red
};
