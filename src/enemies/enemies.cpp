#include "enemies/enemies.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "app/game.h"
#include "app/sound.h"
#include "player/health.h"

namespace {

// An ordinary enemy's centre rests 25 above the ground top; the boss's 50.
constexpr float ordinaryLift = 25;
constexpr float bossMargin = 50;
constexpr float farLeftLimit = -10000;
constexpr float ordinaryContactDamage = 1;
constexpr float bossContactDamage = 100;

bool isGone(sf::Vector2f position) { return position.x < farLeftLimit || position == parkedPosition; }

// The enemy's step from its position: chase, gravity and the ground; the
// hitbox is placed once, where it ends up. Returns the new position.
sf::Vector2f walkAndFall(Enemy& e, sf::Vector2f pos, float playerX, float dt) {
    e.velocity.x = pos.x > playerX ? -enemyWalkSpeed : enemyWalkSpeed;
    e.velocity.y += enemyGravity * dt;
    sf::Vector2f p = pos + sf::Vector2f{e.velocity.x * dt, e.velocity.y * dt};

    const float lift = e.isBoss ? 0 : ordinaryLift;
    const float margin = e.isBoss ? bossMargin : 0;
    if (p.y + lift > groundTop - margin) {
        p.y = groundTop - margin - lift;
        e.velocity.y = 0;
    }
    e.hitbox.setPosition(p);
    return p;
}

// How far from its position any point of the shape's bounding box can lie,
// whatever its rotation, with a pixel to spare for rounding.
float shapeReach(const sf::Shape& s) {
    const sf::FloatRect l = s.getLocalBounds();
    const sf::Vector2f o = s.getOrigin();
    const sf::Vector2f sc = s.getScale();
    const float extent = std::abs(o.x) + std::abs(o.y) + std::abs(l.position.x) + std::abs(l.position.y) +
                         std::abs(l.size.x) + std::abs(l.size.y);
    return extent * std::max(std::abs(sc.x), std::abs(sc.y)) + 1.0f;
}

// Whether the hitbox's bounding box overlaps the player's (positive area).
// Enemies out of reach are rejected on their position alone, which spares the
// exact test (and its transform) for all but the few next to the player.
bool touchesPlayer(const sf::CircleShape& hitbox, sf::Vector2f p, const sf::FloatRect& player) {
    const float reach = shapeReach(hitbox);
    if (p.x + reach < player.position.x || p.x - reach > player.position.x + player.size.x ||
        p.y + reach < player.position.y || p.y - reach > player.position.y + player.size.y)
        return false;
    return hitbox.getGlobalBounds().findIntersection(player).has_value();
}

// Finds the enemy a visual shows. Enemies and visuals are both kept in spawn
// order, so their ids increase along both lists and one forward walk per list
// finds every match. The walk goes over a compact copy of the ids, taken once
// per frame, rather than over the enemy records themselves. Lists that are not
// in that order (hand-made ones) fall back to a map of the first enemy with
// each id.
class EnemyFinder {
public:
    EnemyFinder(std::vector<Enemy>& enemies, std::vector<int>& idScratch) : enemies_(enemies), ids_(idScratch) {
        ids_.resize(enemies.size());
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            ids_[i] = enemies[i].id;
            if (i > 0 && ids_[i - 1] >= ids_[i]) sorted_ = false;
        }
        if (!sorted_)
            for (std::size_t i = 0; i < ids_.size(); ++i) byId_.emplace(ids_[i], i);
    }

    // Start of a visual list.
    void rewind() {
        cursor_ = 0;
        lastId_ = 0;
        started_ = false;
    }

    Enemy* find(int id) {
        if (!sorted_) {
            const auto it = byId_.find(id);
            return it == byId_.end() ? nullptr : &enemies_[it->second];
        }
        if (started_ && id < lastId_) cursor_ = 0;  // a visual out of spawn order
        started_ = true;
        lastId_ = id;
        while (cursor_ < ids_.size() && ids_[cursor_] < id) ++cursor_;
        if (cursor_ < ids_.size() && ids_[cursor_] == id) return &enemies_[cursor_];
        return nullptr;
    }

private:
    std::vector<Enemy>& enemies_;
    std::vector<int>& ids_;
    bool sorted_ = true;
    std::unordered_map<int, std::size_t> byId_;
    std::size_t cursor_ = 0;
    int lastId_ = 0;
    bool started_ = false;
};

void updateSpriteList(std::vector<EnemySprite>& list, EnemyKind kind, EnemyFinder& finder, float playerX,
                      float dt) {
    const EnemyKindDef& def = enemyKind(kind);
    const bool boss = kind == EnemyKind::Boss;
    finder.rewind();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        EnemySprite& v = list[i];
        const Enemy* e = finder.find(v.enemyId);
        if (!e) continue;  // its enemy is gone: the visual goes too

        // Set only what changed: an unchanged sprite keeps its computed transform for drawing.
        const sf::Vector2f pos = e->hitbox.getPosition();
        if (v.sprite.getPosition() != pos) v.sprite.setPosition(pos);
        const float s = def.scale;
        const bool rightOfPlayer = pos.x > playerX;
        // Ordinary sheets face right, the boss's sheet faces left.
        const sf::Vector2f scale{(rightOfPlayer != boss) ? -s : s, s};
        if (v.sprite.getScale() != scale) v.sprite.setScale(scale);

        v.frameTimer += dt;
        if (v.frameTimer >= def.secondsPerFrame) {
            v.frameTimer = 0;
            v.frame += 1;
            if (v.frame >= def.frames) v.frame = 0;
            v.sprite.setTextureRect(
                sf::IntRect({def.frameSize.x * v.frame, 0}, {def.frameSize.x, def.frameSize.y}));
        }
        if (kept != i) list[kept] = std::move(v);
        ++kept;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

}  // namespace

void updateEnemies(Game& game, float dt) {
    RunState& run = game.run;
    Player& player = run.player;
    if (player.isDead) return;

    const float playerX = player.hitbox.getPosition().x;
    const sf::FloatRect playerBox = player.hitbox.getGlobalBounds();  // contacts do not move the player
    std::vector<Enemy>& enemies = run.enemies;
    // One stable compaction: the enemies that stay are moved down over the
    // removed ones, in order, as if each removal kept its index.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        Enemy& e = enemies[i];
        const sf::Vector2f pos = e.hitbox.getPosition();
        if (isGone(pos)) continue;

        const sf::Vector2f moved = walkAndFall(e, pos, playerX, dt);

        // Once this frame's contacts have killed the player, the enemies after
        // that contact no longer touch a body that already lies dead.
        bool usedUp = false;
        if (!player.isDead && touchesPlayer(e.hitbox, moved, playerBox)) {
            playSound(game.assets, e.isBoss ? SoundId::BossHit : SoundId::Hurt);
            damagePlayer(game, e.isBoss ? bossContactDamage : ordinaryContactDamage);
            usedUp = !e.isBoss;
        }
        if (usedUp) continue;
        if (kept != i) enemies[kept] = std::move(e);
        ++kept;
    }
    enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(kept), enemies.end());
}

void updateEnemySprites(Game& game, float dt) {
    RunState& run = game.run;
    const float playerX = run.player.sprite.getPosition().x;
    static std::vector<int> ids;  // scratch, kept between frames
    EnemyFinder finder(run.enemies, ids);
    updateSpriteList(run.guardSprites, EnemyKind::Guard, finder, playerX, dt);
    updateSpriteList(run.ratSprites, EnemyKind::Rat, finder, playerX, dt);
    updateSpriteList(run.examSprites, EnemyKind::Exam, finder, playerX, dt);
    updateSpriteList(run.bossSprites, EnemyKind::Boss, finder, playerX, dt);
}
