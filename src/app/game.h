// The whole game: the process-wide records, the run's world and the frame of play's own state.
#pragma once

#include <SFML/Graphics.hpp>

#include <optional>
#include <vector>

#include "assets/assets.h"
#include "input/input.h"
#include "world/clock.h"
#include "world/world.h"
#include "hud/draw_frame.h"
#include "hud/run_pictures.h"
#include "hud/shared_ui.h"
#include "player/key_bindings.h"
#include "screens/focus.h"
#include "screens/menu_pages.h"
#include "screens/overlay.h"
#include "screens/screen_context.h"
#include "screens/weapon_card.h"

struct Game {
    AssetCatalogue assets;
    std::optional<SharedUi> ui;            // created once the font has loaded
    std::optional<MenuPages> menus;        // built at the end of start-up
    std::vector<WeaponCard> weaponCards;   // in weapon-catalogue order
    KeyBindings keys;
    World world;            // everything the simulation of the run changes
    RunPictures pictures;   // what the run's frames draw besides the world's pictures
    GameClock frameClock;   // the frame of play's only time source: dt

    bool menuActive = true;      // show the main menu when the outer loop returns to its top
    sf::Vector2f mousePosition;  // read once per pass of every loop, in screen space
    float dt = 0;                // this frame's time step, seconds
    Input input;
    Focus runFocus;                         // the focus of the overlay up in the run
    RunScreen runScreen = RunScreen::Play;  // the screen the last frame of play handled
    bool headless = false;       // frames update but draw and present nothing (simulations)
};

// The parts of the game that drawing a frame of play reads and dresses.
inline RunScene runScene(Game& game) { return {game.assets, game.world, game.pictures, game.ui ? &*game.ui : nullptr}; }
// The parts of the game that every screen works with; its passes read the mouse into the game's.
inline ScreenContext screenContext(Game& game) {
    return {game.assets, game.input, game.keys, game.ui ? &*game.ui : nullptr, game.mousePosition, game.headless};
}
