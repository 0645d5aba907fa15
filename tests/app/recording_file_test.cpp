// A recording's file as the game writes it: the disk sync on a thread of its
// own, never waited for by a pass, and a failed write said at once, with the
// file cut back to its whole passes.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <thread>

#include "app/game.h"
#include "recording/recording_file.h"
#include "app/game_recording.h"
#include "support/captured_output.h"

namespace {

std::string tempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".txt");
}

ReplayPass passAt(std::int64_t micros) {
    ReplayPass pass;
    pass.micros = micros;
    pass.heldKeys = {72};
    return pass;
}

}  // namespace

// With every sync held up (a disk that does not answer), the passes of five
// seconds of recording still go to the file at once, one after another, and
// the syncs asked for meanwhile do not pile up behind the first.
TEST(RecordingFile, ASlowSyncNeverHoldsUpAPass) {
    const std::string path = tempPath("slow-sync");
    std::promise<void> diskAnswers;
    const std::shared_future<void> answered = diskAnswers.get_future().share();
    std::atomic<int> syncs = 0;
    RecordingFile file;
    file.sync = [&](std::FILE* f) {
        ++syncs;
        answered.wait();
        return syncToDisk(f);
    };
    ASSERT_TRUE(openRecordingFile(file, path));
    Replay replay;
    replay.startMicros = 1'000'000;
    ASSERT_TRUE(appendHeader(file, replay));
    // The game's thread: eleven passes half a second apart.
    std::future<bool> game = std::async(std::launch::async, [&] {
        bool written = true;
        for (int i = 0; i <= 10; ++i) written = appendPass(file, passAt(1'000'000 + i * 500'000)) && written;
        return written;
    });
    const bool done = game.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    EXPECT_TRUE(done) << "a pass waited for the disk's sync";
    const auto syncsAskedFor = [&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (syncs == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return syncs.load();
    };
    EXPECT_EQ(syncsAskedFor(), 1) << "the sync runs on its own thread, once at a time";
    if (done) {
        EXPECT_TRUE(game.get());
        const std::optional<Replay> written = loadReplay(path);
        ASSERT_TRUE(written);
        EXPECT_EQ(written->passes.size(), 11u) << "the passes reach the file while the sync waits";
    }
    diskAnswers.set_value();
    EXPECT_TRUE(closeRecordingFile(file));
    // The first sync, perhaps one for the asks made while it ran, and the last at closing.
    EXPECT_GE(syncs, 2);
    std::filesystem::remove(path);
}

// A sync that fails on its thread ends the writing at the next pass, with the
// system's reason.
TEST(RecordingFile, AFailedSyncEndsTheWritingWithItsReason) {
    const std::string path = tempPath("failed-sync");
    RecordingFile file;
    file.sync = [](std::FILE*) {
        errno = EIO;
        return false;
    };
    ASSERT_TRUE(openRecordingFile(file, path));
    ASSERT_TRUE(appendHeader(file, Replay{}));
    ASSERT_TRUE(appendPass(file, passAt(2'000'000)));  // a second after the start: a sync is asked for
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::int64_t micros = 2'000'000;
    while (appendPass(file, passAt(++micros)) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(file.failed);
    EXPECT_EQ(file.error, "Input/output error");
    EXPECT_FALSE(appendPass(file, passAt(++micros))) << "a pass written after the failure";
    EXPECT_FALSE(closeRecordingFile(file));
    const std::optional<Replay> written = loadReplay(path);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->passes.size(), file.passes);
    std::filesystem::remove(path);
}

// A disk that fills up in the middle of a recording (here a limit on the file's
// size, which the system enforces as it would a full disk, with a pass written
// in part): the pass that fails is said on the console at once and play goes
// on; the file keeps its whole passes and nothing after them. The file's name
// has a tab in it, which the line shows as \t, as every line that names a file.
TEST(RecordingFile, AFullDiskIsSaidAtOnceAndTheFileKeepsItsWholePasses) {
    const std::string path = tempPath("full\tdisk");
    auto game = std::make_unique<Game>();
    RecordingFile file;
    ASSERT_TRUE(openRecordingFile(file, path));
    Replay replay;
    startRecording(replay, &file);
    recordPasses(*game, replay, &file);
    ASSERT_FALSE(file.failed);

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = file.wholeBytes + 150;  // the header and two or three passes
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int firstSaid = -1;
    std::string said;
    for (int pass = 0; pass < 20; ++pass) {
        const bool failedBefore = file.failed;
        const std::string line = writtenTo(STDERR_FILENO, [&] { game->input.onPass(); });
        if (!line.empty() && firstSaid < 0) {
            firstSaid = pass;
            EXPECT_FALSE(failedBefore) << "said only after the pass that failed";
            EXPECT_TRUE(file.failed) << "said before anything failed";
        }
        said += line;
    }
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    finishRecording(*game, replay, &file);
    EXPECT_FALSE(closeRecordingFile(file));

    EXPECT_GT(firstSaid, 0);
    EXPECT_EQ(said, "recording: cannot write to " + tempPath("full\\tdisk") + " (File too large); the file keeps its first " +
                        std::to_string(file.passes) + " passes, and play goes on\n");
    EXPECT_EQ(std::filesystem::file_size(path), file.wholeBytes);
    const std::optional<Replay> written = loadReplay(path);
    ASSERT_TRUE(written);
    EXPECT_FALSE(written->tornLastLine) << "a pass written in part stayed in the file";
    EXPECT_EQ(written->passes.size(), file.passes);
    EXPECT_GE(file.passes, 1u);
    std::filesystem::remove(path);
}
