// The game on screens other than 1920 x 1080, over the real binary with real
// X input: in full screen on X servers of 1366 x 768, 2560 x 1440 and
// 1920 x 1200, and windowed on 1366 x 768. Every screen is the 1920 x 1080
// picture scaled into the largest 16:9 area of the screen, centred, with black
// bars beside it; clicks where a button, a card, a knob or a key slot is drawn
// do what they do at 1920 x 1080. Each screenshot is compared with the one of
// the same screen at 1920 x 1080, scaled the same way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "e2e_screens.h"
#include "e2e_support.h"

using namespace std::chrono_literals;

namespace {

// A screen and where the game's picture lies on it: worked out from the rule
// (scale min(W / 1920, H / 1080), size rounded down, centred rounding down).
struct Fit {
    const char* name;
    sf::Vector2u screen;
    sf::IntRect area;
};

const Fit atFullHd{"1920x1080", {1920, 1080}, {{0, 0}, {1920, 1080}}};
const Fit atSmallLaptop{"1366x768", {1366, 768}, {{0, 0}, {1365, 768}}};
const Fit atQuadHd{"2560x1440", {2560, 1440}, {{0, 0}, {2560, 1440}}};
const Fit atSixteenTen{"1920x1200", {1920, 1200}, {{0, 60}, {1920, 1080}}};

// The mean difference allowed per colour channel (0 to 255) between a
// screenshot and the 1920 x 1080 one of the same screen scaled into the same
// area: the game scales sprites without smoothing and its text with it, the
// comparison averages boxes of pixels, so edges differ; a frame drawn
// unscaled, cut off or stretched differs more. Measured: 0 to 1.2 (1366 x
// 768 the most); the world drawn over the bars at 1920 x 1200, 2.2 dimmed.
constexpr double tolerance = 2.0;

// The window pixel where the screen-space point is drawn.
sf::Vector2i at(const Fit& f, int sx, int sy) {
    return {f.area.position.x + sx * f.area.size.x / 1920, f.area.position.y + sy * f.area.size.y / 1080};
}

// The game's picture read back into 1920 x 1080, pixel for pixel nearest, for the screen checks.
sf::Image screenPart(const sf::Image& shot, const sf::IntRect& area) {
    sf::Image out({1920, 1080});
    for (unsigned y = 0; y < 1080; ++y) {
        const unsigned wy = static_cast<unsigned>(area.position.y) + (2 * y + 1) * area.size.y / 2160;
        for (unsigned x = 0; x < 1920; ++x) {
            const unsigned wx = static_cast<unsigned>(area.position.x) + (2 * x + 1) * area.size.x / 3840;
            out.setPixel({x, y}, shot.getPixel({wx, wy}));
        }
    }
    return out;
}

// A 1920 x 1080 screenshot scaled into `area` of a black screen: each pixel the
// mean of the pixels it covers (the nearest one where it covers less than one).
sf::Image fittedInto(const sf::Image& full, sf::Vector2u screen, const sf::IntRect& area) {
    sf::Image out(screen, sf::Color::Black);
    const double sx = 1920.0 / area.size.x, sy = 1080.0 / area.size.y;
    for (int y = 0; y < area.size.y; ++y) {
        const int y0 = static_cast<int>(std::floor(y * sy));
        const int y1 = std::max(y0 + 1, static_cast<int>(std::ceil((y + 1) * sy)));
        for (int x = 0; x < area.size.x; ++x) {
            const int x0 = static_cast<int>(std::floor(x * sx));
            const int x1 = std::max(x0 + 1, static_cast<int>(std::ceil((x + 1) * sx)));
            int r = 0, g = 0, b = 0, n = 0;
            for (int v = y0; v < std::min(y1, 1080); ++v)
                for (int u = x0; u < std::min(x1, 1920); ++u) {
                    const sf::Color c = full.getPixel({static_cast<unsigned>(u), static_cast<unsigned>(v)});
                    r += c.r, g += c.g, b += c.b, ++n;
                }
            const auto mean = [n](int sum) { return static_cast<std::uint8_t>(sum / n); };
            out.setPixel({static_cast<unsigned>(area.position.x + x), static_cast<unsigned>(area.position.y + y)},
                         {mean(r), mean(g), mean(b)});
        }
    }
    return out;
}

double meanDifference(const sf::Image& a, const sf::Image& b) {
    const sf::Vector2u size = a.getSize();
    double sum = 0;
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x) {
            const sf::Color p = a.getPixel({x, y}), q = b.getPixel({x, y});
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return sum / (3.0 * size.x * size.y);
}

// Pixels outside the area that are not black.
int litBarPixels(const sf::Image& shot, const sf::IntRect& area) {
    int lit = 0;
    for (unsigned y = 0; y < shot.getSize().y; ++y)
        for (unsigned x = 0; x < shot.getSize().x; ++x)
            if (!area.contains({static_cast<int>(x), static_cast<int>(y)}) && shot.getPixel({x, y}) != sf::Color::Black)
                ++lit;
    return lit;
}

// A check of a 1920 x 1080 screen applied to the game's picture on this screen.
ScreenCheck on(const Fit& f, bool (*check)(const sf::Image&)) {
    return [area = f.area, check](const sf::Image& i) { return check(screenPart(i, area)); };
}

using Shots = std::map<std::string, sf::Image>;

// The blue knob of the music slider centred near screen x `knobX` (bar at y 390).
ScreenCheck musicKnobAt(const Fit& f, unsigned knobX) {
    return [area = f.area, knobX](const sf::Image& i) {
        const sf::Image s = screenPart(i, area);
        return isSoundPage(s) && countColour(s, {knobX - 6, 380, knobX + 6, 400}, {0, 0, 255}, 10) > 150;
    };
}

class Walk {
public:
    Walk(RunningGame& g, const Fit& f) : g_(g), f_(f) {}

    void click(int sx, int sy) const {
        const sf::Vector2i p = at(f_, sx, sy);
        g_.clickAt(p.x, p.y);
    }
    bool holdClick(int sx, int sy, const ScreenCheck& next, const std::string& name) const {
        const sf::Vector2i p = at(f_, sx, sy);
        return g_.holdClickAt(p.x, p.y, next, name);
    }
    void park() const {
        const sf::Vector2i p = at(f_, 960, 1000);
        xdotool(g_.x, "mousemove " + std::to_string(p.x) + " " + std::to_string(p.y));
    }
    // Wait for the screen; keep the screenshot that showed it.
    bool see(bool (*check)(const sf::Image&), const std::string& name, Shots* shots = nullptr) const {
        return see(on(f_, check), name, shots);
    }
    bool see(const ScreenCheck& check, const std::string& name, Shots* shots = nullptr) const {
        const std::string file = std::string(f_.name) + "_" + name;
        if (!g_.waitFor(check, file)) return false;
        // The screen seen may still be finishing its hover looks: a settled shot is taken.
        pause(300ms);
        const sf::Image shot = screenshot(g_.x);
        if (!check(shot)) return false;
        saveScreenshot(shot, file);
        if (shots) (*shots)[name] = shot;
        return true;
    }

private:
    RunningGame& g_;
    const Fit& f_;
};

void moveTo(const RunningGame& g, sf::Vector2i p) {
    xdotool(g.x, "mousemove " + std::to_string(p.x) + " " + std::to_string(p.y));
}

// The music knob pressed where it is drawn (880, level 30), dragged to 1060
// (level 75) and let go there, with the pointer first where nothing on the
// sound page is hovered. The page tests the press, and moves a held knob, with
// the pointer as its pass read it before handling the pass's events:
// - the press: nothing on the knob changes its look under the pointer, so the
//   pointer first rests on the music's play button (|>), whose outline grows
//   under it, and the press comes once a frame shows that button plain again:
//   a pass has then read the pointer on the knob;
// - the drag: a motion that arrives after its pass read the pointer moves the
//   knob to where the pointer was, and no later event moves it again, so while
//   the knob is not seen under the pointer, the pointer moves a pixel aside
//   and back, each move an event for a later pass.
bool dragMusicKnob(const RunningGame& g, const Fit& f) {
    const std::string name = std::string(f.name) + "_knob";
    const sf::Image plain = screenshot(g.x);
    moveTo(g, at(f, 910, 440));
    if (!g.waitFor([&](const sf::Image& i) { return !samePixels(i, plain); }, name + "_over_play")) return false;
    moveTo(g, at(f, 880, 390));
    if (!g.waitFor([&](const sf::Image& i) { return samePixels(i, plain); }, name + "_pointed")) return false;
    xdotool(g.x, "mousedown 1");
    const sf::Vector2i to = at(f, 1060, 390);
    const auto end = std::chrono::steady_clock::now() + 20s;
    bool followed = false;
    for (int nudge = 0; !followed && std::chrono::steady_clock::now() < end; ++nudge) {
        moveTo(g, to + sf::Vector2i{nudge % 2, 0});
        followed = g.waitFor(musicKnobAt(f, 1060), name + "_dragged", 500ms);
    }
    xdotool(g.x, "mouseup 1");
    return followed;
}

// The level-up offer, reached as the exits test does: the Stench aura at the
// left end of the field, where the rats come in, swaying to pick up the orbs.
bool reachLevelUp(RunningGame& g, const Fit& f) {
    return swayUntilLevelUp(g, "Left", "Right", 90s, on(f, isLevelUpOffer));
}

// Every screen once, in full screen: the menus, a drag of the music knob, a
// key slot rebound, a card chosen, the pause overlay, (levelUp) a level-up
// card taken, and RESTART GAME. The deterministic screens go into `shots`.
void walkScreens(const Fit& f, Shots& shots, bool levelUp) {
    RunningGame g(std::string("sizes_") + f.name, f.screen);
    ASSERT_NE(g.window, 0u);
    const Walk w(g, f);
    ASSERT_TRUE(w.see(isMainMenu, "menu_windowed"));
    const unsigned long full = g.switchMode();
    ASSERT_NE(full, 0u) << "F11 did not re-create the window";
    EXPECT_TRUE(isOverrideRedirect(g.x, full)) << "not in full screen";
    EXPECT_EQ(windowArea(g.x, full), sf::IntRect({0, 0}, sf::Vector2i(f.screen))) << "not the whole screen";
    w.park();
    ASSERT_TRUE(w.see(isMainMenu, "menu", &shots));

    w.click(960, 640);  // USTAWIENIA
    ASSERT_TRUE(w.see(isSettingsHub, "hub", &shots));
    w.click(960, 690);  // DŹWIĘK
    ASSERT_TRUE(w.see(musicKnobAt(f, 880), "sound"));
    ASSERT_TRUE(dragMusicKnob(g, f)) << "the knob did not follow the drag";
    w.park();
    ASSERT_TRUE(w.see(musicKnobAt(f, 1060), "sound_dragged", &shots));
    g.key("Escape");
    ASSERT_TRUE(w.see(isSettingsHub, "hub_again"));

    w.click(960, 590);  // STEROWANIE
    ASSERT_TRUE(w.see(isControlsPage, "controls"));
    w.click(460, 290);  // the first jump slot
    w.park();
    ASSERT_TRUE(w.see(isBindingDialog, "binding", &shots));
    g.key("l");
    ASSERT_TRUE(w.see(isControlsPage, "controls_rebound", &shots));  // its label now "SKOK (L)"
    g.key("Escape");
    ASSERT_TRUE(w.see(isSettingsHub, "hub_left"));
    g.key("Escape");
    ASSERT_TRUE(w.see(isMainMenu, "menu_again"));

    w.click(960, 540);  // GRAJ
    w.park();
    ASSERT_TRUE(w.see(isWeaponSelect, "weapons", &shots));
    w.click(1400, 450);  // "Smierdzacy zapach", the eighth card
    ASSERT_TRUE(w.see(isPlaying, "playing", &shots));  // the world undimmed, no enemy in sight yet
    w.park();
    g.key("Escape");
    ASSERT_TRUE(w.see(isPaused, "pause", &shots));
    g.key("Escape");
    ASSERT_TRUE(w.see(isPlaying, "resumed"));

    if (levelUp) {
        ASSERT_TRUE(reachLevelUp(g, f)) << "no level-up in time";
        const sf::Image offer = screenshot(g.x);
        saveScreenshot(offer, std::string(f.name) + "_level_up");
        EXPECT_EQ(litBarPixels(offer, f.area), 0) << "the bars of the level-up offer are not black";
        // The first of three cards (x 460 to 760): held until play goes on.
        EXPECT_TRUE(w.holdClick(610, 500, on(f, isPlaying), std::string(f.name) + "_card_taken"))
            << "the card was not taken";
        w.park();
    }

    g.key("Escape");
    ASSERT_TRUE(w.see(isPaused, "pause_again"));
    // RESTART GAME polls the button: held until the starting-weapon screen is seen.
    EXPECT_TRUE(w.holdClick(960, 660, on(f, isWeaponSelect), std::string(f.name) + "_restarted"));
    w.park();
    g.close();
    EXPECT_TRUE(g.endsWithStatusZero());
}

// The screens at 1920 x 1080 in full screen, taken once.
const Shots& references() {
    static const Shots shots = [] {
        Shots s;
        walkScreens(atFullHd, s, false);
        return s;
    }();
    return shots;
}

void expectScaledScreens(const Fit& f) {
    const Shots& reference = references();
    ASSERT_FALSE(reference.empty()) << "no screenshots at 1920 x 1080 to compare with";
    Shots shots;
    walkScreens(f, shots, true);
    for (const auto& [name, shot] : shots) {
        SCOPED_TRACE(name);
        ASSERT_EQ(shot.getSize(), f.screen);
        EXPECT_EQ(litBarPixels(shot, f.area), 0) << "the bars are not black";
        const auto ref = reference.find(name);
        ASSERT_NE(ref, reference.end());
        const sf::Image expected = fittedInto(ref->second, f.screen, f.area);
        saveScreenshot(expected, std::string(f.name) + "_" + name + "_expected");
        const double difference = meanDifference(shot, expected);
        std::cout << f.name << " " << name << ": mean difference " << difference << '\n';
        EXPECT_LT(difference, tolerance);
    }
}

}  // namespace

TEST(ScreenSizes, FullScreenOnASmallLaptop) { expectScaledScreens(atSmallLaptop); }
TEST(ScreenSizes, FullScreenOnAQuadHdMonitor) { expectScaledScreens(atQuadHd); }
TEST(ScreenSizes, FullScreenOnA16By10Monitor) { expectScaledScreens(atSixteenTen); }

// Windowed on a desktop of 1366 x 768 the window is the largest 16:9 size that
// leaves 80 rows for the title bar (16 x 76 by 9 x 76), inside the screen,
// with the menu scaled into it; GRAJ there still leads to the weapons.
TEST(ScreenSizes, TheWindowFitsOnASmallDesktop) {
    const Shots& reference = references();
    ASSERT_FALSE(reference.empty());
    RunningGame g("sizes_windowed", atSmallLaptop.screen);
    ASSERT_NE(g.window, 0u);
    const sf::IntRect area = windowArea(g.x, g.window);
    EXPECT_EQ(area.size, sf::Vector2i(1216, 684));
    EXPECT_TRUE(sf::IntRect({0, 0}, {1366, 768}).findIntersection(area) == area) << "the window leaves the screen";
    const Fit windowed{"windowed", atSmallLaptop.screen, area};
    const Walk w(g, windowed);
    w.park();
    Shots shots;
    ASSERT_TRUE(w.see(isMainMenu, "menu", &shots));
    const double difference = meanDifference(shots["menu"], fittedInto(reference.at("menu"), windowed.screen, area));
    std::cout << "windowed menu: mean difference " << difference << '\n';
    EXPECT_LT(difference, tolerance);
    w.click(960, 540);  // GRAJ
    w.park();
    EXPECT_TRUE(w.see(isWeaponSelect, "weapons"));
    g.close();
    EXPECT_TRUE(g.endsWithStatusZero());
}
