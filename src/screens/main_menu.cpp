// The main menu and the settings hub.
#include "app/frame.h"
#include "app/game.h"
#include "app/input.h"
#include "app/sound.h"
#include "screens/menu_kit.h"
#include "screens/menu_pages.h"
#include "screens/screens.h"

using namespace menu;

bool mainMenuPass(Game& game) {
    beginPass(game);
    const sf::Vector2f mouse = game.mousePosition;
    sf::RenderWindow& window = game.assets.window;
    MainMenuPage& page = game.menus->mainMenu;

    // After play is chosen or the window closes, the rest of the events are left alone.
    while (window.isOpen() && game.menuActive) {
        const auto event = nextEvent(game.input, window);
        if (!event) break;
        if (event->is<sf::Event::Closed>()) {
            window.close();
        } else if (const auto* key = pressedKey(*event)) {
            if (*key == sf::Keyboard::Scan::F11) toggleDisplayMode(game);
        } else if (isLeftPress(*event)) {
            if (isOver(page.play, mouse)) {
                playSound(game.assets, SoundId::Click);
                game.menuActive = false;
            } else if (isOver(page.settings, mouse)) {
                playSound(game.assets, SoundId::Click);
                showSettingsHub(game);
            } else if (isOver(page.exit, mouse)) {
                playSound(game.assets, SoundId::Click);
                sf::sleep(sf::milliseconds(150));  // so that the click is heard
                window.close();
            }
        }
    }

    setHoverLook(page.play, mouse);
    setHoverLook(page.settings, mouse);
    setHoverLook(page.exit, mouse);
    if (drawsThisPass(game)) {
        drawMainMenu(game);
        presentPage(game);
    }
    return window.isOpen() && game.menuActive;
}

void drawMainMenu(Game& game) {
    sf::RenderWindow& window = game.assets.window;
    const MainMenuPage& page = game.menus->mainMenu;
    // The background picture covers the window, so it is not cleared first.
    window.draw(game.assets.menuBackground);
    window.draw(page.title);
    drawButton(window, page.play);
    drawButton(window, page.settings);
    drawButton(window, page.exit);
}

void showMainMenu(Game& game) {
    while (game.assets.window.isOpen() && mainMenuPass(game)) {
    }
}

bool settingsHubPass(Game& game) {
    beginPass(game);
    const sf::Vector2f mouse = game.mousePosition;
    sf::RenderWindow& window = game.assets.window;
    SettingsHubPage& page = game.menus->settingsHub;

    while (window.isOpen()) {
        const auto event = nextEvent(game.input, window);
        if (!event) break;
        if (event->is<sf::Event::Closed>()) {
            playSound(game.assets, SoundId::Click);
            return false;
        }
        if (const auto* key = pressedKey(*event)) {
            if (*key == sf::Keyboard::Scan::Escape) return false;
            if (*key == sf::Keyboard::Scan::F11) toggleDisplayMode(game);
        } else if (isLeftPress(*event)) {
            if (isOver(page.controls, mouse)) {
                playSound(game.assets, SoundId::Click);
                showControlsPage(game);
            } else if (isOver(page.sound, mouse)) {
                playSound(game.assets, SoundId::Click);
                showSoundPage(game);
            } else if (isOver(page.graphics, mouse)) {
                playSound(game.assets, SoundId::Click);
                showGraphicsPage(game);
            } else if (isOver(page.back, mouse)) {
                playSound(game.assets, SoundId::Click);
                return false;
            }
        }
    }

    setHoverLook(page.graphics, mouse);
    setHoverLook(page.controls, mouse);
    setHoverLook(page.sound, mouse);
    setHoverLook(page.back, mouse);
    if (drawsThisPass(game)) {
        drawSettingsHub(game);
        presentPage(game);
    }
    return window.isOpen();
}

void drawSettingsHub(Game& game) {
    sf::RenderWindow& window = game.assets.window;
    const SettingsHubPage& page = game.menus->settingsHub;
    window.clear(pageGrey);
    window.draw(page.title);
    drawButton(window, page.graphics);
    drawButton(window, page.controls);
    drawButton(window, page.sound);
    drawButton(window, page.back);
}

void showSettingsHub(Game& game) {
    while (game.assets.window.isOpen() && settingsHubPass(game)) {
    }
}
