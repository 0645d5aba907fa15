// The end of a run: the run timer's victory at 300 s, the end screen and its
// RESTART button, which polls the left mouse button; the frame restarts the run.
#include "hud/hud_text.h"
#include "screens/overlay.h"
#include "screens/screen_context.h"
#include "screens/screens.h"
#include "world/world.h"

namespace {

constexpr float victoryTime = 300;  // seconds of play
const sf::Color red{255, 0, 0, 255};
const sf::Color green{0, 255, 0, 255};

void setEndTitle(SharedUi& ui, const char* title, sf::Color fill) {
    sf::Text& text = ui.endTitle;
    text.setString(title);
    text.setFillColor(fill);
    centerText(text, 960, 440);
}

}  // namespace

void advanceRunTimer(World& run, float dt) {
    run.runTime += dt;
    // Surviving the time wins, even while the death animation plays.
    if (run.runTime < victoryTime) return;
    run.gameOver = true;
    emit(run.events, WorldEventKind::RunWon);
}

void showVictoryTitle(SharedUi& ui) { setEndTitle(ui, "ZWYCIESTWO!", green); }

bool handleEndScreen(const ScreenContext& screen, Focus& focus) {
    sf::Text& restart = screen.ui->endRestart;
    const bool taken = overlayPass(screen, focus, {restart.getGlobalBounds()}).has_value();
    setOverlayButtonLook(screen, focus, restart, green, 0);
    return taken;
}

void showDefeatTitle(SharedUi& ui) { setEndTitle(ui, "GAME OVER", red); }

void drawEndScreen(const ScreenContext& screen) { drawOverlay(screen, {&screen.ui->endTitle, &screen.ui->endRestart}); }
