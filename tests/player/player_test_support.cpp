/*
 * Lands the player of a new run, which starts airborne, with one key-free step.
 */
#include "player_test_support.h"

#include "player/movement.h"

Player& standingPlayer(Game& g) {
    newRun(g, WeaponKind::Scarf);
    g.input.keys.reset();
    updatePlayerMovement(g, testDt);
    return g.world.player;
}

int currentSheet(const Game& g) {
    return static_cast<int>(g.world.player.sheet);
}
