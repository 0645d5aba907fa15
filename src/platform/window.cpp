/*
 * Creates the game window and swaps it between windowed and fullscreen by closing and re-creating
 * it. Both paths set assets.fullscreen, create the window and then apply the settings, which a new
 * window has lost. Only a switch puts the cursor back.
 */
#include "platform/window.h"

#include <algorithm>

#include "assets/assets.h"

namespace {

// Settings that SFML resets whenever the window is (re-)created.
void applyWindowSettings(AssetCatalogue& assets) {
    assets.window.setFramerateLimit(frameRateLimit);
    assets.window.setKeyRepeatEnabled(false);
    if (assets.icon) assets.window.setIcon(*assets.icon);
    fitScreen(assets.window);
}

void createWindowed(AssetCatalogue& assets) {
    const sf::Vector2u size = windowedSize(sf::VideoMode::getDesktopMode().size);
    assets.window.create(sf::VideoMode(size, 32), windowTitle, sf::Style::Default, sf::State::Windowed);
}

}  // namespace

sf::Vector2u windowedSize(sf::Vector2u desktop) {
    if (desktop.x >= screenSize.x && desktop.y >= screenSize.y) return {screenSize.x, screenSize.y};
    // The test keeps the unsigned subtraction from wrapping on a desktop lower than titleBarRoom.
    const unsigned room = desktop.y > titleBarRoom ? desktop.y - titleBarRoom : 0;
    // 1366 x 768 leaves 688 of height: min(85, 76) gives 1216 x 684. At least one step keeps the
    // size above zero.
    const unsigned steps = std::max(1u, std::min(desktop.x / 16, room / 9));
    return {16 * steps, 9 * steps};
}

void createGameWindow(AssetCatalogue& assets) {
    assets.fullscreen = false;
    createWindowed(assets);
    applyWindowSettings(assets);
}

void switchDisplayMode(AssetCatalogue& assets, bool toFullscreen, bool applyCursor) {
    assets.fullscreen = toFullscreen;
    assets.window.close();
    if (toFullscreen)
        assets.window.create(sf::VideoMode::getDesktopMode(), windowTitle, sf::Style::Default, sf::State::Fullscreen);
    else
        createWindowed(assets);
    applyWindowSettings(assets);
    if (applyCursor && assets.cursor) assets.window.setMouseCursor(*assets.cursor);
}
