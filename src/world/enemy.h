// The enemy record and its kinds (their numbers are enemies/enemy_kinds.h).
#pragma once

#include <SFML/System/Vector2.hpp>

// Rat, Guard and Exam are the spawn roll's values (0 to 2); Boss names the
// boss's row of the kind table.
enum class EnemyKind { Rat = 0, Guard = 1, Exam = 2, Boss = 3 };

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
