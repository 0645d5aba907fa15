// Enemy records, their per-kind numbers and their visuals.
#pragma once

#include <SFML/Graphics.hpp>

#include <array>

#include "app/asset_tables.h"

// Rat, Guard and Exam are the spawn roll's values (0 to 2); Boss names the
// boss's row of the kind table and its visual list. An Enemy does not store
// its kind: the kind picks the numbers at spawn, and the boss is marked by isBoss.
enum class EnemyKind { Rat = 0, Guard = 1, Exam = 2, Boss = 3 };

// Numbers fixed per kind; the boss's row is the last.
struct EnemyKindDef {
    TextureId sheet;
    float hp;             // hp and maxHp at spawn
    float radius;         // hitbox radius
    sf::Vector2i frameSize;
    int frames;           // one row from x = 0
    float secondsPerFrame;
    sf::Vector2f origin;  // sprite origin
    float scale;          // sprite scale s, mirrored as (+-s, s)
};

inline constexpr std::array<EnemyKindDef, 4> enemyKinds{{
    {TextureId::Rat, 1, 25, {48, 48}, 5, 0.12f, {25, 19}, 2.0f},
    {TextureId::Guard, 25, 30, {128, 128}, 10, 0.12f, {63, 113}, 2.0f},
    {TextureId::Exam, 60, 35, {38, 38}, 5, 0.12f, {19, 19}, 2.5f},
    {TextureId::Boss, 3000, 100, {64, 64}, 5, 0.15f, {32, 32}, 4.0f},
}};

constexpr const EnemyKindDef& enemyKind(EnemyKind k) { return enemyKinds[static_cast<int>(k)]; }

inline constexpr float enemyWalkSpeed = 150;
inline constexpr float enemyGravity = 2500;
inline constexpr sf::Vector2f parkedPosition{-9000, -9000};  // where killEnemy puts the dead

// One enemy in the field (the boss included). The hitbox is never drawn.
struct Enemy {
    sf::CircleShape hitbox{1.f, 30};  // radius by kind, origin (radius, radius): the centre
    sf::Vector2f velocity;            // pixels per second
    int id = 0;                       // unique in a run; links the enemy to its EnemySprite
    float hp = 1;
    float maxHp = 1;
    bool isBoss = false;
};

// What the hit tests, the aiming and the pictures read of one enemy, kept in
// a compact list beside the records, index for index: an Enemy is a large
// SFML object, and walking 20,000 of them several times a frame costs more
// than the work itself. The enemy steps write it wherever they move, add or
// remove an enemy. Hitboxes are never turned or scaled, so the box follows
// from the position, the origin and the local bounds.
struct EnemyPlace {
    sf::Vector2f position;  // the hitbox's position
    sf::FloatRect box;      // the hitbox's bounding rectangle
    int id = 0;
    sf::FloatRect local;    // the hitbox's local bounds and origin, as made
    sf::Vector2f origin;
};

// The drawn picture of one enemy, kept in the list of its kind.
struct EnemySprite {
    sf::Sprite sprite;
    float frameTimer = 0;  // seconds since the current frame began
    int frame = 0;
    int enemyId = -1;      // id of the enemy it shows
};
