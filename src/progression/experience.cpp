#include "progression/experience.h"

#include "world/world.h"
#include "world/world_events.h"
#include "progression/level_up.h"

void addExperience(World& world, int amount) {
    World& run = world;
    run.experience += amount;
    if (run.experience < run.experienceToNext) return;
    emit(world.events, WorldEventKind::LevelGained);
    // One level per call: a surplus above the new threshold waits for the next orb.
    run.experience -= run.experienceToNext;
    run.level += 1;
    run.experienceToNext = static_cast<int>(static_cast<float>(run.experienceToNext) * 1.2f);
    buildLevelUpOffer(world);
}
