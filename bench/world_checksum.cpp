// Plays frames of the late-run worlds of the benchmark and prints a hash of
// everything they change, frame by frame, so that a faster build of the
// world update can be checked to give exactly the same results:
//   cd build/NAME/run && ../bench/bralt_world_checksum
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "world/clock.h"
#include "app/frame.h"
#include "world/world_checksum.h"
#include "bench_game.h"
#include "enemies/enemies.h"
#include "weapons/areas.h"
#include "world/random.h"

namespace {

// FNV-1a over the frames' hashes.
struct Hash {
    std::uint64_t value = 1469598103934665603ull;
    void add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) value = (value ^ ((v >> (8 * i)) & 0xff)) * 1099511628211ull;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const bool everyFrame = argc > 1 && std::strcmp(argv[1], "--every-frame") == 0;
    Game& game = benchGame();
    const float dt = 1.0f / 140;
    for (const int enemies : {1000, 5000, 20000}) {
        buildLateWorld(game, enemies, 20000, true);
        seedWorldRand(1);
        Hash all;
        for (int frame = 1; frame <= 420; ++frame) {
            advanceTime(dt);
            advanceWorld(game, dt);
            updateWeaponVisuals(game.world, dt);
            animateEnemies(game.world, dt);
            const std::uint64_t h = worldChecksum(game.world);
            all.add(h);
            if (everyFrame) std::printf("%d %d %016llx\n", enemies, frame, static_cast<unsigned long long>(h));
        }
        all.add(static_cast<std::uint64_t>(worldRand()));  // the random sequence went the same way too
        std::printf("%d enemies, 420 frames: %016llx (kills %d, orbs %zu, enemies left %zu)\n", enemies,
                    static_cast<unsigned long long>(all.value), game.world.killCount, game.world.orbs.size(),
                    game.world.enemies.size());
    }
    return 0;
}
