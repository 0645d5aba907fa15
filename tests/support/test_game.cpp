#include "support/test_game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/clock.h"
#include "app/frame.h"
#include "app/run_state.h"
#include "app/startup.h"

Game& testGame(unsigned seed) {
    static std::unique_ptr<Game> game;
    if (!game) {
        driveTimeByHand(1000, 1700000000);
        game = std::make_unique<Game>();
        if (startUp(*game) != 0) {
            ADD_FAILURE() << "start-up failed: run the tests in the run folder with the generated assets";
            std::abort();
        }
    }
    Input& in = game->input;
    in = Input{};
    in.scripted = true;
    std::srand(seed);
    return *game;
}

void newRun(Game& game, const WeaponKind* weapon) {
    game.menuActive = false;
    if (!startRun(game)) {
        ADD_FAILURE() << "a player sheet did not load";
        std::abort();
    }
    if (weapon) beginPlay(game, *weapon);
}

void newRun(Game& game, WeaponKind weapon) { newRun(game, &weapon); }

void stepFrames(Game& game, int n, float dt) {
    for (int i = 0; i < n; ++i) {
        advanceTime(dt);
        playFrame(game);
    }
}
