/*
 * Runs the hook first, since in playback it fills the input that the later steps then read.
 */
#include "app/pass.h"

#include "app/game.h"
#include "input/input.h"

void runPassHook(Game& game) {
    if (game.input.onPass) game.input.onPass();
}

void beginPass(Game& game) {
    runPassHook(game);
    readWindowFocus(game.input, game.assets.window);
    startInputPass(game.input);
    game.mousePosition = readMousePosition(game.input, game.assets.window);
}
