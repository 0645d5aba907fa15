#include "e2e_screens.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "e2e_support.h"

namespace {

const sf::Color settingsGrey{128, 128, 128};

}  // namespace

bool near(sf::Color a, sf::Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

int countColour(const sf::Image& image, Box box, sf::Color colour, int tolerance) {
    int n = 0;
    for (unsigned y = box.top; y < box.bottom; ++y)
        for (unsigned px = box.left; px < box.right; ++px)
            if (near(image.getPixel({px, y}), colour, tolerance)) ++n;
    return n;
}

// The overlays of a run lay (0, 0, 0, 200) over the whole world: the ground
// strip at the bottom of the screen turns almost black.
namespace {

bool isDimmed(const sf::Image& image) {
    double sum = 0;
    int n = 0;
    for (unsigned y = 1030; y < 1078; y += 6)
        for (unsigned px = 3; px < 1920; px += 11) {
            const sf::Color p = image.getPixel({px, y});
            sum += (p.r + p.g + p.b) / 3.0;
            ++n;
        }
    return sum / n < 32;
}

bool isGrey(const sf::Image& image) { return image.getPixel({5, 1075}) == settingsGrey; }

}  // namespace

// The main menu draws its picture without clearing; its buttons are orange
// (one of them may be under the mouse and dark).
bool isMainMenu(const sf::Image& i) {
    return !isGrey(i) && countColour(i, {700, 500, 1220, 780}, {255, 165, 0}) > 150;
}
// The hub's three teal page buttons.
bool isSettingsHub(const sf::Image& i) {
    return isGrey(i) && countColour(i, {700, 450, 1220, 730}, {0, 128, 128}) > 150;
}
// The graphics page's two purple mode buttons.
bool isGraphicsPage(const sf::Image& i) {
    return isGrey(i) && countColour(i, {600, 450, 1320, 630}, {147, 112, 219}) > 150;
}
// The sound page's two light grey slider bars.
bool isSoundPage(const sf::Image& i) {
    const sf::Color bar{211, 211, 211};
    return isGrey(i) && near(i.getPixel({1100, 390}), bar, 3) && near(i.getPixel({1100, 640}), bar, 3);
}
// The controls page's olive slot buttons.
bool isControlsPage(const sf::Image& i) {
    return isGrey(i) && countColour(i, {0, 250, 1920, 630}, {107, 142, 35}) > 300;
}
// The key-binding dialog: the darkened copy of the grey page and the white prompt.
bool isBindingDialog(const sf::Image& i) {
    return near(i.getPixel({5, 1075}), {25, 25, 25}, 4) &&
           countColour(i, {300, 20, 1620, 260}, sf::Color::White, 3) > 300;
}
// The cards' grey fill over the dimmed world (the first card and the last one).
bool isWeaponSelect(const sf::Image& i) {
    const sf::Color card{50, 50, 50};
    return isDimmed(i) && i.getPixel({215, 265}) == card && i.getPixel({565, 565}) == card;
}
// Play: the world undimmed and the white health text of the HUD.
bool isPlaying(const sf::Image& i) {
    return !isDimmed(i) && !isGrey(i) && countColour(i, {10, 5, 260, 50}, sf::Color::White, 10) > 40;
}
// The yellow "PAUZA" over the dimmed world.
bool isPaused(const sf::Image& i) { return isDimmed(i) && countColour(i, {700, 290, 1220, 390}, {255, 255, 0}) > 150; }
// The yellow "LEVEL UP!" over the dimmed world.
bool isLevelUpOffer(const sf::Image& i) {
    return isDimmed(i) && countColour(i, {700, 110, 1220, 190}, {255, 255, 0}) > 150;
}
// The red "GAME OVER" over the dimmed world.
bool isGameOver(const sf::Image& i) {
    return isDimmed(i) && countColour(i, {560, 380, 1360, 500}, {255, 0, 0}, 20) > 300;
}
// The green "ZWYCIESTWO!" over the dimmed world.
bool isVictory(const sf::Image& i) {
    return isDimmed(i) && countColour(i, {560, 380, 1360, 500}, {0, 255, 0}, 20) > 300;
}

bool swayUntilLevelUp(const RunningGame& g, const std::string& leftKey, const std::string& rightKey,
                      std::chrono::seconds timeout, const std::function<bool(const sf::Image&)>& offered) {
    const auto walk = [&](const std::string& key, const char* seconds) {
        return "keydown " + key + " sleep " + seconds + " keyup " + key;
    };
    xdotool(g.x, "keydown Shift_L " + walk(leftKey, "4.3") + " keyup Shift_L");
    xdotool(g.x, walk(rightKey, "1.1"));
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        xdotool(g.x, walk(leftKey, "0.4") + " " + walk(rightKey, "0.4"));
        if (offered(screenshot(g.x))) return true;
    }
    return false;
}

std::function<bool(const sf::Image&)> walkedSince(const sf::Image& before) {
    return [before](const sf::Image& i) { return isPlaying(i) && skyDifference(before, i) > 3.0; };
}

void startRun(RunningGame& g, int cardX, int cardY) {
    g.clickAt(960, 540);  // GRAJ
    ASSERT_TRUE(g.waitFor(isWeaponSelect, "run_weapon_select"));
    g.clickAt(cardX, cardY);
    ASSERT_TRUE(g.waitFor(isPlaying, "run_playing"));
    g.park();
}
