// Shared set-up of the player tests: a fresh run with the character standing.
#pragma once

#include "support/test_game.h"

// A fresh run (Scarf), keys released, one movement step so that the character
// stands on the ground.
Player& standingPlayer(Game& g);
// Which of the ten sheets the picture shows.
int currentSheet(const Game& g);
inline int sheet(PlayerSheet s) { return static_cast<int>(s); }
