#include "screens/overlay.h"

#include "app/game.h"
#include "app/input.h"
#include "hud/screen_fit.h"

bool pollOverlayButton(Game& game, sf::Text& button, sf::Color hoverFill) {
    const bool hovered = button.getGlobalBounds().contains(game.mousePosition);
    button.setFillColor(hovered ? hoverFill : sf::Color::White);
    return hovered && takeHeldLeftClick(game.input, button.getGlobalBounds());
}

void drawOverlay(Game& game, std::initializer_list<const sf::Drawable*> items) {
    sf::RenderWindow& window = game.assets.window;
    fitScreen(window);
    window.draw(game.ui->dim);
    for (const sf::Drawable* item : items) window.draw(*item);
}
