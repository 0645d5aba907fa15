#include "app/frame.h"

#include "app/game.h"
#include "app/run_lifecycle.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "enemies/enemies.h"
#include "enemies/orbs.h"
#include "enemies/spawner.h"
#include "hud/draw_frame.h"
#include "player/animation.h"
#include "player/health.h"
#include "player/movement.h"
#include "progression/level_up.h"
#include "screens/level_up_offer.h"
#include "screens/screens.h"
#include "weapons/areas.h"
#include "weapons/weapons.h"

namespace {

void drawPlay(Game& game) {
    sf::RenderWindow& window = game.assets.window;
    if (!window.isOpen()) return;
    window.clear({20, 20, 20, 255});
    const World& run = game.world;
    if (run.runActive) {
        drawFrame(runScene(game));
        const ScreenContext screen = screenContext(game);
        if (run.levelUpPending)
            drawLevelUpOffer(screen, run);
        else if (run.gameOver)
            drawEndScreen(screen);
        else if (run.paused)
            drawPause(screen);
    }
    presentFrame(window);
}

// The pause overlay's RESTART GAME or MENU GLOWNE: the run ends, and the
// outer loop starts a fresh one (startRun) or shows the main menu.
void leaveRunFromPause(Game& game, PauseChoice choice) {
    playSound(game.assets, SoundId::Click);
    game.world.paused = game.world.runActive = false;
    game.menuActive = choice == PauseChoice::MainMenu;
    stopMusic(game.assets);
}

// The end screen's RESTART: a new run inside this frame of play, from the
// starting-weapon screen.
void restartFromEndScreen(Game& game) {
    restartRun(game);
    showDefeatTitle(*game.ui);
    chooseWeaponAndBeginPlay(game, true);
}

// The card chosen on the level-up offer: its effect, and the offer closes.
void takeOfferCard(Game& game, const LevelUpCard& card) {
    applyLevelUpChoice(game.world, card);
    game.world.levelUpPending = false;
    // The time spent choosing is not frame time.
    restartClock(game.frameClock);
}

void togglePause(Game& game) {
    World& run = game.world;
    if (run.gameOver) return;
    const bool wasPaused = run.paused;
    run.paused = !run.paused;
    // Resuming: the time paused is not frame time.
    if (wasPaused) restartClock(game.frameClock);
}

}  // namespace

void handlePlayEvent(Game& game, const sf::Event& event) {
    if (event.is<sf::Event::Closed>()) {
        game.assets.window.close();
    } else if (const auto* key = event.getIf<sf::Event::KeyPressed>()) {
        if (key->scancode == sf::Keyboard::Scan::F11) {
            switchDisplayMode(game.assets, !game.assets.fullscreen);
            restartClock(game.frameClock);
        } else if (key->scancode == sf::Keyboard::Scan::Escape) {
            togglePause(game);
        } else if (const std::optional<Nav> nav = navOfPlayKey(*key, game.keys)) {
            game.input.runNavs.push_back(*nav);  // for the overlay, if one is up
        }
    }
}

void handlePlayPad(Game& game) {
    const World& run = game.world;
    Input& input = game.input;
    // A pad that goes away pauses the run.
    if (input.padLost && !run.paused && !run.gameOver) togglePause(game);
    // Start pauses and resumes; the east button does what Escape does while the offer or the pause is up.
    if (padHeld(input.padPressed, PadControl::Start)) togglePause(game);
    for (const Nav nav : navOfPad(input.padPressed)) {
        if (nav != Nav::Back)
            input.runNavs.push_back(nav);
        else if (run.paused || run.levelUpPending)
            togglePause(game);
    }
}

void drainWorldEvents(Game& game) {
    AssetCatalogue& assets = game.assets;
    for (const WorldEvent& e : game.world.events) {
        switch (e.kind) {
            case WorldEventKind::Sound:
                if (e.pitch)
                    playSoundAt(assets, e.sound, *e.pitch);
                else
                    playSound(assets, e.sound);
                break;
            case WorldEventKind::LevelGained: playSoundAt(assets, SoundId::LevelUp, 1.0f); break;
            case WorldEventKind::PlayerDied:
                stopMusic(assets);
                playSound(assets, SoundId::GameOver);
                break;
            case WorldEventKind::RunWon:
                // The victory as the player meets it: the music stops, the
                // level-up sound at whatever pitch it was last given, the title.
                stopMusic(assets);
                playSound(assets, SoundId::LevelUp);
                showVictoryTitle(*game.ui);
                break;
        }
    }
    game.world.events.clear();
}

void advanceWorld(Game& game, float dt) {
    const auto step = [&game](auto&& run) {
        run();
        drainWorldEvents(game);
    };
    World& w = game.world;
    step([&] { advanceRunTimer(w, dt); });
    step([&] { regenTick(w); });
    step([&] { updatePlayerAnimation(w, dt); });
    step([&] { updatePlayerMovement(w, readHeldActions(game.keys, game.input), dt); });  // the keys are read here
    step([&] { spawnTick(w); });
    step([&] { fireWeapons(w, dt); });
    step([&] { updateAttacks(w, dt); });
    step([&] { updateAreaEffects(w, dt); });
    step([&] { updateEnemies(w, dt); });
    step([&] { updateOrbs(w, dt); });
    step([&] { updatePortals(w, dt); });
}

void playFrame(Game& game) {
    World& run = game.world;
    game.mousePosition = beginPass(game.input, game.assets.window);
    game.input.runNavs.clear();
    game.dt = restartClock(game.frameClock);
    while (const auto event = nextEvent(game.input, game.assets.window)) handlePlayEvent(game, *event);
    handlePlayPad(game);

    // Each overlay's focus starts on its first button when it comes up.
    const RunScreen up = run.gameOver         ? RunScreen::EndScreen
                         : run.levelUpPending ? RunScreen::LevelUpOffer
                         : run.paused         ? RunScreen::Pause
                                              : RunScreen::Play;
    if (up != game.runScreen) game.runFocus = {};
    game.runScreen = up;

    const ScreenContext screen = screenContext(game);
    if (run.gameOver) {
        if (handleEndScreen(screen, game.runFocus)) restartFromEndScreen(game);
    } else if (run.levelUpPending) {
        if (const std::optional<LevelUpCard> card = handleLevelUpOffer(screen, game.runFocus, run))
            takeOfferCard(game, *card);
    } else if (run.paused) {
        if (const std::optional<PauseChoice> choice = handlePause(screen, game.runFocus, run))
            leaveRunFromPause(game, *choice);
    } else {
        advanceWorld(game, game.dt);
    }

    updateWeaponVisuals(game.world, game.dt);
    animateEnemies(game.world, game.dt);

    if (!game.headless) drawPlay(game);
}
