/*
 * Deals the damage that lasts on the ground and plays the strike and slash pictures. upkeepAura
 * and leavePuddle only write entries into world.areaEffects; updateAreaEffects then ages them,
 * keeps the aura on the player and calls tick, which lowers hp in the shared enemy list and passes
 * deaths to killEnemy. updateWeaponVisuals changes pictures alone and hurts nobody. Both update
 * functions drop finished entries by compacting their vector in place, which keeps the order of
 * the rest.
 */
#include "weapons/areas.h"

#include "world/bounds.h"
#include "world/world.h"
#include "world/world_events.h"
#include "enemies/enemies.h"
#include "weapons/weapon_kinds.h"
#include "weapons/weapons.h"

namespace {

constexpr float auraLifetime = 99999;       // the aura lasts the whole run in practice
constexpr float tickInterval = 0.2f;
constexpr float puddleRadius = 60;
constexpr float puddleLifetime = 3;
constexpr float strikeSecondsPerFrame = 0.04f;
constexpr float slashSecondsPerFrame = 0.08f;

// One damage tick of an area against every enemy under its bounding square.
void tick(World& world, AreaEffect& area) {
    World& run = world;
    // The square's corners count too: at radius 60 an enemy 50 right and 50 down is hit, though it
    // is about 71 from the centre.
    const sf::FloatRect box = circleBounds(area.position, area.radius);
    bool sounded = false;
    for (std::size_t j = 0; j < run.enemies.size(); ++j) {
        if (!touches(box, run.enemies[j])) continue;
        // The aura's hit sound plays once per tick, however many it hurts.
        if (area.kind == WeaponKind::Stench && !sounded) {
            emitSoundAt(world.events, SoundId::GarlicHit, randomPitch());
            sounded = true;
        }
        Enemy& e = run.enemies[j];
        e.hp -= area.damage;
        if (e.hp <= 0) killEnemy(world, e, false);
    }
}

}  // namespace

// Runs on each fireWeapons call for an owned Stench. Rewriting the existing entry lets a new level
// or stat act at once, while elapsed and tickTimer carry on undisturbed. A row area of 1.5 with a
// stat of 1.2 gives radius 180.
void upkeepAura(World& world, const WeaponLevel& row) {
    const PlayerStats& stats = world.stats;
    const float r = row.area * 100 * stats.area;
    const float d = stats.damage * row.damage;
    bool found = false;
    for (AreaEffect& a : world.areaEffects) {
        if (a.kind != WeaponKind::Stench) continue;
        a.radius = r;
        a.damage = d;
        found = true;
    }
    if (found) return;
    // No position is set here, because updateAreaEffects puts the aura on the player before it can
    // tick.
    AreaEffect aura;
    aura.kind = WeaponKind::Stench;
    aura.lifetime = auraLifetime;
    aura.damage = d;
    aura.radius = r;
    world.areaEffects.push_back(std::move(aura));
}

void leavePuddle(World& world, const Attack& flask) {
    const PlayerStats& stats = world.stats;
    AreaEffect puddle;
    puddle.kind = WeaponKind::Flask;
    puddle.lifetime = stats.duration * puddleLifetime;
    // newAttack already multiplied the player's damage factor into this value, so it is copied as
    // it is.
    puddle.damage = flask.damage;
    puddle.radius = stats.area * puddleRadius;
    puddle.position = flask.position;
    world.areaEffects.push_back(std::move(puddle));
}

void updateAreaEffects(World& world, float dt) {
    const sf::Vector2f playerPos = world.player.position;

    std::vector<AreaEffect>& areas = world.areaEffects;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        AreaEffect& a = areas[i];
        a.elapsed += dt;
        a.tickTimer += dt;
        if (a.kind == WeaponKind::Stench) a.position = playerPos;
        // With steps of 0.03 s the timer passes 0.2 on the seventh step, at 0.21, so ticks come
        // 0.21 s apart. A new area starts at 0 and waits as long for its first tick.
        if (a.tickTimer > tickInterval) {
            a.tickTimer = 0;  // the overshoot is dropped
            tick(world, a);
        }
        // Tested after the tick, so an area can still hurt in the step that ends it.
        if (a.elapsed > a.lifetime) continue;
        if (kept != i) areas[kept] = std::move(a);
        ++kept;
    }
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(kept), areas.end());
}

void updateWeaponVisuals(World& world, float dt) {
    World& run = world;

    std::vector<LightningStrike>& strikes = run.lightningStrikes;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < strikes.size(); ++i) {
        LightningStrike& s = strikes[i];
        s.frameTimer += dt;
        // A call advances one frame at most, so a long step slows the picture instead of skipping
        // frames.
        if (s.frameTimer >= strikeSecondsPerFrame) {
            s.frameTimer = 0;
            s.frame += 1;
        }
        if (s.frame >= lightningFrames) continue;
        if (kept != i) strikes[kept] = std::move(s);
        ++kept;
    }
    strikes.erase(strikes.begin() + static_cast<std::ptrdiff_t>(kept), strikes.end());

    // Slashes follow the player and turn with it.
    const sf::Vector2f P = run.player.position;
    const int facing = run.player.facing;
    std::vector<SlashEffect>& slashes = run.slashEffects;
    kept = 0;
    for (std::size_t i = 0; i < slashes.size(); ++i) {
        SlashEffect& s = slashes[i];
        const float m = static_cast<float>(s.side * facing);
        // At area 2 the offset is 160 pixels. With the player facing left (-1), the front slash
        // (side 1) gets m = -1: 160 to the left and mirrored.
        s.position = P + sf::Vector2f{(s.area * 75 + 10) * m, 0};
        s.mirrored = m < 0;
        s.frameTimer += dt;
        if (s.frameTimer >= slashSecondsPerFrame) {
            s.frameTimer = 0;
            s.frame += 1;
            if (s.frame >= slashFrames) {
                s.finished = true;
                s.frame = slashFrames - 1;
            }
        }
        if (s.finished) continue;
        if (kept != i) slashes[kept] = std::move(s);
        ++kept;
    }
    slashes.erase(slashes.begin() + static_cast<std::ptrdiff_t>(kept), slashes.end());
}
