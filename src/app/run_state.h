// Everything a run changes, in one record, and the resets that start a run.
#pragma once

#include <SFML/Graphics.hpp>

#include <array>
#include <optional>
#include <vector>

#include "app/asset_tables.h"
#include "app/clock.h"
#include "enemies/enemy.h"
#include "enemies/orb.h"
#include "enemies/portal.h"
#include "items/passives.h"
#include "player/player.h"
#include "progression/level_up_card.h"
#include "weapons/attack.h"

struct Game;

struct RunState {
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

    // Created at start-up and alive for the whole process: the portals and
    // the lightning and slash visuals are kept across runs (their entries
    // expire by themselves).
    std::vector<Portal> portals;
    std::vector<LightningStrike> lightningStrikes;
    std::vector<SlashEffect> slashEffects;

    GameClock frameClock;   // the world's only time source: dt
    GameClock spawnClock;   // wall time since the last spawn
    GameClock regenClock;   // wall time since the last regeneration tick

    sf::RectangleShape groundStrip;  // fieldWidth x 100 at (0, 1010), transparent
    sf::RectangleShape bossBarFrame;
    sf::RectangleShape bossBarFill;
    std::optional<sf::Text> bossName;
    std::array<sf::Texture, playerSheetCount> playerSheets;
};

// The player's start position: (fieldWidth x 0.5, 981).
sf::Vector2f playerStartPosition(float fieldWidth);
// Empty every list a run fills: items, enemies, attacks, areas, orbs and the offer.
void clearRunLists(RunState& run);
// Fresh run set-up; false when a player sheet does not load.
bool startRun(Game& game);
// The end screen's RESTART reset (partial: the magnet timer and nextEnemyId stay).
void restartRun(Game& game);
// What happens when a weapon is chosen: owned, runActive, music, stats, health, frame clock.
void beginPlay(Game& game, WeaponKind weapon);
// Release the run's per-run objects when a run is left.
void releaseRun(Game& game);
