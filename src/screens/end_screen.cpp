// The end of a run: the run timer's victory at 300 s, the end screen and its
// RESTART button, which polls the left mouse button; the frame restarts the run.
#include "app/game.h"
#include "hud/hud_text.h"
#include "screens/overlay.h"
#include "screens/screens.h"

namespace {

constexpr float victoryTime = 300;  // seconds of play
const sf::Color red{255, 0, 0, 255};
const sf::Color green{0, 255, 0, 255};

void setEndTitle(Game& game, const char* title, sf::Color fill) {
    sf::Text& text = game.ui->endTitle;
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

void showVictoryTitle(Game& game) { setEndTitle(game, "ZWYCIESTWO!", green); }

bool handleEndScreen(Game& game) {
    sf::Text& restart = game.ui->endRestart;
    const bool taken = overlayPass(game, {restart.getGlobalBounds()}, game.mousePosition).has_value();
    setOverlayButtonLook(game, restart, green, 0);
    return taken;
}

void showDefeatTitle(Game& game) { setEndTitle(game, "GAME OVER", red); }

void drawEndScreen(Game& game) { drawOverlay(game, {&game.ui->endTitle, &game.ui->endRestart}); }
