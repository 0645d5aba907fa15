#include "screens/overlay.h"

#include "app/game.h"
#include "input/input.h"
#include "hud/screen_fit.h"
#include "screens/focus.h"

std::optional<std::size_t> overlayPass(Game& game, const std::vector<sf::FloatRect>& targets, sf::Vector2f mouse) {
    Focus& focus = game.runFocus;
    followMouse(focus, targets, mouse);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i].contains(mouse) || !takeHeldLeftClick(game.input, targets[i])) continue;
        takenByMouse(focus, i);
        return i;
    }
    return applyNavs(focus, targets, game.input.runNavs);
}

bool overlayHovered(const Game& game, std::size_t i, const sf::FloatRect& bounds, sf::Vector2f mouse) {
    return looksHovered(game.runFocus, i, bounds, mouse);
}

void setOverlayButtonLook(const Game& game, sf::Text& button, sf::Color hoverFill, std::size_t target) {
    button.setFillColor(overlayHovered(game, target, button.getGlobalBounds(), game.mousePosition) ? hoverFill : sf::Color::White);
}

void drawOverlay(Game& game, std::initializer_list<const sf::Drawable*> items) {
    sf::RenderWindow& window = game.assets.window;
    fitScreen(window);
    window.draw(game.ui->dim);
    for (const sf::Drawable* item : items) window.draw(*item);
}
