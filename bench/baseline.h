// A yardstick for the world update: the same work on plain arrays of floats.
// It is copied from the game's world and then steps on its own, doing what
// the game's update does with its SFML records: the volleys of the owned
// weapons (the Lightning's search for targets, the Textbook's orbiting
// records, the aura's upkeep), every attack's motion and its rectangle tests
// against every enemy with hits, knock-backs and kills, the areas' ticks, the
// enemies' chase, gravity, ground and contacts, and every orb's animation,
// flight, fall, landing and pickup, with the same removals in one pass.
// What it leaves out costs next to nothing (sounds, the spawner, portals).
#pragma once

#include <SFML/System/Vector2.hpp>

#include <cstdint>
#include <vector>

struct World;

struct PlainRect {
    float left, top, width, height;
};

struct PlainAttack {
    int kind = 0;  // a WeaponKind
    float x = 0, y = 0;
    float vx = 0, vy = 0;
    float rotation = 0;  // degrees
    float scaleX = 1, scaleY = 1;
    float originX = 0, originY = 0;
    PlainRect local{};  // bounds of the hit area before its transform
    float elapsed = 0, lifetime = 0, damage = 1, speed = 0, orbitAngle = 0;
    int pierce = 0;
    bool returning = false;
    std::vector<int> hit;
};

struct PlainArea {
    bool aura = false;
    float x = 0, y = 0, radius = 0;
    PlainRect local{};
    float elapsed = 0, lifetime = 0, tickTimer = 0, damage = 1;
};

struct PlainWeapon {
    int kind = 0;
    float timer = 0, cooldown = 1, damage = 1, duration = 1, speed = 0, area = 1;
    int count = 1, pierce = 0;
};

struct PlainWorld {
    float playerX = 0, playerY = 0;
    PlainRect playerBox{};
    float magnetRadius = 100, statsArea = 1, statsDuration = 1;
    float runTime = 0, magnetTimer = 0;
    int experience = 0, kills = 0;
    std::uint32_t random = 1;  // its own generator: the game's worldRand() sequence stays untouched

    // Enemies, one array per field.
    std::vector<float> ex, ey, evx, evy, er, ehp;
    std::vector<PlainRect> elocal;  // each hitbox's bounds before its position
    std::vector<int> eid;
    std::vector<std::uint8_t> eboss;
    std::vector<PlainRect> ebox;  // this update's rectangles

    std::vector<PlainWeapon> weapons;
    std::vector<PlainAttack> attacks;
    std::vector<PlainArea> areas;

    // Orbs and magnets.
    std::vector<float> ox, oy, ovx, ovy, otimer;
    std::vector<int> oframe, ovalue;
    std::vector<std::uint8_t> olanded, omagnet;
    std::vector<PlainRect> olocal;  // each picture's bounds before its transform
};

// The magnet picture's size makes the magnets' pickup boxes.
PlainWorld plainWorld(const World& run, sf::Vector2f magnetSize);
// One update, in the game's order: the steps below one after the other.
void stepPlainWorld(PlainWorld& w, float dt);
void stepPlainWeapons(PlainWorld& w, float dt);  // run timer, volleys, aura upkeep
void stepPlainAttacks(PlainWorld& w, float dt);
void stepPlainAreas(PlainWorld& w, float dt);
void stepPlainEnemies(PlainWorld& w, float dt);
void stepPlainOrbs(PlainWorld& w, float dt);
