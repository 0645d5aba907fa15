// Bralt survival: survive 300 seconds on the field.
//
// For bug reports and tests a run can be recorded and played back:
//   bralt_survival --record FILE             plays as usual and writes the input to FILE at the end
//   bralt_survival --replay FILE             plays FILE back without drawing and says whether the
//                                            world came out the same, pass by pass
//   bralt_survival --replay FILE --watch     the same, drawn in the window at the recorded pace;
//                                            closing the window stops it
//   bralt_survival --replay FILE --profile   the same, drawn as fast as it can be, and prints the
//                                            frame times per 10 s of run time beside a floor frame
//   ... --watch --fullscreen, ... --profile --fullscreen
//                                            the same in full screen, the screen space fitted into it
#include <cstring>
#include <iostream>
#include <memory>

#include "app/game.h"
#include "app/main_loop.h"
#include "app/replay.h"
#include "app/startup.h"
#include "app/window.h"

namespace {

int play(Game& game, bool fullscreen = false) {
    if (startUp(game) != 0) return -1;
    if (fullscreen) switchDisplayMode(game.assets, true);
    return runMainLoop(game);
}

int record(Game& game, const char* path) {
    Replay replay;
    startRecording(game, replay);
    const int status = play(game);
    finishRecording(game, replay);
    if (!saveReplay(replay, path)) std::cerr << "cannot write the recording to " << path << '\n';
    return status;
}

int replay(Game& game, const char* path, PlaybackMode mode, bool fullscreen = false) {
    const std::optional<Replay> recorded = loadReplay(path);
    if (!recorded) {
        std::cerr << "not a readable recording: " << path << '\n';
        return 2;
    }
    Playback playback;
    playback.replay = &*recorded;
    playback.mode = mode;
    startPlayback(game, playback);
    const int status = play(game, fullscreen);
    finishPlayback(game, playback);
    if (mode == PlaybackMode::Profile) printFrameProfile(playback.profile, std::cout);
    if (playback.mismatch >= 0) {
        std::cout << "replay: the world differs from the recording from pass " << playback.mismatch << '\n';
        return 1;
    }
    const std::size_t all = recorded->passes.size();
    if (playback.next < all)
        std::cout << "replay: stopped after " << playback.next << " of " << all << " passes, the world as recorded\n";
    else
        std::cout << "replay: " << all << " passes, the world as recorded\n";
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    auto game = std::make_unique<Game>();
    if (argc == 3 && std::strcmp(argv[1], "--record") == 0) return record(*game, argv[2]);
    if (argc >= 3 && argc <= 5 && std::strcmp(argv[1], "--replay") == 0) {
        if (argc == 3) return replay(*game, argv[2], PlaybackMode::Check);
        const bool fullscreen = argc == 5 && std::strcmp(argv[4], "--fullscreen") == 0;
        if (argc == 4 || fullscreen) {
            if (std::strcmp(argv[3], "--watch") == 0) return replay(*game, argv[2], PlaybackMode::Watch, fullscreen);
            if (std::strcmp(argv[3], "--profile") == 0)
                return replay(*game, argv[2], PlaybackMode::Profile, fullscreen);
        }
        std::cerr << "after --replay FILE: --watch or --profile, then --fullscreen if wanted\n";
        return 2;
    }
    return play(*game);
}
