// Where the game runs: its run folder, with every asset, is its working directory.
#pragma once

#include "app/command_line.h"

// On Windows the game starts wherever the player starts it (Explorer: its own folder; a
// console: the current one) and its run folder lies beside the exe: the recording named
// by `line` is made absolute against the folder the player stands in, then the game moves
// into run\ (where that folder exists). Elsewhere the launcher has done both already.
void enterRunFolder(CommandLine& line);
