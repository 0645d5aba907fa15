// Helpers for driving the run's screens: scripted passes of the starting-weapon
// loop, points on the shared texts and cards, and window captures.
#pragma once

#include <SFML/Graphics.hpp>

#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "support/presses.h"

// A point well inside a card's frame / a text's bounds, in window pixels.
sf::Vector2i cardPoint(const Game& game, std::size_t index);
sf::Vector2i textPoint(const sf::Text& text);
// Call step(pass) at the start of every pass of every loop from now on (pass 1
// is the first); after too many passes the window is closed as a safety net.
void scriptPasses(Game& game, std::function<void(int pass)> step);
// Remove the script; a closed window is opened again so that later tests have one.
void endScript(Game& game);
// Run chooseStartingWeapon under a script of passes.
void runWeaponScreen(Game& game, bool afterRestart, std::function<void(int pass)> step);
// The window's current contents (call after drawing, before display), saved as
// screenshots/<name>.png in the working folder.
sf::Image captureWindow(Game& game, const std::string& name);
// Open the window again (windowed) if a test closed it.
void reopenWindow(Game& game);
// A step for scriptPasses: the presses one per pass, a pad control let go of
// in the pass after.
std::function<void(int pass)> pressesPerPass(Game& game, std::vector<Press> presses);
// Frames of play, one press in each (and a frame to let go of a pad control),
// then one frame more.
void playPresses(Game& game, const std::vector<Press>& presses);
