// What the overlays of a run share: targets that poll the left mouse button
// beside the keyboard and gamepad focus, and the dimmed picture in screen
// coordinates over the world.
#pragma once

#include <SFML/Graphics.hpp>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <vector>

#include "screens/focus.h"

struct ScreenContext;

// Which of a run's screens a frame of play handles: its focus starts anew
// when another one comes up.
enum class RunScreen { Play, EndScreen, LevelUpOffer, Pause };

// One pass of the overlay up in this frame over its buttons' or cards' bounds,
// with the pass's mouse: the target it takes, if any. The mouse comes first: the target under the
// pointer while the left button is held down at this moment (polled; a press
// that came in this frame counts as held, and the click is then taken, so the
// next screen does not see it: takeHeldLeftClick), where the focus then
// rests; else the target that the frame's commands (Input::runNavs) activate (applyNavs).
std::optional<std::size_t> overlayPass(const ScreenContext& screen, Focus& focus,
                                       const std::vector<sf::FloatRect>& targets);
// The text's fill: hoverFill while it has the hover look as target i
// (looksHovered, with the pass's mouse), white otherwise.
void setOverlayButtonLook(const ScreenContext& screen, const Focus& focus, sf::Text& button, sf::Color hoverFill,
                          std::size_t target);
// In the screen view: the dim rectangle, then the items in order.
void drawOverlay(const ScreenContext& screen, std::initializer_list<const sf::Drawable*> items);
