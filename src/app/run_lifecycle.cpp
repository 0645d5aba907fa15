/*
 * Takes game.world from a fresh set-up through play to release. startRun or restartRun prepares
 * the world, chooseWeaponAndBeginPlay asks for a weapon and hands it to beginPlay, which sets
 * runActive, and releaseRun empties the lists and releases the pictures.
 */
#include "app/run_lifecycle.h"

#include "app/game.h"
#include "items/passives.h"
#include "platform/sound.h"
#include "screens/screens.h"

World freshWorldOn(const AssetCatalogue& assets) {
    return freshWorld(assets.fieldWidth, sf::Vector2f(texture(assets, TextureId::Magnet).getSize()));
}

bool startRun(Game& game) {
    World& run = game.world;
    // Whatever the last run ended on, a fresh run ends on "GAME OVER" until it is won.
    resetEndTitle(*game.ui);
    if (!makeRunPictures(game.pictures, game.assets.playerSheetCovers, game.assets.font, game.assets.fieldWidth))
        return false;
    World fresh = freshWorldOn(game.assets);
    // Moved out before run is overwritten below, so effects still showing carry over.
    fresh.portals = std::move(run.portals);
    fresh.lightningStrikes = std::move(run.lightningStrikes);
    fresh.slashEffects = std::move(run.slashEffects);
    fresh.stats = run.stats;  // recomputed when play begins
    run = std::move(fresh);
    restartClock(game.frameClock);
    return true;
}

void restartRun(Game& game) {
    restartWorld(game.world);
    game.menuActive = false;
}

void beginPlay(Game& game, WeaponKind weapon) {
    World& run = game.world;
    // Appended, not replaced, so the list must be empty beforehand.
    run.ownedWeapons.push_back({&weaponDef(weapon), 1, 0});
    run.runActive = true;
    startMusic(game.assets);
    run.stats = computePlayerStats(run.ownedPassives);
    // Needs the stats from the line above: health starts at the maximum computed there.
    run.player.hp = static_cast<float>(run.stats.maxHp);
    restartClock(game.frameClock);
}

void chooseWeaponAndBeginPlay(Game& game, bool afterRestart) {
    const std::optional<WeaponKind> weapon =
        chooseStartingWeapon(screenContext(game), game.weaponCards, runScene(game), afterRestart);
    // Without a weapon play does not begin, and runActive is not set here.
    if (weapon) beginPlay(game, *weapon);
}

void releaseRun(Game& game) {
    World& run = game.world;
    clearRunLists(run);
    run.player.sheet = PlayerSheet::Idle;  // its sheets are released
    releaseRunPictures(game.pictures);
}
