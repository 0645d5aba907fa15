// Recording a run's input to a small file and playing it back through the same
// frame code, for bug reports and for tests. Off unless asked for.
//
// While recording, time moves on only at the start of each pass of a loop (the
// steady clock read once, rounded to microseconds), so every clock of the game
// reads the same values again in playback. Each pass stores that time, the
// calendar second, the mouse, the held state of every key and button the game
// asked about, the window's events, the pad's controls (a word only when any
// is held, so files from before the pad still read), and a checksum of the world after the pass.
#pragma once

#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/frame_profile.h"
#include "app/gamepad.h"

struct Game;

struct ReplayPass {
    std::int64_t micros = 0;          // steady time at the start of the pass
    std::int64_t calendar = 0;        // calendar seconds then
    sf::Vector2i mouse;
    bool leftButton = false;
    std::vector<int> heldKeys;        // scancodes found held during the pass
    std::vector<sf::Event> events;
    PadState pad = 0;                 // the pad's controls held in the pass
    std::uint64_t worldChecksum = 0;  // of the run after the pass
};

struct Replay {
    unsigned seed = 0;            // the calendar second of start-up: the rand() seed
    std::int64_t startMicros = 0; // steady time at start-up
    std::vector<ReplayPass> passes;
};

// How a recording is played back. Every way checks the world after each pass.
enum class PlaybackMode {
    Check,    // headless, as fast as the world updates
    Watch,    // drawn in the window at the recorded pace; closing the window stops it
    Profile,  // drawn as fast as it can be, without the frame limit, every frame timed
};

// Where a playback has got to.
struct Playback {
    const Replay* replay = nullptr;
    PlaybackMode mode = PlaybackMode::Check;
    std::size_t next = 0;  // the pass to feed next
    std::size_t compared = 0;  // passes whose world has been compared
    long mismatch = -1;    // the first pass whose world differs from the recording; -1: none
    double wallStart = 0;  // real steady time at which the first pass was fed
    double lastPassAt = 0; // real steady time at which the last pass was fed
    bool lastWasPlay = false;  // the last pass fed was a frame of play
    FrameProfile profile;  // Profile: the floor frames and the frames of play
};

bool saveReplay(const Replay& replay, const std::string& path);
std::optional<Replay> loadReplay(const std::string& path);

// Record into replay from before start-up (the seed is taken there).
void startRecording(Game& game, Replay& replay);
// Note the world after the last pass; call when the game is done.
void finishRecording(Game& game, Replay& replay);
// Feed the recorded passes back in the playback's way, from before start-up;
// the window closes when they run out.
void startPlayback(Game& game, Playback& playback);
// Compare the world after the last pass fed.
void finishPlayback(Game& game, Playback& playback);
