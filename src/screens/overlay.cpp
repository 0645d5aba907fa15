/*
 * Runs the buttons of a run's overlays and draws those overlays over the world. A pass moves the
 * focus with the mouse, then looks for a held click and only without one turns to the keyboard and
 * gamepad commands; the button looks are set from that same focus.
 */
#include "screens/overlay.h"

#include "hud/screen_fit.h"
#include "input/input.h"
#include "screens/screen_context.h"

std::optional<std::size_t> overlayPass(const ScreenContext& screen, Focus& focus,
                                       const std::vector<sf::FloatRect>& targets) {
    followMouse(focus, targets, screen.mouse);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // The bounds are tested first, so a click is taken only for a target under the pointer.
        if (!targets[i].contains(screen.mouse) || !takeHeldLeftClick(screen.input, targets[i])) continue;
        takenByMouse(focus, i);
        return i;
    }
    return applyNavs(focus, targets, screen.input.runNavs);
}

void setOverlayButtonLook(const ScreenContext& screen, const Focus& focus, sf::Text& button, sf::Color hoverFill,
                          std::size_t target) {
    const bool hovered = looksHovered(focus, target, button.getGlobalBounds(), screen.mouse);
    button.setFillColor(hovered ? hoverFill : sf::Color::White);
}

void drawOverlay(const ScreenContext& screen, std::initializer_list<const sf::Drawable*> items) {
    sf::RenderWindow& window = screen.assets.window;
    fitScreen(window);
    window.draw(screen.ui->dim);
    for (const sf::Drawable* item : items) window.draw(*item);
}
