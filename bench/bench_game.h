// The game as the benchmarks see it: started once with the real window and
// assets of the run folder, hand-driven time, a seeded worldRand(), and a late-run
// world that can be put back the way it was built.
#pragma once

#include "app/game.h"

// The started game, in a run with a starting weapon chosen (start-up on the first call).
Game& benchGame();

// A run late in the game: the given number of enemies spread over the field
// (kept clear of the player's spot), 30 attacks of mixed kinds in flight,
// three weapons owned at level 7, and orbs lying on the ground over the field
// (out of the player's reach), with a magnet pickup dropped before every
// 500th orb when `withMagnets`.
void buildLateWorld(Game& game, int enemyCount, int orbCount = 0, bool withMagnets = false);
// Only orbs on the ground (as above), nothing else in the field.
void buildOrbField(Game& game, int orbCount, bool withMagnets = false);
// Nothing in the field but the player: the frame's fixed cost.
void buildEmptyWorld(Game& game);
