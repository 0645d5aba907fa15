// Recording a run's input to a small file and playing it back through the same
// frame code, for bug reports and for tests. Off unless asked for.
//
// While recording, time moves on only at the start of each pass of a loop (the
// steady clock read once, rounded to microseconds), so every clock of the game
// reads the same values again in playback. Each pass stores that time, the
// calendar second, the mouse, the held state of every key and button the game
// asked about, the window's events, the pad's controls, and a checksum of the
// world after the pass.
#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

#include <cstddef>
#include <functional>

#include "input/input.h"
#include "recording/frame_profile.h"
#include "recording/recording_file.h"
#include "world/world.h"

// What recording and playback reach of the game, handed in by the shell that
// holds it all (app/game_recording.h makes it from the Game).
struct ReplayedGame {
    Input* input = nullptr;              // noted while recording, scripted in playback
    const World* world = nullptr;        // its checksum after every pass
    sf::RenderWindow* window = nullptr;  // closed when the passes run out; a drawn playback's own events
    std::function<bool()> inPlay;        // the pass is a frame of play (not the menus or the weapon screen)
    std::function<void()> drawFloorFrame;  // Profile: draw one floor frame (clear, background, HUD)
};

// How a recording is played back. Every way checks the world after each pass,
// when the recording's checksums are of the game's own version.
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
    bool checked = true;   // the world is compared: the recording's check is the game's own
    long mismatch = -1;    // the first pass whose world differs from the recording; -1: none
    double wallStart = 0;  // real steady time at which the first pass was fed
    double lastPassAt = 0; // real steady time at which the last pass was fed
    bool lastWasPlay = false;  // the last pass fed was a frame of play
    bool endedEarly = false;   // the passes ran out while the game still ran (not closed in them)
    FrameProfile profile;  // Profile: the floor frames and the frames of play
};

// Start a recording from the real clocks, before the game exists: the seed
// and the start time are taken, and the game's time is driven by hand from
// there. With a file, its header is written at once (see file->failed).
void startRecording(Replay& replay, RecordingFile* file = nullptr);
// Record the game's passes into the started recording, from before start-up.
// With a file, each pass is written as soon as the world after it is known;
// replay then holds only the pass in progress.
void recordPasses(const ReplayedGame& game, Replay& replay, RecordingFile* file = nullptr);
// Note the world after the last pass (and write the pass to the file given to
// startRecording); call when the game is done.
void finishRecording(const ReplayedGame& game, Replay& replay, RecordingFile* file = nullptr);
// Feed the recorded passes back in the playback's way, from before start-up,
// through an input made scripted afresh; the window closes when they run out.
// A recording whose check is of another version is played without comparing
// the world.
void startPlayback(const ReplayedGame& game, Playback& playback);
// Compare the world after the last pass fed.
void finishPlayback(const ReplayedGame& game, Playback& playback);
