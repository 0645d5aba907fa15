// The ten weapons and their seven level rows: the game's fixed balance sheet.
#pragma once

#include <array>
#include <cstddef>

#include "world/weapon_def.h"

extern const std::array<WeaponDef, weaponCount> weaponCatalogue;

inline const WeaponDef& weaponDef(WeaponKind k) { return weaponCatalogue[static_cast<std::size_t>(k)]; }
