// The sheet chosen for each state and the ends of the one-shot sheets.
#include <gtest/gtest.h>

#include "player/animation.h"
#include "player_test_support.h"
#include "support/pictures.h"

namespace {

// Sets only the sheet and leaves frame and timer alone, so the next update takes it for the sheet
// that was already playing.
void showSheet(Game& g, PlayerSheet s) { g.world.player.sheet = s; }

// Frames are 128 x 128 and lie side by side in one row: frame 1 starts at x = 128, frame 22 at x =
// 2816.
sf::IntRect frameRect(int frame) { return sf::IntRect({128 * frame, 0}, {128, 128}); }

}  // namespace

TEST(Animation, TheSheetFollowsThePlayersState) {
    // The sheet before the update is an input too: standing still gives RunToIdle after Run but
    // Idle after Walk. Upward speed is negative, and the size of vx, not its sign, separates
    // walking from running.
    struct Case {
        const char* name;
        PlayerSheet before;
        bool onGround;
        float vx, vy;
        bool hurt, dead, turning, stopping;
        PlayerSheet expected;
        bool stoppingAfter;
    };
    using S = PlayerSheet;
    // The rows also fix the precedence: death beats hurt, and hurt beats the jump. A turn is split
    // by speed into TurnWalk at 300 and TurnRun at 510.
    const Case cases[] = {
        {"standing", S::Walk, true, 0, 0, false, false, false, false, S::Idle, false},
        {"walking", S::Idle, true, 300, 0, false, false, false, false, S::Walk, false},
        {"walking left", S::Idle, true, -300, 0, false, false, false, false, S::Walk, false},
        {"at 1.1 x moveSpeed still walks", S::Idle, true, 330, 0, false, false, false, false, S::Walk, false},
        {"running", S::Idle, true, 510, 0, false, false, false, false, S::Run, false},
        {"rising", S::Idle, false, 0, -500, false, false, false, false, S::Jump, false},
        {"falling", S::Idle, false, 300, 0, false, false, false, false, S::Fall, false},
        {"hurt in the air", S::Jump, false, 0, -500, true, false, false, false, S::Hurt, false},
        {"death overrides all", S::Hurt, false, 510, -500, true, true, true, false, S::Death, false},
        {"turn while walking", S::Walk, true, -300, 0, false, false, true, false, S::TurnWalk, false},
        {"turn while running", S::Run, true, -510, 0, false, false, true, false, S::TurnRun, false},
        {"run released: run-to-idle", S::Run, true, 0, 0, false, false, false, false, S::RunToIdle, true},
        {"walk released: idle at once", S::Walk, true, 0, 0, false, false, false, false, S::Idle, false},
        {"run action released: walk", S::Run, true, 300, 0, false, false, false, false, S::Walk, false},
        {"run released in the air: fall", S::Run, false, 0, 0, false, false, false, false, S::Fall, false},
        {"direction during run-to-idle", S::RunToIdle, true, 300, 0, false, false, false, true, S::Walk, false},
        {"run-to-idle goes on", S::RunToIdle, true, 0, 0, false, false, false, true, S::RunToIdle, true},
    };
    Game& g = testGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each row keeps the flags of one case out of the next.
        Player& p = standingPlayer(g);
        showSheet(g, c.before);
        p.onGround = c.onGround;
        p.velocity = {c.vx, c.vy};
        p.isHurt = c.hurt;
        p.isDead = c.dead;
        p.isTurning = c.turning;
        p.isStopping = c.stopping;
        // A frame other than 0 makes a restart visible; the 0.01 s step below is too short to
        // advance it.
        p.animFrame = 1;
        updatePlayerAnimation(g.world, 0.01f);
        EXPECT_EQ(currentSheet(g), sheet(c.expected));
        EXPECT_EQ(p.isStopping, c.stoppingAfter);
        if (c.expected != c.before) {
            EXPECT_EQ(p.animFrame, 0);
            // The call that switches sheets does not count its own dt, so the new sheet starts
            // with its full time.
            EXPECT_EQ(p.animTimer, 0);
            EXPECT_EQ(pictureOf(g, p).getTextureRect(), frameRect(0));
        } else {
            EXPECT_EQ(p.animFrame, 1);  // a sheet chosen again keeps its frame
        }
    }
}

TEST(Animation, OneFramePerCallAndLoopingSheetsWrap) {
    Game& g = testGame();
    Player& p = standingPlayer(g);
    updatePlayerAnimation(g.world, 0.01f);
    ASSERT_EQ(currentSheet(g), sheet(PlayerSheet::Idle));
    updatePlayerAnimation(g.world, 10);  // a long stall still advances one frame
    EXPECT_EQ(p.animFrame, 1);
    // The rest of the 10 s is dropped, not saved up, so no burst of frames follows.
    EXPECT_EQ(p.animTimer, 0);
    EXPECT_EQ(pictureOf(g, p).getTextureRect(), frameRect(1));
    // The stall's frame and these nine make ten advances, which bring the loop back to its start.
    for (int i = 0; i < 9; ++i) updatePlayerAnimation(g.world, 0.1f);
    EXPECT_EQ(p.animFrame, 0);
    EXPECT_EQ(pictureOf(g, p).getTextureRect(), frameRect(0));
}

TEST(Animation, ATurnReversesTheFacingOnlyWhenItEnds) {
    Game& g = testGame();
    Player& p = standingPlayer(g);
    p.isTurning = true;
    p.velocity.x = -300;
    // Time passed to this call is not part of the turn, which still has its four full frames to
    // run.
    updatePlayerAnimation(g.world, 0.04f);  // switches to the turn sheet
    ASSERT_EQ(currentSheet(g), sheet(PlayerSheet::TurnWalk));
    for (int frame = 1; frame < 4; ++frame) {
        updatePlayerAnimation(g.world, 0.04f);
        EXPECT_EQ(p.animFrame, frame);
        EXPECT_EQ(p.facing, 1);
        EXPECT_TRUE(p.isTurning);
    }
    updatePlayerAnimation(g.world, 0.04f);  // 4 x 0.04 s: the end
    EXPECT_EQ(p.facing, -1);
    EXPECT_FALSE(p.isTurning);
    EXPECT_EQ(p.animFrame, 0);
}

TEST(Animation, HurtAndRunToIdleClearTheirFlagsAtTheirEnd) {
    // The member pointer lets one loop body check a different flag of the player in each case.
    struct Case {
        PlayerSheet sheet;
        int frames;
        bool Player::*flag;
        PlayerSheet after;
    };
    const Case cases[] = {
        {PlayerSheet::Hurt, 6, &Player::isHurt, PlayerSheet::Idle},
        {PlayerSheet::RunToIdle, 7, &Player::isStopping, PlayerSheet::Idle},
    };
    Game& g = testGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.sheet));
        Player& p = standingPlayer(g);
        // Hurt is entered through its flag. For RunToIdle the update itself raises isStopping when
        // it finds the Run sheet at zero speed.
        if (c.sheet == PlayerSheet::Hurt)
            p.isHurt = true;
        else
            showSheet(g, PlayerSheet::Run);  // standing after a run: the stop plays
        updatePlayerAnimation(g.world, 0.1f);
        ASSERT_EQ(currentSheet(g), sheet(c.sheet));
        ASSERT_TRUE(p.*c.flag);
        for (int frame = 1; frame < c.frames; ++frame) {
            updatePlayerAnimation(g.world, 0.1f);
            if (c.sheet == PlayerSheet::Hurt) p.isHurt = true;  // a new hit does not restart it
            EXPECT_EQ(p.animFrame, frame);
        }
        updatePlayerAnimation(g.world, 0.1f);
        EXPECT_FALSE(p.*c.flag);
        EXPECT_EQ(p.animFrame, 0);
        // The previous call cleared the flag; this one chooses the sheet from the cleared state.
        updatePlayerAnimation(g.world, 0.1f);
        EXPECT_EQ(currentSheet(g), sheet(c.after));
    }
}

TEST(Animation, DeathHoldsItsLastFrameAndOpensTheEndScreen) {
    Game& g = testGame();
    Player& p = standingPlayer(g);
    p.isDead = true;
    updatePlayerAnimation(g.world, 0.1f);
    ASSERT_EQ(currentSheet(g), sheet(PlayerSheet::Death));
    // 22 advances lead from frame 0 to the last, 22. That frame must also last its full time
    // before gameOver is set.
    for (int frame = 1; frame < 23; ++frame) updatePlayerAnimation(g.world, 0.1f);
    EXPECT_EQ(p.animFrame, 22);
    EXPECT_FALSE(g.world.gameOver);
    updatePlayerAnimation(g.world, 0.1f);  // 23 x 0.1 s after the death
    EXPECT_TRUE(g.world.gameOver);
    for (int i = 0; i < 3; ++i) {
        updatePlayerAnimation(g.world, 0.1f);
        EXPECT_EQ(p.animFrame, 22);
        EXPECT_EQ(pictureOf(g, p).getTextureRect(), frameRect(22));
    }
    // g is a reference, not this test's own copy, so the flag is put back.
    g.world.gameOver = false;
}

// A frame updates the animation before the movement. The first frame therefore still sees the
// character off the ground with no upward speed, which gives Fall; its movement step then lands
// it, and the second frame finds it standing.
TEST(Animation, AFreshRunShowsTheFallSheetForItsFirstFrame) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    stepFrames(g, 1);
    EXPECT_EQ(currentSheet(g), sheet(PlayerSheet::Fall));
    stepFrames(g, 1);
    EXPECT_EQ(currentSheet(g), sheet(PlayerSheet::Idle));
}
