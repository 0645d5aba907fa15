// The main menu and the settings hub.
#include <vector>

#include "app/game.h"
#include "screens/menu_kit.h"
#include "screens/menu_pages.h"
#include "screens/screens.h"

using namespace menu;

bool mainMenuPass(Game& game) {
    sf::RenderWindow& window = game.assets.window;
    MainMenuPage& page = game.menus->mainMenu;
    const std::vector<MenuButton*> buttons{&page.play, &page.settings, &page.exit};
    return pagePass(game, {
        // Closing the window ends the game; the pass ends with it.
        .onClose = [&] { window.close(); return true; },
        .onKey = [&](sf::Keyboard::Scancode key) {
            if (key == sf::Keyboard::Scan::F11) toggleDisplayMode(game);
            return true;
        },
        .onLeftPress = [&](sf::Vector2f mouse) {
            if (clickIfOver(game, page.play, mouse)) {
                game.menuActive = false;
                return false;
            }
            if (clickIfOver(game, page.settings, mouse)) {
                showSettingsHub(game);
            } else if (clickIfOver(game, page.exit, mouse)) {
                sf::sleep(sf::milliseconds(150));  // so that the click is heard
                window.close();
            }
            return true;
        },
        // After play is chosen the menu still handles the rest of the pass's
        // events, with the pass's mouse position, and is drawn; then it is left.
        .finishesPass = true,
        .buttons = buttons,
        .focus = &page.focus,
        // The background picture covers the window, so it is not cleared first.
        .draw = [&] { drawPage(window, &game.assets.menuBackground, page.title, buttons); },
    });
}

void showMainMenu(Game& game) {
    runPage(game, game.menus->mainMenu.focus, [&] { return mainMenuPass(game); });
}

bool settingsHubPass(Game& game) {
    SettingsHubPage& page = game.menus->settingsHub;
    const std::vector<MenuButton*> buttons{&page.graphics, &page.controls, &page.sound, &page.back};
    return pagePass(game, {
        .onClose = [&] { return leaveWithClick(game); },
        .onKey = [&](sf::Keyboard::Scancode key) { return settingsPageKey(game, key); },
        .onLeftPress = [&](sf::Vector2f mouse) {
            if (clickIfOver(game, page.controls, mouse)) {
                showControlsPage(game);
            } else if (clickIfOver(game, page.sound, mouse)) {
                showSoundPage(game);
            } else if (clickIfOver(game, page.graphics, mouse)) {
                showGraphicsPage(game);
            } else if (clickIfOver(game, page.back, mouse)) {
                return false;
            }
            return true;
        },
        .buttons = buttons,
        .focus = &page.focus,
        .draw = [&] { drawPage(game.assets.window, nullptr, page.title, buttons); },
    });
}

void showSettingsHub(Game& game) {
    runPage(game, game.menus->settingsHub.focus, [&] { return settingsHubPass(game); });
}
