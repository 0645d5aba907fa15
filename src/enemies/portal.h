// The two animated portals at the ends of the field (scenery).
#pragma once

#include <SFML/Graphics.hpp>

inline constexpr int portalFrameSize = 32;  // square frames in one row
inline constexpr int portalFrames = 6;
inline constexpr float portalSecondsPerFrame = 0.15f;

struct Portal {
    sf::Sprite sprite;     // origin (20, 30), scale (5, 5)
    float frameTimer = 0;  // seconds since the current frame began
    int frame = 0;         // 0 to 5
};
