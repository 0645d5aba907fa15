// What the overlays of a run share: buttons that poll the left mouse button,
// and the dimmed picture in screen coordinates over the world.
#pragma once

#include <SFML/Graphics.hpp>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <vector>

struct Game;

// Which of a run's screens a frame of play handles: its focus starts anew
// when another one comes up.
enum class RunScreen { Play, EndScreen, LevelUpOffer, Pause };

// The focus of the overlay up in this frame, over its buttons' or cards'
// bounds, with the frame's commands (focusPass): the target activated, if any.
// activateHidden false: the first Activate only shows a hidden focus.
std::optional<std::size_t> overlayFocus(Game& game, const std::vector<sf::FloatRect>& targets, sf::Vector2f mouse,
                                        bool activateHidden = true);
// Whether target i of the overlay has its hover look (looksHovered).
bool overlayHovered(const Game& game, std::size_t i, const sf::FloatRect& bounds, sf::Vector2f mouse);

// The text's fill follows the pointer, or the focus while it is shown:
// hoverFill over it, white elsewhere. True when the left button is held down
// over it at this moment (polled; the click is then taken, and the next screen
// does not see it: takeHeldLeftClick), or when the focus activated it (it is
// the overlay's target `target`).
bool pollOverlayButton(Game& game, sf::Text& button, sf::Color hoverFill, std::size_t target,
                       std::optional<std::size_t> activated);
// In the window's default view: the dim rectangle, then the items in order.
void drawOverlay(Game& game, std::initializer_list<const sf::Drawable*> items);
