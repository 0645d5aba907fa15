// Plays frames of the late-run worlds of the benchmark and prints a hash of
// everything they change, frame by frame, so that a faster build of the
// world update can be checked to give exactly the same results:
//   cd build/NAME/run && ../bench/bralt_world_checksum
#include <SFML/Graphics/CircleShape.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/clock.h"
#include "app/frame.h"
#include "bench_game.h"
#include "enemies/enemies.h"
#include "weapons/areas.h"

namespace {

struct Hash {
    std::uint64_t value = 1469598103934665603ull;
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void add(const T& v) {
        bytes(&v, sizeof v);
    }
    void add(sf::Vector2f v) {
        add(v.x);
        add(v.y);
    }
    void add(const sf::IntRect& r) {
        add(r.position.x);
        add(r.position.y);
        add(r.size.x);
        add(r.size.y);
    }
    void add(const sf::Transformable& t) {
        add(t.getPosition());
        add(t.getScale());
        add(t.getOrigin());
        add(t.getRotation().asDegrees());
    }
    // A circle: its transform and radius.
    void add(const sf::CircleShape& c) {
        add(static_cast<const sf::Transformable&>(c));
        add(c.getRadius());
    }
    void add(const sf::Sprite& s) {
        add(static_cast<const sf::Transformable&>(s));
        add(s.getTextureRect());
        add(s.getColor().toInteger());
    }
    // Each value in turn.
    template <class... T>
    void addEach(const T&... values) {
        (add(values), ...);
    }
};

std::uint64_t hashWorld(const RunState& run) {
    Hash h;
    h.addEach(run.player.hitbox.getPosition(), run.player.hp, run.runTime, run.killCount, run.experience, run.level,
              run.magnetTimer, run.magnetsCollected, run.nextEnemyId, run.levelUpPending);
    for (const OwnedWeapon& w : run.ownedWeapons) h.add(w.cooldownTimer);
    for (const Enemy& e : run.enemies) h.addEach(e.id, e.hitbox, e.velocity, e.hp, e.isBoss);
    for (const Attack& a : run.attacks) {
        // Of the circle and the rectangle only their transforms.
        h.addEach(static_cast<int>(a.kind), static_cast<const sf::Transformable&>(a.circle),
                  static_cast<const sf::Transformable&>(a.rect), a.velocity, a.elapsed, a.pierce, a.returning);
        for (const int id : a.hitEnemies) h.add(id);
    }
    for (const AreaEffect& a : run.areaEffects) h.addEach(a.circle, a.elapsed, a.tickTimer, a.damage);
    for (const ExperienceOrb& o : run.orbs)
        h.addEach(o.sprite, o.velocity, o.value, o.landed, o.frameTimer, o.frame, o.isMagnet);
    for (const auto* list : {&run.guardSprites, &run.ratSprites, &run.examSprites, &run.bossSprites})
        for (const EnemySprite& v : *list) h.addEach(v.sprite, v.frameTimer, v.frame, v.enemyId);
    for (const LightningStrike& s : run.lightningStrikes) h.addEach(s.sprite, s.frame);
    for (const SlashEffect& s : run.slashEffects) h.addEach(s.sprite, s.frame);
    return h.value;
}

}  // namespace

int main(int argc, char** argv) {
    const bool everyFrame = argc > 1 && std::strcmp(argv[1], "--every-frame") == 0;
    Game& game = benchGame();
    const float dt = 1.0f / 140;
    for (const int enemies : {1000, 5000, 20000}) {
        buildLateWorld(game, enemies, 20000, true);
        std::srand(1);
        Hash all;
        for (int frame = 1; frame <= 420; ++frame) {
            advanceTime(dt);
            advanceWorld(game, dt);
            updateWeaponVisuals(game, dt);
            updateEnemySprites(game, dt);
            const std::uint64_t h = hashWorld(game.run);
            all.add(h);
            if (everyFrame) std::printf("%d %d %016llx\n", enemies, frame, static_cast<unsigned long long>(h));
        }
        all.add(std::rand());  // the random sequence went the same way too
        std::printf("%d enemies, 420 frames: %016llx (kills %d, orbs %zu, enemies left %zu)\n", enemies,
                    static_cast<unsigned long long>(all.value), game.run.killCount, game.run.orbs.size(),
                    game.run.enemies.size());
    }
    return 0;
}
