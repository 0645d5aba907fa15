// Bralt survival: survive 300 seconds on the field.
//
//   bralt-survival                           plays
//   bralt-survival --version                 prints "Bralt survival X.Y.Z"
//   bralt-survival --help                    prints the arguments it accepts
//
// For bug reports and tests a run can be recorded and played back:
//   bralt-survival --record FILE             plays as usual and writes the input to FILE as it
//                                            goes (a crash or a kill loses only the pass in progress)
//   bralt-survival --replay FILE             plays FILE back without drawing and says whether the
//                                            world came out the same, pass by pass
//   bralt-survival --replay FILE --watch     the same, drawn in the window at the recorded pace;
//                                            closing the window stops it
//   bralt-survival --replay FILE --profile   the same, drawn as fast as it can be, and prints the
//                                            frame times per 10 s of run time beside a floor frame
// A recording cut short by a crash plays to its last whole pass and says so.
//
// Exit status:
//   0    the window was closed (or the menu's exit); a recording played back to the recorded world
//   1    the world of a played-back recording differs from the recorded one (the line names the pass)
//   2    arguments not accepted (one line says what is), a recording that cannot be read, or one
//        that cannot be written
//   3    a recording made by another version of the game, whose world checks are of another
//        kind: played back without the check
//   255  an asset file is missing (the game's -1)
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/console.h"
#include "app/game.h"
#include "app/main_loop.h"
#include "app/replay.h"
#include "app/run_folder.h"
#include "app/startup.h"

namespace {

constexpr int statusWorldDiffers = 1;
constexpr int statusBadInput = 2;
constexpr int statusOtherVersion = 3;

int play(Game& game) {
    if (startUp(game) != 0) return -1;
    return runMainLoop(game);
}

int record(Game& game, const std::string& path) {
    RecordingFile file;
    if (!openRecordingFile(file, path)) {
        std::cerr << "cannot write the recording to " << path << '\n';
        return statusBadInput;
    }
    Replay replay;
    startRecording(game, replay, &file);
    const int status = play(game);
    finishRecording(game, replay, &file);
    if (closeRecordingFile(file)) return status;
    std::cerr << "cannot write the whole recording to " << path << '\n';
    return status != 0 ? status : statusBadInput;
}

// "N passes" or "stopped after K of N passes".
std::string passesPlayed(const Playback& playback) {
    const std::size_t all = playback.replay->passes.size();
    if (playback.next < all)
        return "stopped after " + std::to_string(playback.next) + " of " + std::to_string(all) + " passes";
    return std::to_string(all) + " passes";
}

int replay(Game& game, const std::string& path, PlaybackMode mode) {
    const std::optional<Replay> recorded = loadReplay(path);
    if (!recorded) {
        std::cerr << "not a readable recording: " << path << '\n';
        return statusBadInput;
    }
    Playback playback;
    playback.replay = &*recorded;
    playback.mode = mode;
    startPlayback(game, playback);
    const int status = play(game);
    finishPlayback(game, playback);
    if (mode == PlaybackMode::Profile) printFrameProfile(playback.profile, std::cout);
    if (recorded->tornLastLine)
        std::cout << "replay: the last line of the recording was cut short (the game was stopped while writing it);"
                     " played to the last whole pass\n";
    if (!playback.checked) {
        const std::string theirs = recorded->checkVersion == unknownCheckVersion
                                       ? "of an unknown version"
                                       : "version " + std::to_string(recorded->checkVersion);
        std::cout << "replay: made by another version of the game, so it cannot be checked (its world check is "
                  << theirs << ", this game's is version " << worldChecksumVersion << "); " << passesPlayed(playback)
                  << " played without the check\n";
        return status != 0 ? status : statusOtherVersion;
    }
    if (playback.mismatch >= 0) {
        std::cout << "replay: the world differs from the recording from pass " << playback.mismatch << '\n';
        return statusWorldDiffers;
    }
    std::cout << "replay: " << passesPlayed(playback) << ", the world as recorded\n";
    return status;
}

int run(int argc, char** argv) {
    CommandLine line = parseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
    enterRunFolder(line);
    switch (line.command) {
        case Command::Version: std::cout << "Bralt survival " << BRALT_VERSION << '\n'; return 0;
        case Command::Help: std::cout << usageLine << '\n'; return 0;
        case Command::Bad: std::cerr << usageLine << '\n'; return statusBadInput;
        default: break;
    }
    auto game = std::make_unique<Game>();
    if (line.command == Command::Record) return record(*game, line.file);
    if (line.command == Command::Replay) return replay(*game, line.file, line.playback);
    return play(*game);
}

}  // namespace

// The exit status as Linux reports it (the low byte: the game's -1 is 255), the same
// number on Windows, which would keep all 32 bits.
int main(int argc, char** argv) {
    attachToStartingConsole();
    return run(argc, argv) & 0xff;
}
