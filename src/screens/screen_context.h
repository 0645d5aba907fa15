// What every screen works with, handed in by the shell that holds it all
// (app/game.h makes it from the Game), as a drawing takes a RunScene: the
// window and what start-up loaded (the font, the pictures, the sounds and the
// music, the display mode), the pass's input and mouse, the key bindings and
// the texts that several screens share. A screen's own state comes beside it,
// and what the screen chose goes back to the shell, which acts on it.
#pragma once

#include <SFML/System/Vector2.hpp>

#include "assets/assets.h"
#include "hud/shared_ui.h"
#include "input/input.h"
#include "player/key_bindings.h"

struct ScreenContext {
    AssetCatalogue& assets;  // the window among it
    Input& input;
    KeyBindings& keys;       // the controls page changes them; the run's screens read them (navOfPlayKey)
    SharedUi* ui;            // none before the font has loaded
    sf::Vector2f& mouse;     // the pass's mouse in screen space, read once at its start
    bool headless = false;   // passes update but draw and present nothing (simulations)
};

// The start of a pass of a screen's loop: beginPass, whose mouse the whole pass uses.
void startScreenPass(const ScreenContext& screen);
// Whether this pass draws: not in headless simulations, not after the window closed.
bool drawsThisPass(const ScreenContext& screen);
