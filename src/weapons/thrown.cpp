// Beer, Pencil, Chair, Banana, Textbook, SteelShards and Flask: the records
// whose circle carries the picture and is the hit area.
#include <cmath>

#include "world/world.h"
#include "world/world_events.h"
#include "world/random.h"
#include "world/trig.h"
#include "weapons/weapon_kinds.h"

namespace {

constexpr float noTargetDistance = 10000;  // an enemy this far or farther is never aimed at
constexpr float chairTimeScaleDivisor = 600;
constexpr float chairGravity = 2500;
constexpr float bananaTurnShare = 0.4f;     // share of its lifetime after which it flies back
constexpr float flaskFlightTime = 1;
constexpr float textbookOrbitRadius = 120;
constexpr float textbookDegreesPerSecond = 200;

float length(sf::Vector2f v) { return std::sqrt(v.x * v.x + v.y * v.y); }

sf::Vector2f normalise(sf::Vector2f v) {
    const float len = length(v);
    return len == 0 ? v : v / len;
}

// The nearest enemy's position, or the fallback when none is nearer than 10000.
sf::Vector2f nearestTarget(const std::vector<Enemy>& enemies, sf::Vector2f from, sf::Vector2f fallback) {
    sf::Vector2f target = fallback;
    float best = noTargetDistance;
    for (const Enemy& e : enemies) {
        const sf::Vector2f pos = e.position;
        const float d = length(pos - from);
        if (d < best) {
            best = d;
            target = pos;
        }
    }
    return target;
}


// A direction drawn from 0 to 359 degrees, turned to radians as the shards do.
float shardAngle() { return static_cast<float>(worldRand() % 360) * 3.14f / 180.0f; }

}  // namespace

bool launchThrown(World& world, Attack& a, const Launch& l) {
    const sf::Vector2f P = l.origin;
    const float i = static_cast<float>(l.index);
    switch (a.kind) {
        case WeaponKind::Beer: {
            // Always to the right when nothing is near, whatever the facing.
            const sf::Vector2f t = nearestTarget(world.enemies, P, P + sf::Vector2f{100, 0});
            const sf::Vector2f dir = normalise(t - P);
            a.velocity = dir * a.speed;
            a.position = P - dir * (25 * i);
            turn(a, sf::degrees(l.dt * 360));
            a.scale = {1.7f, 1.7f};
            emitSoundAt(world.events, SoundId::Beer, l.pitch);
            break;
        }
        case WeaponKind::Pencil: {
            const sf::Vector2f dir{l.facing, 0};
            a.velocity = dir * a.speed;
            a.position = P - dir * (30 * i);
            a.scale = {l.facing < 0 ? -2.f : 2.f, 2.f};
            emitSoundAt(world.events, SoundId::Pencil, l.pitch);
            break;
        }
        case WeaponKind::Chair:
            a.velocity = {l.facing * (350 + 100 * i), -1100 - 50 * i};
            a.speed = a.speed / chairTimeScaleDivisor;
            a.scale = {3.5f, 3.5f};
            emitSoundAt(world.events, SoundId::Chair, l.pitch);
            break;
        case WeaponKind::Banana: {
            const sf::Vector2f t = nearestTarget(world.enemies, P, P + sf::Vector2f{100 * l.facing, 0});
            const sf::Vector2f dir = normalise(t - P);
            a.velocity = dir * a.speed;
            a.position = P - dir * (45 * i);
            a.scale = {2.f, 2.f};
            // One throw sound per volley, at a pitch of its own.
            if (l.index == 0) emitSoundAt(world.events, SoundId::Banana, randomPitch());
            break;
        }
        case WeaponKind::Textbook:
            a.orbitAngle = i * (360.0f / static_cast<float>(l.count));
            a.scale = {2.f, 2.f};
            break;
        case WeaponKind::SteelShards: {
            const float angle = shardAngle();
            a.velocity = sf::Vector2f{worldCos(angle), worldSin(angle)} * a.speed;
            a.scale = {2.5f, 2.5f};
            emitSoundAt(world.events, SoundId::Steel, l.pitch);
            break;
        }
        case WeaponKind::Flask: {
            // The whole degrees are taken as radians: any direction will do for a flask.
            const float angle = static_cast<float>(worldRand() % 360);
            a.velocity = sf::Vector2f{worldCos(angle), worldSin(angle)} * a.speed;
            a.lifetime = flaskFlightTime;
            a.scale = {2.f, 2.f};
            emitSoundAt(world.events, SoundId::Flask, l.pitch);
            break;
        }
        default: return false;
    }
    return true;
}

void moveThrown(World& world, Attack& a, float dt) {
    switch (a.kind) {
        case WeaponKind::Beer:
            a.position += a.velocity * dt;
            turn(a, sf::degrees(dt * 360));
            break;
        case WeaponKind::Pencil:
        case WeaponKind::SteelShards:
        case WeaponKind::Flask: a.position += a.velocity * dt; break;
        case WeaponKind::Chair: {
            // The chair's own clock runs at its time scale; its lifetime counts real seconds.
            const float t = dt * a.speed;
            a.velocity.y += chairGravity * t;
            a.position += a.velocity * t;
            turn(a, sf::degrees(t * 360));
            break;
        }
        case WeaponKind::Banana:
            a.position += a.velocity * dt;
            turn(a, sf::degrees(dt * 720));
            if (!a.returning && a.elapsed > a.lifetime * bananaTurnShare) {
                a.velocity = -a.velocity;
                a.returning = true;
            }
            break;
        case WeaponKind::Textbook: {
            const World& run = world;
            const float radius = textbookOrbitRadius * run.stats.area;
            const float angle = (run.runTime * textbookDegreesPerSecond + a.orbitAngle) * 3.14159f / 180.0f;
            a.position = run.player.position + sf::Vector2f{worldCos(angle) * radius, worldSin(angle) * radius};
            break;
        }
        default: break;
    }
}
