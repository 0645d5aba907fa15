// The texts of the heads-up display, built from the run's values.
#pragma once

#include <SFML/Graphics/Text.hpp>

#include <string>
#include <vector>

#include "items/passives.h"
#include "world/attack.h"

// "HP: 7/12": health truncated toward zero, then the maximum.
std::string hudHealthString(float hp, int maxHp);
// "LVL: 3 (20/72)".
std::string hudLevelString(int level, int experience, int experienceToNext);
// "MM:SS" of the run time truncated to whole seconds (65 s: "01:05").
std::string hudTimerString(float runTime);
// "Bronie:\n", then "name level\n" per owned weapon.
std::string hudWeaponList(const std::vector<OwnedWeapon>& weapons);
// "Pasywki:\n", then "name level\n" per owned passive.
std::string hudPassiveList(const std::vector<OwnedPassive>& passives);
// Origin at half the local width and height (offsets not added), then placed at (x, y).
void centerText(sf::Text& text, float x, float y);
