// The menu pages, built once at start-up; they keep their state between visits.
#pragma once

#include <SFML/Graphics.hpp>

struct Game;

struct MenuPages {
    // Filled by the screens: main menu, settings hub, graphics, sound and controls pages.
};

// Build every menu page and the weapon cards (start-up step 13); sets the default key bindings.
void buildMenuPages(Game& game);
