#include "recording/replay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <iostream>
#include <thread>
#include <vector>

#include "world/clock.h"
#include "hud/screen_fit.h"
#include "platform/shown_text.h"
#include "world/world_checksum.h"

namespace {

std::int64_t toMicros(double seconds) { return std::llround(seconds * 1e6); }
double fromMicros(std::int64_t micros) { return static_cast<double>(micros) / 1e6; }

// The pass in progress is done: what the input noted in it and the world
// after it are kept, and with a file the pass is written and forgotten. The
// first pass that cannot be written is said on the console at once; play goes on.
void endPass(const ReplayedGame& game, Replay& replay, RecordingFile* file) {
    if (replay.passes.empty()) return;
    ReplayPass& pass = replay.passes.back();
    if (const std::optional<InputNotes>& noted = game.input->noted) {
        pass.mouse = noted->mouse;
        pass.leftButton = noted->leftButton;
        pass.heldKeys = noted->heldKeys;
        pass.events = noted->events;
        pass.pad = noted->pad;
    }
    pass.worldChecksum = worldChecksum(*game.world);
    if (!file) return;
    const bool failedBefore = file->failed;
    appendPass(*file, replay.passes.back());
    replay.passes.clear();
    if (file->failed && !failedBefore)
        std::cerr << "recording: cannot write to " << shownArgument(file->path) << " (" << file->error << "); the file keeps its first "
                  << file->passes << " passes, and play goes on" << std::endl;
}

}  // namespace

void startRecording(Replay& replay, RecordingFile* file) {
    replay = Replay{};
    replay.startMicros = toMicros(realSteadySeconds());
    replay.seed = static_cast<unsigned>(realCalendarSeconds());
    driveTimeByHand(fromMicros(replay.startMicros), replay.seed);
    if (file) appendHeader(*file, replay);
}

void recordPasses(const ReplayedGame& game, Replay& replay, RecordingFile* file) {
    game.input->onPass = [game, &replay, file] {
        endPass(game, replay, file);
        ReplayPass& pass = replay.passes.emplace_back();
        pass.micros = toMicros(realSteadySeconds());
        pass.calendar = realCalendarSeconds();
        driveTimeByHand(fromMicros(pass.micros), pass.calendar);
        game.input->noted.emplace();
    };
}

void finishRecording(const ReplayedGame& game, Replay& replay, RecordingFile* file) {
    endPass(game, replay, file);
    game.input->noted.reset();
    game.input->onPass = nullptr;
}

namespace {

// Once for each pass fed: after the last one the game may run part of a pass
// more before its loops see the closed window.
void compareLastPass(const ReplayedGame& game, Playback& playback) {
    if (playback.next == playback.compared || playback.mismatch >= 0) return;
    playback.compared = playback.next;
    if (!playback.checked) return;
    const std::size_t last = playback.next - 1;
    if (worldChecksum(*game.world) != playback.replay->passes[last].worldChecksum)
        playback.mismatch = static_cast<long>(last);
}

// A floor frame is drawn after every tenth frame of play, so that the floor
// is timed through the whole run, under the same conditions (the machine's
// load, its caches, the clock speed) as the frames of play around it.
constexpr std::size_t floorEvery = 10;

// One floor frame, timed on its own.
void timeFloorFrame(const ReplayedGame& game, FrameProfile& profile) {
    const double start = realSteadySeconds();
    game.drawFloorFrame();
    profile.floorMillis.push_back((realSteadySeconds() - start) * 1e3);
}

// The window's own events: closing it stops the playback; a resize fits the
// screen space into it again.
void takeWindowEvents(sf::RenderWindow& window) {
    while (const std::optional<sf::Event> event = window.pollEvent()) {
        if (event->is<sf::Event::Closed>()) window.close();
        if (event->is<sf::Event::Resized>()) fitScreen(window);
    }
}

// Between two passes of a drawn playback: the window's own events, the time
// the last pass took, and the recorded pace.
void betweenDrawnPasses(const ReplayedGame& game, Playback& playback) {
    sf::RenderWindow& window = *game.window;
    takeWindowEvents(window);
    window.setFramerateLimit(0);  // again after a switch of the display mode
    if (playback.next == 0) {
        playback.wallStart = realSteadySeconds();
    } else if (playback.mode == PlaybackMode::Profile && playback.lastWasPlay) {
        const World& run = *game.world;
        FrameProfile& profile = playback.profile;
        profile.frames.push_back({run.runTime, (realSteadySeconds() - playback.lastPassAt) * 1e3,
                                  run.enemies.size(), run.attacks.size(), run.orbs.size()});
        if (profile.frames.size() % floorEvery == 0) timeFloorFrame(game, profile);
    }
    const std::vector<ReplayPass>& passes = playback.replay->passes;
    if (playback.mode == PlaybackMode::Watch && playback.next < passes.size()) {
        const double due = playback.wallStart + fromMicros(passes[playback.next].micros - passes[0].micros);
        // In short sleeps, so that the window still closes during a long pause
        // in the recording (a game stopped for a while in a terminal).
        for (double wait = due - realSteadySeconds(); wait > 0 && window.isOpen(); wait = due - realSteadySeconds()) {
            std::this_thread::sleep_for(std::chrono::duration<double>(std::min(wait, 0.05)));
            takeWindowEvents(window);
        }
    }
    playback.lastPassAt = realSteadySeconds();
    playback.lastWasPlay = game.inPlay();
}

}  // namespace

void startPlayback(const ReplayedGame& game, Playback& playback) {
    const Replay& replay = *playback.replay;
    playback.checked = replay.checkVersion == worldChecksumVersion;
    *game.input = Input{};
    game.input->scripted = true;
    driveTimeByHand(fromMicros(replay.startMicros), replay.seed);
    game.input->onPass = [game, &playback] {
        compareLastPass(game, playback);
        if (playback.mode != PlaybackMode::Check) betweenDrawnPasses(game, playback);
        const std::vector<ReplayPass>& passes = playback.replay->passes;
        if (playback.next >= passes.size() || !game.window->isOpen()) {
            // The recorded game went on after the last pass: the recording ends early.
            if (game.window->isOpen()) playback.endedEarly = true;
            game.window->close();
            return;
        }
        const ReplayPass& pass = passes[playback.next++];
        driveTimeByHand(fromMicros(pass.micros), pass.calendar);
        Input& in = *game.input;
        in.keys.reset();
        for (int k : pass.heldKeys)
            if (k >= 0) in.keys.set(static_cast<std::size_t>(k));
        in.mouse = pass.mouse;
        in.leftButton = pass.leftButton;
        in.pad = pass.pad;
        in.events.assign(pass.events.begin(), pass.events.end());
    };
}

void finishPlayback(const ReplayedGame& game, Playback& playback) {
    compareLastPass(game, playback);
    game.input->onPass = nullptr;
}
