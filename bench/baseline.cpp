/*
 * Copies a running game's world into flat arrays with plainWorld, then advances that copy by
 * itself through stepPlainWorld. Enemies and orbs are spread over parallel arrays, so one index
 * means the same entry in each array of its group. Every step that removes entries shifts the
 * survivors down in one pass and cuts the tail afterwards. The steps share more than the lists:
 * stepPlainAttacks fills ebox, which stepPlainAreas reads, and both leave dead enemies parked far
 * away until stepPlainEnemies drops them. The player is copied once and stays still while the
 * enemies and orbs move.
 */
#include "baseline.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "world/bounds.h"
#include "world/world.h"
#include "enemies/orbs.h"

namespace {

constexpr float pi = 3.14159f;
constexpr float groundLine = 1010;  // the ground strip's top edge
// Both coordinates of a killed enemy are set to this value. It is assigned and not computed, so
// stepPlainEnemies can find the dead with an exact comparison.
constexpr float parked = -9000;

PlainRect rectOf(const sf::FloatRect& r) { return {r.position.x, r.position.y, r.size.x, r.size.y}; }

// The comparison is strict, so boxes that only share an edge do not overlap: spans 0 to 10 and 10
// to 20 give left = right = 10 and the answer is false. Widths and heights must not be negative.
bool overlaps(const PlainRect& a, const PlainRect& b) {
    const float left = std::max(a.left, b.left);
    const float right = std::min(a.left + a.width, b.left + b.width);
    const float top = std::max(a.top, b.top);
    const float bottom = std::min(a.top + a.height, b.top + b.height);
    return left < right && top < bottom;
}

// A linear congruential generator: the unsigned multiplication wraps at 32 bits by design. The
// result is bits 16 to 30, a number from 0 to 32767, because the low bits of such a generator
// repeat quickly. From the starting state 1 the first result is 16838.
int nextRandom(PlainWorld& w) {
    w.random = w.random * 1103515245u + 12345u;
    return static_cast<int>((w.random >> 16) & 0x7fff);
}

// The bounding box of a rectangle turned, scaled and placed like an SFML
// transformable: origin, scale, rotation, position.
PlainRect transformedBox(const PlainRect& local, float x, float y, float originX, float originY, float scaleX,
                         float scaleY, float degrees) {
    // The sign is turned because the matrix below follows SFML's layout, where positive degrees
    // turn clockwise on a screen whose y grows downwards.
    const float angle = -degrees * pi / 180.f;
    const float c = std::cos(angle), s = std::sin(angle);
    const float sxc = scaleX * c, syc = scaleY * c, sxs = scaleX * s, sys = scaleY * s;
    // The translation makes the origin point land exactly on (x, y). Unrotated, with a 20 wide
    // box, origin 10, scale 2 and x = 500, tx is 480 and the corners come out at 480 and 520.
    const float tx = -originX * sxc - originY * sys + x;
    const float ty = originX * sxs - originY * syc + y;
    const float px[4] = {local.left, local.left, local.left + local.width, local.left + local.width};
    const float py[4] = {local.top, local.top + local.height, local.top, local.top + local.height};
    // Starts inside out, so that the first corner replaces all four limits. All four corners are
    // needed, since after a rotation any of them can be the outermost.
    float l = 1e30f, t = 1e30f, r = -1e30f, b = -1e30f;
    for (int i = 0; i < 4; ++i) {
        const float gx = sxc * px[i] + sys * py[i] + tx;
        const float gy = -sxs * px[i] + syc * py[i] + ty;
        l = std::min(l, gx);
        r = std::max(r, gx);
        t = std::min(t, gy);
        b = std::max(b, gy);
    }
    return {l, t, r - l, b - t};
}

PlainRect attackBox(const PlainAttack& a) {
    return transformedBox(a.local, a.x, a.y, a.originX, a.originY, a.scaleX, a.scaleY, a.rotation);
}

// The same result as transformedBox with origin (er, er), scale 1 and no rotation, reduced to
// additions. With ex = 500, er = 25 and local bounds from 0 to 50 the box runs from 475 to 525. It
// must be computed again whenever ex or ey changes.
PlainRect enemyBox(const PlainWorld& w, std::size_t j) {
    const PlainRect& l = w.elocal[j];
    return {w.ex[j] - w.er[j] + l.left, w.ey[j] - w.er[j] + l.top, l.width, l.height};
}

template <class T>
void keep(std::vector<T>& v, std::size_t to, std::size_t from) {
    // The test keeps an entry from being moved onto itself, which could empty a vector it owns,
    // such as an attack's hit list.
    if (to != from) v[to] = std::move(v[from]);
}

// The arrays that hold one field each of the enemies, and of the orbs.
auto enemyArrays(PlainWorld& w) { return std::tie(w.ex, w.ey, w.evx, w.evy, w.er, w.ehp, w.elocal, w.eid, w.eboss); }
// std::tie makes a tuple of references, so the helpers below can take it by value and still change
// the world's own arrays.
auto orbArrays(PlainWorld& w) {
    return std::tie(w.ox, w.oy, w.ovx, w.ovy, w.otimer, w.oframe, w.ovalue, w.olanded, w.omagnet, w.olocal);
}

// Entry `from` of every array moved to `to`, in a pass that removes entries.
template <class Arrays>
void keepEntry(Arrays arrays, std::size_t to, std::size_t from) {
    std::apply([&](auto&... v) { (keep(v, to, from), ...); }, arrays);
}

// One entry appended: each value to its array, in the arrays' order.
template <class Arrays, class... Values>
void pushEntry(Arrays arrays, const Values&... values) {
    // Both packs are expanded side by side, so a wrong number of values does not compile. Two
    // swapped values of convertible types do compile, so callers must follow the order in
    // enemyArrays or orbArrays.
    std::apply([&](auto&... v) { (v.push_back(values), ...); }, arrays);
}

// Every array cut to the entries kept.
template <class Arrays>
void resizeAll(Arrays arrays, std::size_t size) {
    std::apply([&](auto&... v) { (v.resize(size), ...); }, arrays);
}

void dropOrb(PlainWorld& w, float x, float y, bool boss, bool magnetChance) {
    const auto push = [&](float vx, float vy, int value, bool magnet) {
        const PlainRect local = magnet ? PlainRect{-18, -18, 36, 36} : PlainRect{-12, -12, 24, 24};
        pushEntry(orbArrays(w), x, y, vx, vy, 0.f, 0, value, std::uint8_t{0}, std::uint8_t{magnet}, local);
    };
    // The spread is drawn first and the magnet's chance second, and only if a magnet is possible;
    // changing this order changes the whole random sequence that follows. A draw of 16838 gives d
    // = 38 and a sideways speed of -62; the range is -100 to 99.
    const int d = nextRandom(w) % 200;
    if (magnetChance && nextRandom(w) % 500 == 0) push(0, -800, 0, true);
    push(static_cast<float>(d - 100), -400, boss ? 10000 : 10, false);
}

// The entry is parked and not erased, because callers are looping over the enemies by index and
// ebox must keep matching them. The orb is dropped first, while the position is still the place of
// death. Refreshing ebox takes the dead enemy out of reach of the hit tests that follow in this
// update.
void kill(PlainWorld& w, std::size_t j, bool magnetChance) {
    ++w.kills;
    dropOrb(w, w.ex[j], w.ey[j], w.eboss[j] != 0, magnetChance);
    w.ex[j] = parked;
    w.ey[j] = parked;
    w.ebox[j] = enemyBox(w, j);
}

// The weapon's volley when due; the aura's upkeep every update.
void fire(PlainWorld& w, PlainWeapon& wp) {
    // The aura ignores the timer: it is one lasting area whose radius and damage follow the
    // weapon. It is created only when no area is marked as an aura, so repeated calls do not stack
    // up more of them.
    if (wp.kind == static_cast<int>(WeaponKind::Stench)) {
        const float r = wp.area * 100;
        bool found = false;
        for (PlainArea& a : w.areas)
            if (a.aura) {
                if (a.radius != r) a.radius = r;
                a.damage = wp.damage;
                found = true;
            }
        if (!found) {
            PlainArea aura;
            aura.aura = true;
            aura.radius = r;
            aura.local = {0, 0, 2 * r, 2 * r};
            aura.lifetime = 99999;
            aura.damage = wp.damage;
            w.areas.push_back(aura);
        }
        return;
    }
    if (wp.timer > 0) return;
    wp.timer = wp.cooldown;
    for (int i = 0; i < wp.count; ++i) {
        PlainAttack a;
        a.kind = wp.kind;
        a.damage = wp.damage;
        a.lifetime = wp.duration;
        a.speed = wp.speed;
        a.pierce = wp.pierce;
        const float radius = wp.area * 10;
        a.originX = a.originY = radius;
        a.local = {0, 0, 2 * radius, 2 * radius};
        a.x = w.playerX;
        a.y = w.playerY;
        if (wp.kind == static_cast<int>(WeaponKind::Lightning)) {
            // Without any enemies no record is made, yet the cooldown set above stands.
            if (w.ex.empty()) continue;
            std::size_t inReach = 0;
            for (std::size_t j = 0; j < w.ex.size(); ++j) {
                const float dx = w.ex[j] - w.playerX, dy = w.ey[j] - w.playerY;
                if (std::sqrt(dx * dx + dy * dy) <= 800) ++inReach;
            }
            if (inReach == 0) {
                // Enemies exist but none is within 800, so the weapon tries again after 0.05 s
                // instead of waiting for the full cooldown.
                wp.timer = 0.05f;
                continue;
            }
            // inReach is above zero here, so the remainder is defined. The second loop must use
            // the same distance test as the first, or the pick could miss: with pick = 2 it passes
            // two enemies in reach and takes the third.
            std::size_t pick = static_cast<std::size_t>(nextRandom(w)) % inReach;
            for (std::size_t j = 0; j < w.ex.size(); ++j) {
                const float dx = w.ex[j] - w.playerX, dy = w.ey[j] - w.playerY;
                if (std::sqrt(dx * dx + dy * dy) > 800) continue;
                if (pick-- == 0) {
                    a.x = w.ex[j];
                    a.y = w.ey[j];
                    break;
                }
            }
            // With this origin the strike stands on its target: 20 to either side and 100 upwards
            // from the enemy's position.
            a.local = {0, 0, 40, 100};
            a.originX = 20;
            a.originY = 100;
            a.lifetime = 0.2f;
        } else {
            // Spreads the volley evenly over a circle: a count of 3 gives 0, 120 and 240 degrees.
            // The loop does not run for a count of zero, so there is no division by it.
            a.orbitAngle = static_cast<float>(i) * (360.0f / static_cast<float>(wp.count));
            a.scaleX = a.scaleY = 2;
        }
        w.attacks.push_back(std::move(a));
    }
}

void moveAttack(PlainWorld& w, PlainAttack& a, float dt) {
    switch (static_cast<WeaponKind>(a.kind)) {
        case WeaponKind::Beer:
            a.x += a.vx * dt;
            a.y += a.vy * dt;
            a.rotation = std::fmod(a.rotation + dt * 360, 360.f);
            break;
        case WeaponKind::Pencil:
        case WeaponKind::SteelShards:
        case WeaponKind::Flask:
            a.x += a.vx * dt;
            a.y += a.vy * dt;
            break;
        case WeaponKind::Chair: {
            // The speed scales time itself, so gravity, flight and spin all quicken together.
            const float t = dt * a.speed;
            a.vy += 2500 * t;
            a.x += a.vx * t;
            a.y += a.vy * t;
            a.rotation = std::fmod(a.rotation + t * 360, 360.f);
            break;
        }
        case WeaponKind::Banana:
            a.x += a.vx * dt;
            a.y += a.vy * dt;
            a.rotation = std::fmod(a.rotation + dt * 720, 360.f);
            // Turns round once, after 40% of its lifetime: 0.8 s for a lifetime of 2 s. The flag
            // stops it from flipping again on each later update.
            if (!a.returning && a.elapsed > a.lifetime * 0.4f) {
                a.vx = -a.vx;
                a.vy = -a.vy;
                a.returning = true;
            }
            break;
        case WeaponKind::Textbook: {
            const float radius = 120 * w.statsArea;
            // The place comes from the run time and not from the last position, so the records
            // keep their spacing and no error builds up. At 200 degrees a second a circle takes
            // 1.8 s.
            const float angle = (w.runTime * 200 + a.orbitAngle) * pi / 180.0f;
            a.x = w.playerX + std::cos(angle) * radius;
            a.y = w.playerY + std::sin(angle) * radius;
            break;
        }
        case WeaponKind::Scarf:
            a.x = w.playerX;
            a.y = w.playerY;
            break;
        default: break;
    }
}

void leavePuddle(PlainWorld& w, const PlainAttack& flask) {
    PlainArea p;
    p.radius = w.statsArea * 60;
    p.local = {0, 0, 2 * p.radius, 2 * p.radius};
    p.x = flask.x;
    p.y = flask.y;
    p.lifetime = w.statsDuration * 3;
    p.damage = flask.damage;
    w.areas.push_back(p);
}

// True when the record is used up.
bool hitEnemies(PlainWorld& w, PlainAttack& a, float dt) {
    const PlainRect box = attackBox(a);
    for (std::size_t j = 0; j < w.ex.size(); ++j) {
        if (!overlaps(box, w.ebox[j])) continue;
        // An attack overlaps the same enemy for many updates; the list of ids limits it to one hit
        // on each. Ids are used because indices shift when enemies are removed.
        if (std::find(a.hit.begin(), a.hit.end(), w.eid[j]) != a.hit.end()) continue;
        a.hit.push_back(w.eid[j]);
        w.ehp[j] -= a.damage;
        if (w.ehp[j] <= 0) {
            kill(w, j, true);
        } else {
            // Survivors are pushed by half of the attack's own movement in this update: 3 units at
            // a speed of 600 and dt = 0.01. The box has to follow, since later attacks and the
            // areas test against it.
            w.ex[j] += a.vx * dt * 0.5f;
            w.ey[j] += a.vy * dt * 0.5f;
            w.ebox[j] = enemyBox(w, j);
        }
        if (a.kind == static_cast<int>(WeaponKind::Flask)) {
            leavePuddle(w, a);
            return true;
        }
        // Tested before counting down, so a pierce of 2 allows three hits: 2 becomes 1, 1 becomes
        // 0, and the third hit uses the attack up.
        if (a.pierce <= 0) return true;
        a.pierce -= 1;
    }
    return false;
}

}  // namespace

void stepPlainEnemies(PlainWorld& w, float dt) {
    std::size_t kept = 0;
    for (std::size_t j = 0; j < w.ex.size(); ++j) {
        // Skipping an entry without keepEntry is what removes it. This clears the enemies killed
        // by attacks and areas earlier in the update.
        if (w.ex[j] < -10000 || (w.ex[j] == parked && w.ey[j] == parked)) continue;
        w.evx[j] = w.ex[j] > w.playerX ? -150.f : 150.f;
        w.evy[j] += 2500 * dt;
        w.ex[j] += w.evx[j] * dt;
        w.ey[j] += w.evy[j] * dt;
        const bool boss = w.eboss[j] != 0;
        const float lift = boss ? 0 : 25, margin = boss ? 50 : 0;
        // The position is held above the ground by a distance that depends on the kind: ordinary
        // enemies rest at 1010 - 25 = 985, a boss at 1010 - 50 = 960.
        if (w.ey[j] + lift > groundLine - margin) {
            w.ey[j] = groundLine - margin - lift;
            w.evy[j] = 0;
        }
        // This removal bypasses kill, so it neither counts as a kill nor drops an orb.
        if (overlaps(enemyBox(w, j), w.playerBox) && !boss) continue;  // used up by the touch
        keepEntry(enemyArrays(w), kept, j);
        ++kept;
    }
    // ebox is not among these arrays, so from here its entries no longer match the enemies until
    // stepPlainAttacks fills it again.
    resizeAll(enemyArrays(w), kept);
}

void stepPlainOrbs(PlainWorld& w, float dt) {
    if (w.magnetTimer > 0) w.magnetTimer -= dt;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < w.ox.size(); ++i) {
        if (!w.omagnet[i]) {
            w.otimer[i] += dt;
            if (w.otimer[i] >= 0.1f) {
                w.otimer[i] = 0;
                w.oframe[i] = (w.oframe[i] + 1) % 4;
            }
        }
        // Read anew for every orb, because a magnet picked up earlier in this loop sets the timer:
        // orbs after it are pulled in the same update, those before it from the next one.
        const bool magnetOn = w.magnetTimer > 0;
        const float radius = magnetOn ? 999999.f : w.magnetRadius;
        const float dx = w.playerX - w.ox[i], dy = w.playerY - w.oy[i];
        const float d = std::sqrt(dx * dx + dy * dy);
        if (radius > d) {
            const float speed = magnetOn ? 2000.f : 1200.f;
            // Dividing by the distance gives a direction of length one: dx = 30 and dy = 40 give d
            // = 50 and, at 1200, a velocity of 720 and 960. An orb exactly on the player has no
            // direction, so zero avoids the division.
            w.ovx[i] = d != 0 ? dx / d * speed : 0;
            w.ovy[i] = d != 0 ? dy / d * speed : 0;
            // Clearing the flag lets gravity act again if the orb leaves the radius before it is
            // collected.
            w.olanded[i] = 0;
        } else if (!w.olanded[i]) {
            w.ovy[i] += 1500 * dt;
        }
        w.ox[i] += w.ovx[i] * dt;
        w.oy[i] += w.ovy[i] * dt;
        if (w.oy[i] + 5 > groundLine) {
            w.oy[i] = groundLine - 5;
            w.ovx[i] = w.ovy[i] = 0;
            w.olanded[i] = 1;
        }
        const PlainRect& l = w.olocal[i];
        if (overlaps({w.ox[i] + l.left, w.oy[i] + l.top, l.width, l.height}, w.playerBox)) {
            if (w.omagnet[i])
                w.magnetTimer = 3;
            else
                w.experience += w.ovalue[i];
            continue;
        }
        keepEntry(orbArrays(w), kept, i);
        ++kept;
    }
    resizeAll(orbArrays(w), kept);
}

PlainWorld plainWorld(const World& run, sf::Vector2f magnetSize) {
    PlainWorld w;
    const sf::Vector2f p = run.player.position;
    w.playerX = p.x;
    w.playerY = p.y;
    w.playerBox = rectOf(playerBox(run.player));
    w.magnetRadius = run.stats.magnetRadius;
    w.statsArea = run.stats.area;
    w.statsDuration = run.stats.duration;
    w.runTime = run.runTime;
    w.magnetTimer = run.magnetTimer;

    for (const Enemy& e : run.enemies) {
        const sf::Vector2f pos = e.position;
        pushEntry(enemyArrays(w), pos.x, pos.y, e.velocity.x, e.velocity.y, e.radius, e.hp,
                  rectOf(circleLocalBounds(e.radius)), e.id, std::uint8_t{isBoss(e)});
    }

    for (const OwnedWeapon& o : run.ownedWeapons) {
        // Levels count from 1 and rows from 0, so the level must be at least 1. The stats are
        // multiplied into the row here, once, so later changes to the game's stats do not reach
        // the copy.
        const WeaponLevel& row = o.weapon->levels[static_cast<std::size_t>(o.level - 1)];
        PlainWeapon wp;
        wp.kind = static_cast<int>(o.weapon->kind);
        wp.timer = o.cooldownTimer;
        wp.cooldown = run.stats.cooldown * row.cooldown;
        wp.damage = run.stats.damage * row.damage;
        wp.duration = run.stats.duration * row.duration;
        wp.speed = run.stats.projectileSpeed * row.speed;
        wp.area = run.stats.area * row.area;
        wp.count = row.amount + run.stats.extraAmount;
        wp.pierce = row.pierce;
        w.weapons.push_back(wp);
    }

    for (const Attack& a : run.attacks) {
        PlainAttack b;
        b.kind = static_cast<int>(a.kind);
        const bool rect = hitsWithRect(a.kind);
        b.x = a.position.x;
        b.y = a.position.y;
        b.rotation = a.rotation.asDegrees();
        b.scaleX = a.scale.x;
        b.scaleY = a.scale.y;
        // Attacks that hit with a rectangle bring their own origin, the others turn about the
        // centre of their circle. The local bounds must come from the same choice.
        b.originX = rect ? a.rectOrigin.x : a.radius;
        b.originY = rect ? a.rectOrigin.y : a.radius;
        b.local = rectOf(rect ? sf::FloatRect({0, 0}, a.rectSize) : circleLocalBounds(a.radius));
        b.vx = a.velocity.x;
        b.vy = a.velocity.y;
        b.elapsed = a.elapsed;
        b.lifetime = a.lifetime;
        b.damage = a.damage;
        b.speed = a.speed;
        b.orbitAngle = a.orbitAngle;
        b.pierce = a.pierce;
        b.returning = a.returning;
        // Takes over the enemies already hit, so an attack in flight does not strike them a second
        // time in the copy.
        b.hit = a.hitEnemies;
        w.attacks.push_back(std::move(b));
    }

    for (const AreaEffect& a : run.areaEffects) {
        PlainArea b;
        b.aura = a.kind == WeaponKind::Stench;
        b.x = a.position.x;
        b.y = a.position.y;
        b.radius = a.radius;
        b.local = rectOf(circleLocalBounds(a.radius));
        b.elapsed = a.elapsed;
        b.lifetime = a.lifetime;
        b.tickTimer = a.tickTimer;
        b.damage = a.damage;
        w.areas.push_back(b);
    }

    for (const ExperienceOrb& o : run.orbs) {
        const sf::Vector2f pos = o.position;
        // The box is in world coordinates; subtracting the position below leaves an offset that
        // stepPlainOrbs adds back to wherever the orb has moved.
        const sf::FloatRect g = orbBox(o, magnetSize);
        pushEntry(orbArrays(w), pos.x, pos.y, o.velocity.x, o.velocity.y, o.frameTimer, o.frame, o.value,
                  std::uint8_t{o.landed}, std::uint8_t{o.isMagnet},
                  PlainRect{g.position.x - pos.x, g.position.y - pos.y, g.size.x, g.size.y});
    }
    return w;
}

void stepPlainWeapons(PlainWorld& w, float dt) {
    w.runTime += dt;
    for (PlainWeapon& wp : w.weapons) {
        wp.timer -= dt;
        fire(w, wp);
    }
}

void stepPlainAttacks(PlainWorld& w, float dt) {
    // The enemies' rectangles once per update, kept up to date on hits.
    w.ebox.resize(w.ex.size());
    // No enemy is removed before stepPlainEnemies runs, so these boxes stay matched by index
    // through the area step too.
    for (std::size_t j = 0; j < w.ex.size(); ++j) w.ebox[j] = enemyBox(w, j);

    std::size_t kept = 0;
    for (std::size_t i = 0; i < w.attacks.size(); ++i) {
        PlainAttack& a = w.attacks[i];
        a.elapsed += dt;
        if (a.elapsed > a.lifetime) {
            // A flask that runs out without a hit leaves its puddle here; one that hits does so in
            // hitEnemies. Only one of the two can happen to a flask.
            if (a.kind == static_cast<int>(WeaponKind::Flask)) leavePuddle(w, a);
            continue;
        }
        moveAttack(w, a, dt);
        if (hitEnemies(w, a, dt)) continue;
        keep(w.attacks, kept, i);
        ++kept;
    }
    w.attacks.erase(w.attacks.begin() + static_cast<std::ptrdiff_t>(kept), w.attacks.end());
}

void stepPlainAreas(PlainWorld& w, float dt) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < w.areas.size(); ++i) {
        PlainArea& a = w.areas[i];
        a.elapsed += dt;
        a.tickTimer += dt;
        if (a.aura) {
            a.x = w.playerX;
            a.y = w.playerY;
        }
        // Damage comes in ticks a little over 0.2 s apart, not on every update. The test comes
        // before the lifetime check below, so an area can still tick in its last update.
        if (a.tickTimer > 0.2f) {
            a.tickTimer = 0;
            const PlainRect box = transformedBox(a.local, a.x, a.y, a.radius, a.radius, 1, 1, 0);
            for (std::size_t j = 0; j < w.ex.size(); ++j) {
                if (!overlaps(box, w.ebox[j])) continue;
                w.ehp[j] -= a.damage;
                if (w.ehp[j] <= 0) kill(w, j, false);
            }
        }
        if (a.elapsed > a.lifetime) continue;
        keep(w.areas, kept, i);
        ++kept;
    }
    w.areas.erase(w.areas.begin() + static_cast<std::ptrdiff_t>(kept), w.areas.end());
}

void stepPlainWorld(PlainWorld& w, float dt) {
    // The order carries data: the run time moves on before the orbits use it, boxes are filled
    // before the areas read them, and the dead are cleared after both. Orbs come last, so those
    // dropped in this update already fly in it.
    stepPlainWeapons(w, dt);
    stepPlainAttacks(w, dt);
    stepPlainAreas(w, dt);
    stepPlainEnemies(w, dt);
    stepPlainOrbs(w, dt);
}
