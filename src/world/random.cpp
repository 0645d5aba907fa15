#include "world/random.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// The last 31 values r[n-31] .. r[n-1] of r[n] = r[n-31] + r[n-3] (mod 2^32),
// each r[k] at position k mod 31; `next` is n mod 31.
struct Feedback {
    std::array<std::uint32_t, 31> r{};
    std::size_t next = 0;
};

Feedback seeded(unsigned seed) {
    Feedback f;
    // r[0] is the seed as a signed 32-bit number; r[1..30] follow by
    // r[i] = 16807 r[i-1] mod (2^31 - 1), in Schrage's form on signed values as
    // glibc computes it (a seed above 2^31 - 1 stays negative there).
    std::int64_t word = static_cast<std::int32_t>(seed == 0 ? 1u : seed);
    f.r[0] = static_cast<std::uint32_t>(word);
    for (std::size_t i = 1; i < f.r.size(); ++i) {
        const std::int64_t hi = word / 127773, lo = word % 127773;
        word = 16807 * lo - 2836 * hi;
        if (word < 0) word += 2147483647;
        f.r[i] = static_cast<std::uint32_t>(word);
    }
    // r[31..33] are r[0..2] again, which is what those positions already hold;
    // the first 310 values after them are thrown away.
    f.next = 34 % 31;
    return f;
}

std::uint32_t step(Feedback& f) {
    std::uint32_t& oldest = f.r[f.next];  // r[n-31], replaced by r[n]
    oldest += f.r[(f.next + 28) % 31];     // r[n-3]
    f.next = (f.next + 1) % 31;
    return oldest;
}

Feedback seededAndRun(unsigned seed) {
    Feedback f = seeded(seed);
    for (int i = 0; i < 310; ++i) step(f);
    return f;
}

Feedback generator = seededAndRun(1);

}  // namespace

void seedWorldRand(unsigned seed) { generator = seededAndRun(seed); }

int worldRand() { return static_cast<int>(step(generator) >> 1); }
