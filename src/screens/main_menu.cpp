// The main menu and the settings hub.
#include <vector>

#include "screens/menu_kit.h"
#include "screens/menu_pages.h"
#include "screens/screen_context.h"
#include "screens/screens.h"

using namespace menu;

bool mainMenuPass(const ScreenContext& screen, MenuPages& pages) {
    sf::RenderWindow& window = screen.assets.window;
    MainMenuPage& page = pages.mainMenu;
    const std::vector<MenuButton*> buttons{&page.play, &page.settings, &page.exit};
    return pagePass(screen, pages, {
        // Closing the window ends the game; the pass ends with it.
        .onClose = [&] { window.close(); return true; },
        .onKey = [&](sf::Keyboard::Scancode key) {
            if (key == sf::Keyboard::Scan::F11) toggleDisplayMode(screen);
            return true;
        },
        .onLeftPress = [&](sf::Vector2f mouse) {
            if (clickIfOver(screen, page.play, mouse)) return false;
            if (clickIfOver(screen, page.settings, mouse)) {
                showSettingsHub(screen, pages);
            } else if (clickIfOver(screen, page.exit, mouse)) {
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
        .draw = [&] { drawPage(window, &screen.assets.menuBackground, page.title, buttons); },
    });
}

// The page is left only by GRAJ, or by the window closing (closed, or WYJŚCIE).
bool showMainMenu(const ScreenContext& screen, MenuPages& pages) {
    runPage(screen, pages.mainMenu.focus, [&] { return mainMenuPass(screen, pages); });
    return screen.assets.window.isOpen();
}

bool settingsHubPass(const ScreenContext& screen, MenuPages& pages) {
    SettingsHubPage& page = pages.settingsHub;
    const std::vector<MenuButton*> buttons{&page.graphics, &page.controls, &page.sound, &page.back};
    return pagePass(screen, pages, {
        .onClose = [&] { return leaveWithClick(screen); },
        .onKey = [&](sf::Keyboard::Scancode key) { return settingsPageKey(screen, key); },
        .onLeftPress = [&](sf::Vector2f mouse) {
            if (clickIfOver(screen, page.controls, mouse)) {
                showControlsPage(screen, pages);
            } else if (clickIfOver(screen, page.sound, mouse)) {
                showSoundPage(screen, pages);
            } else if (clickIfOver(screen, page.graphics, mouse)) {
                showGraphicsPage(screen, pages);
            } else if (clickIfOver(screen, page.back, mouse)) {
                return false;
            }
            return true;
        },
        .buttons = buttons,
        .focus = &page.focus,
        .draw = [&] { drawPage(screen.assets.window, nullptr, page.title, buttons); },
    });
}

void showSettingsHub(const ScreenContext& screen, MenuPages& pages) {
    runPage(screen, pages.settingsHub.focus, [&] { return settingsHubPass(screen, pages); });
}
