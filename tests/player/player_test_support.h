// Shared set-up of the player tests: a fresh run with the character standing.
#pragma once

#include "support/test_game.h"

// A fresh run (Scarf), keys released, one movement step so that the character
// stands on the ground.
Player& standingPlayer(Game& g);
// One movement step with the actions that the bindings read from g.input, as a frame of play takes it.
void moveStep(Game& g, float dt);
// Which of the ten sheets the picture shows.
int currentSheet(const Game& g);
inline int sheet(PlayerSheet s) { return static_cast<int>(s); }
