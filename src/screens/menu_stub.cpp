// Stand-in until the menu pages are built: the menu leads straight to a run.
#include "app/game.h"
#include "player/movement.h"
#include "screens/menu_pages.h"
#include "screens/screens.h"

void buildMenuPages(Game& game) {
    game.menus.emplace();
    resetKeyBindings(game.keys);
}
void showMainMenu(Game& game) { game.menuActive = false; }
