// The world's steps without a window, an X server or the assets: what they
// change in the plain world and the events they report, in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "world/clock.h"
#include "world/world.h"
#include "world/world_checksum.h"
#include "enemies/enemies.h"
#include "enemies/enemy_kinds.h"
#include "enemies/orbs.h"
#include "enemies/spawner.h"
#include "items/weapon_catalogue.h"
#include "progression/experience.h"
#include "progression/level_up.h"
#include "screens/screens.h"
#include "weapons/areas.h"
#include "weapons/weapons.h"
#include "world/random.h"

namespace {

constexpr float field = 3840;
// One step is 1/140 s, so the 420 steps of the copy test cover 3 seconds of play.
constexpr float dt = 1.0f / 140;

// A fresh run's world owning the weapon (none: nothing), with time driven by hand.
World logicWorld(const WeaponKind* weapon = nullptr) {
    driveTimeByHand(1000, 1700000000);
    World w = freshWorld(field, {40, 40});
    w.runActive = true;
    if (weapon) w.ownedWeapons.push_back({&weaponDef(*weapon), 1, 0});
    seedWorldRand(1);
    return w;
}

// The kind is tested first, so the sound id counts only for sound events.
bool sound(const WorldEvent& e, SoundId id) { return e.kind == WorldEventKind::Sound && e.sound == id; }

}  // namespace

TEST(WorldLogic, ContactsReportTheirSoundsAndADeathComesAfterItsHurt) {
    World w = logicWorld();
    addEnemy(w, EnemyKind::Rat, w.player.position);
    updateEnemies(w, dt);
    ASSERT_EQ(w.events.size(), 1u);
    EXPECT_TRUE(sound(w.events[0], SoundId::Hurt));
    EXPECT_FALSE(w.events[0].pitch) << "played at the pitch it has";
    EXPECT_TRUE(w.enemies.empty()) << "an ordinary enemy is used up by its touch";
    EXPECT_FLOAT_EQ(w.player.hp, 9);

    // Events pile up until someone clears them; without this the count below would include the
    // first touch.
    w.events.clear();
    w.player.hp = 1;
    addEnemy(w, EnemyKind::Rat, w.player.position);
    updateEnemies(w, dt);
    ASSERT_EQ(w.events.size(), 2u);
    EXPECT_TRUE(sound(w.events[0], SoundId::Hurt));
    EXPECT_EQ(w.events[1].kind, WorldEventKind::PlayerDied);
    EXPECT_TRUE(w.player.isDead);
}

TEST(WorldLogic, ThePickupThatGainsALevelReportsItsSoundThenTheLevel) {
    World w = logicWorld();
    w.experience = 45;
    w.orbs.push_back(makeOrb(w.player.position, false));
    w.orbs.back().value = 10;
    seedWorldRand(3);
    const int r = worldRand();
    seedWorldRand(3);
    updateOrbs(w, dt);
    ASSERT_EQ(w.events.size(), 2u);
    EXPECT_TRUE(sound(w.events[0], SoundId::Exp));
    EXPECT_FLOAT_EQ(w.events[0].pitch.value_or(0), 0.8f + static_cast<float>(r % 40) / 100.0f);
    EXPECT_EQ(w.events[1].kind, WorldEventKind::LevelGained);
    EXPECT_EQ(w.level, 2);
    EXPECT_TRUE(w.levelUpPending);
    EXPECT_EQ(w.levelUpCards.size(), 3u);
}

TEST(WorldLogic, TheBossesLootIsRedAndReportsItsSound) {
    World w = logicWorld();
    const int id = addEnemy(w, EnemyKind::Boss, w.player.position + sf::Vector2f{500, -50});
    killEnemy(w, w.enemies.at(0), false);
    // The dead boss keeps its entry and its id and is moved to the parked position, unlike the rat
    // above, which leaves the list.
    EXPECT_EQ(w.enemies.at(0).id, id);
    EXPECT_EQ(w.enemies.at(0).position, parkedPosition);
    ASSERT_EQ(w.orbs.size(), 1u);
    EXPECT_TRUE(w.orbs[0].fromBoss);
    EXPECT_EQ(w.orbs[0].value, 10000);
    ASSERT_EQ(w.events.size(), 1u);
    EXPECT_TRUE(sound(w.events[0], SoundId::BossDead));
}

TEST(WorldLogic, ThreeHundredSecondsWinEvenWhileThePlayerIsDying) {
    for (const bool dying : {false, true}) {
        SCOPED_TRACE(dying ? "dying" : "alive");
        World w = logicWorld();
        w.player.isDead = dying;
        w.runTime = 299.9f;
        advanceRunTimer(w, 0.05f);
        EXPECT_FALSE(w.gameOver) << "just under 300 s";
        advanceRunTimer(w, 0.1f);
        EXPECT_TRUE(w.gameOver);
        ASSERT_EQ(w.events.size(), 1u);
        EXPECT_EQ(w.events[0].kind, WorldEventKind::RunWon);
    }
}

// A copy of the world is a snapshot: the same steps from two copies give
// the same world, hash for hash, and the original stays as it was.
TEST(WorldLogic, ACopyOfTheWorldStepsToTheSameWorld) {
    const WeaponKind beer = WeaponKind::Beer;
    World w = logicWorld(&beer);
    for (int i = 0; i < 40; ++i) addEnemy(w, static_cast<EnemyKind>(i % 3), {100.f + 90.f * static_cast<float>(i), 985});
    const World start = w;
    const std::uint64_t startHash = worldChecksum(start);
    std::uint64_t first = 0;
    for (int copy = 0; copy < 2; ++copy) {
        w = start;
        seedWorldRand(5);
        for (int frame = 0; frame < 420; ++frame) {
            advanceTime(dt);
            fireWeapons(w, dt);
            updateAttacks(w, dt);
            updateAreaEffects(w, dt);
            updateEnemies(w, dt);
            updateOrbs(w, dt);
            animateEnemies(w, dt);
            w.events.clear();
        }
        if (copy == 0) {
            first = worldChecksum(w);
        } else {
            EXPECT_EQ(worldChecksum(w), first);
        }
    }
    EXPECT_NE(first, startHash);
    EXPECT_EQ(worldChecksum(start), startHash);
    EXPECT_GT(w.killCount, 0);
}

// The offer drawn in a given calendar second, card by card. Its generator,
// std::mt19937, gives the same values everywhere by the standard; the shuffle
// is the standard library's own (libstdc++'s, GCC 16, in the Linux and the
// Windows builds alike), so a recording replays its offers on another platform
// only while this holds there too.
TEST(WorldLogic, TheOfferOfACalendarSecondIsTheSameEverywhere) {
    using Card = std::pair<ItemKind, std::uint32_t>;
    constexpr ItemKind W = ItemKind::Weapon, P = ItemKind::Passive;
    // What the Linux build offers a Pencil run in four seconds from 1700000000.
    const std::vector<std::vector<Card>> expected = {
        {{W, 2}, {W, 5}, {W, 4}}, {{P, 2}, {P, 5}, {W, 6}}, {{P, 9}, {W, 8}, {P, 4}}, {{W, 3}, {P, 8}, {W, 4}}};
    const WeaponKind pencil = WeaponKind::Pencil;
    World w = logicWorld(&pencil);
    for (const std::vector<Card>& offer : expected) {
        buildLevelUpOffer(w);
        std::vector<Card> cards;
        for (const LevelUpCard& c : w.levelUpCards) cards.push_back({c.kind, c.index});
        EXPECT_EQ(cards, offer) << "at " << calendarSeconds();
        advanceTime(1);
    }
}
