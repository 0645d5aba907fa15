// The HUD's texts, the camera and the boss bar.
#include <gtest/gtest.h>

#include "hud/draw_frame.h"
#include "hud/hud_text.h"
#include "support/test_game.h"

TEST(HudText, HealthIsTruncatedTowardZero) {
    EXPECT_EQ(hudHealthString(7.9f, 12), "HP: 7/12");
    EXPECT_EQ(hudHealthString(10, 10), "HP: 10/10");
    EXPECT_EQ(hudHealthString(-0.5f, 10), "HP: 0/10");
    EXPECT_EQ(hudHealthString(0.1f, 16), "HP: 0/16");
}

TEST(HudText, LevelAndTimer) {
    EXPECT_EQ(hudLevelString(1, 0, 50), "LVL: 1 (0/50)");
    EXPECT_EQ(hudLevelString(12, 345, 1000), "LVL: 12 (345/1000)");
    const std::pair<float, const char*> times[] = {
        {0, "00:00"}, {59.99f, "00:59"}, {60, "01:00"}, {65, "01:05"}, {300, "05:00"}, {600, "10:00"},
    };
    for (const auto& [t, text] : times) EXPECT_EQ(hudTimerString(t), text) << t;
}

TEST(HudText, ItemListsShowTheirHeadingAndOneLinePerItem) {
    EXPECT_EQ(hudWeaponList({}), "Bronie:\n");
    EXPECT_EQ(hudPassiveList({}), "Pasywki:\n");
    const std::vector<OwnedWeapon> weapons = {{&weaponDef(WeaponKind::Scarf), 1, 0},
                                              {&weaponDef(WeaponKind::Lightning), 7, 0}};
    EXPECT_EQ(hudWeaponList(weapons), "Bronie:\nSzalik Bralt 1\nPiorun 7\n");
    const std::vector<OwnedPassive> passives = {{passiveCatalogue[6], 2}, {passiveCatalogue[9], 1}};
    EXPECT_EQ(hudPassiveList(passives), "Pasywki:\nOdzywajacy kebs 2\nDuplikator chat GPT 1\n");
}

TEST(Camera, FollowsThePlayerWithinTheField) {
    struct Case {
        float playerX, fieldWidth, centre;
    };
    const Case cases[] = {
        {500, 3840, 960},   {3500, 3840, 2880}, {1920, 3840, 1920}, {30, 3840, 960},
        {960, 1920, 960},   {1800, 1920, 960},  // a field exactly one screen wide
        {100, 1600, 800},   {1570, 1600, 800},  // narrower than the screen: its middle
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cameraCentreX(c.playerX, c.fieldWidth), c.centre) << c.playerX << " on " << c.fieldWidth;
        const sf::View v = cameraView(c.playerX, c.fieldWidth);
        EXPECT_EQ(v.getCenter(), sf::Vector2f(c.centre, 540));
        EXPECT_EQ(v.getSize(), sf::Vector2f(1920, 1080));
    }
}

TEST(BossBar, TheFirstBossSetsTheFillWidth) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    Enemy rat;
    rat.hp = rat.maxHp = 1;
    Enemy boss;
    boss.isBoss = true;
    boss.maxHp = 3000;
    const std::pair<float, float> cases[] = {{3000, 800}, {1500, 400}, {-20, 0}};
    for (const auto& [hp, width] : cases) {
        boss.hp = hp;
        g.run.enemies = {rat, boss, Enemy{boss}};
        g.run.enemies[2].hp = 3000;  // a later boss does not count
        drawFrame(g);
        EXPECT_EQ(g.run.bossBarFill.getSize(), sf::Vector2f(width, 30)) << hp;
    }
    g.run.enemies.clear();
}
