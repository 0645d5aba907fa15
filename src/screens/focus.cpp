/*
 * Decides which target on a screen has the focus, shared between the mouse and the navigation
 * commands. Moving the mouse hides the focus and lets it follow the pointer unseen; the first
 * command after that shows it where it stands, and later ones move or activate it. Targets are
 * known by their index in the list passed in, so the list's order must match between calls.
 */
#include "screens/focus.h"

#include <algorithm>
#include <limits>

namespace {

// The gap between [a0, a1) and [b0, b1); 0 where they overlap.
float gapBetween(float a0, float a1, float b0, float b1) { return std::max({0.f, b0 - a1, a0 - b1}); }

// Whether b lies wholly past a's edge on that side (a target just below and
// a little to the right is not to the right).
bool liesBeyond(const sf::FloatRect& a, const sf::FloatRect& b, Nav direction) {
    // Touching edges count as beyond: below a target spanning y 100 to 150, one starting at 150
    // qualifies and one at 149 does not.
    switch (direction) {
        case Nav::Up: return b.position.y + b.size.y <= a.position.y;
        case Nav::Down: return b.position.y >= a.position.y + a.size.y;
        case Nav::Left: return b.position.x + b.size.x <= a.position.x;
        case Nav::Right: return b.position.x >= a.position.x + a.size.x;
        default: return false;
    }
}

bool isDirection(Nav nav) { return nav == Nav::Up || nav == Nav::Down || nav == Nav::Left || nav == Nav::Right; }

}  // namespace

std::size_t nearestTarget(const std::vector<sf::FloatRect>& targets, std::size_t from, Nav direction) {
    // Also covers an empty list. `from` comes back as well when nothing lies in that direction, so
    // the focus stays put.
    if (from >= targets.size()) return from;
    const sf::FloatRect& a = targets[from];
    const bool vertical = direction == Nav::Up || direction == Nav::Down;
    // Screen y grows downwards, so the sign makes the distance positive in the direction of
    // travel.
    const float sign = direction == Nav::Up || direction == Nav::Left ? -1.f : 1.f;
    std::size_t best = from;
    float bestScore = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const sf::FloatRect& b = targets[i];
        if (i == from || !liesBeyond(a, b, direction)) continue;
        const sf::Vector2f d = b.getCenter() - a.getCenter();
        const float along = sign * (vertical ? d.y : d.x);
        const float across = vertical ? gapBetween(a.position.x, a.position.x + a.size.x, b.position.x, b.position.x + b.size.x)
                                       : gapBetween(a.position.y, a.position.y + a.size.y, b.position.y, b.position.y + b.size.y);
        // Moving down, a target 200 below and in line scores 200; one 120 below but 100 clear to
        // the side scores 220 and loses. On a tie the lower index wins.
        const float score = along + across;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

namespace {

// The first target under the mouse, if any.
std::optional<std::size_t> targetUnder(const std::vector<sf::FloatRect>& targets, sf::Vector2f mouse) {
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (targets[i].contains(mouse)) return i;
    return std::nullopt;
}

}  // namespace

void followMouse(Focus& focus, const std::vector<sf::FloatRect>& targets, sf::Vector2f mouse) {
    // The first call only takes its bearings: the focus starts hidden on the target under the
    // mouse, or on the first one.
    if (!focus.lastMouse) {
        focus = {targetUnder(targets, mouse).value_or(0), false, mouse};
        return;
    }
    // A resting mouse changes nothing, so it does not take the focus back from the keys.
    if (*focus.lastMouse != mouse) {
        focus.shown = false;
        if (const auto under = targetUnder(targets, mouse)) focus.index = *under;
    }
    focus.lastMouse = mouse;
}

void takenByMouse(Focus& focus, std::size_t i) {
    focus.index = i;
    focus.shown = false;
}

std::optional<std::size_t> applyNavs(Focus& focus, const std::vector<sf::FloatRect>& targets,
                                     const std::vector<Nav>& navs, const SlideTarget& slide) {
    if (targets.empty()) return std::nullopt;
    // The list may be shorter than the one the index was set for.
    if (focus.index >= targets.size()) focus.index = 0;
    const std::size_t count = targets.size();
    std::optional<std::size_t> activated;
    for (const Nav nav : navs) {
        if (nav == Nav::Back) continue;
        // The command that reveals the focus does nothing else, even Activate. Hidden at 0 of
        // three targets, Next, Next, Activate shows 0, moves to 1 and returns 1.
        if (!focus.shown) {
            focus.shown = true;
            continue;
        }
        if (nav == Nav::Activate) {
            // The first activation is kept; later commands of the same pass still move the focus.
            if (!activated) activated = focus.index;
        } else if (nav == Nav::Next) {
            focus.index = (focus.index + 1) % count;
        } else if (nav == Nav::Previous) {
            // The count is added first because the index is unsigned: from 0 of 3, (0 + 3 - 1) % 3
            // gives 2.
            focus.index = (focus.index + count - 1) % count;
        } else if (isDirection(nav)) {
            const int step = nav == Nav::Left ? -1 : nav == Nav::Right ? 1 : 0;
            // A left or right step is offered to `slide` first, and the focus moves only if it
            // declines.
            if (step != 0 && slide && slide(focus.index, step)) continue;
            focus.index = nearestTarget(targets, focus.index, nav);
        }
    }
    return activated;
}

bool showsFocus(const Focus& focus, std::size_t i) { return focus.shown && focus.index == i; }

bool looksHovered(const Focus& focus, std::size_t i, const sf::FloatRect& bounds, sf::Vector2f mouse) {
    return focus.shown ? focus.index == i : bounds.contains(mouse);
}
