#include "support/test_game.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "world/clock.h"
#include "app/frame.h"
#include "app/run_lifecycle.h"
#include "platform/sound.h"
#include "app/startup.h"
#include "platform/window.h"
#include "screens/menu_pages.h"
#include "world/random.h"

namespace {

// The volumes start-up gave each started game, so that resetGame puts back
// what start-up did (and a test of the start volumes sees start-up's own work).
struct StartVolumes {
    std::array<float, soundCount> sounds{};
    float music = 0;
};
std::map<const Game*, StartVolumes> startVolumes;

}  // namespace

int startUpForTests(Game& game) {
    const int status = startUp(game);
    if (status != 0) return status;
    StartVolumes& v = startVolumes[&game];
    for (std::size_t i = 0; i < soundCount; ++i) v.sounds[i] = game.assets.sounds[i]->getVolume();
    v.music = game.assets.music.getVolume();
    return 0;
}

Game& testGame(unsigned seed) {
    static std::unique_ptr<Game> game;
    if (!game) {
        driveTimeByHand(1000, 1700000000);
        game = std::make_unique<Game>();
        if (startUpForTests(*game) != 0) {
            ADD_FAILURE() << "start-up failed: run the tests in the run folder with the generated assets";
            std::abort();
        }
    }
    resetGame(*game, seed);
    return *game;
}

void resetGame(Game& game, unsigned seed) {
    const auto started = startVolumes.find(&game);
    if (started == startVolumes.end()) {
        std::fputs("resetGame: the game was not started by startUpForTests\n", stderr);
        std::abort();
    }
    const StartVolumes& volumes = started->second;
    AssetCatalogue& assets = game.assets;
    game.input = Input{};
    game.input.scripted = true;
    if (!assets.window.isOpen() || assets.fullscreen) switchDisplayMode(assets, false);

    for (std::size_t i = 0; i < soundCount; ++i) {
        sf::Sound& s = *assets.sounds[i];
        s.stop();
        // A sound the test starts plays on until the test looks, however long
        // a loaded machine keeps the test from looking (the game never reads
        // whether an effect loops, and stops no effect but the settings preview).
        s.setLooping(true);
        s.setPitch(1);
        s.setVolume(volumes.sounds[i]);
    }
    assets.music.stop();
    assets.music.setVolume(volumes.music);

    game.world = freshWorldOn(assets);
    game.ui.emplace(assets.font);
    buildScreens(game);  // also the weapon cards and the default key bindings

    game.menuActive = true;
    game.runFocus = {};
    game.runScreen = RunScreen::Play;
    game.mousePosition = {};
    game.dt = 0;
    game.headless = false;
    seedWorldRand(seed);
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
