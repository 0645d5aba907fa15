// One card of the starting-weapon screen, built once at start-up.
#pragma once

#include <SFML/Graphics.hpp>

#include "items/weapon_catalogue.h"

struct WeaponCard {
    sf::RectangleShape frame;  // 300 x 100, outline in the weapon's colour, 2 (4 under the mouse)
    sf::Text name;             // size 24, in the weapon's colour, centred on the frame
    WeaponKind kind;
};
