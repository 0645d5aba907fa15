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
// A recording that ends early (the game killed, or its disk full) plays to its last whole pass and
// says so. What is wrong with the arguments or with the recording's file is said before the game
// needs a display.
//
// Exit status:
//   0    the window was closed (or the menu's exit); a recording played back to the recorded world
//   1    the world of a played-back recording differs from the recorded one (the line names the pass)
//   2    arguments not accepted (one line says what is wrong, then the usage line), a recording that
//        cannot be read, or one that cannot be written (the line gives the system's reason)
//   3    a recording made by another version of the game, whose world checks are of another
//        kind: played back without the check
//   4    no display could be opened (playing a recording back needs one too: the pictures load
//        through the display's graphics)
//   255  an asset file is missing (the game's -1)
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/console.h"
#include "platform/display.h"
#include "platform/shown_text.h"
#include "app/game.h"
#include "app/main_loop.h"
#include "app/game_recording.h"
#include "app/run_folder.h"
#include "platform/sound.h"
#include "app/startup.h"
#include "assets/quiet_errors.h"

namespace {

constexpr int statusWorldDiffers = 1;
constexpr int statusBadInput = 2;
constexpr int statusOtherVersion = 3;
constexpr int statusNoDisplay = 4;

// The game's records, with the sound device, which opens with the first sound
// object, opened quietly: where there is no sound server or sound card the
// complaints of ALSA and of the audio library (its log and its own lines, on
// SFML's error stream) stay off the console, and the game plays silently
// (the launcher says so in one line).
std::unique_ptr<Game> newGame() {
    silenceAlsa();
    const QuietSfmlErrors quiet;
    return std::make_unique<Game>();
}

// The game itself, once the display answers: `before` readies it (for a
// recording or a playback) ahead of start-up, and `after` takes what it
// leaves once it is done.
int play(const std::function<void(Game&)>& before = {}, const std::function<void(Game&)>& after = {}) {
    if (!displayCanBeOpened()) {
        const char* display = std::getenv("DISPLAY");
        std::cerr << "no display could be opened ("
                  << (display && *display ? "DISPLAY=" + std::string(display) + " does not answer" : "DISPLAY is not set")
                  << "): the game needs one, and so does playing a recording back, since its pictures load through"
                     " the display's graphics\n";
        return statusNoDisplay;
    }
    auto game = newGame();
    if (before) before(*game);
    const int status = startUp(*game) != 0 ? -1 : runMainLoop(*game);
    if (after) after(*game);
    return status;
}

int record(const std::string& path) {
    RecordingFile file;
    Replay replay;
    if (openRecordingFile(file, path)) startRecording(replay, &file);
    if (file.failed) {
        std::cerr << "cannot write the recording to " << shownArgument(path) << ": " << file.error << '\n';
        closeRecordingFile(file);
        return statusBadInput;
    }
    const int status = play([&](Game& game) { recordPasses(game, replay, &file); },
                            [&](Game& game) { finishRecording(game, replay, &file); });
    if (closeRecordingFile(file)) return status;
    std::cerr << "cannot write the whole recording to " << shownArgument(path) << " (" << file.error
              << "); the file keeps its first " << file.passes << " passes\n";
    return status != 0 ? status : statusBadInput;
}

// "N passes" or "stopped after K of N passes".
std::string passesPlayed(const Playback& playback) {
    const std::size_t all = playback.replay->passes.size();
    if (playback.next < all)
        return "stopped after " + std::to_string(playback.next) + " of " + std::to_string(all) + " passes";
    return std::to_string(all) + " passes";
}

int replay(const std::string& path, PlaybackMode mode) {
    std::string cannotRead;
    const std::optional<Replay> recorded = loadReplay(path, &cannotRead);
    if (!recorded) {
        if (!cannotRead.empty())
            std::cerr << "cannot read the recording " << shownArgument(path) << ": " << cannotRead << '\n';
        else
            std::cerr << "not a recording of this game, or a damaged one: " << shownArgument(path) << '\n';
        return statusBadInput;
    }
    Playback playback;
    playback.replay = &*recorded;
    playback.mode = mode;
    const int status = play([&](Game& game) { startPlayback(game, playback); },
                            [&](Game& game) { finishPlayback(game, playback); });
    if (status == statusNoDisplay) return status;
    if (mode == PlaybackMode::Profile) printFrameProfile(playback.profile, std::cout);
    if (recorded->tornLastLine)
        std::cout << "replay: the recording ends early, in a line cut short; played to its last whole pass\n";
    else if (playback.endedEarly)
        std::cout << "replay: the recording ends early, with the game still running; played to its last pass\n";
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
        case Command::Bad: std::cerr << line.problem << '\n' << usageLine << '\n'; return statusBadInput;
        case Command::Record: return record(line.file);
        case Command::Replay: return replay(line.file, line.playback);
        case Command::Play: break;
    }
    return play();
}

}  // namespace

// The exit status as Linux reports it (the low byte: the game's -1 is 255), the same
// number on Windows, which would keep all 32 bits.
int main(int argc, char** argv) {
    attachToStartingConsole();
    return run(argc, argv) & 0xff;
}
