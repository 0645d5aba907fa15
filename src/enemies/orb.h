// Experience orbs and magnet pickups lying in the field.
#pragma once

#include <SFML/Graphics.hpp>

inline constexpr int orbFrameSize = 16;  // square frames in one row of "animacje/exp_orb.png"
inline constexpr int orbFrames = 4;

struct ExperienceOrb {
    sf::Sprite sprite;       // scale (1.5, 1.5)
    sf::Vector2f velocity;   // pixels per second
    int value = 0;           // experience on pickup; 0 for a magnet
    bool landed = false;     // resting on the ground
    float frameTimer = 0;    // seconds since the current frame began
    int frame = 0;           // 0 to 3
    bool isMagnet = false;
};
