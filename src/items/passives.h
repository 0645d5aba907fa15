// The ten passive items and the player statistics derived from the owned ones.
#pragma once

#include <array>
#include <ostream>
#include <vector>

#include "world/passive.h"

extern const std::array<PassiveDef, passiveCount> passiveCatalogue;

// Statistics from scratch for the owned passives, in single precision; writes
// one line per owned passive to out (the console in the game) and flushes it.
PlayerStats computePlayerStats(const std::vector<OwnedPassive>& owned, std::ostream& out);
// The same, writing to standard output.
PlayerStats computePlayerStats(const std::vector<OwnedPassive>& owned);
