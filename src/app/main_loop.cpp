/*
 * Alternates the main menu and runs until the window closes, which is checked between the stages.
 */
#include "app/run_lifecycle.h"
#include "app/main_loop.h"

#include "app/frame.h"
#include "app/game.h"
#include "screens/screens.h"

int runMainLoop(Game& game) {
    sf::RenderWindow& window = game.assets.window;
    game.menuActive = true;
    if (!window.isOpen()) return 0;
    // A run that ends with menuActive false leads straight into the next one, without the menu.
    for (;;) {
        while (window.isOpen() && game.menuActive) game.menuActive = !showMainMenu(screenContext(game), *game.menus);
        if (!window.isOpen()) return 0;
        if (!startRun(game)) return -1;
        chooseWeaponAndBeginPlay(game, false);
        if (window.isOpen())
            while (window.isOpen() && game.world.runActive) playFrame(game);
        releaseRun(game);
        if (!window.isOpen()) return 0;
    }
}
