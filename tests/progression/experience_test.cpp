// Experience and levels: thresholds, one level per orb, the level-up sound.
#include <gtest/gtest.h>

#include <array>

#include "app/frame.h"
#include "assets/assets.h"
#include "progression/experience.h"
#include "support/test_game.h"

// Each threshold is 1.2 times the truncated one before it: 72 gives 86.4, kept as 86, and 86 gives
// 103.2, kept as 103. An exact product such as 435 to 522 must not slip to 521.
TEST(Experience, ThresholdsGrowByAFifthTruncatedInSinglePrecision) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    constexpr std::array<int, 22> thresholds{50,  60,  72,  86,  103, 123, 147,  176,  211,  253,  303,
                                             363, 435, 522, 626, 751, 901, 1081, 1297, 1556, 1867, 2240};
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        EXPECT_EQ(g.world.level, static_cast<int>(i) + 1);
        EXPECT_EQ(g.world.experienceToNext, thresholds[i]) << "level " << i + 1;
        addExperience(g.world, g.world.experienceToNext);  // exactly the threshold counts as reached
        EXPECT_EQ(g.world.experience, 0);
    }
}

TEST(Experience, OneLevelPerCallAndTheSurplusStays) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    sf::Sound& levelUp = sound(g.assets, SoundId::LevelUp);
    levelUp.setPitch(2.0f);  // as a magnet pickup leaves it

    // Stopped first, so that the Playing status checked below can only come from the level gained
    // here.
    levelUp.stop();

    addExperience(g.world, 49);
    EXPECT_EQ(g.world.level, 1);
    EXPECT_FLOAT_EQ(levelUp.getPitch(), 2.0f);
    EXPECT_EQ(levelUp.getStatus(), sf::SoundSource::Status::Stopped);  // no level, no sound
    // 49 + 3 makes 52; the threshold of 50 is taken off and 2 stay towards the next level.
    addExperience(g.world, 3);
    drainWorldEvents(g);  // the frame answers the world's events
    EXPECT_EQ(g.world.level, 2);
    EXPECT_EQ(g.world.experience, 2);
    EXPECT_EQ(g.world.experienceToNext, 60);
    EXPECT_FLOAT_EQ(levelUp.getPitch(), 1.0f);
    EXPECT_EQ(levelUp.getStatus(), sf::SoundSource::Status::Playing);

    newRun(g, WeaponKind::Scarf);
    // 200 - 50 leaves 150, already above the new threshold of 60, yet the second level waits for
    // another call.
    addExperience(g.world, 200);
    EXPECT_EQ(g.world.level, 2);
    EXPECT_EQ(g.world.experience, 150);
    EXPECT_EQ(g.world.experienceToNext, 60);
    // 150 + 10 - 60 leaves 100, again more than the next threshold of 72.
    addExperience(g.world, 10);
    EXPECT_EQ(g.world.level, 3);
    EXPECT_EQ(g.world.experience, 100);
    EXPECT_EQ(g.world.experienceToNext, 72);
}
