// Enemy contacts with armour, death, and the wall-time regeneration tick.
#include <gtest/gtest.h>

#include "app/frame.h"
#include "world/clock.h"
#include "player/health.h"
#include "player_test_support.h"

TEST(Health, ContactsCostTheirAmountLessArmourButAtLeastATenth) {
    struct Case {
        int armor;
        float hpBefore;
        float amount;
        int hits;
        float hpAfter;
        bool dead;
    };
    const Case cases[] = {
        {0, 10, 1, 1, 9, false},       // an ordinary enemy
        {0, 10, 1, 3, 7, false},       // three at once
        {1, 10, 1, 1, 9.9f, false},    // armour leaves the minimum
        {3, 10, 1, 2, 9.8f, false},
        {1, 100, 100, 1, 1, false},    // the boss with armour 1
        {0, 100, 100, 1, 0, true},     // exactly 0 is death
        {0, 0.5f, 1, 1, -0.5f, true},
    };
    Game& g = testGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hpAfter);
        Player& p = standingPlayer(g);
        g.world.stats.armor = c.armor;
        p.hp = c.hpBefore;
        for (int i = 0; i < c.hits; ++i) damagePlayer(g.world, c.amount);
        EXPECT_FLOAT_EQ(p.hp, c.hpAfter);
        EXPECT_EQ(p.isDead, c.dead);
        EXPECT_EQ(p.isHurt, !c.dead);
    }
    g.world.stats.armor = 0;
}

TEST(Health, DeathStopsTheMusicAndPlaysTheGameOverSound) {
    Game& g = testGame();
    Player& p = standingPlayer(g);  // the music started with the weapon choice
    ASSERT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Playing);
    sound(g.assets, SoundId::GameOver).stop();
    p.hp = 1;
    damagePlayer(g.world, 0.5f);
    EXPECT_TRUE(p.isHurt);
    damagePlayer(g.world, 1);
    drainWorldEvents(g);  // the frame answers the world's events
    EXPECT_TRUE(p.isDead);
    EXPECT_FALSE(p.isHurt);
    EXPECT_EQ(g.assets.music.getStatus(), sf::SoundSource::Status::Stopped);
    EXPECT_EQ(sound(g.assets, SoundId::GameOver).getStatus(), sf::SoundSource::Status::Playing);
    EXPECT_FALSE(g.world.gameOver);  // the death animation opens the end screen later
}

TEST(Health, RegenerationTicksOncePerWallSecondUpToTheMaximum) {
    Game& g = testGame();
    Player& p = standingPlayer(g);
    World& run = g.world;
    run.stats.regenPerSecond = 0.4f;
    p.hp = 5;
    restartClock(run.regenClock);

    advanceTime(0.9);
    regenTick(g.world);
    EXPECT_EQ(p.hp, 5);
    advanceTime(0.1);
    regenTick(g.world);
    EXPECT_FLOAT_EQ(p.hp, 5.4f);
    EXPECT_EQ(elapsedSeconds(run.regenClock), 0);

    advanceTime(30);  // a long pause: one tick, not thirty
    regenTick(g.world);
    EXPECT_FLOAT_EQ(p.hp, 5.8f);

    p.hp = 9.9f;
    advanceTime(1);
    regenTick(g.world);
    EXPECT_EQ(p.hp, 10);  // never above maxHp
    advanceTime(1.5);
    regenTick(g.world);
    EXPECT_EQ(p.hp, 10);  // at full health only the clock restarts
    EXPECT_EQ(elapsedSeconds(run.regenClock), 0);

    run.stats.regenPerSecond = 0;  // without Kebab the clock runs on
    p.hp = 5;
    advanceTime(2);
    regenTick(g.world);
    EXPECT_EQ(p.hp, 5);
    EXPECT_EQ(elapsedSeconds(run.regenClock), 2);
}
