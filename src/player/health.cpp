// The character's health: enemy contacts, death and regeneration.
#include "player/health.h"

#include <algorithm>

#include "world/world.h"
#include "world/world_events.h"

namespace {

constexpr float minimumHit = 0.1f;      // every contact costs at least this much
constexpr float regenInterval = 1.0f;   // wall-time seconds between regeneration ticks

}  // namespace

void damagePlayer(World& world, float amount) {
    World& run = world;
    Player& p = run.player;
    if (run.stats.armor > 0) amount -= static_cast<float>(run.stats.armor);
    p.hp -= std::max(minimumHit, amount);
    if (p.hp <= 0) {
        // The death animation runs from here; its end opens the end screen.
        p.isDead = true;
        p.isHurt = false;
        emit(world.events, WorldEventKind::PlayerDied);
    } else {
        p.isHurt = true;
    }
}

void regenTick(World& world) {
    World& run = world;
    const PlayerStats& stats = run.stats;
    if (!(stats.regenPerSecond > 0)) return;
    // The clock measures wall time, so after a long pause this is one tick, not many.
    if (elapsedSeconds(run.regenClock) < regenInterval) return;
    const float maxHp = static_cast<float>(stats.maxHp);
    if (run.player.hp < maxHp) run.player.hp = std::min(maxHp, run.player.hp + stats.regenPerSecond);
    restartClock(run.regenClock);
}
