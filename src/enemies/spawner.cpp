#include "enemies/spawner.h"

#include <algorithm>

#include "world/world.h"
#include "world/random.h"

namespace {

constexpr float bossSpawnTime = 270;
constexpr float sideInset = 80;          // enemies come in 80 pixels from either end
constexpr float ordinarySpawnY = 980;
constexpr float bossSpawnY = 930;        // ground top - 80

// The kind for run time t and a roll r from 0 to 99.
EnemyKind kindFor(float t, int r) {
    if (t < 90) return EnemyKind::Rat;
    if (t < 180) return r < 60 ? EnemyKind::Rat : EnemyKind::Guard;
    // At 200 s a roll of 49 gives a Rat, 50 a Guard and 80 an Exam.
    if (t < 300) return r < 50 ? EnemyKind::Rat : (r < 80 ? EnemyKind::Guard : EnemyKind::Exam);
    return r < 50 ? EnemyKind::Guard : EnemyKind::Exam;
}

// Odd: the right end of the field, even: the left end.
float sideX(float fieldWidth) { return (worldRand() & 1) ? fieldWidth - sideInset : sideInset; }

void spawnBoss(World& world) {
    World& run = world;
    addEnemy(world, EnemyKind::Boss, {sideX(world.fieldWidth), bossSpawnY});
    run.bossSpawned = true;
    restartClock(run.spawnClock);
}

void spawnOrdinary(World& world) {
    World& run = world;
    // The kind is rolled before the side.
    const EnemyKind kind = kindFor(run.runTime, worldRand() % 100);
    addEnemy(world, kind, {sideX(world.fieldWidth), ordinarySpawnY});
    restartClock(run.spawnClock);
}

}  // namespace

int addEnemy(World& world, EnemyKind kind, sf::Vector2f position) {
    World& run = world;
    const EnemyKindDef& def = enemyKind(kind);
    Enemy e;
    e.position = position;
    e.kind = kind;
    e.radius = def.radius;
    e.id = run.nextEnemyId++;
    e.hp = e.maxHp = def.hp;
    run.enemies.push_back(e);
    return e.id;
}

// 0.61 s at 100 s; the floor of 0.06 holds from about 241 s.
float spawnInterval(float runTime) { return std::max(0.06f, 1.0f - 0.0039f * runTime); }

void spawnTick(World& world) {
    World& run = world;
    // Spawning restarts the clock, so a long frame brings one spawn, with no catching up.
    if (!(elapsedSeconds(run.spawnClock) > spawnInterval(run.runTime))) return;
    // The ordinary enemy still follows in the same call, with a later id than the boss.
    if (!run.bossSpawned && run.runTime >= bossSpawnTime) spawnBoss(world);
    spawnOrdinary(world);
}

void updatePortals(World& world, float dt) {
    for (Portal& p : world.portals) {
        p.frameTimer += dt;
        if (p.frameTimer >= portalSecondsPerFrame) {
            // Time beyond the frame's length is dropped, so a call advances one frame at most.
            p.frameTimer = 0;
            p.frame = (p.frame + 1) % portalFrames;
        }
    }
}
