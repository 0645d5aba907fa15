// What the overlays of a run share: buttons that poll the left mouse button,
// and the dimmed picture in screen coordinates over the world.
#pragma once

#include <SFML/Graphics.hpp>

#include <initializer_list>

struct Game;

// The text's fill follows the pointer: hoverFill over it, white elsewhere.
// True when the left button is held down over it at this moment (polled); the
// click is then taken, and the next screen does not see it (takeHeldLeftClick).
bool pollOverlayButton(Game& game, sf::Text& button, sf::Color hoverFill);
// In the screen view: the dim rectangle, then the items in order.
void drawOverlay(Game& game, std::initializer_list<const sf::Drawable*> items);
