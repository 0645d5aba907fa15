#include "bench_game.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "world/clock.h"
#include "app/run_lifecycle.h"
#include "app/startup.h"
#include "enemies/enemies.h"
#include "enemies/spawner.h"
#include "enemies/orbs.h"
#include "weapons/weapons.h"
#include "world/random.h"

Game& benchGame() {
    static std::unique_ptr<Game> game;
    if (!game) {
        driveTimeByHand(1000, 1700000000);
        game = std::make_unique<Game>();
        if (startUp(*game) != 0) {
            std::fprintf(stderr, "start-up failed: run the benchmark in the run folder with the generated assets\n");
            std::exit(1);
        }
        game->input.scripted = true;
        // Presenting must not wait for the frame-rate limit: drawing is what is measured.
        game->assets.window.setFramerateLimit(0);
        game->menuActive = false;
        if (!startRun(*game)) {
            std::fprintf(stderr, "a player sheet did not load\n");
            std::exit(1);
        }
        beginPlay(*game, WeaponKind::Textbook);
    }
    seedWorldRand(1);
    return *game;
}

namespace {

// Six rats, three guards and one exam in every ten.
EnemyKind kindOf(int i) {
    const int k = i % 10;
    return k < 6 ? EnemyKind::Rat : (k < 9 ? EnemyKind::Guard : EnemyKind::Exam);
}

constexpr float orbRestY = 1005;
constexpr float clearOfPlayer = 300;  // beyond the pickup radius of 100 + 50 per Magnet level

ExperienceOrb lyingOrb(float x, int frame) {
    ExperienceOrb orb = makeOrb({x, orbRestY}, false);
    orb.value = 10;
    orb.landed = true;
    orb.frame = frame;
    // Animation timers spread out, so that the orbs do not all turn to their next picture together.
    orb.frameTimer = static_cast<float>(frame) * 0.025f;
    return orb;
}

ExperienceOrb lyingMagnet(float x) {
    ExperienceOrb magnet = makeOrb({x, orbRestY}, true);
    magnet.landed = true;
    return magnet;
}

// Nothing in the field but the player, 250 s into a run it cannot lose.
void clearWorld(World& run) {
    clearRunLists(run);
    run.lightningStrikes.clear();
    run.slashEffects.clear();
    run.magnetTimer = 0;
    run.runTime = 250;
    run.levelUpPending = run.gameOver = false;
    run.player.hp = 1e9f;  // contacts cost health but never end the run
    run.player.isDead = false;
}

void addOrbs(Game& game, int orbCount, bool withMagnets) {
    World& run = game.world;
    const float width = game.assets.fieldWidth;
    const float playerX = run.player.position.x;
    run.orbs.reserve(run.orbs.size() + static_cast<std::size_t>(orbCount + orbCount / 500));
    for (int i = 0; i < orbCount; ++i) {
        float x = 50 + (width - 100) * (static_cast<float>(i) + 0.5f) / static_cast<float>(orbCount);
        if (x > playerX - clearOfPlayer && x < playerX + clearOfPlayer)
            x += x < playerX ? -2 * clearOfPlayer : 2 * clearOfPlayer;
        if (withMagnets && i % 500 == 250) run.orbs.push_back(lyingMagnet(x));  // dropped before its orb
        run.orbs.push_back(lyingOrb(x, i % orbFrames));
    }
}

}  // namespace

void buildEmptyWorld(Game& game) {
    clearWorld(game.world);
}

void buildOrbField(Game& game, int orbCount, bool withMagnets) {
    clearWorld(game.world);
    addOrbs(game, orbCount, withMagnets);
}

void buildLateWorld(Game& game, int enemyCount, int orbCount, bool withMagnets) {
    World& run = game.world;
    clearWorld(run);

    const float width = game.assets.fieldWidth;
    const float playerX = run.player.position.x;
    for (int i = 0; i < enemyCount; ++i) {
        float x = 100 + (width - 200) * (static_cast<float>(i) + 0.5f) / static_cast<float>(enemyCount);
        // Nobody stands on the player yet; they walk in over the frames.
        if (x > playerX - 80 && x < playerX + 80) x += x < playerX ? -160 : 160;
        addEnemy(game.world, kindOf(i), {x, 985});
    }
    addEnemy(game.world, EnemyKind::Boss, {playerX + 900, 960});
    run.bossSpawned = true;

    // 30 records of mixed kinds, each launched by its own weapon's volley at level 7.
    const WeaponKind thrown[] = {WeaponKind::Beer,     WeaponKind::Pencil,      WeaponKind::Chair,
                                 WeaponKind::Banana,   WeaponKind::Textbook,    WeaponKind::SteelShards,
                                 WeaponKind::Flask,    WeaponKind::Scarf,       WeaponKind::Lightning};
    for (const WeaponKind k : thrown) {
        run.ownedWeapons = {{&weaponDef(k), 7, 0}};
        fireWeapons(game.world, 0);
    }
    if (run.attacks.size() > 30) run.attacks.resize(30);

    // The weapons owned from here on; the aura exists from the first upkeep.
    run.ownedWeapons = {{&weaponDef(WeaponKind::Textbook), 7, 0.3f},
                        {&weaponDef(WeaponKind::Stench), 7, 0},
                        {&weaponDef(WeaponKind::Lightning), 7, 0.6f}};
    fireWeapons(game.world, 0);
    addOrbs(game, orbCount, withMagnets);
}
