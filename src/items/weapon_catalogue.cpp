/*
 * Holds the one definition of the table that weaponDef indexes by kind.
 */
#include "items/weapon_catalogue.h"

const std::array<WeaponDef, weaponCount> weaponCatalogue{};
