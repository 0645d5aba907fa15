// Enemies put into the field by hand, with the numbers of their kind.
#pragma once

#include "app/frame.h"
#include "app/game.h"
#include "enemies/spawner.h"  // addEnemy

inline Enemy* findEnemy(Game& g, int id) {
    for (Enemy& e : g.world.enemies)
        if (e.id == id) return &e;
    return nullptr;
}

// Where a weapon kill parks its enemy, far outside the field, until the enemy
// update removes it.
inline constexpr sf::Vector2f parkedAt{-9000, -9000};

inline sf::Vector2f playerPos(const Game& g) { return g.world.player.position; }

// The sound has been started and is still playing, once the frame has answered the world's events.
inline bool isPlaying(Game& g, SoundId id) {
    drainWorldEvents(g);
    return sound(g.assets, id).getStatus() == sf::Sound::Status::Playing;
}
inline void stopAllSounds(Game& g) {
    for (auto& s : g.assets.sounds)
        if (s) s->stop();
}
