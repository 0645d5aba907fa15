#include "items/passives.h"

#include <iostream>

const std::array<PassiveDef, passiveCount> passiveCatalogue{};

PlayerStats computePlayerStats(const std::vector<OwnedPassive>&, std::ostream&) { return {}; }
PlayerStats computePlayerStats(const std::vector<OwnedPassive>& owned) { return computePlayerStats(owned, std::cout); }
