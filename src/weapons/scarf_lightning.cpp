// The Scarf's sweeping boxes with their slash pictures, and the Lightning's
// strikes on enemies near the player.
#include <cmath>

#include "world/world.h"
#include "world/world_events.h"
#include "weapons/weapon_kinds.h"
#include "world/random.h"

namespace {

constexpr float lightningReach = 800;
constexpr float lightningRetry = 0.05f;  // seconds until a volley with nobody in reach tries again
constexpr float strikeLifetime = 0.2f;

float distance(sf::Vector2f a, sf::Vector2f b) {
    const sf::Vector2f d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

void addSlashes(World& world, int count, float area) {
    // One picture in front, and one behind as soon as the volley has a second box.
    for (const int side : {1, -1}) {
        if (side < 0 && count <= 1) break;
        SlashEffect s;
        s.side = side;
        s.area = area;
        world.slashEffects.push_back(std::move(s));
    }
}

bool launchScarf(World& world, Attack& a, const Launch& l) {
    emitSoundAt(world.events, SoundId::Scarf, l.pitch);
    // Even records sweep the side the player faces, odd ones the other side.
    const float g = (l.index % 2 == 0) ? l.facing : -l.facing;
    a.rectSize = {l.area * 100, l.area * 30};
    a.rectOrigin = {0, l.area * 20};
    a.position = l.origin;
    a.scale = {g * 1.5f, 1.5f};
    return true;
}

void moveScarf(World& world, Attack& a) { a.position = world.player.position; }

bool launchLightning(World& world, Attack& a, const Launch& l) {
    const std::vector<Enemy>& enemies = world.enemies;
    if (enemies.empty()) return false;  // nobody at all: wait for the full cooldown

    std::size_t inReach = 0;
    for (const Enemy& e : enemies)
        if (distance(e.position, l.origin) <= lightningReach) ++inReach;
    if (inReach == 0) {
        l.weapon.cooldownTimer = lightningRetry;
        return false;
    }

    // The chosen candidate, counted in enemy-list order.
    std::size_t pick = static_cast<std::size_t>(worldRand()) % inReach;
    sf::Vector2f target;
    for (const Enemy& e : enemies) {
        const sf::Vector2f pos = e.position;
        if (distance(pos, l.origin) > lightningReach) continue;
        if (pick == 0) {
            target = pos;
            break;
        }
        --pick;
    }

    emitSoundAt(world.events, SoundId::Lightning, l.pitch);

    LightningStrike strike;
    strike.position = target;
    world.lightningStrikes.push_back(strike);

    a.rectSize = {40, 100};
    a.rectOrigin = {20, 100};
    a.position = target;
    a.lifetime = strikeLifetime;
    return true;
}
