// The keyboard and gamepad focus of a screen's buttons: one of them is
// focused; the arrows, the left stick and the D-pad move it to the nearest one
// in their direction, Tab to the next one; Enter and the pad's south button
// (and Space on the menu pages) activate it as a left click would. It is
// hidden until a key or pad button is used, and the first press while it is
// hidden only shows it: one stray press never acts. While it is shown, the
// hover look comes from it alone; the mouse moving hides it again, and a left
// press takes the target under the pointer, where the focus then rests.
#pragma once

#include <SFML/Graphics/Rect.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "input/input.h"

// One screen's focus, cleared when the screen opens.
struct Focus {
    std::size_t index = 0;                 // the focused target
    bool shown = false;                    // a key or pad button has shown it since the mouse last moved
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

// The start of a pass, with this pass's mouse: on the screen's first pass the
// focus rests, hidden, on the target under the mouse if there is one, else on
// the first; later, the mouse that moved hides it and moves it to the target
// under it.
void followMouse(Focus& focus, const std::vector<sf::FloatRect>& targets, sf::Vector2f mouse);
// A left press took target i: the focus rests there, hidden, so that the pass
// draws what it took.
void takenByMouse(Focus& focus, std::size_t i);
// The pass's commands, after followMouse: the first press while the focus is
// hidden only shows it; once shown, a direction moves it (a slider takes left
// and right), Next and Previous go round the targets in order, and Activate
// returns the focused target (the first Activate of the pass). Back is the
// screen's.
std::optional<std::size_t> applyNavs(Focus& focus, const std::vector<sf::FloatRect>& targets,
                                     const std::vector<Nav>& navs, const SlideTarget& slide = {});
// Whether the focus is shown and on target i.
bool showsFocus(const Focus& focus, std::size_t i);
// Whether target i has the hover look: while the focus is shown, when it is on
// it; else when the mouse is over it.
bool looksHovered(const Focus& focus, std::size_t i, const sf::FloatRect& bounds, sf::Vector2f mouse);
