// The passive items as the world holds them: their kinds, the shape of a
// catalogue row, the run's owned passives (each a copy of its row) and the
// player statistics. The rows and the statistics' derivation are
// items/passives.h's.
#pragma once

#include <SFML/Graphics/Color.hpp>

#include <cstddef>

enum class PassiveKind { VitalityHeart, EnergyDrink, ThrowPower, Steroids, Stamina, Strength, Kebab, Magnet, Armor, Duplicator };
inline constexpr std::size_t passiveCount = 10;

struct PassiveDef {
    PassiveKind kind;
    const char* name;
    const char* description;  // level-up card text only; the effect is computePlayerStats's
    sf::Color colour;
    int maxLevel;
};

struct OwnedPassive {
    PassiveDef def;  // a copy of the catalogue entry
    int level = 1;   // 1 to def.maxLevel
};

struct PlayerStats {
    int maxHp = 10;
    float moveSpeed = 300;        // pixels per second
    float damage = 1;             // multipliers of every weapon's row values
    float area = 1;
    float projectileSpeed = 1;
    float duration = 1;
    float cooldown = 1;           // never below 0.1
    int extraAmount = 0;          // attacks added to every volley
    float magnetRadius = 100;     // pixels
    float regenPerSecond = 0;     // health per regeneration tick
    int armor = 0;                // subtracted from each enemy contact
};
