// The HUD's texts, the camera and the boss bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "hud/draw_frame.h"
#include "hud/hud_text.h"
#include "hud/world_draw.h"
#include "player/movement.h"
#include "support/pictures.h"
#include "support/shown_pixels.h"
#include "support/test_game.h"
#include "support/text_checks.h"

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
    boss.kind = EnemyKind::Boss;
    boss.maxHp = 3000;
    const std::pair<float, float> cases[] = {{3000, 800}, {1500, 400}, {-20, 0}};
    for (const auto& [hp, width] : cases) {
        boss.hp = hp;
        g.world.enemies = {rat, boss, Enemy{boss}};
        g.world.enemies[2].hp = 3000;  // a later boss does not count
        drawFrame(runScene(g));
        EXPECT_EQ(g.pictures.bossBarFill.getSize(), sf::Vector2f(width, 30)) << hp;
    }
}

namespace {

const sf::Color white{255, 255, 255, 255}, cyan{0, 255, 255, 255};

sf::Image drawnFrame(Game& g) {
    sf::RenderWindow& window = g.assets.window;
    window.clear({20, 20, 20, 255});
    drawFrame(runScene(g));
    sf::Texture shot(window.getSize());
    shot.update(window);
    window.display();
    return shot.copyToImage();
}

}  // namespace

// The HUD as drawn: its texts with their strings, sizes, colours and places,
// each drawn after (over) the dark bar; the boss bar's frame, then its fill,
// then the name.
TEST(Hud, TextsAndTheBossBarAreDrawnOverTheBarInTheirOrder) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    World& r = g.world;
    r.stats.maxHp = 12;
    r.player.hp = 7.9f;
    r.level = 2;
    r.experience = 7;
    r.experienceToNext = 60;
    r.runTime = 65.5f;
    r.ownedPassives.push_back({passiveCatalogue[6], 2});
    Enemy boss;
    boss.kind = EnemyKind::Boss;
    boss.maxHp = 3000;
    boss.hp = 1500;
    r.enemies = {boss};

    const sf::Image image = drawnFrame(g);
    const SharedUi& ui = *g.ui;
    expectText(ui.hudHealth, "HP: 7/12", 30, white, {20, 10}, Anchor::TopLeft);
    expectText(ui.hudLevel, "LVL: 2 (7/60)", 25, cyan, {20, 50}, Anchor::TopLeft);
    expectText(ui.hudTimer, "01:05", 40, white, {960, 50}, Anchor::Centre);
    expectText(ui.hudWeapons, "Bronie:\nSzalik Bralt 1\n", 18, white, {1520, 10}, Anchor::TopLeft);
    expectText(ui.hudPassives, "Pasywki:\nOdzywajacy kebs 2\n", 18, white, {1720, 10}, Anchor::TopLeft);
    EXPECT_EQ(ui.hudBar.getSize(), sf::Vector2f(1920, 100));
    EXPECT_EQ(ui.hudBar.getFillColor(), sf::Color(0, 0, 0, 150));
    EXPECT_EQ(ui.hudBar.getPosition(), sf::Vector2f(0, 0));

    // Pure text colours survive only over the bar, not under it.
    const std::pair<const sf::Text*, sf::Color> texts[] = {{&ui.hudHealth, white}, {&ui.hudLevel, cyan},
                                                           {&ui.hudTimer, white}, {&ui.hudWeapons, white},
                                                           {&ui.hudPassives, white}};
    for (const auto& [text, colour] : texts)
        EXPECT_GT(pixelsOf(image, text->getGlobalBounds(), colour), 20) << text->getString().toAnsiString();

    // The boss bar: half full (x 560 to 960), the dark frame beyond, the white
    // outline above it on the HUD bar, and the name in white over the bar.
    EXPECT_EQ(image.getPixel({700, 115}), sf::Color(255, 0, 0));
    EXPECT_EQ(image.getPixel({1200, 115}), sf::Color(50, 0, 0));
    EXPECT_EQ(image.getPixel({1200, 99}), white);
    // Its frame covers y 100 to 130 (origin (400, 0) at (960, 100)), the outline
    // two pixels beyond: the last row of the frame and of the fill, then white.
    EXPECT_EQ(image.getPixel({1200, 129}), sf::Color(50, 0, 0));
    EXPECT_EQ(image.getPixel({700, 129}), sf::Color(255, 0, 0));
    EXPECT_EQ(image.getPixel({1200, 131}), white);
    EXPECT_EQ(image.getPixel({700, 131}), white);
    ASSERT_TRUE(g.pictures.bossName.has_value());
    expectText(*g.pictures.bossName, "SAMOCHOD OCHRONY SPECJAL", 24, white, {960, 75}, Anchor::Centre);
    const int nameWhite = pixelsOf(image, g.pictures.bossName->getGlobalBounds(), white);

    // Without a boss nothing of the bar is drawn.
    r.enemies.clear();
    const sf::Image noBoss = drawnFrame(g);
    EXPECT_NE(noBoss.getPixel({700, 115}), sf::Color(255, 0, 0));
    EXPECT_NE(noBoss.getPixel({1200, 115}), sf::Color(50, 0, 0));
    EXPECT_GT(nameWhite, pixelsOf(noBoss, g.pictures.bossName->getGlobalBounds(), white) + 50) << "the name is not drawn";

    // The item lists are drawn with this frame's items: two more weapons and
    // a passive more are two more lines of white text, each in this frame.
    r.ownedWeapons.push_back({&weaponDef(WeaponKind::Beer), 1, 0});
    r.ownedWeapons.push_back({&weaponDef(WeaponKind::Chair), 3, 0});
    r.ownedPassives.push_back({passiveCatalogue[0], 1});
    const sf::Image moreItems = drawnFrame(g);
    const sf::FloatRect listArea({1520, 10}, {400, 90});
    EXPECT_GT(pixelsOf(moreItems, listArea, white), pixelsOf(noBoss, listArea, white) + 100);
    const sf::FloatRect weaponLines({1520, 10}, {200, 90});
    EXPECT_GT(pixelsOf(moreItems, weaponLines, white), pixelsOf(noBoss, weaponLines, white) + 50);
}

namespace {

// Of a sprite's opaque texels, the share whose screen pixel shows exactly that
// texel: 1 when nothing is drawn over it. The camera is the play camera
// (screen y = field y).
double shownOnTop(const Game& g, const sf::Sprite& s, const sf::Image& shot) {
    const sf::Image sheet = s.getTexture().copyToImage();
    const sf::IntRect rect = s.getTextureRect();
    const float left = cameraCentreX(g.world.player.position.x, g.assets.fieldWidth) - 960;
    const sf::FloatRect b = s.getGlobalBounds();
    int opaque = 0, shown = 0;
    for (int y = std::max(0, static_cast<int>(b.position.y)); y < std::min(1080, static_cast<int>(b.position.y + b.size.y)); ++y)
        for (int x = std::max(0, static_cast<int>(b.position.x - left)); x < std::min(1920, static_cast<int>(b.position.x + b.size.x - left)); ++x) {
            const sf::Vector2f local = s.getInverseTransform().transformPoint({static_cast<float>(x) + left + 0.5f, static_cast<float>(y) + 0.5f});
            if (local.x < 0 || local.y < 0 || local.x >= static_cast<float>(rect.size.x) || local.y >= static_cast<float>(rect.size.y)) continue;
            const sf::Color texel = sheet.getPixel({static_cast<unsigned>(rect.position.x + static_cast<int>(local.x)),
                                                    static_cast<unsigned>(rect.position.y + static_cast<int>(local.y))});
            if (texel.a != 255) continue;
            ++opaque;
            shown += shot.getPixel({static_cast<unsigned>(x), static_cast<unsigned>(y)}) == texel;
        }
    EXPECT_GT(opaque, 500) << "the picture's frame is nearly empty";
    return opaque > 0 ? static_cast<double>(shown) / opaque : 0;
}

double playerShownOnTop(const Game& g, const sf::Image& shot) { return shownOnTop(g, pictureOf(g, g.world.player), shot); }

sf::Image capture(sf::RenderWindow& window) {
    sf::Texture shot(window.getSize());
    shot.update(window);
    window.display();
    return shot.copyToImage();
}

}  // namespace

// The character is the world's top layer: a slash drawn on it and the portal
// it stands in front of stay behind it, in play and behind the weapon cards.
TEST(Hud, TheCharacterIsDrawnOverTheSlashesAndThePortals) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    stepFrames(g, 1);
    World& r = g.world;
    const sf::Vector2f at{100, 980};  // in front of the left portal
    r.player.position = at;

    // A slash picture laid over the whole character.
    SlashEffect slash;
    slash.area = 0.25f / (0.125f * 1.4f);
    slash.position = at;
    r.slashEffects = {slash};
    sf::RenderWindow& window = g.assets.window;
    window.clear();
    drawFrame(runScene(g));
    EXPECT_GT(playerShownOnTop(g, capture(window)), 0.98);

    // Behind the weapon cards, in front of the right portal, the camera at
    // the field's right end.
    r.slashEffects.clear();
    r.player.position = {g.assets.fieldWidth - 100, 980};
    window.clear();
    drawWorldBehindCards(runScene(g));
    EXPECT_GT(playerShownOnTop(g, capture(window)), 0.98);

    // In play there too: the world goes through the camera, which at this end
    // of the field is far from the screen's own view that the cards left.
    window.clear();
    drawFrame(runScene(g));
    EXPECT_GT(playerShownOnTop(g, capture(window)), 0.98);
}

// The frame's draw statistics: the world's calls once they are made (the
// background and the character at least), one call per HUD picture, and no
// HUD calls in a game without its shared texts.
TEST(Hud, TheFrameCountsItsDrawCalls) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    drawFrame(runScene(g));
    EXPECT_GE(lastFrameDrawStats().worldCalls, 2);
    EXPECT_GE(lastFrameDrawStats().vertices, 12u);  // two pictures of two triangles
    EXPECT_EQ(lastFrameDrawStats().hudCalls, 6);    // the bar and five texts

    Enemy boss;
    boss.kind = EnemyKind::Boss;
    boss.hp = boss.maxHp = 3000;
    g.world.enemies = {boss};
    drawFrame(runScene(g));
    EXPECT_EQ(lastFrameDrawStats().hudCalls, 9);  // and the boss bar's frame, fill and name
    g.world.enemies.clear();

    std::optional<SharedUi> ui = std::move(g.ui);
    g.ui.reset();
    drawFrame(runScene(g));
    g.ui = std::move(ui);
    EXPECT_GE(lastFrameDrawStats().worldCalls, 2);
    EXPECT_EQ(lastFrameDrawStats().hudCalls, 0);
}

namespace {

// The background's pixel under screen pixel (x, y) with the play camera.
sf::Color fieldPixel(const Game& g, const sf::Image& background, unsigned x, unsigned y) {
    const float left = cameraCentreX(g.world.player.position.x, g.assets.fieldWidth) - 960;
    return background.getPixel({static_cast<unsigned>(left) + x, y});
}

int brightness(sf::Color c) { return c.r + c.g + c.b; }

}  // namespace

// Behind the starting-weapon cards: the field's background through the
// camera, the left portal over it and the character over both.
TEST(Hud, BehindTheWeaponCardsTheBackgroundThePortalAndTheCharacterShow) {
    Game& g = testGame();
    newRun(g, nullptr);
    g.world.player.position = {700, 980};
    sf::RenderWindow& window = g.assets.window;
    window.clear({20, 20, 20, 255});
    drawWorldBehindCards(runScene(g));
    const sf::Image shot = capture(window);
    const sf::Image background = texture(g.assets, TextureId::Background).copyToImage();
    for (const sf::Vector2u p : {sf::Vector2u{700, 300}, {1500, 600}, {300, 50}})
        EXPECT_EQ(shot.getPixel(p), fieldPixel(g, background, p.x, p.y)) << p.x << "," << p.y;
    ASSERT_FALSE(g.world.portals.empty());
    EXPECT_GT(shownOnTop(g, pictureOf(g, g.world.portals[0]), shot), 0.98) << "the left portal";
    // At the screen's scale of 2.1 some texel edges meet pixel centres, where
    // the texel a pixel takes is the rasteriser's choice.
    EXPECT_GT(playerShownOnTop(g, shot), 0.9);
}

// The floor frame, which every frame of play costs at least: the background
// through the camera and the HUD over it, presented in the window.
TEST(Hud, TheFloorFrameIsPresented) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    sf::RenderWindow& window = g.assets.window;
    window.clear(sf::Color::Magenta);
    window.display();
    const sf::Image background = texture(g.assets, TextureId::Background).copyToImage();
    const sf::Color sky = fieldPixel(g, background, 700, 300), underBar = fieldPixel(g, background, 700, 90);
    ASSERT_GT(brightness(underBar), 100) << "the background is too dark to see the bar";
    const SharedUi& ui = *g.ui;
    EXPECT_TRUE(shownSoon(window, [&] { drawFloorFrame(runScene(g)); }, [&](const sf::Image& shown) {
        return shown.getSize() == window.getSize() && shown.getPixel({700, 300}) == sky &&
               brightness(shown.getPixel({700, 90})) < brightness(underBar) * 6 / 10 &&
               pixelsOf(shown, ui.hudTimer.getGlobalBounds(), white) > 20;
    }));
}
