// Whole runs of 300 seconds through the outer loop, played by the bot at a
// fixed step of 1/140 s: one that wins and one that loses, with the run's
// invariants checked at every pass.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "bot.h"
#include "sanitizer.h"
#include "enemies/enemies.h"
#include "enemies/enemy_kinds.h"
#include "items/passives.h"
#include "support/test_game.h"

namespace {

// With the winning plan the bot wins with most seeds; seed 1 is one of them.
constexpr unsigned winningSeed = 1;

std::string describe(const Bot& bot) {
    std::ostringstream out;
    out << bot.passes << " passes, " << bot.playFrames << " frames of play";
    for (const RunOutcome& o : bot.outcomes)
        out << "; end \"" << o.title << "\" at " << o.runTime << " s (death at " << o.deathTime << "), level "
            << o.level << ", " << o.kills << " kills, " << o.bossPasses << " jumps over the boss, " << o.weapons << " weapons, " << o.passives << " passives";
    if (bot.invariantFailures) out << "; " << bot.invariantFailures << " broken invariants, first: " << bot.firstFailure;
    return out.str();
}

}  // namespace

TEST(FullRun, TheBotSurvivesThreeHundredSecondsAndWins) {
    Game& g = testGame();
    Bot bot(g, winningPlan());
    std::string titleAfterRestart;
    bot.onRunStart = [&](Bot& b) {
        if (b.runsStarted == 1) titleAfterRestart = g.ui->endTitle.getString().toAnsiString();
    };
    EXPECT_EQ(playMainLoop(bot, winningSeed), 0);
    SCOPED_TRACE(describe(bot));

    ASSERT_EQ(bot.outcomes.size(), 1u);
    const RunOutcome& end = bot.outcomes[0];
    EXPECT_EQ(end.title, "ZWYCIESTWO!");
    EXPECT_GE(end.runTime, 300.0f);
    EXPECT_LT(end.runTime, 300.0f + 2 * testDt);
    EXPECT_EQ(end.deathTime, -1.0f);
    EXPECT_TRUE(end.bossSeen);
    EXPECT_GT(end.bossPasses, 0);  // jumped over the boss at least once
    EXPECT_GT(end.level, 1);
    EXPECT_EQ(bot.invariantFailures, 0) << bot.firstFailure;
    // RESTART then showed the starting-weapon screen with the title set back.
    EXPECT_EQ(bot.runsStarted, 1);
    EXPECT_EQ(titleAfterRestart, "GAME OVER");
}

TEST(FullRun, AStandingPlayerDiesAndTheEndScreenWaitsForTheDeathAnimation) {
    // Under the sanitizers the winning run (about 30 s there) covers the same ground.
    if (underSanitizer()) GTEST_SKIP() << "40,000 more frames: run in the normal build";
    Game& g = testGame();
    BotPlan plan = winningPlan();
    plan.standStill = true;
    Bot bot(g, plan);
    EXPECT_EQ(playMainLoop(bot, winningSeed), 0);
    SCOPED_TRACE(describe(bot));

    ASSERT_EQ(bot.outcomes.size(), 1u);
    const RunOutcome& end = bot.outcomes[0];
    EXPECT_EQ(end.title, "GAME OVER");
    ASSERT_GE(end.deathTime, 0.0f);
    EXPECT_LT(end.runTime, 300.0f);
    // The end screen opens when the 23 frames of 0.1 s of the death sheet have shown.
    EXPECT_GE(end.runTime - end.deathTime, 2.3f - 0.01f);
    EXPECT_LT(end.runTime - end.deathTime, 2.3f + 0.1f);
    EXPECT_EQ(bot.invariantFailures, 0) << bot.firstFailure;
}

// The checks above are only as good as the checker: each broken rule is reported.
TEST(RunInvariants, EachBrokenRuleIsReported) {
    const auto enemy = [](int id, bool boss = false) {
        Enemy e;
        e.id = id;
        e.kind = boss ? EnemyKind::Boss : EnemyKind::Rat;
        e.position = {500, 985};
        return e;
    };
    const auto valid = [&] {
        World run;
        run.enemies = {enemy(1), enemy(2, true)};
        run.ownedWeapons = {{&weaponDef(WeaponKind::Scarf), 7, 0}};
        run.ownedPassives = {{passiveCatalogue[static_cast<int>(PassiveKind::Duplicator)], 2}};
        return run;
    };
    ASSERT_EQ(brokenInvariant(valid()), "");

    const struct {
        const char* what;
        std::function<void(World&)> breakIt;
        const char* reported;  // empty: nothing is broken
    } cases[] = {
        {"two enemies with one id", [](World& r) { r.enemies[1].id = 1; }, "two enemies with id 1"},
        {"a picture past its sheet", [](World& r) { r.enemies[1].frame = 5; }, "enemy 2 at frame 5"},
        {"a dead enemy left in the list",
         [](World& r) {
             r.enemies[0].position = parkedPosition;
         },
         "still parked"},
        {"a dead enemy while the player lies dead",
         [](World& r) {
             r.enemies[0].position = parkedPosition;
             r.player.isDead = true;
         },
         ""},
        {"negative experience", [](World& r) { r.experience = -1; }, "experience -1"},
        {"level 0", [](World& r) { r.level = 0; }, "level 0"},
        {"a fourth weapon", [](World& r) { r.ownedWeapons.resize(4, r.ownedWeapons[0]); }, "4 weapons"},
        {"a weapon at level 8", [](World& r) { r.ownedWeapons[0].level = 8; }, "weapon level 8"},
        {"a passive past its maximum", [](World& r) { r.ownedPassives[0].level = 3; }, "level 3"},
        {"a fourth passive", [](World& r) { r.ownedPassives.resize(4, r.ownedPassives[0]); }, "4 passives"},
    };
    for (const auto& c : cases) {
        World run = valid();
        c.breakIt(run);
        const std::string broken = brokenInvariant(run);
        if (*c.reported)
            EXPECT_NE(broken.find(c.reported), std::string::npos) << c.what << ": " << broken;
        else
            EXPECT_EQ(broken, "") << c.what;
    }
}
