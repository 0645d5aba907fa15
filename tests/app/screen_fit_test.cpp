// The 1920 x 1080 screen space fitted into windows of every shape: the
// largest 16:9 area that fits, centred, black bars on the other two sides;
// window pixels mapped back into screen space (a pixel in a bar lies outside
// the screen); and the windowed size on small desktops.
#include <gtest/gtest.h>

#include <SFML/Graphics.hpp>

#include <chrono>
#include <thread>

#include "input/input.h"
#include "platform/window.h"
#include "support/shown_pixels.h"

namespace {

struct FitCase {
    sf::Vector2u window;
    sf::IntRect area;  // where the screen space is drawn, window pixels
};

// Worked out by hand from the rule: scale = min(W / 1920, H / 1080), the
// area's size rounded down, its offset (leftover / 2) rounded down.
const FitCase fitCases[] = {
    {{1920, 1080}, {{0, 0}, {1920, 1080}}},    // the screen space itself
    {{2560, 1440}, {{0, 0}, {2560, 1440}}},    // 16:9, larger
    {{3840, 2160}, {{0, 0}, {3840, 2160}}},
    {{1280, 720}, {{0, 0}, {1280, 720}}},      // 16:9, smaller
    {{1366, 768}, {{0, 0}, {1365, 768}}},      // 1365.3 wide: one column left over, on the right
    {{1920, 1200}, {{0, 60}, {1920, 1080}}},   // 16:10: bars above and below
    {{800, 600}, {{0, 75}, {800, 450}}},       // 4:3
    {{2560, 1080}, {{320, 0}, {1920, 1080}}},  // 64:27: bars left and right
    {{3440, 1440}, {{440, 0}, {2560, 1440}}},  // 43:18
    {{1080, 1920}, {{0, 656}, {1080, 607}}},   // portrait: 607.5 high, 656.5 down
    {{1, 1}, {{0, 0}, {1, 0}}},                // too small for a whole row
};

TEST(ScreenFit, TheLargest16By9AreaCentredInTheWindow) {
    for (const FitCase& c : fitCases) {
        SCOPED_TRACE(testing::Message() << c.window.x << " x " << c.window.y);
        EXPECT_EQ(fittedArea(c.window), c.area);
    }
}

// The view's viewport is a fraction of the window; SFML turns it back into
// pixels by rounding, which must land on the same area.
TEST(ScreenFit, TheViewDrawsIntoTheFittedPixelsAroundItsCentre) {
    for (const FitCase& c : fitCases) {
        if (c.area.size.y == 0) continue;
        SCOPED_TRACE(testing::Message() << c.window.x << " x " << c.window.y);
        sf::RenderTexture target(c.window);
        const sf::View view = fittedView(c.window, {2000, 540});
        EXPECT_EQ(target.getViewport(view), c.area);
        EXPECT_EQ(view.getCenter(), sf::Vector2f(2000, 540));
        EXPECT_EQ(view.getSize(), sf::Vector2f(1920, 1080));
    }
}

struct MapCase {
    sf::Vector2u window;
    sf::Vector2i pixel;
    sf::Vector2i screen;
};

// (pixel - offset) x 1920 / area width, rounded down (likewise for y).
const MapCase mapCases[] = {
    // 1920 x 1080: every pixel is itself.
    {{1920, 1080}, {0, 0}, {0, 0}},
    {{1920, 1080}, {1919, 1079}, {1919, 1079}},
    {{1920, 1080}, {960, 540}, {960, 540}},
    // 2560 x 1440: three window pixels to four screen units.
    {{2560, 1440}, {0, 0}, {0, 0}},
    {{2560, 1440}, {1280, 720}, {960, 540}},
    {{2560, 1440}, {2559, 1439}, {1919, 1079}},
    {{2560, 1440}, {1, 1}, {0, 0}},
    // 1920 x 1200: 60 rows of bar above and below.
    {{1920, 1200}, {0, 0}, {0, -60}},
    {{1920, 1200}, {500, 59}, {500, -1}},
    {{1920, 1200}, {0, 60}, {0, 0}},
    {{1920, 1200}, {1919, 1139}, {1919, 1079}},
    {{1920, 1200}, {1919, 1140}, {1919, 1080}},
    {{1920, 1200}, {960, 1199}, {960, 1139}},
    // 3440 x 1440: 440 columns of bar left and right, 2560 of picture.
    {{3440, 1440}, {439, 500}, {-1, 375}},
    {{3440, 1440}, {440, 0}, {0, 0}},
    {{3440, 1440}, {2999, 1439}, {1919, 1079}},
    {{3440, 1440}, {3000, 720}, {1920, 540}},
    {{3440, 1440}, {0, 720}, {-330, 540}},
    // 1366 x 768: the last column is the one-pixel bar.
    {{1366, 768}, {0, 0}, {0, 0}},
    {{1366, 768}, {1364, 767}, {1918, 1078}},
    {{1366, 768}, {1365, 400}, {1920, 562}},
    {{1366, 768}, {683, 384}, {960, 540}},
};

TEST(ScreenFit, WindowPixelsMapIntoScreenSpace) {
    for (const MapCase& c : mapCases) {
        SCOPED_TRACE(testing::Message() << c.window.x << " x " << c.window.y << " at " << c.pixel.x << ", "
                                        << c.pixel.y);
        EXPECT_EQ(windowToScreen(c.pixel, c.window), c.screen);
    }
}

// A click on any bar misses a button that covers the whole screen space; a
// click on the area's first and last pixels hits it.
TEST(ScreenFit, AClickOnABarIsOutsideEveryButton) {
    const sf::FloatRect wholeScreen({0, 0}, {1920, 1080});
    const auto hits = [&](sf::Vector2u window, sf::Vector2i pixel) {
        return wholeScreen.contains(sf::Vector2f(windowToScreen(pixel, window)));
    };
    for (const FitCase& c : fitCases) {
        if (c.area.size.y == 0) continue;
        SCOPED_TRACE(testing::Message() << c.window.x << " x " << c.window.y);
        const sf::Vector2i first = c.area.position, last = c.area.position + c.area.size - sf::Vector2i(1, 1);
        EXPECT_TRUE(hits(c.window, first));
        EXPECT_TRUE(hits(c.window, last));
        EXPECT_FALSE(hits(c.window, first - sf::Vector2i(1, 0)));  // left bar (or beyond the window)
        EXPECT_FALSE(hits(c.window, first - sf::Vector2i(0, 1)));  // top bar
        EXPECT_FALSE(hits(c.window, last + sf::Vector2i(1, 0)));   // right bar
        EXPECT_FALSE(hits(c.window, last + sf::Vector2i(0, 1)));   // bottom bar
    }
}

struct DesktopCase {
    sf::Vector2u desktop;
    sf::Vector2u window;
};

// 1920 x 1080 wherever it fits; else 16k x 9k with k = min(W / 16, (H - 80) / 9).
const DesktopCase desktopCases[] = {
    {{1920, 1080}, {1920, 1080}}, {{2560, 1440}, {1920, 1080}}, {{1920, 1200}, {1920, 1080}},
    {{3840, 2160}, {1920, 1080}}, {{1366, 768}, {1216, 684}},   {{1536, 864}, {1392, 783}},
    {{1280, 720}, {1136, 639}},   {{1280, 1024}, {1280, 720}},  {{1600, 900}, {1456, 819}},
    {{1680, 1050}, {1680, 945}},
};

TEST(ScreenFit, TheWindowOnASmallDesktopIsThe16By9SizeThatFitsWithItsTitleBar) {
    for (const DesktopCase& c : desktopCases) {
        SCOPED_TRACE(testing::Message() << c.desktop.x << " x " << c.desktop.y);
        EXPECT_EQ(windowedSize(c.desktop), c.window);
    }
}

// A copy of a whole 1366 x 768 window shown in screen space: its fitted part
// stretched over the 1920 x 1080 screen, the bar column left out.
TEST(ScreenFit, AWindowCopyCoversTheScreenSpace) {
    const sf::Texture copy(sf::Vector2u(1366, 768));
    sf::Sprite shown(copy);
    showWindowCopy(shown, {1366, 768});
    EXPECT_EQ(shown.getTextureRect(), sf::IntRect({0, 0}, {1365, 768}));
    const sf::FloatRect bounds = shown.getGlobalBounds();
    EXPECT_EQ(bounds.position, sf::Vector2f(0, 0));
    EXPECT_NEAR(bounds.size.x, 1920, 1e-3);
    EXPECT_NEAR(bounds.size.y, 1080, 1e-3);
}

// A window of 800 x 600 cleared red and presented: the bars above and below
// the 800 x 450 picture are black, the picture red to its edges.
TEST(ScreenFit, PresentingPaintsTheBarsBlack) {
    sf::RenderWindow window(sf::VideoMode({800, 600}), "bars");
    fitScreen(window);
    const sf::Image shown = shownPixels(window, [&] {
        window.clear(sf::Color::Red);
        presentFrame(window);
    });
    ASSERT_EQ(shown.getSize(), sf::Vector2u(800, 600));
    for (const unsigned x : {0u, 400u, 799u}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(shown.getPixel({x, 0}), sf::Color::Black);
        EXPECT_EQ(shown.getPixel({x, 74}), sf::Color::Black);
        EXPECT_EQ(shown.getPixel({x, 75}), sf::Color::Red);
        EXPECT_EQ(shown.getPixel({x, 524}), sf::Color::Red);
        EXPECT_EQ(shown.getPixel({x, 525}), sf::Color::Black);
        EXPECT_EQ(shown.getPixel({x, 599}), sf::Color::Black);
    }
}

// A window resized (here by the test, as by a window manager) is fitted again
// as soon as its resize event is read: 1000 x 600 draws into 1000 x 562 from
// row 19, not into the old fitting stretched to the new size.
TEST(ScreenFit, AResizedWindowIsFittedAgainAtItsResizeEvent) {
    sf::RenderWindow window(sf::VideoMode({800, 600}), "resized");
    fitScreen(window);
    ASSERT_EQ(window.getViewport(window.getView()), sf::IntRect({0, 75}, {800, 450}));
    Input input;
    while (nextEvent(input, window)) {
    }
    window.setSize({1000, 600});
    bool resized = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!resized && std::chrono::steady_clock::now() < deadline) {
        while (const std::optional<sf::Event> e = nextEvent(input, window)) resized = resized || e->is<sf::Event::Resized>();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(resized) << "no resize event came";
    EXPECT_EQ(window.getViewport(window.getView()), sf::IntRect({0, 19}, {1000, 562}));
    EXPECT_EQ(window.getView().getCenter(), sf::Vector2f(960, 540));
}

}  // namespace
