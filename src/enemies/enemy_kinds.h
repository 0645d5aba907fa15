// The numbers fixed per enemy kind, and the enemies' walk, fall and parking place.
#pragma once

#include <SFML/System/Vector2.hpp>

#include <array>

#include "assets/asset_tables.h"
#include "world/enemy.h"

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
