// Walks over long lists of large records (enemies, orbs, pictures: SFML
// objects of about 300 bytes) wait on memory more than they compute. Asking
// for a record a few steps ahead lets its lines arrive while the walk works.
#pragma once

#include <cstddef>
#include <vector>

inline constexpr std::size_t prefetchDistance = 6;  // records ahead of the walk

// Start loading every cache line of list[i + prefetchDistance], if there is
// one (a walk that may move records down touches all of them).
template <typename Record>
inline void prefetchAhead(const std::vector<Record>& list, std::size_t i) {
    if (i + prefetchDistance >= list.size()) return;
    const char* p = reinterpret_cast<const char*>(&list[i + prefetchDistance]);
    for (std::size_t line = 0; line < sizeof(Record); line += 64) __builtin_prefetch(p + line, 1);
}
