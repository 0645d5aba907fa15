// The pause overlay's statistics text.
#pragma once

#include <string>

#include "items/passives.h"

// The statistics of a run as the pause overlay shows them: kills, magnets and the
// player's statistics, one per line, percentages and the radius cut toward zero.
std::string statisticsText(int killCount, int magnetsCollected, const PlayerStats& stats);
