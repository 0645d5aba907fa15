// Recording a run and playing it back: the bot's input, pass by pass, written
// to a file, read again and fed through the same frame code, with the world
// compared after every pass; in this process and in the game binary.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "app/main_loop.h"
#include "bot.h"
#include "support/test_game.h"

namespace {

constexpr unsigned recordingSeed = 1700000123;  // the calendar second at "start-up", as the game seeds
constexpr std::int64_t recordingStartMicros = 5'000'000'000;
constexpr float recordedSeconds = 20;

std::filesystem::path replayFile(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::current_path() / "replays";
    std::filesystem::create_directories(dir);
    return dir / name;
}

// The bot plays from the main menu for 20 s of a run (lightning and shards draw
// random numbers as they fire) and then closes the window; made once.
const Replay& botRecording() {
    static std::optional<Replay> recorded;
    if (recorded) return *recorded;
    Game& g = testGame();
    Replay replay;
    replay.seed = recordingSeed;
    replay.startMicros = recordingStartMicros;
    BotPlan plan;
    plan.startingWeapon = WeaponKind::Lightning;
    plan.preference = {weaponChoice(WeaponKind::SteelShards), weaponChoice(WeaponKind::Lightning)};
    Bot bot(g, plan);
    bot.microsecondClock = true;
    bot.recording = &replay;
    bot.onPlayFrame = [](Bot& b) {
        if (b.game.run.runTime >= recordedSeconds) b.closeWindow();
    };
    EXPECT_EQ(playMainLoop(bot, recordingSeed, recordingStartMicros, recordingSeed), 0);
    EXPECT_EQ(bot.invariantFailures, 0) << bot.firstFailure;
    EXPECT_EQ(bot.runsStarted, 1);
    recorded = std::move(replay);
    return *recorded;
}

// Play a recording back here from a fresh run state, as the binary's --replay
// does right after start-up.
Playback playBack(Game& g, const Replay& replay) {
    resetRunState(g);
    Playback playback{&replay};
    startPlayback(g, playback);
    std::srand(replay.seed);  // start-up seeds with the calendar second, here the recorded seed
    EXPECT_EQ(runMainLoop(g), 0);
    finishPlayback(g, playback);
    reopenWindow(g);
    return playback;
}

std::size_t firstPlayPassWithKeys(const Replay& replay) {
    const std::size_t middle = replay.passes.size() / 2;
    for (std::size_t i = middle; i < replay.passes.size(); ++i)
        if (!replay.passes[i].heldKeys.empty()) return i;
    return replay.passes.size();
}

}  // namespace

TEST(Replay, ARecordedRunSavedAndLoadedPlaysBackToTheSameWorldInEveryPass) {
    Game& g = testGame();
    const Replay& recorded = botRecording();
    // 20 s of play at 140 passes a second, plus the menu and the weapon screen.
    ASSERT_GT(recorded.passes.size(), static_cast<std::size_t>(recordedSeconds * 140));
    std::set<std::uint64_t> worlds;
    for (const ReplayPass& p : recorded.passes) worlds.insert(p.worldChecksum);
    EXPECT_GT(worlds.size(), recorded.passes.size() / 2) << "the world hardly changed";

    const std::filesystem::path file = replayFile("bot-run.txt");
    ASSERT_TRUE(saveReplay(recorded, file.string()));
    const std::optional<Replay> loaded = loadReplay(file.string());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->seed, recorded.seed);
    EXPECT_EQ(loaded->startMicros, recorded.startMicros);
    ASSERT_EQ(loaded->passes.size(), recorded.passes.size());
    for (std::size_t i = 0; i < recorded.passes.size(); ++i) {
        const ReplayPass& a = recorded.passes[i];
        const ReplayPass& b = loaded->passes[i];
        ASSERT_TRUE(a.micros == b.micros && a.calendar == b.calendar && a.mouse == b.mouse &&
                    a.leftButton == b.leftButton && a.heldKeys == b.heldKeys && a.events.size() == b.events.size() &&
                    a.worldChecksum == b.worldChecksum)
            << "pass " << i << " changed on the way through the file";
    }

    const Playback playback = playBack(g, *loaded);
    EXPECT_EQ(playback.mismatch, -1);
    EXPECT_EQ(playback.next, loaded->passes.size());
}

TEST(Replay, PlaybackNamesThePassFromWhichTheWorldDiffers) {
    Game& g = testGame();
    const Replay& recorded = botRecording();
    const std::size_t k = firstPlayPassWithKeys(recorded);
    ASSERT_LT(k, recorded.passes.size());

    Replay wrongChecksum = recorded;
    wrongChecksum.passes[k].worldChecksum ^= 1;
    EXPECT_EQ(playBack(g, wrongChecksum).mismatch, static_cast<long>(k));

    // Keys let go in one pass of play: the player moves differently from then on.
    Replay otherInput = recorded;
    otherInput.passes[k].heldKeys.clear();
    EXPECT_EQ(playBack(g, otherInput).mismatch, static_cast<long>(k));
}

TEST(Replay, ACorruptedRecordingIsRefused) {
    const std::string header = "bralt-replay 1 7 1000000\n";
    const std::string pass = "1007143 1700000000 960 540 0 1f2e k,72 e;K71,72;P0,5,6;M3,4;R0,5,6;U71,72;C\n";
    const std::optional<Replay> fine = [&] {
        std::ofstream(replayFile("fine.txt")) << header << pass << pass;
        return loadReplay(replayFile("fine.txt").string());
    }();
    ASSERT_TRUE(fine);
    ASSERT_EQ(fine->passes.size(), 2u);
    EXPECT_EQ(fine->passes[0].events.size(), 6u);
    EXPECT_EQ(fine->passes[0].heldKeys, std::vector<int>{72});

    const struct {
        const char* what;
        std::string text;
    } broken[] = {
        {"another header", "bralt-replay 2 7 1000000\n" + pass},
        {"no seed", "bralt-replay 1\n" + pass},
        {"a later version", "bralt-replay 10 7 1000000\n" + pass},
        {"junk after the header's numbers", "bralt-replay 1 7 1000000 x\n" + pass},
        {"a negative seed", "bralt-replay 1 -7 1000000\n" + pass},
        {"a checksum with junk", header + "1 1 0 0 0 1f2eg k e\n"},
        {"a negative checksum", header + "1 1 0 0 0 -1f2e k e\n"},
        {"junk after the time", header + "1x 1 0 0 0 0 k e\n"},
        {"a held key out of range", header + "1 1 0 0 0 0 k,100000 e\n"},
        {"a negative held key", header + "1 1 0 0 0 0 k,-7 e\n"},
        {"a held key that is no number", header + "1 1 0 0 0 0 k,abc e\n"},
        {"a key event out of range", header + "1 1 0 0 0 0 k e;K1,5000\n"},
        {"a mouse button out of range", header + "1 1 0 0 0 0 k e;P9,1,1\n"},
        {"an unknown event", header + "1 1 0 0 0 0 k e;X1,2\n"},
        {"a key event cut short", header + "1 1 0 0 0 0 k e;K1\n"},
        {"a garbage line", header + pass + "this is not a pass\n"},
        {"a line cut short", header + "1007143 1700000000 960\n"},
        {"a button state that is no flag", header + "1 1 0 0 7 0 k e\n"},
        {"junk after an event's numbers", header + "1 1 0 0 0 0 k e;K1,5x\n"},
        {"a fourth number to a mouse press", header + "1 1 0 0 0 0 k e;P0,5,6,7\n"},
        {"numbers after a close", header + "1 1 0 0 0 0 k e;C5\n"},
        {"an empty event", header + "1 1 0 0 0 0 k e;K1,2;;C\n"},
        {"a field after the events", header + "1 1 0 0 0 0 k e;C more\n"},
        {"keys without their mark", header + "1 1 0 0 0 0 x,72 e\n"},
        {"a held key with junk", header + "1 1 0 0 0 0 k,72+ e\n"},
    };
    for (const auto& b : broken) {
        const std::filesystem::path file = replayFile("broken.txt");
        std::ofstream(file) << b.text;
        EXPECT_FALSE(loadReplay(file.string())) << b.what;
    }
    EXPECT_FALSE(loadReplay(replayFile("no-such-file.txt").string()));
}

namespace {

struct ProcessResult {
    int status = -1;
    std::string output;
};

// The game binary with --replay FILE, in the run folder (the test's folder).
ProcessResult replayInTheBinary(const std::filesystem::path& file) {
    const std::string command = std::string("'") + BRALT_GAME_BINARY + "' --replay '" + file.string() + "' 2>/dev/null";
    ProcessResult result;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return result;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) result.output.append(buffer, n);
    const int status = pclose(out);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace

TEST(Replay, TheGameBinaryPlaysTheRecordingBackAsRecorded) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "the game opens a window: run under Xvfb";
    const Replay& recorded = botRecording();
    const std::filesystem::path file = replayFile("bot-run-for-binary.txt");
    ASSERT_TRUE(saveReplay(recorded, file.string()));
    const ProcessResult same = replayInTheBinary(file);
    EXPECT_EQ(same.status, 0);
    const std::string line = "replay: " + std::to_string(recorded.passes.size()) + " passes, the world as recorded\n";
    EXPECT_NE(same.output.find(line), std::string::npos) << same.output;

    // The same file with one world changed: the binary says where and fails.
    Replay changed = recorded;
    const std::size_t k = firstPlayPassWithKeys(recorded);
    ASSERT_LT(k, changed.passes.size());
    changed.passes[k].worldChecksum ^= 1;
    const std::filesystem::path changedFile = replayFile("bot-run-changed.txt");
    ASSERT_TRUE(saveReplay(changed, changedFile.string()));
    const ProcessResult differs = replayInTheBinary(changedFile);
    EXPECT_EQ(differs.status, 1);
    EXPECT_NE(differs.output.find("replay: the world differs from the recording from pass " + std::to_string(k) + "\n"),
              std::string::npos)
        << differs.output;
}
