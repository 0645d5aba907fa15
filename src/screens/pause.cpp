// The pause overlay: the run's statistics and the RESTART GAME and MENU GLOWNE
// buttons, which poll the left mouse button; the frame acts on the choice.
#include "screens/pause.h"

#include <cstdio>

#include "screens/overlay.h"
#include "screens/screen_context.h"
#include "screens/screens.h"
#include "world/world.h"

namespace {

const sf::Color hoverRed{255, 0, 0, 255};

// A multiplier as a whole percentage: multiplied in single precision, then cut
// toward zero.
std::string percent(float multiplier) { return std::to_string(static_cast<int>(multiplier * 100.0f)); }

// printf's "%f" cut to its first three characters: 0.6 per second reads "0.6".
std::string regeneration(float perSecond) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(perSecond));
    return std::string(text).substr(0, 3);
}

}  // namespace

std::string statisticsText(int killCount, int magnetsCollected, const PlayerStats& stats) {
    std::string s = "--- STATYSTYKI ---\n\n";
    s += "Zabici wrogowie: " + std::to_string(killCount) + "\n\n";
    s += "Zebrane magnesy: " + std::to_string(magnetsCollected) + "\n\n";
    s += "Max HP: " + std::to_string(stats.maxHp) + "\n";
    s += "Regeneracja: " + regeneration(stats.regenPerSecond) + "/s\n";
    s += "Pancerz: " + std::to_string(stats.armor) + "\n\n";
    s += "Sila: " + percent(stats.damage) + "%\n";
    s += "Obszar): " + percent(stats.area) + "%\n";
    s += "Szybkosc pocisku: " + percent(stats.projectileSpeed) + "%\n";
    s += "Czas trwania: " + percent(stats.duration) + "%\n";
    s += "Cooldown: " + percent(stats.cooldown) + "%\n";
    s += "Ilosc: +" + std::to_string(stats.extraAmount) + "\n";
    s += "Zasieg: " + std::to_string(static_cast<int>(stats.magnetRadius)) + "\n";
    return s;
}

std::optional<PauseChoice> handlePause(const ScreenContext& screen, Focus& focus, const World& run) {
    SharedUi& ui = *screen.ui;
    ui.statistics.setString(statisticsText(run.killCount, run.magnetsCollected, run.stats));

    const std::optional<std::size_t> chosen =
        overlayPass(screen, focus, {ui.pauseRestart.getGlobalBounds(), ui.pauseMenu.getGlobalBounds()});
    setOverlayButtonLook(screen, focus, ui.pauseRestart, hoverRed, 0);
    setOverlayButtonLook(screen, focus, ui.pauseMenu, hoverRed, 1);
    if (!chosen) return std::nullopt;
    return *chosen == 0 ? PauseChoice::RestartGame : PauseChoice::MainMenu;
}

void drawPause(const ScreenContext& screen) {
    const SharedUi& ui = *screen.ui;
    drawOverlay(screen, {&ui.statistics, &ui.pauseTitle, &ui.pauseHint, &ui.pauseRestart, &ui.pauseMenu});
}
