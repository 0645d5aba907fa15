#include "enemies/orbs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "world/bounds.h"
#include "world/world.h"
#include "world/world_events.h"
#include "world/random.h"
#include "progression/experience.h"

namespace {

constexpr float orbSecondsPerFrame = 0.1f;
constexpr float orbPopSpeed = -400;
constexpr float magnetPopSpeed = -800;
constexpr int orbValue = 10;
constexpr int bossOrbValue = 10000;
constexpr int magnetChance = 500;       // one kill in 500 drops a magnet
constexpr float magnetSeconds = 3;
constexpr float magnetRadius = 999999;  // while a magnet runs every orb flies
constexpr float flySpeed = 1200;
constexpr float magnetFlySpeed = 2000;
constexpr float orbFall = 1500;         // pixels per second squared
constexpr float orbRestY = groundTop - 5;

// Where the player's box and an orb's picture can meet: the farthest corner
// of the player's box from the player's position, plus the farthest corner of
// the bigger picture (orb or magnet, as makeOrb makes them) from its position,
// with a pixel to spare for rounding. An orb farther away than that cannot
// touch, which spares the exact test for all but the few near the player.
// The distances are square roots of sums of squares, which IEEE rounds the
// same everywhere (the C library's hypot may differ in the last place).
float touchReach(World& world, sf::Vector2f playerPos, const sf::FloatRect& playerBox) {
    const sf::Vector2f near = playerBox.position - playerPos;
    const sf::Vector2f far = near + playerBox.size;
    const float px = std::max(std::abs(near.x), std::abs(far.x));
    const float py = std::max(std::abs(near.y), std::abs(far.y));
    const sf::Vector2f magnet = world.magnetSize * (0.5f * orbScale);
    const float orb = orbFrameSize * 0.5f * orbScale;
    const float ox = std::max(magnet.x, orb), oy = std::max(magnet.y, orb);
    return std::sqrt(px * px + py * py) + std::sqrt(ox * ox + oy * oy) + 1.0f;
}

void collect(World& world, const ExperienceOrb& orb) {
    World& run = world;
    if (orb.isMagnet) {
        run.magnetTimer = magnetSeconds;
        ++run.magnetsCollected;
        emitSoundAt(world.events, SoundId::LevelUp, 2.0f);
        return;
    }
    const float pitch = 0.8f + static_cast<float>(worldRand() % 40) / 100.0f;
    emitSoundAt(world.events, SoundId::Exp, pitch);
    addExperience(world, orb.value);
}

// One orb's step; true when it was collected.
bool stepOrb(World& world, ExperienceOrb& orb, float dt, sf::Vector2f playerPos, const sf::FloatRect& playerBox,
             float reach) {
    const World& run = world;
    if (!orb.isMagnet) {
        orb.frameTimer += dt;
        if (orb.frameTimer >= orbSecondsPerFrame) {
            orb.frameTimer = 0;
            orb.frame = (orb.frame + 1) % orbFrames;
        }
    }

    // A magnet collected earlier in this walk already widens the radius for the rest.
    const bool magnetOn = run.magnetTimer > 0;
    const float radius = magnetOn ? magnetRadius : run.stats.magnetRadius;
    const sf::Vector2f pos = orb.position;
    const sf::Vector2f toPlayer = playerPos - pos;
    const float d = std::sqrt(toPlayer.x * toPlayer.x + toPlayer.y * toPlayer.y);
    if (radius > d) {
        const float speed = magnetOn ? magnetFlySpeed : flySpeed;
        orb.velocity = d != 0 ? sf::Vector2f(toPlayer.x / d * speed, toPlayer.y / d * speed) : sf::Vector2f();
        orb.landed = false;
    } else if (!orb.landed) {
        orb.velocity.y += orbFall * dt;
    }

    sf::Vector2f next(pos.x + orb.velocity.x * dt, pos.y + orb.velocity.y * dt);
    if (next.y + 5 > groundTop) {
        next.y = orbRestY;
        orb.velocity = {0, 0};
        orb.landed = true;
    }
    orb.position = next;

    const sf::Vector2f off = next - playerPos;
    if (off.x * off.x + off.y * off.y > reach * reach) return false;
    if (!overlaps(orbBox(orb, world.magnetSize), playerBox)) return false;
    collect(world, orb);
    return true;
}

}  // namespace

ExperienceOrb makeOrb(sf::Vector2f position, bool isMagnet) {
    ExperienceOrb orb;
    orb.position = position;
    orb.isMagnet = isMagnet;
    return orb;
}

sf::FloatRect orbBox(const ExperienceOrb& orb, sf::Vector2f magnetSize) {
    const sf::Vector2f size = orbPictureSize(orb, magnetSize);
    return unturnedBounds(sf::FloatRect({0, 0}, size), orb.position, size * 0.5f, {orbScale, orbScale});
}

void dropLoot(World& world, sf::Vector2f position, bool isBoss, bool withMagnetChance) {
    World& run = world;
    ExperienceOrb orb = makeOrb(position, false);
    const int d = worldRand() % 200;
    orb.velocity = {static_cast<float>(d - 100), orbPopSpeed};
    if (isBoss) {
        orb.value = bossOrbValue;
        orb.fromBoss = true;
        emitSound(world.events, SoundId::BossDead);
    } else {
        orb.value = orbValue;
    }

    if (withMagnetChance && worldRand() % magnetChance == 0) {
        ExperienceOrb magnet = makeOrb(position, true);
        magnet.velocity = {0, magnetPopSpeed};
        run.orbs.push_back(std::move(magnet));
    }
    run.orbs.push_back(std::move(orb));
}

void updateOrbs(World& world, float dt) {
    World& run = world;
    if (run.magnetTimer > 0) run.magnetTimer -= dt;

    const sf::Vector2f playerPos = run.player.position;
    const sf::FloatRect playerBox = ::playerBox(run.player);
    const float reach = touchReach(world, playerPos, playerBox);

    // One stable compaction: kept orbs slide down over the collected ones, as if
    // each were erased where it was found. Nothing called from here (experience,
    // the level-up offer) reads the orb list.
    std::vector<ExperienceOrb>& orbs = run.orbs;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < orbs.size(); ++i) {
        if (stepOrb(world, orbs[i], dt, playerPos, playerBox, reach)) continue;
        if (kept != i) orbs[kept] = std::move(orbs[i]);
        ++kept;
    }
    orbs.erase(orbs.begin() + static_cast<std::ptrdiff_t>(kept), orbs.end());
}
