// Everything the simulation of a run changes, as plain data: a snapshot is a
// copy. The only places that write a run's start values are freshWorld and
// restartWorld.
#pragma once

#include <SFML/System/Vector2.hpp>

#include <vector>

#include "world/attack.h"
#include "world/clock.h"
#include "world/enemy.h"
#include "world/level_up_card.h"
#include "world/orb.h"
#include "world/passive.h"
#include "world/player.h"
#include "world/portal.h"
#include "world/world_events.h"

struct World {
    // The field: its width, and the size of the magnet's picture, whose box is a magnet's pickup area.
    float fieldWidth = 0;
    sf::Vector2f magnetSize;

    bool runActive = false;       // true once the starting weapon is chosen
    bool paused = false;
    bool levelUpPending = false;  // the level-up offer is open
    bool gameOver = false;        // the end screen is up
    bool bossSpawned = false;
    float runTime = 0;            // seconds of play
    int killCount = 0;
    int magnetsCollected = 0;
    int level = 1;
    int experience = 0;
    int experienceToNext = 50;
    float magnetTimer = 0;        // seconds of magnet effect left; kept by RESTART
    int nextEnemyId = 0;          // kept by RESTART

    Player player;
    PlayerStats stats;
    std::vector<OwnedWeapon> ownedWeapons;    // at most three, in order of acquisition
    std::vector<OwnedPassive> ownedPassives;  // at most three, in order of acquisition
    std::vector<Enemy> enemies;               // in spawn order
    std::vector<Attack> attacks;              // in launch order
    std::vector<AreaEffect> areaEffects;
    std::vector<ExperienceOrb> orbs;          // orbs and magnets, in drop order
    std::vector<LevelUpCard> levelUpCards;    // the current offer, left to right

    // Made with the first world and kept from run to run: the portals, and
    // the lightning and slash pictures (their entries expire by themselves).
    std::vector<Portal> portals;
    std::vector<LightningStrike> lightningStrikes;
    std::vector<SlashEffect> slashEffects;

    GameClock spawnClock;   // wall time since the last spawn
    GameClock regenClock;   // wall time since the last regeneration tick

    WorldEvents events;     // what the steps of this frame caused, until the frame drains them
};

// The player's start position: (fieldWidth x 0.5, 981).
sf::Vector2f playerStartPosition(float fieldWidth);
// The two portals, 100 in from either end of a field of this width, at frame 0.
std::vector<Portal> makePortals(float fieldWidth);
// A fresh run's world on a field of this width: nothing in the field but the
// player at its start with 10 health and the two portals, level 1 with 50
// experience to the next, every flag and counter at zero, the clocks started now.
World freshWorld(float fieldWidth, sf::Vector2f magnetSize);
// The end screen's RESTART: the same start values again, with the
// statistics from no passives and full health, but the magnet timer, the
// next enemy id, the player's motion, facing and animation, the portals and
// the pictures that expire by themselves kept.
void restartWorld(World& world);
// Empty every list a run fills: owned items, enemies, attacks, areas, orbs
// and the offer (the portals and the pictures that expire by themselves stay).
void clearRunLists(World& world);
