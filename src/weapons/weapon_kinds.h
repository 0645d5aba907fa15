// Inside the weapons subsystem: the per-kind launch and motion steps that the
// volley loop and the attack update dispatch to, and helpers they share.
#pragma once

#include <SFML/System/Vector2.hpp>

struct World;
struct Attack;
struct OwnedWeapon;
struct WeaponLevel;

// What a launch step knows about the record it places.
struct Launch {
    OwnedWeapon& weapon;  // the weapon firing (Lightning may set its retry time)
    int index = 0;        // the record's index in its volley, from 0
    int count = 1;        // records in the volley
    float area = 1;       // the volley's area factor
    sf::Vector2f origin;  // the player's position
    float facing = 1;     // +1 right, -1 left
    float pitch = 1;      // the launch sound's pitch drawn for this record
    float dt = 0;         // this frame's time step
};

// The kind's launch step; false cancels the record (it is not appended).
bool launchAttack(World& world, Attack& attack, const Launch& launch);
// The kind's motion step for a record that has not expired.
void moveAttack(World& world, Attack& attack, float dt);

// Thrown and orbiting kinds: Beer, Pencil, Chair, Banana, Textbook, SteelShards, Flask.
bool launchThrown(World& world, Attack& attack, const Launch& launch);
void moveThrown(World& world, Attack& attack, float dt);

// Scarf: its slash pictures (once per volley, before the records), launch and motion.
void addSlashes(World& world, int count, float area);
bool launchScarf(World& world, Attack& attack, const Launch& launch);
void moveScarf(World& world, Attack& attack);
// Lightning: picks a target within reach or asks for a retry.
bool launchLightning(World& world, Attack& attack, const Launch& launch);

// The Stench aura follows the weapon's level row and the player's stats.
void upkeepAura(World& world, const WeaponLevel& row);
