// A hundred short runs in one process, joined alternately by the end screen's
// RESTART (after a death) and by the pause overlay's RESTART GAME (which goes
// through a fresh run set-up and reloads the player sheets): the resident
// memory after the hundredth run stays within 5% of that after the second.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "bot.h"
#include "player/health.h"
#include "sanitizer.h"
#include "support/test_game.h"

#ifdef BRALT_ASAN
// AddressSanitizer holds freed memory back in a quarantine of 256 MB, which
// would look like growth here; a small one keeps the measure meaningful.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
    return "quarantine_size_mb=4";
}
#endif

namespace {

constexpr int soakRuns = 100;

// Seconds of play in a run: 8, 14 or 20, so that short and longer runs mix.
float playSeconds(int run) { return 8.0f + 6.0f * static_cast<float>(run % 3); }

}  // namespace

TEST(Soak, AHundredRestartedRunsKeepTheResidentMemoryFlat) {
    Game& g = testGame();
    BotPlan plan;
    plan.runs = soakRuns;
    plan.hopOverEnemies = false;  // meet the enemies: kills, orbs and now and then a level-up
    plan.preference = {passiveChoice(PassiveKind::Armor), weaponChoice(WeaponKind::Flask),
                       weaponChoice(WeaponKind::Chair), passiveChoice(PassiveKind::Duplicator)};
    Bot bot(g, plan);

    long afterSecondRun = -1, afterLastRun = -1;
    int leftByPause = 0;
    bool leaving = false;
    bot.onRunStart = [&](Bot& b) {
        // runsStarted runs are over at this starting-weapon screen.
        if (b.runsStarted == 2) afterSecondRun = residentKilobytes();
        if (b.runsStarted == soakRuns) afterLastRun = residentKilobytes();
        b.plan.startingWeapon = static_cast<WeaponKind>(b.runsStarted % static_cast<int>(weaponCount));
        leaving = false;
    };
    bot.onPlayFrame = [&](Bot& b) {
        const int run = b.runsStarted;
        const World& r = b.game.world;
        if (r.runTime < playSeconds(run) || leaving) return;
        leaving = true;
        if (run % 2 == 1) {
            damagePlayer(b.game.world, 1000);  // dies; the end screen follows the death animation
        } else {
            b.leaveByPause();
            ++leftByPause;
        }
    };
    EXPECT_EQ(playMainLoop(bot, 11), 0);

    EXPECT_EQ(bot.runsStarted, soakRuns);
    EXPECT_EQ(bot.outcomes.size(), static_cast<std::size_t>(soakRuns / 2));
    EXPECT_EQ(leftByPause, soakRuns / 2);
    int kills = 0, levelUps = 0;
    for (const RunOutcome& o : bot.outcomes) {
        EXPECT_EQ(o.title, "GAME OVER");
        kills += o.kills;
        levelUps += o.level - 1;
    }
    std::printf("the runs that died: %d kills, %d level-ups\n", kills, levelUps);
    EXPECT_GT(levelUps, 0);  // the offer was opened and chosen from along the way
    EXPECT_EQ(bot.invariantFailures, 0) << bot.firstFailure;

    ASSERT_GT(afterSecondRun, 0);
    ASSERT_GT(afterLastRun, 0);
    RecordProperty("rss_after_run_2_kb", std::to_string(afterSecondRun));
    RecordProperty("rss_after_run_100_kb", std::to_string(afterLastRun));
    std::printf("resident memory: %ld kB after run 2, %ld kB after run %d (%+.2f%%)\n", afterSecondRun, afterLastRun,
                soakRuns, 100.0 * static_cast<double>(afterLastRun - afterSecondRun) / static_cast<double>(afterSecondRun));
    EXPECT_LE(afterLastRun, afterSecondRun + afterSecondRun / 20);
}
