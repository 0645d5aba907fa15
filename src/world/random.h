// The world's random numbers: the game's own generator, the very algorithm of
// glibc's rand() (the additive feedback generator of random(), seeded by
// srand's rule), so that a seed gives the same run on every platform and the
// same numbers as the C library gave on Linux.
#pragma once

// The largest value worldRand() gives (glibc's RAND_MAX).
constexpr int worldRandMax = 2147483647;

// Seed the generator as srand(seed) seeds glibc's rand(); 0 counts as 1.
// Before any call the generator is seeded with 1, as rand() is.
void seedWorldRand(unsigned seed);
// The next value, from 0 to worldRandMax: what glibc's rand() would give.
int worldRand();
