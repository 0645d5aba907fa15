// Starting, restarting, beginning and leaving a run.
#pragma once

#include "items/weapon_catalogue.h"

struct Game;

// Fresh run set-up: the fresh world (keeping the portals, the pictures that
// expire by themselves and the statistics until play begins), the run's
// pictures, "GAME OVER" as the end title, the frame clock; false when a
// player sheet does not load.
bool startRun(Game& game);
// The end screen's RESTART: restartWorld, and no main menu.
void restartRun(Game& game);
// What happens when a weapon is chosen: owned, runActive, music, stats, health, frame clock.
void beginPlay(Game& game, WeaponKind weapon);
// Leave a run: its lists emptied, its pictures released.
void releaseRun(Game& game);
