// The game window on a private X server with real X input: what re-creating it
// for the other display mode keeps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "assets/assets.h"
#include "platform/window.h"
#include "e2e_support.h"

using namespace std::chrono_literals;

namespace {

// Holds a key for 0.8 s with real X input and counts the press events the
// window gets until the key's release comes (deadline 20 s: xdotool may be
// slow to start on a loaded machine); -1 when it never comes.
int pressesWhileHeld(const XServer& x, sf::RenderWindow& window, const char* key) {
    while (window.pollEvent()) {
    }
    xdotool(x, "mousemove 960 540");
    std::thread holder([&] { xdotool(x, std::string("keydown ") + key + " sleep 0.8 keyup " + key); });
    int presses = 0;
    bool released = false;
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!released && std::chrono::steady_clock::now() < end) {
        while (const auto e = window.pollEvent()) {
            if (e->is<sf::Event::KeyPressed>()) ++presses;
            if (e->is<sf::Event::KeyReleased>()) released = true;
        }
        window.clear();
        window.display();
    }
    holder.join();
    return released ? presses : -1;
}

struct SwitchResult {
    bool fullscreenAfterFirst = false;
    bool windowedAfterSecond = false;
    bool sizeKept = false;
    int escapePresses = 0;
    bool iconKept = false;
};

// Runs in a child process: SFML keeps its X connection for the life of the
// process, so the private X server can only go away after that process has ended.
SwitchResult switchTwiceAndHoldEscape(const XServer& x) {
    setenv("DISPLAY", x.display.c_str(), 1);
    SwitchResult r;
    AssetCatalogue assets;
    createGameWindow(assets);
    sf::Image icon({16, 16}, sf::Color::Red);
    assets.icon = icon;
    assets.window.setIcon(icon);

    switchDisplayMode(assets, true);
    r.fullscreenAfterFirst = assets.fullscreen;
    switchDisplayMode(assets, false);
    r.windowedAfterSecond = !assets.fullscreen;
    r.sizeKept = assets.window.getSize() == sf::Vector2u(1920, 1080);
    r.escapePresses = pressesWhileHeld(x, assets.window, "Escape");
    const unsigned long id = waitForWindow(x, 5s);
    r.iconKept = id != 0 && windowHasIcon(x, id);
    return r;
}

}  // namespace

TEST(Window, SwitchingTheDisplayModeKeepsKeyRepeatOffAndTheIcon) {
    const XServer x;
    const SwitchResult r = inChildProcess<SwitchResult>([&] { return switchTwiceAndHoldEscape(x); });
    EXPECT_TRUE(r.fullscreenAfterFirst);
    EXPECT_TRUE(r.windowedAfterSecond);
    EXPECT_TRUE(r.sizeKept);
    EXPECT_EQ(r.escapePresses, 1);
    EXPECT_TRUE(r.iconKept);
}
