#include "screens/overlay.h"

#include "app/game.h"
#include "app/input.h"
#include "screens/focus.h"

std::optional<std::size_t> overlayFocus(Game& game, const std::vector<sf::FloatRect>& targets, sf::Vector2f mouse,
                                        bool activateHidden) {
    return focusPass(game.input, game.runFocus, targets, mouse, game.input.runNavs, {}, activateHidden);
}

bool overlayHovered(const Game& game, std::size_t i, const sf::FloatRect& bounds, sf::Vector2f mouse) {
    return looksHovered(game.input, game.runFocus, i, bounds, mouse);
}

bool pollOverlayButton(Game& game, sf::Text& button, sf::Color hoverFill, std::size_t target,
                       std::optional<std::size_t> activated) {
    const sf::FloatRect bounds = button.getGlobalBounds();
    const bool hovered = bounds.contains(game.mousePosition);
    button.setFillColor(overlayHovered(game, target, bounds, game.mousePosition) ? hoverFill : sf::Color::White);
    return (hovered && takeHeldLeftClick(game.input, bounds)) || activated == target;
}

void drawOverlay(Game& game, std::initializer_list<const sf::Drawable*> items) {
    sf::RenderWindow& window = game.assets.window;
    window.setView(window.getDefaultView());
    window.draw(game.ui->dim);
    for (const sf::Drawable* item : items) window.draw(*item);
}
