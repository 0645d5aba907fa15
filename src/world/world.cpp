/*
 * Builds the world a run starts from and resets a used one for the next run. freshWorld leans on
 * World's member defaults and sets only what depends on its arguments, while restartWorld writes
 * the start values out and empties the lists through clearRunLists.
 */
#include "world/world.h"

namespace {

constexpr float portalInset = 100;
constexpr float portalY = 995;

}  // namespace

sf::Vector2f playerStartPosition(float fieldWidth) { return {fieldWidth * 0.5f, playerStartY}; }

std::vector<Portal> makePortals(float fieldWidth) {
    std::vector<Portal> portals;
    for (const float x : {portalInset, fieldWidth - portalInset}) {
        Portal p;
        p.position = {x, portalY};
        portals.push_back(p);
    }
    return portals;
}

World freshWorld(float fieldWidth, sf::Vector2f magnetSize) {
    // Both clocks read nowSeconds as this is constructed, so hand-driven time must be set up
    // before.
    World w;
    w.fieldWidth = fieldWidth;
    w.magnetSize = magnetSize;
    w.player.position = playerStartPosition(fieldWidth);
    w.portals = makePortals(fieldWidth);
    return w;
}

void clearRunLists(World& w) {
    w.ownedWeapons.clear();
    w.ownedPassives.clear();
    w.enemies.clear();
    w.attacks.clear();
    w.areaEffects.clear();
    w.orbs.clear();
    w.levelUpCards.clear();
}

void restartWorld(World& w) {
    w.runActive = w.gameOver = w.levelUpPending = false;
    Player& p = w.player;
    p.isDead = p.isHurt = p.isStopping = p.isTurning = false;
    w.level = 1;
    w.experience = 0;
    w.experienceToNext = 50;
    w.runTime = 0;
    w.killCount = 0;
    w.magnetsCollected = 0;
    clearRunLists(w);
    w.bossSpawned = false;
    w.stats = PlayerStats{};  // no passives: the record's defaults, where computePlayerStats starts
    // Reads the maxHp reset just above, so it has to come after the stats.
    p.hp = static_cast<float>(w.stats.maxHp);
    p.position = playerStartPosition(w.fieldWidth);
    // Otherwise time from before the restart would count towards the new run's first spawn and
    // regeneration tick.
    restartClock(w.spawnClock);
    restartClock(w.regenClock);
}
