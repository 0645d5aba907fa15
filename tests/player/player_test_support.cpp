/*
 * Builds each test's starting state by running the game's own movement code, with the bound keys
 * turned into actions first.
 */
#include "player_test_support.h"

#include "input/input.h"
#include "player/movement.h"

Player& standingPlayer(Game& g) {
    newRun(g, WeaponKind::Scarf);
    g.input.keys.reset();
    moveStep(g, testDt);
    return g.world.player;
}

void moveStep(Game& g, float dt) { updatePlayerMovement(g.world, readHeldActions(g.keys, g.input), dt); }

int currentSheet(const Game& g) {
    return static_cast<int>(g.world.player.sheet);
}
