// The character of a run: its record, its hit area and the ground it stands on.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include "assets/asset_tables.h"
#include "world/bounds.h"

// The field's ground and the character's start on it.
inline constexpr float groundTop = 1010;        // top edge of the ground strip
inline constexpr float playerStartY = 981;

inline constexpr float playerRadius = 15;  // of the hit circle, 30 points

// The character: its hit area is the box of a circle of radius 15 around its
// position, and its picture is a frame of its current sheet centred there.
struct Player {
    sf::Vector2f position;
    sf::Vector2f velocity;            // pixels per second
    int facing = 1;                   // +1 right, -1 left
    bool onGround = false;
    bool isTurning = false;
    bool isStopping = false;
    bool isHurt = false;
    bool isDead = false;
    int animFrame = 0;
    float animTimer = 0;              // seconds since the current frame began
    float hp = 10;
    // What the picture shows: the sheet and its frame (set when a sheet
    // starts and when a frame ends, so it lags animFrame at the start of a
    // turn), and its scale: 2.1 as the run makes it, then +-2 by the facing
    // before each frame's input.
    PlayerSheet sheet = PlayerSheet::Idle;
    int shownFrame = 0;
    sf::Vector2f pictureScale{2.1f, 2.1f};
};

// The player's hit area, as SFML computes it for the circle.
inline sf::FloatRect playerBox(const Player& p) { return circleBounds(p.position, playerRadius); }
