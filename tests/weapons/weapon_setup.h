// Runs that own one weapon, and attack records put into the field by hand.
#pragma once

#include "enemies/enemy_setup.h"
#include "support/test_game.h"
#include "weapons/areas.h"
#include "weapons/weapons.h"
#include "world/random.h"

// A fresh run owning only this weapon, at the level, ready to fire.
inline Game& armedRun(WeaponKind kind, int level = 1, int facing = 1, unsigned seed = 1) {
    Game& g = testGame(seed);
    newRun(g, kind);
    g.world.ownedWeapons.front().level = level;
    g.world.player.facing = facing;
    return g;
}

// A record of the kind with a circle hit area at the position (10 by default)
// that lives long enough for any test.
inline Attack& addRecord(Game& g, WeaponKind kind, sf::Vector2f pos, int pierce, float damage = 1,
                         sf::Vector2f velocity = {}, float radius = 10) {
    Attack a;
    a.kind = kind;
    a.radius = radius;
    a.position = pos;
    a.velocity = velocity;
    a.pierce = pierce;
    a.damage = damage;
    a.lifetime = 100;
    g.world.attacks.push_back(a);
    return g.world.attacks.back();
}

// The n-th value (from 1) that worldRand() gives after seedWorldRand(seed).
inline int nthRand(unsigned seed, int n) {
    seedWorldRand(seed);
    int v = 0;
    for (int i = 0; i < n; ++i) v = worldRand();
    return v;
}

// How many worldRand() values a call consumed since seedWorldRand(seed): the first value
// drawn afterwards is compared with the sequence from the seed.
template <class F>
int randDrawsOf(unsigned seed, F&& call) {
    seedWorldRand(seed);
    call();
    const int next = worldRand();
    for (int n = 1; n < 200; ++n)
        if (nthRand(seed, n) == next) return n - 1;
    return -1;
}
