#include "enemies/enemies.h"

#include <limits>
#include <unordered_map>
#include <vector>

#include "app/bounds.h"
#include "app/game.h"
#include "app/prefetch.h"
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

// Finds the place of the enemy a visual shows. Enemies and visuals are both
// kept in spawn order, so their ids increase along both lists and one forward
// walk per list finds every match. Lists that are not in that order
// (hand-made ones) fall back to a map of the first enemy with each id.
struct EnemyFinder {
    const std::vector<EnemyPlace>& places;
    bool sorted = true;                         // ids increase along the places
    std::unordered_map<int, std::size_t> byId;  // id -> its first place, when not sorted
    std::size_t cursor = 0;                     // the forward walk through one visual list
    int lastId = std::numeric_limits<int>::min();
};

EnemyFinder makeFinder(const std::vector<EnemyPlace>& places) {
    EnemyFinder f{places, true, {}, 0, std::numeric_limits<int>::min()};
    for (std::size_t i = 1; i < places.size() && f.sorted; ++i) f.sorted = places[i - 1].id < places[i].id;
    if (!f.sorted)
        for (std::size_t i = 0; i < places.size(); ++i) f.byId.emplace(places[i].id, i);
    return f;
}

// Start of a visual list.
void rewind(EnemyFinder& f) {
    f.cursor = 0;
    f.lastId = std::numeric_limits<int>::min();
}

const EnemyPlace* findPlace(EnemyFinder& f, int id) {
    if (!f.sorted) {
        const auto it = f.byId.find(id);
        return it == f.byId.end() ? nullptr : &f.places[it->second];
    }
    if (id < f.lastId) f.cursor = 0;  // a visual out of spawn order
    f.lastId = id;
    while (f.cursor < f.places.size() && f.places[f.cursor].id < id) ++f.cursor;
    if (f.cursor < f.places.size() && f.places[f.cursor].id == id) return &f.places[f.cursor];
    return nullptr;
}

void updateSpriteList(std::vector<EnemySprite>& list, EnemyKind kind, EnemyFinder& finder, float playerX,
                      float dt) {
    const EnemyKindDef& def = enemyKind(kind);
    const bool boss = kind == EnemyKind::Boss;
    rewind(finder);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        prefetchAhead(list, i);
        EnemySprite& v = list[i];
        const EnemyPlace* e = findPlace(finder, v.enemyId);
        if (!e) continue;  // its enemy is gone: the visual goes too

        // Set only what changed: an unchanged sprite keeps its computed transform for drawing.
        const sf::Vector2f pos = e->position;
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

void placeEnemy(RunState& run, std::size_t j) {
    const sf::CircleShape& hitbox = run.enemies[j].hitbox;
    run.enemyPlaces[j] = {hitbox.getPosition(), boundsOf(hitbox), run.enemies[j].id, hitbox.getLocalBounds(),
                          hitbox.getOrigin()};
}

void refreshEnemyPlaces(RunState& run) {
    run.enemyPlaces.resize(run.enemies.size());
    for (std::size_t j = 0; j < run.enemies.size(); ++j) placeEnemy(run, j);
}

void updateEnemies(Game& game, float dt) {
    RunState& run = game.run;
    Player& player = run.player;
    if (player.isDead) return;

    const float playerX = player.hitbox.getPosition().x;
    const sf::FloatRect playerBox = player.hitbox.getGlobalBounds();  // contacts do not move the player
    std::vector<Enemy>& enemies = run.enemies;
    std::vector<EnemyPlace>& places = run.enemyPlaces;
    // One stable compaction: the enemies that stay are moved down over the
    // removed ones, in order, as if each removal kept its index.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        prefetchAhead(enemies, i);
        EnemyPlace& place = places[i];
        if (isGone(place.position)) continue;
        Enemy& e = enemies[i];
        place.position = walkAndFall(e, place.position, playerX, dt);
        place.box = unturnedBounds(place.local, place.position, place.origin);

        // Once this frame's contacts have killed the player, the enemies after
        // that contact no longer touch a body that already lies dead.
        bool usedUp = false;
        if (!player.isDead && overlaps(place.box, playerBox)) {
            playSound(game.assets, e.isBoss ? SoundId::BossHit : SoundId::Hurt);
            damagePlayer(game, e.isBoss ? bossContactDamage : ordinaryContactDamage);
            usedUp = !e.isBoss;
        }
        if (usedUp) continue;
        if (kept != i) {
            enemies[kept] = std::move(e);
            places[kept] = place;
        }
        ++kept;
    }
    enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(kept), enemies.end());
    places.resize(kept);
}

void updateEnemySprites(Game& game, float dt) {
    RunState& run = game.run;
    const float playerX = run.player.sprite.getPosition().x;
    EnemyFinder finder = makeFinder(run.enemyPlaces);
    updateSpriteList(run.guardSprites, EnemyKind::Guard, finder, playerX, dt);
    updateSpriteList(run.ratSprites, EnemyKind::Rat, finder, playerX, dt);
    updateSpriteList(run.examSprites, EnemyKind::Exam, finder, playerX, dt);
    updateSpriteList(run.bossSprites, EnemyKind::Boss, finder, playerX, dt);
}
