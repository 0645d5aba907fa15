// Starting, restarting, beginning and leaving a run.
#pragma once

#include "items/weapon_catalogue.h"

struct AssetCatalogue;
struct Game;
struct World;

// A fresh world on the field of the loaded background, with the loaded magnet picture's size.
World freshWorldOn(const AssetCatalogue& assets);

// Fresh run set-up: the fresh world (keeping the portals, the pictures that
// expire by themselves and the statistics until play begins), the run's
// pictures, "GAME OVER" as the end title, the frame clock; false when a
// player sheet does not load.
bool startRun(Game& game);
// The end screen's RESTART: restartWorld, and no main menu.
void restartRun(Game& game);
// What happens when a weapon is chosen: owned, runActive, music, stats, health, frame clock.
void beginPlay(Game& game, WeaponKind weapon);
// After startRun or restartRun (the run's lists empty): the starting-weapon
// screen (chooseStartingWeapon), then play with the weapon chosen there
// (beginPlay); nothing when the window closed first.
void chooseWeaponAndBeginPlay(Game& game, bool afterRestart);
// Leave a run: its lists emptied, its pictures released.
void releaseRun(Game& game);
