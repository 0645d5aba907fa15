// A small seeded pseudo-random generator (xorshift32): every asset comes out
// the same on every run and machine.
#pragma once

#include <cstdint>

struct Rng {
    std::uint32_t state = 0x9E3779B9u;  // never 0
};

// Next raw 32-bit value.
inline std::uint32_t nextU32(Rng& r) {
    std::uint32_t x = r.state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    r.state = x;
    return x;
}

// Uniform float in [0, 1).
inline float uniform(Rng& r) { return static_cast<float>(nextU32(r) >> 8) * (1.0f / 16777216.0f); }

// Uniform float in [lo, hi).
inline float uniform(Rng& r, float lo, float hi) { return lo + (hi - lo) * uniform(r); }

// Uniform integer in [0, n).
inline int pick(Rng& r, int n) { return static_cast<int>(nextU32(r) % static_cast<std::uint32_t>(n)); }

// A generator seeded from a number; a zero seed is replaced so the state never sticks at 0.
inline Rng seeded(std::uint32_t seed) {
    Rng r{seed == 0 ? 0x9E3779B9u : seed};
    for (int i = 0; i < 4; ++i) nextU32(r);
    return r;
}
