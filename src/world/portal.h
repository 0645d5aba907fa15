// The two animated portals at the ends of the field (scenery).
#pragma once

#include <SFML/System/Vector2.hpp>

inline constexpr int portalFrameSize = 32;  // square frames in one row
inline constexpr int portalFrames = 6;
inline constexpr float portalSecondsPerFrame = 0.15f;

// Its picture: its frame of the portal sheet at its position, origin (20, 30), scale 5.
struct Portal {
    sf::Vector2f position;
    float frameTimer = 0;  // seconds since the current frame began
    int frame = 0;         // 0 to 5
};
