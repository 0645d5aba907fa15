// The outer loop: main menu, a fresh run, the starting weapon, frames of play, again.
#pragma once

struct Game;

// Returns the exit status: 0 once the window has closed, -1 when a player sheet fails.
int runMainLoop(Game& game);
