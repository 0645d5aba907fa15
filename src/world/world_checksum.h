// One hash of everything a run's world holds, for the recordings (a pass's
// world after it) and for the benchmark's check that a faster update changes
// nothing.
#pragma once

#include <cstdint>

struct World;

// The version of the checksum, written in every recording: a recording whose
// checksums were made by another version plays back without the check. Raise
// it whenever the same world would hash to another value (what is hashed, its
// order or the hash itself change) or the same input would step the world to
// another one. Version 3: the world's own sine and cosine and the level-up
// offer's own shuffle, the same on every platform.
constexpr int worldChecksumVersion = 3;

// FNV-1a over the world's values in a fixed order: the run's progress and
// flags, the statistics and owned items, the player, the enemies with their
// animation, attacks, areas, orbs, lightning strikes, slashes, portals, the
// offer's cards and the spawn and regeneration clocks.
std::uint64_t worldChecksum(const World& run);
