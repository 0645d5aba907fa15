#include "player/movement.h"

#include "app/game.h"

void resetKeyBindings(KeyBindings& keys) { keys = {}; }
bool isActionHeld(const KeyBindings&, const Input&, KeyAction) { return false; }
void updatePlayerMovement(Game&, float) {}
void placePlayer(Player& player, sf::Vector2f position) {
    player.sprite.setPosition(position);
    player.hitbox.setPosition(position);
}
