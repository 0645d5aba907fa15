// Recordings kept with the tests (tests/simulation/recordings): the scripted
// player's whole won and lost runs, each ended by the end screen's RESTART,
// and ten runs joined by the pause overlay's RESTART GAME, one started with
// each weapon kind. Each plays back here to the recorded world at every
// pass, so a change that moves anything in the world shows at the pass where
// it first does.
//
// BRALT_WRITE_RECORDINGS=1 makes them again from the code as it stands (the
// whole runs from replays/bot-win.txt and bot-loss.txt in the run folder,
// which test_simulation writes).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "bot.h"
#include "recording_files.h"
#include "sanitizer.h"
#include "support/test_game.h"
#include "world/world_checksum.h"

namespace {

const std::string folder = BRALT_RECORDINGS_DIR;

struct Recorded {
    const char* file;
    bool wholeRun;  // 42,000 passes: only in the normal build
};
constexpr Recorded recordings[] = {
    {"bot-win.txt", true},
    {"bot-loss.txt", true},
    {"every-weapon.txt", false},
};

// Ten runs, each started with the next weapon kind of the catalogue and left
// by RESTART GAME after 15 s, taking any other weapon offered first; the
// window closes at the eleventh starting-weapon screen.
Replay recordEveryWeapon(std::set<WeaponKind>& fired) {
    Game& g = testGame();
    Replay replay;
    replay.seed = 1700000777;
    replay.startMicros = 7'000'000'000;
    BotPlan plan;
    plan.runs = static_cast<int>(weaponCount);
    Bot bot(g, plan);
    bot.microsecondClock = true;
    bot.recording = &replay;
    bot.onRunStart = [&](Bot& b) {
        if (b.runsStarted >= b.plan.runs) return;
        b.plan.startingWeapon = static_cast<WeaponKind>(b.runsStarted);
        b.plan.preference.clear();
        for (std::size_t k = 1; k < weaponCount; ++k)
            b.plan.preference.push_back(weaponChoice(static_cast<WeaponKind>((b.runsStarted + k) % weaponCount)));
    };
    bot.onPlayFrame = [&](Bot& b) {
        for (const Attack& a : b.game.world.attacks) fired.insert(a.kind);
        for (const AreaEffect& a : b.game.world.areaEffects) fired.insert(a.kind);
        if (b.game.world.runTime >= 15) b.leaveByPause();
    };
    EXPECT_EQ(playMainLoop(bot, replay.seed, replay.startMicros, replay.seed), 0);
    EXPECT_EQ(bot.runsStarted, plan.runs);
    return replay;
}

}  // namespace

TEST(Recordings, EachPlaysBackToTheRecordedWorldAtEveryPass) {
    for (const Recorded& r : recordings) {
        if (r.wholeRun && underSanitizer()) continue;
        SCOPED_TRACE(r.file);
        const std::optional<Replay> replay = loadCompactRecording(folder + "/" + r.file);
        ASSERT_TRUE(replay) << "cannot read " << folder << "/" << r.file;
        ASSERT_GT(replay->passes.size(), 10'000u);
        const PlayedBack played = playBackHere(testGame(), *replay);
        EXPECT_EQ(played.status, 0);
        EXPECT_TRUE(played.checked);
        EXPECT_EQ(played.mismatch, -1) << "the world differs from pass " << played.mismatch
                                       << " (if the world check changed on purpose, raise worldChecksumVersion and "
                                          "write the recordings again)";
        EXPECT_EQ(played.next, replay->passes.size());
    }
}

// The same recordings as made before the world took its own sine and cosine
// (check version 2): kept as another version's, they play through to their
// end unchecked, and checked as today's they would differ.
TEST(Recordings, ThoseOfTheWorldCheckBeforePlayThroughUnchecked) {
    for (const Recorded& r : recordings) {
        if (r.wholeRun && underSanitizer()) continue;
        SCOPED_TRACE(r.file);
        const std::optional<Replay> replay = loadCompactRecording(folder + "/check-2/" + r.file);
        ASSERT_TRUE(replay) << "cannot read " << folder << "/check-2/" << r.file;
        EXPECT_EQ(replay->checkVersion, 2);
        const PlayedBack played = playBackHere(testGame(), *replay);
        EXPECT_FALSE(played.checked);
        EXPECT_EQ(played.mismatch, -1);
        EXPECT_EQ(played.next, replay->passes.size());
        if (r.wholeRun) continue;
        Replay asToday = *replay;
        asToday.checkVersion = worldChecksumVersion;
        EXPECT_GE(playBackHere(testGame(), asToday).mismatch, 0);
    }
}

TEST(Recordings, WriteThemAgain) {
    if (!std::getenv("BRALT_WRITE_RECORDINGS")) GTEST_SKIP() << "BRALT_WRITE_RECORDINGS=1 writes them";
    for (const char* run : {"bot-win.txt", "bot-loss.txt"}) {
        const std::optional<Replay> whole = loadReplay(std::string("replays/") + run);
        ASSERT_TRUE(whole) << "run test_simulation first: it records replays/" << run;
        ASSERT_TRUE(saveCompactRecording(*whole, folder + "/" + run));
    }
    std::set<WeaponKind> fired;
    const Replay everyWeapon = recordEveryWeapon(fired);
    std::string kinds;
    for (const WeaponKind k : fired) kinds += std::to_string(static_cast<int>(k)) + " ";
    EXPECT_EQ(fired.size(), weaponCount) << "fired only " << kinds;
    ASSERT_TRUE(saveCompactRecording(everyWeapon, folder + "/every-weapon.txt"));
}
