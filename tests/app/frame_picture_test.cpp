// What a frame of play presents, read back from the X server: the run with at
// most one overlay on top, by precedence.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "app/frame.h"
#include "support/test_game.h"
#include "support/text_checks.h"

// Last: Xlib defines macros (None, Always) that SFML's headers also use as names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The window's pixels as the X server shows them. The test binaries share one
// X server and their windows overlap, so the window is raised first and a
// frame is presented again: a window that lay under another has no pixels of
// its own in the part that was covered.
sf::Image shownPixels(Game& g) {
    const sf::Window& window = g.assets.window;
    Display* d = XOpenDisplay(nullptr);
    sf::Image image;
    if (!d) return image;
    XRaiseWindow(d, window.getNativeHandle());
    XSync(d, False);
    stepFrames(g, 1);
    XSync(d, False);
    const sf::Vector2u size = window.getSize();
    XImage* x = XGetImage(d, window.getNativeHandle(), 0, 0, size.x, size.y, AllPlanes, ZPixmap);
    if (x) {
        image.resize(size);
        for (unsigned y = 0; y < size.y; ++y)
            for (unsigned i = 0; i < size.x; ++i) {
                const unsigned long p = XGetPixel(x, static_cast<int>(i), static_cast<int>(y));
                image.setPixel({i, y}, sf::Color(static_cast<std::uint8_t>((p >> 16) & 0xff),
                                                 static_cast<std::uint8_t>((p >> 8) & 0xff),
                                                 static_cast<std::uint8_t>(p & 0xff)));
            }
        XDestroyImage(x);
    }
    XCloseDisplay(d);
    return image;
}

// Presents frames (deadline 10 s) until the shown window satisfies `seen`.
bool shownSoon(Game& g, const std::function<bool(const sf::Image&)>& seen) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
        if (seen(shownPixels(g))) return true;
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

const sf::Color yellow{255, 255, 0, 255}, red{255, 0, 0, 255};

}  // namespace

TEST(FramePicture, ThePauseAndTheEndScreenArePresentedOverTheRun) {
    Game& g = testGame();
    newRun(g, WeaponKind::Scarf);
    g.input.mouse = {100, 900};
    const SharedUi& ui = *g.ui;
    const sf::FloatRect title = ui.pauseTitle.getGlobalBounds();
    stepFrames(g, 1);
    EXPECT_TRUE(shownSoon(g, [&](const sf::Image& i) { return pixelsOf(i, title, yellow) == 0; }))
        << "no pause title while the run plays";

    g.world.paused = true;
    stepFrames(g, 1);
    EXPECT_TRUE(shownSoon(g, [&](const sf::Image& i) { return pixelsOf(i, title, yellow) > 200; }))
        << "the pause title";

    g.world.paused = false;
    g.world.gameOver = true;
    stepFrames(g, 1);
    const sf::FloatRect end = ui.endTitle.getGlobalBounds();
    EXPECT_TRUE(shownSoon(g, [&](const sf::Image& i) { return pixelsOf(i, end, red) > 500; }))
        << "the end title";
}
