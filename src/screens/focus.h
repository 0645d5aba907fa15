// The keyboard and gamepad focus of a screen's buttons: one of them is
// focused, the arrows, the left stick and the D-pad move it to the nearest one
// in their direction, Enter, Space and the pad's south button activate it as a
// left click would. It is shown only once a key or pad button is used, with the
// button's hover look; the mouse moving over a button takes the focus there.
#pragma once

#include <SFML/Graphics/Rect.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "app/input.h"

// One screen's focus, from when the screen opens.
struct Focus {
    std::size_t index = 0;                 // the focused target; the first when the screen opens
    std::optional<sf::Vector2f> lastMouse; // the mouse at the last pass; none before the first
};

// The target nearest to target `from` in a direction: among those that lie
// wholly past its edge on that side, the one with the least distance between centres along the
// direction plus the gap across it (0 where the two overlap across), the
// first in order on a tie; `from` itself when none lies that way.
std::size_t nearestTarget(const std::vector<sf::FloatRect>& targets, std::size_t from, Nav direction);

// A target that handles left and right itself (a slider: one step each);
// returns whether target i does.
using SlideTarget = std::function<bool(std::size_t target, int direction)>;

// One pass of a screen's focus over its targets, with this pass's mouse and
// commands: the mouse that moved since the last pass hides the focus and moves
// it to the target under it; a direction shows a hidden focus where it is, or
// moves it (a slider takes left and right), and Activate shows it and returns
// the focused target (the first Activate of the pass); with activateHidden
// false, an Activate while the focus is hidden only shows it (a screen that
// comes up in the middle of play must not take a jump on Space as a choice).
// Back is the screen's.
std::optional<std::size_t> focusPass(Input& input, Focus& focus, const std::vector<sf::FloatRect>& targets,
                                     sf::Vector2f mouse, const std::vector<Nav>& navs,
                                     const SlideTarget& slide = {}, bool activateHidden = true);
// Whether the focus is shown and on target i.
bool showsFocus(const Input& input, const Focus& focus, std::size_t i);
// Whether target i has the hover look: while the focus is shown, when it is on
// it; else when the mouse is over it.
bool looksHovered(const Input& input, const Focus& focus, std::size_t i, const sf::FloatRect& bounds,
                  sf::Vector2f mouse);
