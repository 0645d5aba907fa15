/*
 * Builds, restarts, begins and releases a run by writing the RunState inside Game. startRun loads
 * the sheets, makes the player and leaves runActive false; beginPlay then adds the first weapon,
 * computes the statistics and sets runActive. restartRun reuses the player and sheets that
 * startRun made and also waits for a beginPlay. releaseRun drops the sheets, so a startRun has to
 * load them again before the next run.
 */
#include "app/run_state.h"

#include "app/game.h"
#include "app/quiet_errors.h"
#include "app/sound.h"
#include "app/window.h"
#include "player/movement.h"

// Boss breaks out to the final return, so a value outside the enum also gets the boss list and no
// path lacks a result. The reference points into run and lives only as long as it does.
std::vector<EnemySprite>& enemySpriteList(RunState& run, EnemyKind kind) {
    switch (kind) {
        case EnemyKind::Rat: return run.ratSprites;
        case EnemyKind::Guard: return run.guardSprites;
        case EnemyKind::Exam: return run.examSprites;
        case EnemyKind::Boss: break;
    }
    return run.bossSprites;
}

sf::Vector2f playerStartPosition(float fieldWidth) { return {fieldWidth * 0.5f, playerStartY}; }

namespace {

void createBossBar(Game& game) {
    RunState& run = game.run;
    run.bossBarFrame = sf::RectangleShape({800, 30});
    run.bossBarFrame.setFillColor({50, 0, 0, 255});
    run.bossBarFrame.setOutlineColor(sf::Color::White);
    run.bossBarFrame.setOutlineThickness(2);
    run.bossBarFrame.setOrigin({400, 0});
    // The frame's origin is its top centre, so its left edge is 960 - 400 = 560, where the fill
    // starts. The fill keeps its origin at the left, so a change of its width moves only the right
    // end.
    run.bossBarFrame.setPosition({960, 100});
    run.bossBarFill = sf::RectangleShape({800, 30});
    run.bossBarFill.setFillColor({255, 0, 0, 255});
    run.bossBarFill.setPosition({560, 100});
    run.bossName.emplace(game.assets.font, "SAMOCHOD OCHRONY SPECJAL", 24);
    run.bossName->setFillColor(sf::Color::White);
    centerText(*run.bossName, 960, 75);
}

// Silent on failure: the process then ends with -1 and no word on the console.
bool loadPlayerSheets(Game& game) {
    const QuietSfmlErrors quiet;
    // Stops at the first sheet that fails; startRun passes the false on.
    for (std::size_t i = 0; i < playerSheetCount; ++i)
        if (!loadCoveredTexture(game.run.playerSheets[i], game.assets.playerSheetCovers[i], playerSheetFiles[i].path))
            return false;
    return true;
}

Player newPlayer(const RunState& run, float fieldWidth) {
    Player p;
    // A sprite keeps only a pointer to its texture. The sheets live in the run, so the pointer
    // stays good after p is returned by value.
    p.sprite.setTexture(run.playerSheets[index(PlayerSheet::Idle)]);
    p.sprite.setTextureRect(sf::IntRect({0, 0}, {playerFrameSize, playerFrameSize}));
    p.sprite.setOrigin({64, 64});
    p.sprite.setScale({2.1f, 2.1f});
    p.hitbox.setFillColor({0, 0, 255, 255});
    p.hitbox.setOrigin({15, 15});
    placePlayer(p, playerStartPosition(fieldWidth));
    return p;
}

}  // namespace

// Leaves the portals and the lightning and slash visuals alone. The enemies and their sprite lists
// are emptied together, so no sprite outlasts its enemy.
void clearRunLists(RunState& run) {
    run.ownedWeapons.clear();
    run.ownedPassives.clear();
    run.enemies.clear();
    run.enemyPlaces.clear();
    run.attacks.clear();
    run.areaEffects.clear();
    run.orbs.clear();
    run.levelUpCards.clear();
    run.ratSprites.clear();
    run.guardSprites.clear();
    run.examSprites.clear();
    run.bossSprites.clear();
}

bool startRun(Game& game) {
    RunState& run = game.run;
    const float fieldWidth = game.assets.fieldWidth;
    run.runActive = run.paused = run.levelUpPending = run.gameOver = run.bossSpawned = false;
    // Whatever the last run ended on, a fresh run ends on "GAME OVER" until it is won.
    resetEndTitle(*game.ui);
    createBossBar(game);
    // A failure leaves with the flags, end title and boss bar already reset, but the lists and
    // counters still as the last run left them.
    if (!loadPlayerSheets(game)) return false;
    run.player = newPlayer(run, fieldWidth);
    // Holds only until beginPlay sets health from the computed maximum.
    run.player.hp = 10;

    clearRunLists(run);
    run.level = 1;
    run.experience = 0;
    run.experienceToNext = 50;
    run.killCount = 0;
    run.magnetsCollected = 0;

    restartClock(run.frameClock);
    restartClock(run.spawnClock);
    restartClock(run.regenClock);
    run.runTime = 0;
    run.magnetTimer = 0;

    run.groundStrip = sf::RectangleShape({fieldWidth, 100});
    run.groundStrip.setFillColor(sf::Color::Transparent);
    run.groundStrip.setPosition({0, groundTop});
    run.nextEnemyId = 0;
    return true;
}

void restartRun(Game& game) {
    RunState& run = game.run;
    run.runActive = run.gameOver = run.levelUpPending = false;
    game.menuActive = false;
    Player& p = run.player;
    p.isDead = p.isHurt = p.isStopping = p.isTurning = false;
    run.level = 1;
    run.experience = 0;
    run.experienceToNext = 50;
    run.runTime = 0;
    run.killCount = 0;
    run.magnetsCollected = 0;
    // Must come before computePlayerStats, which reads ownedPassives: with the list empty, the
    // last run's passives add nothing to the new maximum health.
    clearRunLists(run);
    run.bossSpawned = false;
    run.stats = computePlayerStats(run.ownedPassives);
    p.hp = static_cast<float>(run.stats.maxHp);
    placePlayer(p, playerStartPosition(game.assets.fieldWidth));
    restartClock(run.spawnClock);
    restartClock(run.regenClock);
}

void beginPlay(Game& game, WeaponKind weapon) {
    RunState& run = game.run;
    // The entry keeps the definition's address, not a copy. Nothing is cleared here, so the list
    // has to be empty already, as startRun and restartRun leave it.
    run.ownedWeapons.push_back({&weaponDef(weapon), 1, 0});
    run.runActive = true;
    startMusic(game.assets);
    run.stats = computePlayerStats(run.ownedPassives);
    run.player.hp = static_cast<float>(run.stats.maxHp);
    // Otherwise the first frame's dt would include the time spent choosing the weapon.
    restartClock(run.frameClock);
}

void releaseRun(Game& game) {
    RunState& run = game.run;
    clearRunLists(run);
    run.bossName.reset();
    // The sprite lets go of its sheet before the sheets are replaced, so it never refers to a
    // released picture.
    run.player.sprite.setTexture(noTexture());
    for (sf::Texture& sheet : run.playerSheets) sheet = sf::Texture();
}
