/*
 * Turns owned weapons into attack records and carries those records through to hits and kills.
 * fireWeapons counts cooldowns down and lets fireVolley build records, which launchAttack hands to
 * the step of their kind. updateAttacks then ages, moves and hit-tests each record in
 * world.attacks, and removes those that expire or are used up. Direct hits here and area ticks
 * elsewhere both end in killEnemy, so counting, parking and loot stay in one place.
 */
#include "weapons/weapons.h"

#include <algorithm>
#include <cstdlib>

#include "world/bounds.h"
#include "world/world.h"
#include "world/world_events.h"
#include "enemies/enemies.h"
#include "enemies/enemy_kinds.h"
#include "enemies/orbs.h"
#include "weapons/areas.h"
#include "weapons/weapon_kinds.h"

namespace {

constexpr float knockBackShare = 0.5f;  // a surviving enemy is pushed half a frame's travel

// Fills in what the kinds share; launch steps run afterwards and may override it, as Flask and
// Lightning do with lifetime and Chair with speed. A duration stat of 1.5 on a row of 2 gives 3
// seconds.
Attack newAttack(const WeaponDef& def, const WeaponLevel& row, const PlayerStats& stats, float area,
                 sf::Vector2f origin) {
    Attack a;
    a.kind = def.kind;
    a.damage = stats.damage * row.damage;
    a.lifetime = stats.duration * row.duration;
    a.speed = stats.projectileSpeed * row.speed;
    a.pierce = row.pierce;
    a.radius = area * 10;
    a.position = origin;
    return a;
}

void fireVolley(World& world, OwnedWeapon& w, const WeaponLevel& row, float dt) {
    World& run = world;
    const PlayerStats& stats = run.stats;
    // Set before the records launch, because launchLightning may shorten it to its retry time;
    // setting it afterwards would wipe that out.
    w.cooldownTimer = stats.cooldown * row.cooldown;
    const float area = stats.area * row.area;
    const int count = row.amount + stats.extraAmount;
    const sf::Vector2f origin = run.player.position;
    const float facing = static_cast<float>(run.player.facing);

    if (w.weapon->kind == WeaponKind::Scarf) addSlashes(world, count, area);
    for (int i = 0; i < count; ++i) {
        Attack a = newAttack(*w.weapon, row, stats, area, origin);
        const float pitch = randomPitch();
        const Launch launch{w, i, count, area, origin, facing, pitch, dt};
        // A refusal drops this record only, and the loop goes on to the next index.
        if (launchAttack(world, a, launch)) run.attacks.push_back(std::move(a));
    }
}

bool alreadyHit(const Attack& a, int id) {
    return std::find(a.hitEnemies.begin(), a.hitEnemies.end(), id) != a.hitEnemies.end();
}

// Hit test of one record against every enemy in list order; true when the
// record is used up.
bool hitEnemies(World& world, Attack& a, float dt) {
    World& run = world;
    std::vector<Enemy>& enemies = run.enemies;
    const sf::FloatRect box = attackBox(a);
    for (std::size_t j = 0; j < enemies.size(); ++j) {
        Enemy& e = enemies[j];
        // Both skips of a hit are side-effect free; the cheap overlap goes first.
        if (!touches(box, e)) continue;
        if (alreadyHit(a, e.id)) continue;
        // Ids stay with the record for its whole life, so staying over an enemy for many frames
        // costs that enemy one hit.
        a.hitEnemies.push_back(e.id);
        if (a.kind == WeaponKind::Textbook) emitSoundAt(world.events, SoundId::BibleHit, randomPitch());

        e.hp -= a.damage;
        // Only survivors are pushed, since killEnemy has moved a dead enemy to the parking spot.
        // At velocity 300 and a step of 0.02 s the push is 3 pixels.
        if (e.hp <= 0)
            killEnemy(world, e, true);
        else
            e.position += a.velocity * dt * knockBackShare;

        if (a.kind == WeaponKind::Flask) {
            leavePuddle(world, a);
            return true;
        }
        // Tested before the decrement, so a pierce of 2 allows three hits: 2 to 1, 1 to 0, then
        // the third uses the record up.
        if (a.pierce <= 0) return true;
        a.pierce -= 1;
    }
    return false;
}

}  // namespace

sf::FloatRect attackBox(const Attack& a) {
    // A Scarf facing left has a negative x scale; unturnedBounds sorts the corners, so the box
    // still has a positive size.
    if (hitsWithRect(a.kind))
        return placedBounds(sf::FloatRect({0, 0}, a.rectSize), a.position, a.rectOrigin, a.scale, sf::Angle::Zero);
    return placedBounds(circleLocalBounds(a.radius), a.position, {a.radius, a.radius}, a.scale, a.rotation);
}

bool launchAttack(World& world, Attack& attack, const Launch& launch) {
    switch (attack.kind) {
        case WeaponKind::Scarf: return launchScarf(world, attack, launch);
        case WeaponKind::Lightning: return launchLightning(world, attack, launch);
        case WeaponKind::Stench: return false;  // the aura is kept up instead of a volley
        default: return launchThrown(world, attack, launch);
    }
}

void moveAttack(World& world, Attack& attack, float dt) {
    switch (attack.kind) {
        case WeaponKind::Scarf: moveScarf(world, attack); break;
        case WeaponKind::Lightning:
        case WeaponKind::Stench: break;  // a strike stands where it fell
        default: moveThrown(world, attack, dt); break;
    }
}

void fireWeapons(World& world, float dt) {
    for (OwnedWeapon& w : world.ownedWeapons) {
        w.cooldownTimer -= dt;
        // Levels count from 1, so level 1 reads levels[0]; a level of 0 would index far outside
        // the rows.
        const WeaponLevel& row = w.weapon->levels[static_cast<std::size_t>(w.level - 1)];
        if (w.weapon->kind == WeaponKind::Stench) {
            upkeepAura(world, row);
            continue;
        }
        if (w.cooldownTimer <= 0) fireVolley(world, w, row, dt);
    }
}

void updateAttacks(World& world, float dt) {
    std::vector<Attack>& attacks = world.attacks;

    // One stable compaction: records that stay move down over the removed ones.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < attacks.size(); ++i) {
        Attack& a = attacks[i];
        a.elapsed += dt;
        if (a.elapsed > a.lifetime) {
            // A flask that hit an enemy left its puddle in hitEnemies and was removed there, so
            // each flask leaves just one.
            if (a.kind == WeaponKind::Flask) leavePuddle(world, a);
            continue;
        }
        moveAttack(world, a, dt);
        if (hitEnemies(world, a, dt)) continue;
        // The test avoids moving a record onto itself, which could empty its hitEnemies list.
        if (kept != i) attacks[kept] = std::move(a);
        ++kept;
    }
    attacks.erase(attacks.begin() + static_cast<std::ptrdiff_t>(kept), attacks.end());
}

void killEnemy(World& world, Enemy& enemy, bool allowMagnet) {
    world.killCount += 1;
    // Saved before parking, so that the loot falls where the enemy died.
    const sf::Vector2f dropPoint = enemy.position;
    enemy.position = parkedPosition;
    dropLoot(world, dropPoint, isBoss(enemy), allowMagnet);
}
