#include "hud/draw_frame.h"

#include "app/game.h"

float cameraCentreX(float playerX, float) { return playerX; }
sf::View cameraView(float playerX, float fieldWidth) {
    return sf::View({cameraCentreX(playerX, fieldWidth), 540}, {1920, 1080});
}
void drawFrame(Game& game) { game.assets.window.draw(game.assets.worldBackground); }
void drawWorldBehindCards(Game& game) { game.assets.window.draw(game.assets.worldBackground); }
