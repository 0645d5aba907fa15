// Recording a run and playing it back: the bot's input, pass by pass, written
// to a file, read again and fed through the same frame code, with the world
// compared after every pass; in this process and in the game binary.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "bot.h"
#include "game_binary.h"
#include "sanitizer.h"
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

// How many passes the recording below had when each frame of play began, by
// the run time then.
std::vector<std::pair<float, std::size_t>>& passesByRunTime() {
    static std::vector<std::pair<float, std::size_t>> marks;
    return marks;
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
    bot.onPlayFrame = [&replay](Bot& b) {
        passesByRunTime().emplace_back(b.game.world.runTime, replay.passes.size());
        if (b.game.world.runTime >= recordedSeconds) b.closeWindow();
    };
    EXPECT_EQ(playMainLoop(bot, recordingSeed, recordingStartMicros, recordingSeed), 0);
    EXPECT_EQ(bot.invariantFailures, 0) << bot.firstFailure;
    EXPECT_EQ(bot.runsStarted, 1);
    recorded = std::move(replay);
    return *recorded;
}

// The bot's recording up to the first frame of play at `seconds` of run time
// (played back, the window closes there).
Replay botRecordingUpTo(float seconds) {
    Replay cut = botRecording();
    for (const auto& [runTime, passes] : passesByRunTime())
        if (runTime >= seconds) {
            cut.passes.resize(passes);
            break;
        }
    return cut;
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

    const PlayedBack playback = playBackHere(g, *loaded);
    EXPECT_EQ(playback.status, 0);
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
    EXPECT_EQ(playBackHere(g, wrongChecksum).mismatch, static_cast<long>(k));
    // The very first pass is compared too.
    Replay wrongFirst = recorded;
    wrongFirst.passes[0].worldChecksum ^= 1;
    EXPECT_EQ(playBackHere(g, wrongFirst).mismatch, 0);

    // Keys let go in one pass of play: the player moves differently from then on.
    Replay otherInput = recorded;
    otherInput.passes[k].heldKeys.clear();
    EXPECT_EQ(playBackHere(g, otherInput).mismatch, static_cast<long>(k));
}

// Every kind of event the game records comes back from the file as it went in.
TEST(Replay, EveryEventKindGoesThroughTheFile) {
    using Scan = sf::Keyboard::Scancode;
    using Key = sf::Keyboard::Key;
    using Button = sf::Mouse::Button;
    Replay replay;
    replay.seed = 7;
    replay.startMicros = 1000000;
    ReplayPass& pass = replay.passes.emplace_back();
    pass.micros = 1007143;
    pass.calendar = 1700000000;
    pass.mouse = {960, 540};
    pass.leftButton = true;
    pass.heldKeys = {72, 3};
    pass.worldChecksum = 0x1f2e3d4c5b6a7988ull;
    pass.pad = 0x205;
    pass.events = {sf::Event::KeyPressed{Key::A, Scan::Escape, false, false, false, false},
                   sf::Event::KeyReleased{Key::B, Scan::F11, false, false, false, false},
                   sf::Event::MouseButtonPressed{Button::Left, {5, 6}},
                   sf::Event::MouseButtonReleased{Button::Right, {7, 8}},
                   sf::Event::MouseMoved{{9, 10}},
                   sf::Event::FocusGained{},
                   sf::Event::Closed{}};
    const std::filesystem::path file = replayFile("every-event.txt");
    ASSERT_TRUE(saveReplay(replay, file.string()));
    const std::optional<Replay> loaded = loadReplay(file.string());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->seed, 7u);
    EXPECT_EQ(loaded->startMicros, 1000000);
    ASSERT_EQ(loaded->passes.size(), 1u);
    const ReplayPass& p = loaded->passes[0];
    EXPECT_EQ(p.micros, 1007143);
    EXPECT_EQ(p.calendar, 1700000000);
    EXPECT_EQ(p.mouse, sf::Vector2i(960, 540));
    EXPECT_TRUE(p.leftButton);
    EXPECT_EQ(p.heldKeys, (std::vector<int>{72, 3}));
    EXPECT_EQ(p.worldChecksum, 0x1f2e3d4c5b6a7988ull);
    EXPECT_EQ(p.pad, 0x205);
    ASSERT_EQ(p.events.size(), 7u);
    const auto* press = p.events[0].getIf<sf::Event::KeyPressed>();
    ASSERT_TRUE(press);
    EXPECT_EQ(press->code, Key::A);
    EXPECT_EQ(press->scancode, Scan::Escape);
    const auto* release = p.events[1].getIf<sf::Event::KeyReleased>();
    ASSERT_TRUE(release);
    EXPECT_EQ(release->code, Key::B);
    EXPECT_EQ(release->scancode, Scan::F11);
    const auto* down = p.events[2].getIf<sf::Event::MouseButtonPressed>();
    ASSERT_TRUE(down);
    EXPECT_EQ(down->button, Button::Left);
    EXPECT_EQ(down->position, sf::Vector2i(5, 6));
    const auto* up = p.events[3].getIf<sf::Event::MouseButtonReleased>();
    ASSERT_TRUE(up);
    EXPECT_EQ(up->button, Button::Right);
    EXPECT_EQ(up->position, sf::Vector2i(7, 8));
    const auto* moved = p.events[4].getIf<sf::Event::MouseMoved>();
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->position, sf::Vector2i(9, 10));
    EXPECT_TRUE(p.events[5].is<sf::Event::FocusGained>());  // any event nothing reacts to by its kind
    EXPECT_TRUE(p.events[6].is<sf::Event::Closed>());
}

TEST(Replay, ACorruptedRecordingIsRefused) {
    const std::string header = "bralt-replay 2 check 2 7 1000000\n";
    const std::string scancodeCount = std::to_string(static_cast<int>(sf::Keyboard::ScancodeCount));
    const std::string pass = "1007143 1700000000 960 540 0 1f2e k,72 e;K71,72;P0,5,6;M3,4;R0,5,6;U71,72;C\n";
    const std::optional<Replay> fine = [&] {
        std::ofstream(replayFile("fine.txt")) << header << pass << pass;
        return loadReplay(replayFile("fine.txt").string());
    }();
    ASSERT_TRUE(fine);
    ASSERT_EQ(fine->passes.size(), 2u);
    EXPECT_EQ(fine->passes[0].events.size(), 6u);
    EXPECT_EQ(fine->passes[0].heldKeys, std::vector<int>{72});
    EXPECT_FALSE(fine->tornLastLine);

    // Each pass below starts at a time the format allows (after the start), so
    // that only what the case names is wrong with it.
    const std::string at = "1000001 1 ";
    const struct {
        const char* what;
        std::string text;
    } broken[] = {
        {"another format's header", "bralt-replay 3 check 2 7 1000000\n" + pass},
        {"a second format without the check's version", "bralt-replay 2 7 1000000\n" + pass},
        {"the check's version without its word", "bralt-replay 2 chek 2 7 1000000\n" + pass},
        {"a negative check version", "bralt-replay 2 check -2 7 1000000\n" + pass},
        {"a check version that is no number", "bralt-replay 2 check two 7 1000000\n" + pass},
        {"no seed", "bralt-replay 2 check 2\n" + pass},
        {"no seed in the first format", "bralt-replay 1\n" + pass},
        {"a later version", "bralt-replay 10 7 1000000\n" + pass},
        {"junk after the header's numbers", "bralt-replay 2 check 2 7 1000000 x\n" + pass},
        {"junk after the first format's numbers", "bralt-replay 1 7 1000000 x\n" + pass},
        {"a negative seed", "bralt-replay 2 check 2 -7 1000000\n" + pass},
        {"a start time before the clock's zero", "bralt-replay 2 check 2 7 -1\n"},
        {"a header cut short", "bralt-replay 2 check 2 7 100"},
        {"another program's file", "bralt-replays 2 check 2 7 1000000\n" + pass},
        {"a pass before the start", header + "999999 1 0 0 0 0 k e\n"},
        {"time going back", header + pass + "1007142 1700000000 960 540 0 1f2e k e\n" + pass},
        {"a checksum with junk", header + at + "0 0 0 1f2eg k e\n"},
        {"a negative checksum", header + at + "0 0 0 -1f2e k e\n"},
        {"junk after the time", header + "1000001x 1 0 0 0 0 k e\n"},
        {"a held key out of range", header + at + "0 0 0 0 k,100000 e\n"},
        {"a negative held key", header + at + "0 0 0 0 k,-7 e\n"},
        {"a held key that is no number", header + at + "0 0 0 0 k,abc e\n"},
        {"a key event out of range", header + at + "0 0 0 0 k e;K1,5000\n"},
        {"a mouse button out of range", header + at + "0 0 0 0 k e;P9,1,1\n"},
        {"an unknown event", header + at + "0 0 0 0 k e;X1,2\n"},
        {"a key event cut short", header + at + "0 0 0 0 k e;K1\n"},
        {"a garbage line", header + pass + "this is not a pass\n"},
        {"a line cut short", header + "1007143 1700000000 960\n"},
        {"a button state that is no flag", header + at + "0 0 7 0 k e\n"},
        {"junk after an event's numbers", header + at + "0 0 0 0 k e;K1,5x\n"},
        {"a fourth number to a mouse press", header + at + "0 0 0 0 k e;P0,5,6,7\n"},
        {"numbers after a close", header + at + "0 0 0 0 k e;C5\n"},
        {"an empty event", header + at + "0 0 0 0 k e;K1,2;;C\n"},
        {"a field after the events", header + at + "0 0 0 0 k e;C more\n"},
        {"keys without their mark", header + at + "0 0 0 0 x,72 e\n"},
        {"a held key with junk", header + at + "0 0 0 0 k,72+ e\n"},
        {"a single letter for the keys", header + at + "0 0 0 0 x e\n"},
        {"events without their mark", header + at + "0 0 0 0 k x\n"},
        {"a key event one past the last scancode", header + at + "0 0 0 0 k e;K1," + scancodeCount + "\n"},
        {"a held key one past the last scancode", header + at + "0 0 0 0 k," + scancodeCount + " e\n"},
        {"an empty file", ""},
        {"a pad word without its mark", header + at + "0 0 0 0 k e q1\n"},  // the pad's other cases: test_app
    };
    for (const auto& b : broken) {
        const std::filesystem::path file = replayFile("broken.txt");
        std::ofstream(file) << b.text;
        EXPECT_FALSE(loadReplay(file.string())) << b.what;
    }
    EXPECT_FALSE(loadReplay(replayFile("no-such-file.txt").string()));
}

// The header names the format (2) and the version of the world check the
// passes were made with; the first format's header names no check.
TEST(Replay, TheHeaderNamesTheFormatAndTheCheckVersion) {
    Replay replay;
    replay.seed = 7;
    replay.startMicros = 1000000;
    replay.passes.emplace_back().micros = 1000001;
    const std::filesystem::path file = replayFile("versions.txt");
    ASSERT_TRUE(saveReplay(replay, file.string()));
    std::string head;
    std::getline(std::ifstream(file), head);
    EXPECT_EQ(head, "bralt-replay 2 check 3 7 1000000");
    EXPECT_EQ(loadReplay(file.string())->checkVersion, 3);

    replay.checkVersion = 5;
    ASSERT_TRUE(saveReplay(replay, file.string()));
    const std::optional<Replay> later = loadReplay(file.string());
    ASSERT_TRUE(later);
    EXPECT_EQ(later->checkVersion, 5);
    EXPECT_EQ(later->seed, 7u);
    EXPECT_EQ(later->passes.size(), 1u);

    std::ofstream(file) << "bralt-replay 1 7 1000000\n1000001 1 0 0 0 0 k e\n";
    const std::optional<Replay> first = loadReplay(file.string());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->checkVersion, unknownCheckVersion);
    EXPECT_EQ(first->startMicros, 1000000);
    EXPECT_EQ(first->passes.size(), 1u);
}

// A recording whose writer was killed in the middle of a line: that line,
// however much of it made it (even all but its newline), is dropped, and the
// passes before it are read.
TEST(Replay, ALastLineCutShortIsDroppedAndSaidSo) {
    const std::string header = "bralt-replay 2 check 2 7 1000000\n";
    const std::string pass = "1007143 1700000000 960 540 0 1f2e k,72 e;K71,72;P0,5,6;C\n";
    const std::string last = "1014286 1700000000 961 541 1 2f3e k,72,3 e;M961,541\n";
    const std::filesystem::path file = replayFile("torn.txt");
    for (std::size_t cut = 1; cut < last.size(); ++cut) {
        std::ofstream(file) << header << pass << pass << last.substr(0, cut);
        const std::optional<Replay> read = loadReplay(file.string());
        ASSERT_TRUE(read) << "cut after " << cut;
        EXPECT_EQ(read->passes.size(), 2u) << "cut after " << cut;
        EXPECT_TRUE(read->tornLastLine) << "cut after " << cut;
    }
    std::ofstream(file) << header << pass << pass << last;
    const std::optional<Replay> whole = loadReplay(file.string());
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->passes.size(), 3u);
    EXPECT_FALSE(whole->tornLastLine);
    // Killed before the first pass was done: the header alone, no pass.
    std::ofstream(file) << header;
    const std::optional<Replay> headerOnly = loadReplay(file.string());
    ASSERT_TRUE(headerOnly);
    EXPECT_TRUE(headerOnly->passes.empty());
    EXPECT_FALSE(headerOnly->tornLastLine);
    // A broken line before the last is still refused.
    std::ofstream(file) << header << "1007143 1700000000 960\n" << pass << last.substr(0, 10);
    EXPECT_FALSE(loadReplay(file.string()));
}

namespace {

// The game binary with --replay FILE and then `how`, in the run folder (the test's folder).
ProcessResult replayInTheBinary(const std::filesystem::path& file, const std::string& how = "") {
    return runGameBinary("--replay '" + file.string() + "' " + how + " 2>/dev/null");
}

}  // namespace

TEST(Replay, TheGameBinaryPlaysTheRecordingBackAsRecorded) {
    const Replay& recorded = botRecording();
    const std::filesystem::path file = replayFile("bot-run-for-binary.txt");
    ASSERT_TRUE(saveReplay(recorded, file.string()));
    const ProcessResult same = replayInTheBinary(file);
    EXPECT_EQ(same.status, 0);
    const std::string line = "replay: " + std::to_string(recorded.passes.size()) + " passes, the world as recorded\n";
    EXPECT_NE(same.output.find(line), std::string::npos) << same.output;
    EXPECT_EQ(same.output.find("ends early"), std::string::npos) << same.output;  // the bot closed the window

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

// A player's recording made before the world check changed (its checksums
// are of the old kind, its header names no check), one that names a check
// version after the game's own, and one of today: the first two play out
// unchecked, whatever their checksums say; only today's is checked.
TEST(Replay, OnlyARecordingOfTheGamesOwnCheckIsChecked) {
    Game& g = testGame();
    const std::optional<Replay> old = loadReplay(std::string(BRALT_RECORDINGS_DIR) + "/old-world-check.txt");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->checkVersion, unknownCheckVersion);
    const PlayedBack oldPlayed = playBackHere(g, *old);
    EXPECT_FALSE(oldPlayed.checked);
    EXPECT_EQ(oldPlayed.mismatch, -1);
    EXPECT_EQ(oldPlayed.next, old->passes.size());
    EXPECT_EQ(oldPlayed.status, 0);
    // Its checksums are not today's: checked, it would differ at once.
    Replay oldAsToday = *old;
    oldAsToday.checkVersion = worldChecksumVersion;
    EXPECT_EQ(playBackHere(g, oldAsToday).mismatch, 0);

    Replay future = botRecordingUpTo(2);
    future.checkVersion = worldChecksumVersion + 1;
    for (ReplayPass& p : future.passes) p.worldChecksum ^= 1;
    const PlayedBack futurePlayed = playBackHere(g, future);
    EXPECT_FALSE(futurePlayed.checked);
    EXPECT_EQ(futurePlayed.mismatch, -1);
    EXPECT_EQ(futurePlayed.next, future.passes.size());

    Replay today = botRecordingUpTo(2);
    EXPECT_EQ(today.checkVersion, worldChecksumVersion);
    today.passes.back().worldChecksum ^= 1;
    const PlayedBack todayPlayed = playBackHere(g, today);
    EXPECT_TRUE(todayPlayed.checked);
    EXPECT_EQ(todayPlayed.mismatch, static_cast<long>(today.passes.size() - 1));
}

// The binary says plainly that a recording of another version cannot be
// checked, and ends with a status of its own (3), not that of a changed world.
TEST(Replay, TheGameBinarySaysARecordingOfAnotherVersionCannotBeChecked) {
    const ProcessResult old = replayInTheBinary(std::string(BRALT_RECORDINGS_DIR) + "/old-world-check.txt");
    EXPECT_EQ(old.status, 3);
    EXPECT_NE(old.output.find("replay: made by another version of the game, so it cannot be checked (its world "
                              "check is of an unknown version, this game's is version 3); 2640 passes played "
                              "without the check\n"),
              std::string::npos)
        << old.output;
    EXPECT_EQ(old.output.find("differs"), std::string::npos) << old.output;

    Replay future = botRecordingUpTo(2);
    future.checkVersion = 4;
    const std::filesystem::path file = replayFile("future-check.txt");
    ASSERT_TRUE(saveReplay(future, file.string()));
    for (const char* how : {"--watch", "--profile"}) {
        const ProcessResult later = replayInTheBinary(file, how);
        EXPECT_EQ(later.status, 3) << how;
        EXPECT_NE(later.output.find("(its world check is version 4, this game's is version 3); " +
                                    std::to_string(future.passes.size()) + " passes played without the check\n"),
                  std::string::npos)
            << how << ": " << later.output;
    }
}

// A recording whose last line was cut short plays to its last whole pass,
// checked, and says so.
TEST(Replay, TheGameBinaryPlaysARecordingCutShortToItsLastWholePass) {
    const Replay cut = botRecordingUpTo(2);
    const std::filesystem::path file = replayFile("bot-run-torn.txt");
    ASSERT_TRUE(saveReplay(cut, file.string()));
    std::ofstream(file, std::ios::app) << "1234 56 7";
    const ProcessResult played = replayInTheBinary(file);
    EXPECT_EQ(played.status, 0);
    EXPECT_NE(played.output.find("replay: the recording ends early, in a line cut short; played to its last whole "
                                 "pass\nreplay: " +
                                 std::to_string(cut.passes.size()) + " passes, the world as recorded\n"),
              std::string::npos)
        << played.output;
}

// A recording of whole passes that stops while the game still runs (its
// disk filled up, or the game was killed between two lines) says that it
// ends early, and no reason it cannot know.
TEST(Replay, TheGameBinarySaysARecordingEndsEarly) {
    const Replay cut = botRecordingUpTo(2);
    const std::filesystem::path file = replayFile("bot-run-2s.txt");
    ASSERT_TRUE(saveReplay(cut, file.string()));
    const ProcessResult played = replayInTheBinary(file);
    EXPECT_EQ(played.status, 0);
    EXPECT_NE(played.output.find("replay: the recording ends early, with the game still running; played to its last "
                                 "pass\nreplay: " +
                                 std::to_string(cut.passes.size()) + " passes, the world as recorded\n"),
              std::string::npos)
        << played.output;
}

namespace {

// The number after `label` in the output; -1 when it is not there.
long numberAfter(const std::string& output, const std::string& label) {
    const std::size_t at = output.find(label);
    if (at == std::string::npos) return -1;
    return std::strtol(output.c_str() + at + label.size(), nullptr, 10);
}

}  // namespace

// Drawn as fast as it can be, a recording is timed frame by frame, with a
// floor frame after every tenth frame of play; the world is still checked.
TEST(Replay, TheGameBinaryProfilesARecording) {
    const Replay cut = botRecordingUpTo(3);
    const std::filesystem::path file = replayFile("bot-run-3s.txt");
    ASSERT_TRUE(saveReplay(cut, file.string()));
    const ProcessResult profiled = replayInTheBinary(file, "--profile");
    EXPECT_EQ(profiled.status, 0);
    const std::string checked = "replay: " + std::to_string(cut.passes.size()) + " passes, the world as recorded\n";
    EXPECT_NE(profiled.output.find(checked), std::string::npos) << profiled.output;
    // 140 frames a second.
    const long first = numberAfter(profiled.output, "profile:   0- 10 s: ");
    EXPECT_GE(first, 418) << profiled.output;
    EXPECT_LE(first, 422) << profiled.output;
    EXPECT_EQ(numberAfter(profiled.output, "profile: whole run: "), first) << profiled.output;
    EXPECT_EQ(numberAfter(profiled.output, "profile: floor (clear, background, HUD): "), first / 10)
        << profiled.output;
}

// The frames fall into 10 s of run time each; every group and the whole run
// give their count, median, 95th percentile and worst frame, and the most
// enemies, attacks and orbs alive.
TEST(FrameProfile, SumsUpEachTenSecondsAndTheWholeRun) {
    FrameProfile p;
    p.floorMillis = {4, 2, 3, 5, 1};
    for (int i = 1; i <= 20; ++i)  // 1 to 20 ms in the first ten seconds
        p.frames.push_back({0.4f * static_cast<float>(i), static_cast<double>(i), static_cast<std::size_t>(i), 3, 7});
    p.frames.push_back({25.5f, 40, 2, 9, 1});  // nothing between 10 and 20 s
    std::ostringstream out;
    printFrameProfile(p, out);
    const std::string text = out.str();
    for (const char* line : {
             "profile: floor (clear, background, HUD):      5 frames, median   3.00 ms, 95%   5.00 ms, worst    5.00 ms\n",
             "profile:   0- 10 s:     20 frames, median  10.00 ms, 95%  19.00 ms, worst   20.00 ms; up to 20 enemies, 3 attacks, 7 orbs\n",
             "profile:  20- 30 s:      1 frames, median  40.00 ms, 95%  40.00 ms, worst   40.00 ms; up to 2 enemies, 9 attacks, 1 orbs\n",
             "profile: whole run:     21 frames, median  11.00 ms, 95%  20.00 ms, worst   40.00 ms; up to 20 enemies, 9 attacks, 7 orbs\n",
             "profile: median 3.67x the floor's, 95% 6.67x\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;
    EXPECT_EQ(text.find("10- 20 s"), std::string::npos) << text;
}

// A recording that never reached a frame of play: the whole run is empty, all
// zeros, and nothing is compared with the floor.
TEST(FrameProfile, WithoutFramesOfPlayTheWholeRunIsEmpty) {
    FrameProfile p;
    p.floorMillis = {6, 2};
    std::ostringstream out;
    printFrameProfile(p, out);
    EXPECT_EQ(out.str(),
              "profile: floor (clear, background, HUD):      2 frames, median   2.00 ms, 95%   6.00 ms, worst    6.00 ms\n"
              "profile: whole run:      0 frames, median   0.00 ms, 95%   0.00 ms, worst    0.00 ms; up to 0 enemies, 0 "
              "attacks, 0 orbs\n");
}

// Watched, a recording takes at least as long as it took to record.
TEST(Replay, TheGameBinaryShowsARecordingAtItsPace) {
    const Replay cut = botRecordingUpTo(2);
    const std::filesystem::path file = replayFile("bot-run-2s.txt");
    ASSERT_TRUE(saveReplay(cut, file.string()));
    const auto start = std::chrono::steady_clock::now();
    const ProcessResult watched = replayInTheBinary(file, "--watch");
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(watched.status, 0);
    const std::string checked = "replay: " + std::to_string(cut.passes.size()) + " passes, the world as recorded\n";
    EXPECT_NE(watched.output.find(checked), std::string::npos) << watched.output;
    const double recorded = static_cast<double>(cut.passes.back().micros - cut.passes.front().micros) / 1e6;
    EXPECT_GT(recorded, 2);
    EXPECT_GE(took, recorded);
    EXPECT_EQ(replayInTheBinary(file, "--look").status, 2);
}

// Two whole runs of the scripted player, recorded into the run folder for
// watching and profiling (replays/bot-win.txt, replays/bot-loss.txt), and
// played back by the game binary to the same world.
TEST(Replay, WholeRunsOfTheBotAreRecordedAndPlayBackAsRecorded) {
    if (underSanitizer()) GTEST_SKIP() << "80,000 more frames: run in the normal build";
    // With time in whole microseconds the winning plan wins with seed 4 and
    // loses late with seed 14.
    const struct {
        const char* file;
        unsigned seed;
        const char* title;
    } runs[] = {{"bot-win.txt", 4, "ZWYCIESTWO!"}, {"bot-loss.txt", 14, "GAME OVER"}};
    for (const auto& r : runs) {
        Game& g = testGame();
        Replay replay;
        replay.seed = r.seed;
        replay.startMicros = recordingStartMicros;
        Bot bot(g, winningPlan());
        bot.microsecondClock = true;
        bot.recording = &replay;
        EXPECT_EQ(playMainLoop(bot, r.seed, recordingStartMicros, r.seed), 0);
        ASSERT_EQ(bot.outcomes.size(), 1u) << r.file;
        EXPECT_EQ(bot.outcomes[0].title, r.title);
        EXPECT_GE(bot.outcomes[0].runTime, 250) << r.file;
        const std::filesystem::path file = replayFile(r.file);
        ASSERT_TRUE(saveReplay(replay, file.string()));
        const ProcessResult played = replayInTheBinary(file);
        EXPECT_EQ(played.status, 0) << r.file;
        EXPECT_NE(played.output.find("replay: " + std::to_string(replay.passes.size()) +
                                     " passes, the world as recorded\n"),
                  std::string::npos)
            << r.file << ": " << played.output;
    }
}


// A run played with the keyboard alone and one with a gamepad alone (no
// device exists here: the pad is scripted through the input seam): from the
// main menu through the starting-weapon screen, level-up cards, a pause and
// its RESTART GAME, recorded, written, read again and played back.
TEST(Replay, KeyboardOnlyAndGamepadRunsPlayBackAsRecorded) {
    for (const BotDevice device : {BotDevice::Keyboard, BotDevice::Pad}) {
        const bool pad = device == BotDevice::Pad;
        SCOPED_TRACE(pad ? "gamepad" : "keyboard");
        Game& g = testGame();
        Replay replay;
        replay.seed = recordingSeed;
        replay.startMicros = recordingStartMicros;
        BotPlan plan = winningPlan();
        plan.device = device;
        Bot bot(g, plan);
        bot.microsecondClock = true;
        bot.recording = &replay;
        int levelUps = 0;
        bool paused = false;
        bot.onRunPass = [&](Bot& b) {
            const World& run = b.game.world;
            if (run.levelUpPending) ++levelUps;
            paused = paused || run.paused;
        };
        bot.onPlayFrame = [](Bot& b) {
            if (b.game.world.runTime >= recordedSeconds) b.leaveByPause();
        };
        EXPECT_EQ(playMainLoop(bot, recordingSeed, recordingStartMicros, recordingSeed), 0);
        EXPECT_EQ(bot.invariantFailures, 0) << bot.firstFailure;
        EXPECT_EQ(bot.runsStarted, 1);
        EXPECT_GT(levelUps, 0) << "no level-up card was taken";
        EXPECT_TRUE(paused);
        EXPECT_GT(bot.playFrames, static_cast<long>(recordedSeconds * 140));

        // Only the device played: no mouse button, and keys or pad as it is.
        bool mouse = false, keys = false, padUsed = false;
        for (const ReplayPass& p : replay.passes) {
            mouse = mouse || p.leftButton;
            keys = keys || !p.heldKeys.empty();
            padUsed = padUsed || padHeld(p.pad, PadControl::South) || padHeld(p.pad, PadControl::Right);
            for (const sf::Event& e : p.events) {
                mouse = mouse || e.is<sf::Event::MouseButtonPressed>();
                keys = keys || e.is<sf::Event::KeyPressed>();
            }
        }
        EXPECT_FALSE(mouse);
        EXPECT_EQ(keys, !pad);
        EXPECT_EQ(padUsed, pad);

        const std::filesystem::path file = replayFile(pad ? "gamepad-run.txt" : "keyboard-run.txt");
        ASSERT_TRUE(saveReplay(replay, file.string()));
        const std::optional<Replay> loaded = loadReplay(file.string());
        ASSERT_TRUE(loaded);
        const PlayedBack playback = playBackHere(g, *loaded);
        EXPECT_EQ(playback.status, 0);
        EXPECT_EQ(playback.mismatch, -1);
        EXPECT_EQ(playback.next, loaded->passes.size());
    }
}
