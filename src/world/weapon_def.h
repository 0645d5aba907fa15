// A weapon as the world holds it: its kind, and the shape of its catalogue
// row (seven level rows), which an owned weapon points at. The rows
// themselves are the weapon catalogue's (items/weapon_catalogue.h).
#pragma once

#include <SFML/Graphics/Color.hpp>

#include <array>
#include <cstddef>

// Also the weapon's index in weaponCatalogue.
enum class WeaponKind { Scarf, Beer, Pencil, Chair, Banana, Textbook, SteelShards, Stench, Flask, Lightning };
inline constexpr std::size_t weaponCount = 10;
inline constexpr int weaponMaxLevel = 7;

struct WeaponLevel {
    float damage;       // health points per hit (x PlayerStats.damage)
    float cooldown;     // seconds between volleys (x PlayerStats.cooldown)
    float duration;     // seconds each attack lives (x PlayerStats.duration)
    float speed;        // pixels per second (x PlayerStats.projectileSpeed)
    float area;         // size factor (x PlayerStats.area)
    int amount;         // attacks per volley, before PlayerStats.extraAmount
    int pierce;         // further enemies after the first hit
    const char* upgradeText;  // card text for reaching this level; level 1: the description
};

struct WeaponDef {
    WeaponKind kind;
    const char* name;
    sf::Color colour;
    std::array<WeaponLevel, weaponMaxLevel> levels;  // index 0 is level 1
};
