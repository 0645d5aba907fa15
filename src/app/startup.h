// Start-up: the random seed, the window, every asset, the shared texts and the menu pages.
#pragma once

struct Game;

// 0 on success; -1 after printing the message of the first file that failed.
int startUp(Game& game);
// Start-up's last step, once the font has loaded: the weapon cards, the
// default key bindings and the menu pages labelled from them; replaces any
// built before.
void buildScreens(Game& game);
