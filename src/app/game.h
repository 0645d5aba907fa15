// The whole game: the process-wide records and the one RunState.
#pragma once

#include <SFML/Graphics.hpp>

#include <optional>
#include <vector>

#include "app/assets.h"
#include "app/input.h"
#include "app/run_state.h"
#include "app/shared_ui.h"
#include "player/player.h"
#include "screens/menu_pages.h"
#include "screens/weapon_card.h"

struct Game {
    AssetCatalogue assets;
    std::optional<SharedUi> ui;            // created once the font has loaded
    std::optional<MenuPages> menus;        // built at the end of start-up
    std::vector<WeaponCard> weaponCards;   // in weapon-catalogue order
    KeyBindings keys;
    RunState run;

    bool menuActive = true;      // show the main menu when the outer loop returns to its top
    sf::Vector2f mousePosition;  // read once per pass of every loop, window pixels
    float dt = 0;                // this frame's time step, seconds
    Input input;
    bool headless = false;       // frames update but draw and present nothing (simulations)
};
