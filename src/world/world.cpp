#include "world/world.h"

#include "enemies/spawner.h"

sf::Vector2f playerStartPosition(float fieldWidth) { return {fieldWidth * 0.5f, playerStartY}; }

World freshWorld(float fieldWidth, sf::Vector2f magnetSize) {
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
    w.stats = computePlayerStats(w.ownedPassives);
    p.hp = static_cast<float>(w.stats.maxHp);
    p.position = playerStartPosition(w.fieldWidth);
    restartClock(w.spawnClock);
    restartClock(w.regenClock);
}
