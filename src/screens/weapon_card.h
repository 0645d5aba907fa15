// One card of the starting-weapon screen, built once at start-up, and the screen's
// drawing.
#pragma once

#include <SFML/Graphics.hpp>

#include <vector>

#include "items/weapon_catalogue.h"

struct RunScene;
struct ScreenContext;

struct WeaponCard {
    sf::RectangleShape frame;  // 300 x 100, outline in the weapon's colour, 2 (4 under the mouse)
    sf::Text name;             // size 24, in the weapon's colour, centred on the frame
    WeaponKind kind;
};

// The ten cards in catalogue order, four to a row from (200, 250), 350 apart
// across and 150 down, their names in the font.
std::vector<WeaponCard> buildWeaponCards(const sf::Font& font);
// One frame of the starting-weapon screen without presenting it: the still world
// behind, then the dim rectangle, the title and the cards in screen coordinates.
void drawWeaponScreen(const ScreenContext& screen, const RunScene& behind, const std::vector<WeaponCard>& cards);
