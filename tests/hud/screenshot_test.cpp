// A frame of play drawn in the real window under Xvfb, captured and saved as
// screenshots/play.png in the run folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "hud/draw_frame.h"
#include "support/test_game.h"

namespace {

int luminance(sf::Color c) { return (c.r * 3 + c.g * 6 + c.b) / 10; }

int difference(sf::Color a, sf::Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

}  // namespace

TEST(Screenshot, AFrameOfPlayShowsTheCharacterOnTheGroundUnderTheHud) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    stepFrames(g, 20);

    sf::RenderWindow& window = g.assets.window;
    ASSERT_EQ(window.getSize(), sf::Vector2u(1920, 1080));
    window.clear({20, 20, 20, 255});
    drawFrame(runScene(g));
    sf::Texture shot(window.getSize());
    shot.update(window);  // before display: the back buffer holds this frame
    window.display();
    const sf::Image image = shot.copyToImage();
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(image.saveToFile("screenshots/play.png"));

    // Screen pixel (sx, sy) shows field pixel (left + sx, sy) of the background.
    const sf::Image background = texture(g.assets, TextureId::Background).copyToImage();
    const sf::Vector2f player = g.world.player.position;
    const float left = cameraCentreX(player.x, g.assets.fieldWidth) - 960;
    auto field = [&](unsigned sx, unsigned sy) {
        return background.getPixel({static_cast<unsigned>(left) + sx, sy});
    };

    // The HUD bar darkens the sky under it; the sky below the bar is untouched.
    ASSERT_GT(luminance(field(700, 90)), 40) << "the background is too dark to see the bar";
    EXPECT_LT(luminance(image.getPixel({700, 90})), luminance(field(700, 90)) * 6 / 10);
    EXPECT_LT(difference(image.getPixel({700, 300}), field(700, 300)), 12);

    // The character stands on the ground, in the middle of the screen at the start.
    EXPECT_EQ(player.y, 980);
    const unsigned sx = static_cast<unsigned>(player.x - left);
    EXPECT_NEAR(sx, 960, 1);
    int changed = 0;
    for (unsigned y = 980 - 128; y < 1080; ++y)
        for (unsigned x = sx - 64; x < sx + 64; ++x)
            if (difference(image.getPixel({x, y}), field(x, y)) > 40) ++changed;
    EXPECT_GT(changed, 500) << "nothing drawn at the player's position";
}
