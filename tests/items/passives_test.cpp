// The passive catalogue and the statistics recomputed from owned passives,
// console lines included.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "items/passives.h"

namespace {

// The kind's numeric value is used as an index into the catalogue, so this relies on the kind
// order that the first test checks. The level is passed through without a look at maxLevel, which
// lets the last test ask for level 20.
OwnedPassive owned(PassiveKind kind, int level) {
    return {passiveCatalogue[static_cast<std::size_t>(kind)], level};
}

}  // namespace

TEST(PassiveCatalogue, TenEntriesInKindOrder) {
    struct Row {
        const char* name;
        const char* description;
        sf::Color colour;
        int maxLevel;
    };
    // The array takes its size from passiveCount. A row too many fails to compile, while a missing
    // one would be zero-filled and leave null names, so a new passive needs its row here at the
    // same index.
    const Row expected[passiveCount] = {
        {"Serce Witalnosci", "Zwieksza Max HP (+20%)", {200, 0, 0}, 5},
        {"Energetyk", "Szybkostrzelnosc (-8% cooldown)", {200, 200, 0}, 5},
        {"Moc rzutu", "Szybkosc pocisku (+10%)", {100, 100, 255}, 5},
        {"Sterydy", "Obszar pocisku (+10%)", {255, 150, 0}, 5},
        {"Warunek", "Czas trwania (+10%)", {100, 0, 255}, 5},
        {"Sila", "Obrazenia (+10%)", {0, 150, 0}, 5},
        {"Odzywajacy kebs", "Regeneracja HP (+0.2/s)", {255, 100, 100}, 5},
        {"Magnes", "Zasieg zbierania (+30%)", {0, 0, 255}, 5},
        {"Pancerz", "Redukcja obrazen (+1)", {150, 150, 150}, 5},
        {"Duplikator chat GPT", "Ilosc pociskow (+1)", {0, 255, 255}, 2},
    };
    for (std::size_t k = 0; k < passiveCount; ++k) {
        SCOPED_TRACE(k);
        const PassiveDef& p = passiveCatalogue[k];
        // Code that indexes the catalogue by kind, as owned() does, gets the right entry only
        // while this holds.
        EXPECT_EQ(static_cast<std::size_t>(p.kind), k);
        // Wrapping in std::string compares the characters; two plain char pointers would be
        // compared by address.
        EXPECT_EQ(std::string(p.name), expected[k].name);
        EXPECT_EQ(std::string(p.description), expected[k].description);
        EXPECT_EQ(p.colour, expected[k].colour);
        EXPECT_EQ(p.maxLevel, expected[k].maxLevel);
    }
}

TEST(PlayerStats, NoPassivesGiveTheBaseValuesAndPrintNothing) {
    std::ostringstream out;
    // The stream passed in receives the console lines, so the test can read them back as text.
    const PlayerStats s = computePlayerStats({}, out);
    EXPECT_EQ(s.maxHp, 10);
    EXPECT_EQ(s.moveSpeed, 300);
    EXPECT_EQ(s.damage, 1);
    EXPECT_EQ(s.area, 1);
    EXPECT_EQ(s.projectileSpeed, 1);
    EXPECT_EQ(s.duration, 1);
    EXPECT_EQ(s.cooldown, 1);
    EXPECT_EQ(s.extraAmount, 0);
    EXPECT_EQ(s.magnetRadius, 100);
    EXPECT_EQ(s.regenPerSecond, 0);
    EXPECT_EQ(s.armor, 0);
    EXPECT_EQ(out.str(), "");
}

// One passive alone: the field it raises and its console line. Levels above 1
// tell a step per level from a step added once.
TEST(PlayerStats, EachPassiveRaisesItsFieldAndPrintsItsLine) {
    struct Case {
        PassiveKind kind;
        int level;
        // Reads the one statistic a row is about. Lambdas without captures convert to this plain
        // function pointer, and whole-number statistics are cast to float so that one signature
        // fits all rows.
        float (*field)(const PlayerStats&);
        float expected;
        const char* line;
    };
    const auto maxHp = [](const PlayerStats& s) { return float(s.maxHp); };
    const auto cooldown = [](const PlayerStats& s) { return s.cooldown; };
    // Steps add up from the base value and do not compound. The heart adds 2 per level to 10, so
    // level 3 gives 16, where compounding 20% would give 17.28; five energy drinks give 1 - 5 *
    // 0.08 = 0.6. The Duplicator's line shows one more than extraAmount: level 2 stores 2 and
    // prints 3.
    const Case cases[] = {
        {PassiveKind::VitalityHeart, 1, maxHp, 12, "Max HP: 12\n"},
        {PassiveKind::VitalityHeart, 3, maxHp, 16, "Max HP: 16\n"},
        {PassiveKind::VitalityHeart, 5, maxHp, 20, "Max HP: 20\n"},
        {PassiveKind::EnergyDrink, 1, cooldown, 0.92f, "Cooldown: 0.92\n"},
        {PassiveKind::EnergyDrink, 5, cooldown, 0.6f, "Cooldown: 0.6\n"},
        {PassiveKind::ThrowPower, 3, [](const PlayerStats& s) { return s.projectileSpeed; }, 1.3f,
         "Bullet speed: 1.3\n"},
        {PassiveKind::Steroids, 2, [](const PlayerStats& s) { return s.area; }, 1.2f, "Area: 1.2\n"},
        {PassiveKind::Stamina, 4, [](const PlayerStats& s) { return s.duration; }, 1.4f, "Duration: 1.4\n"},
        {PassiveKind::Strength, 5, [](const PlayerStats& s) { return s.damage; }, 1.5f, "Damage: 1.5\n"},
        {PassiveKind::Kebab, 1, [](const PlayerStats& s) { return s.regenPerSecond; }, 0.2f,
         "Regen: 0.2 na sekunde\n"},
        {PassiveKind::Kebab, 3, [](const PlayerStats& s) { return s.regenPerSecond; }, 0.6f,
         "Regen: 0.6 na sekunde\n"},
        {PassiveKind::Magnet, 1, [](const PlayerStats& s) { return s.magnetRadius; }, 150, "Magnet: 150\n"},
        {PassiveKind::Magnet, 3, [](const PlayerStats& s) { return s.magnetRadius; }, 250, "Magnet: 250\n"},
        {PassiveKind::Armor, 4, [](const PlayerStats& s) { return float(s.armor); }, 4, "Armor: 4\n"},
        {PassiveKind::Duplicator, 1, [](const PlayerStats& s) { return float(s.extraAmount); }, 1,
         "Duplicator: 2\n"},
        {PassiveKind::Duplicator, 2, [](const PlayerStats& s) { return float(s.extraAmount); }, 2,
         "Duplicator: 3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::ostringstream out;
        const PlayerStats s = computePlayerStats({owned(c.kind, c.level)}, out);
        // Compared with a tolerance of a few float steps, since sums such as 1 + 3 * 0.1 need not
        // land exactly on 1.3f.
        EXPECT_FLOAT_EQ(c.field(s), c.expected);
        EXPECT_EQ(out.str(), c.line);
    }
}

TEST(PlayerStats, LinesFollowTheOrderOfAcquisitionAndALevelUpReprintsAll) {
    // Deliberately not in catalogue order, where the heart comes first: sorted output would fail
    // the check below.
    std::vector<OwnedPassive> list = {owned(PassiveKind::Magnet, 1), owned(PassiveKind::VitalityHeart, 1),
                                      owned(PassiveKind::Kebab, 2)};
    std::ostringstream first;
    computePlayerStats(list, first);
    EXPECT_EQ(first.str(), "Magnet: 150\nMax HP: 12\nRegen: 0.4 na sekunde\n");

    // The second call starts again from the base values: 10 + 2 * 2 = 14. Adding onto the first
    // result of 12 would give 16.
    list[1].level = 2;
    std::ostringstream second;
    const PlayerStats s = computePlayerStats(list, second);
    EXPECT_EQ(second.str(), "Magnet: 150\nMax HP: 14\nRegen: 0.4 na sekunde\n");
    EXPECT_EQ(s.maxHp, 14);
    EXPECT_EQ(s.moveSpeed, 300);  // nothing else moves
}

TEST(PlayerStats, CooldownNeverDropsBelowATenthButItsLineShowsTheRawValue) {
    // Beyond the catalogue's maximum level, which play never reaches.
    std::ostringstream out;
    // The raw value is 1 - 20 * 0.08 = -0.6, which is printed as it is, while the returned
    // cooldown is held at 0.1. With this step the limit first matters at level 12, where the raw
    // value is 0.04.
    const PlayerStats s = computePlayerStats({owned(PassiveKind::EnergyDrink, 20)}, out);
    // Exact equality works here because the limit replaces the computed value, leaving no rounding
    // from the sum.
    EXPECT_EQ(s.cooldown, 0.1f);
    EXPECT_EQ(out.str(), "Cooldown: -0.6\n");
}
