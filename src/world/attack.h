// Owned weapons and the attack records they launch.
#pragma once

#include <SFML/System/Angle.hpp>
#include <SFML/System/Vector2.hpp>

#include <vector>

#include "world/weapon_def.h"

struct OwnedWeapon {
    const WeaponDef* weapon = nullptr;  // entry of weaponCatalogue
    int level = 1;                      // 1 to 7; row levels[level - 1]
    float cooldownTimer = 0;            // seconds to the next volley; 0 fires at once
};

// One attack in flight. Every kind but Scarf and Lightning is a 30-point
// circle of its radius around its position, turned and scaled, drawn with
// its kind's picture; that circle's box is its hit area. A Scarf or
// Lightning record is a rectangle (its size, origin and scale at its
// position), never drawn, whose box is its hit area.
struct Attack {
    WeaponKind kind = WeaponKind::Scarf;
    sf::Vector2f position;         // the circle's centre, or the rectangle's origin point
    sf::Angle rotation;            // the circle's turn (Beer, Chair, Banana)
    sf::Vector2f scale{1, 1};      // the circle's picture, or the rectangle (Scarf: mirrored to its side)
    float radius = 0;              // the circle's: area x 10
    sf::Vector2f rectSize;         // Scarf and Lightning
    sf::Vector2f rectOrigin;
    sf::Vector2f velocity;         // pixels per second (Chair: per scaled second)
    float elapsed = 0;             // seconds since launch
    float lifetime = 0;            // removed once elapsed exceeds it
    bool returning = false;        // Banana: has turned back
    int pierce = 0;                // further enemies it may hit after the current one
    std::vector<int> hitEnemies;   // ids already hit
    float damage = 1;
    float orbitAngle = 0;          // Textbook: degrees on the orbit
    float speed = 0;               // launch speed; Chair: its time scale
};

// Whether the record's hit area is its rectangle rather than its circle.
inline bool hitsWithRect(WeaponKind k) { return k == WeaponKind::Scarf || k == WeaponKind::Lightning; }
// Turn the circle further, as SFML does (kept within [0, 360) degrees).
inline void turn(Attack& attack, sf::Angle by) { attack.rotation = (attack.rotation + by).wrapUnsigned(); }

// A lasting area: the Stench aura or a Flask puddle, a 30-point circle of
// its radius around its position, drawn in its kind's colour (the aura green,
// a puddle blue, both see-through); the circle's box is its hit area.
struct AreaEffect {
    WeaponKind kind = WeaponKind::Stench;
    sf::Vector2f position;
    float radius = 0;
    float elapsed = 0;
    float lifetime = 0;
    float tickTimer = 0;              // seconds since the last damage tick
    float damage = 1;
};

inline constexpr int slashFrameSize = 1024;   // "animacje/szalik.png": frames in one row
inline constexpr int slashFrames = 5;
inline constexpr int lightningFrameSize = 64;  // "animacje/piorun.png": frames in one row
inline constexpr int lightningFrames = 13;

// One Scarf slash picture: its frame of the scarf sheet, centred on its
// position at scale area x 0.175, mirrored when it faces left.
struct SlashEffect {
    sf::Vector2f position;  // beside the player, following it
    bool mirrored = false;  // faces left
    float frameTimer = 0;
    int frame = 0;
    bool finished = false;
    int side = 1;      // +1 in front of the player, -1 behind
    float area = 1;    // the volley's area factor
};

// The slash picture's scale: area x 0.125 x 1.4, negative in x when mirrored.
inline sf::Vector2f slashScale(const SlashEffect& s) {
    const float scale = s.area * 0.125f * 1.4f;
    return {s.mirrored ? -scale : scale, scale};
}

// One lightning bolt picture: its frame of the lightning sheet, standing on
// the struck position (origin (16, 56), scale 4).
struct LightningStrike {
    sf::Vector2f position;
    float frameTimer = 0;
    int frame = 0;
};
