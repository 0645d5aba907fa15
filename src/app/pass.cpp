#include "app/pass.h"

#include "app/game.h"
#include "app/input.h"

void runPassHook(Game& game) {
    if (game.input.onPass) game.input.onPass();
}

void beginPass(Game& game) {
    runPassHook(game);
    readWindowFocus(game.input, game.assets.window);
    readPad(game.input);
    game.mousePosition = readMousePosition(game.input, game.assets.window);
}
