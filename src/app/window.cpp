/*
 * Opens the game's window and swaps it between a 1920 x 1080 window and full screen at the
 * desktop's mode. Each create starts from SFML's defaults, so the shared settings are applied
 * after it.
 */
#include "app/window.h"

#include "assets/assets.h"

namespace {

// Settings that SFML resets whenever the window is (re-)created.
void applyWindowSettings(AssetCatalogue& assets) {
    assets.window.setFramerateLimit(frameRateLimit);
    assets.window.setKeyRepeatEnabled(false);
    if (assets.icon) assets.window.setIcon(*assets.icon);
}

}  // namespace

void createGameWindow(AssetCatalogue& assets) {
    assets.fullscreen = false;
    assets.window.create(sf::VideoMode({1920, 1080}, 32), windowTitle, sf::Style::Default, sf::State::Windowed);
    applyWindowSettings(assets);
}

void switchDisplayMode(AssetCatalogue& assets, bool toFullscreen, bool applyCursor) {
    assets.fullscreen = toFullscreen;
    assets.window.close();
    if (toFullscreen)
        assets.window.create(sf::VideoMode::getDesktopMode(), windowTitle, sf::Style::Default, sf::State::Fullscreen);
    else
        assets.window.create(sf::VideoMode({1920, 1080}, 32), windowTitle, sf::Style::Default, sf::State::Windowed);
    applyWindowSettings(assets);
    // Set after the create, since a new window starts with the default pointer; with no cursor
    // loaded it keeps that one.
    if (applyCursor && assets.cursor) assets.window.setMouseCursor(*assets.cursor);
}
