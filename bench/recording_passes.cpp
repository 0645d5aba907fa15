// Frames of play recorded into a file as the game records them, paced at 140
// a second as the window paces them, once with the disk's sync as it is and
// once with every sync slowed by 300 ms (a USB stick, a network folder): the
// median and the longest pass of each. The sync runs on a thread of its own,
// so the slowed one should make no pass longer.
//   cd build/NAME/run && ../bench/bralt_recording_passes [SECONDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "app/frame.h"
#include "recording/recording_file.h"
#include "app/run_lifecycle.h"
#include "app/game_recording.h"
#include "bench_game.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One recorded run of `seconds`; the passes' times in milliseconds, sorted.
std::vector<double> recordedPasses(Game& game, double seconds, bool slowSync) {
    const char* path = "recording-bench.txt";
    // The same run each time: a fresh one with nothing in the field, so that
    // the frames cost the same and what differs is the recording's.
    startRun(game);
    beginPlay(game, WeaponKind::Textbook);
    buildEmptyWorld(game);
    game.headless = true;  // the frame's drawing is not what is measured
    RecordingFile file;
    if (slowSync)
        file.sync = [](std::FILE* f) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return syncToDisk(f);
        };
    if (!openRecordingFile(file, path)) {
        std::fprintf(stderr, "cannot write %s: %s\n", path, file.error.c_str());
        std::exit(2);
    }
    Replay replay;
    startRecording(replay, &file);
    recordPasses(game, replay, &file);
    std::vector<double> passes;
    const auto period = std::chrono::microseconds(7143);
    auto due = Clock::now();
    for (int frame = 0; frame < static_cast<int>(seconds * 140); ++frame) {
        const Clock::time_point start = Clock::now();
        playFrame(game);
        passes.push_back(millisSince(start));
        due += period;
        std::this_thread::sleep_until(due);
    }
    finishRecording(game, replay, &file);
    closeRecordingFile(file);
    std::filesystem::remove(path);
    std::sort(passes.begin(), passes.end());
    return passes;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    Game& game = benchGame();
    for (const bool slow : {false, true}) {
        const std::vector<double> passes = recordedPasses(game, seconds, slow);
        std::printf("%-22s %6zu passes, median %6.2f ms, longest %7.2f ms\n",
                    slow ? "sync slowed by 300 ms:" : "sync as it is:", passes.size(), passes[passes.size() / 2],
                    passes.back());
    }
    return 0;
}
