#include "enemies/enemies.h"

#include <vector>

#include "world/bounds.h"
#include "world/world.h"
#include "world/world_events.h"
#include "player/health.h"
#include "enemies/enemy_kinds.h"

namespace {

// An ordinary enemy's centre rests 25 above the ground top; the boss's 50.
constexpr float ordinaryLift = 25;
constexpr float bossMargin = 50;
constexpr float farLeftLimit = -10000;
constexpr float ordinaryContactDamage = 1;
constexpr float bossContactDamage = 100;

bool isGone(sf::Vector2f position) { return position.x < farLeftLimit || position == parkedPosition; }

// The enemy's step: chase, gravity and the ground.
void walkAndFall(Enemy& e, float playerX, float dt) {
    const sf::Vector2f pos = e.position;
    e.velocity.x = pos.x > playerX ? -enemyWalkSpeed : enemyWalkSpeed;
    e.velocity.y += enemyGravity * dt;
    sf::Vector2f p = pos + sf::Vector2f{e.velocity.x * dt, e.velocity.y * dt};

    const bool boss = isBoss(e);
    const float lift = boss ? 0 : ordinaryLift;
    const float margin = boss ? bossMargin : 0;
    if (p.y + lift > groundTop - margin) {
        p.y = groundTop - margin - lift;
        e.velocity.y = 0;
    }
    e.position = p;
}

}  // namespace

void updateEnemies(World& world, float dt) {
    World& run = world;
    Player& player = run.player;
    if (player.isDead) return;

    const float playerX = player.position.x;
    const sf::FloatRect playerBox = ::playerBox(player);  // contacts do not move the player
    std::vector<Enemy>& enemies = run.enemies;
    // One stable compaction: the enemies that stay are moved down over the
    // removed ones, in order, as if each removal kept its index.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        Enemy& e = enemies[i];
        if (isGone(e.position)) continue;
        walkAndFall(e, playerX, dt);

        // Once this frame's contacts have killed the player, the enemies after
        // that contact no longer touch a body that already lies dead.
        bool usedUp = false;
        if (!player.isDead && touches(playerBox, e)) {
            const bool boss = isBoss(e);
            emitSound(world.events, boss ? SoundId::BossHit : SoundId::Hurt);
            damagePlayer(world, boss ? bossContactDamage : ordinaryContactDamage);
            usedUp = !boss;
        }
        if (usedUp) continue;
        if (kept != i) enemies[kept] = e;
        ++kept;
    }
    enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(kept), enemies.end());
}

void animateEnemies(World& run, float dt) {
    for (Enemy& e : run.enemies) {
        const EnemyKindDef& def = enemyKind(e.kind);
        e.frameTimer += dt;
        if (e.frameTimer >= def.secondsPerFrame) {
            e.frameTimer = 0;
            e.frame += 1;
            if (e.frame >= def.frames) e.frame = 0;
        }
    }
}
