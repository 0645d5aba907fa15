#include "player_test_support.h"

#include "player/movement.h"

Player& standingPlayer(Game& g) {
    newRun(g, WeaponKind::Scarf);
    g.input.keys.reset();
    updatePlayerMovement(g, testDt);
    return g.run.player;
}

int currentSheet(const Game& g) {
    const sf::Texture* t = &g.run.player.sprite.getTexture();
    for (std::size_t i = 0; i < playerSheetCount; ++i)
        if (t == &g.run.playerSheets[i]) return static_cast<int>(i);
    return -1;
}
