// What the world's steps cause outside the world, reported as events in the
// order they happen: the frame of play drains them after each step, plays
// the sounds and answers the rest (the music, the end title).
#pragma once

#include <optional>
#include <vector>

#include "assets/asset_tables.h"
#include "world/random.h"

enum class WorldEventKind {
    Sound,        // a sound played at the pitch drawn for it, or at the pitch it has
    LevelGained,  // the level-up sound at pitch 1
    PlayerDied,   // the music stops, the game-over sound plays
    RunWon,       // the music stops, the level-up sound plays at the pitch it has, the end title says so
};

struct WorldEvent {
    WorldEventKind kind = WorldEventKind::Sound;
    SoundId sound = SoundId::Jump;  // Sound
    std::optional<float> pitch;     // Sound: none keeps the sound's pitch
};

using WorldEvents = std::vector<WorldEvent>;

inline void emitSound(WorldEvents& events, SoundId id) { events.push_back({WorldEventKind::Sound, id, std::nullopt}); }
inline void emitSoundAt(WorldEvents& events, SoundId id, float pitch) {
    events.push_back({WorldEventKind::Sound, id, pitch});
}
// 0.9 + (worldRand() mod 20) / 100: the pitch of weapon sounds, drawn anew each time.
inline float randomPitch() { return 0.9f + static_cast<float>(worldRand() % 20) / 100.0f; }

inline void emit(WorldEvents& events, WorldEventKind kind) { events.push_back({kind, SoundId::Jump, std::nullopt}); }
