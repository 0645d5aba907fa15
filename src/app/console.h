// The console the game was started from, for its printed lines.
#pragma once

// On Windows the game is a windowed program, which opens no console of its own: where it
// was started from a console and its output goes nowhere else, its standard output and
// error are joined to that console. Where they are redirected (a file, a pipe), and on
// other systems, they stay as they are. Call once, first thing in main.
void attachToStartingConsole();
