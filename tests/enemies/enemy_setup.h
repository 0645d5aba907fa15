// Enemies put into the field by hand, with the numbers of their kind.
#pragma once

#include "app/game.h"

// Adds an enemy of the kind at the position with the run's next id, and its
// visual in the kind's list; returns the id.
inline int addEnemy(Game& g, EnemyKind kind, sf::Vector2f pos) {
    const EnemyKindDef& def = enemyKind(kind);
    Enemy e;
    e.id = g.run.nextEnemyId++;
    e.hp = e.maxHp = def.hp;
    e.isBoss = kind == EnemyKind::Boss;
    e.hitbox.setRadius(def.radius);
    e.hitbox.setOrigin({def.radius, def.radius});
    e.hitbox.setFillColor(sf::Color::Transparent);
    e.hitbox.setPosition(pos);
    g.run.enemies.push_back(e);
    EnemySprite v{sf::Sprite(texture(g.assets, def.sheet), sf::IntRect({0, 0}, def.frameSize))};
    v.sprite.setOrigin(def.origin);
    v.enemyId = e.id;
    enemySpriteList(g.run, kind).push_back(v);
    return e.id;
}

inline Enemy* findEnemy(Game& g, int id) {
    for (Enemy& e : g.run.enemies)
        if (e.id == id) return &e;
    return nullptr;
}

inline sf::Vector2f playerPos(const Game& g) { return g.run.player.hitbox.getPosition(); }

// The sound has been started and is still playing.
inline bool isPlaying(Game& g, SoundId id) { return sound(g.assets, id).getStatus() == sf::Sound::Status::Playing; }
inline void stopAllSounds(Game& g) {
    for (auto& s : g.assets.sounds)
        if (s) s->stop();
}
