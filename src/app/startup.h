// Start-up: the random seed, the window, every asset, the shared texts and the menu pages.
#pragma once

struct Game;

// 0 on success; -1 after printing the message of the first file that failed.
int startUp(Game& game);
