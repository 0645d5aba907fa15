// Enemy records and their per-kind numbers.
#pragma once

#include <SFML/Graphics.hpp>

#include <array>

#include "assets/asset_tables.h"

// Rat, Guard and Exam are the spawn roll's values (0 to 2); Boss names the
// boss's row of the kind table.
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

// One enemy in the field (the boss included): its hit area is a 30-point
// circle of its radius around its position (see enemyBox), and its picture
// is the kind's sheet at the same place, mirrored to face the player.
struct Enemy {
    sf::Vector2f position;  // the centre
    sf::Vector2f velocity;  // pixels per second
    EnemyKind kind = EnemyKind::Rat;
    float radius = 1;       // the kind's at spawn
    int id = 0;             // unique in a run
    float hp = 1;
    float maxHp = 1;
    float frameTimer = 0;   // seconds since the picture's current frame began
    int frame = 0;          // the picture's frame on the kind's sheet
};

inline bool isBoss(const Enemy& e) { return e.kind == EnemyKind::Boss; }
