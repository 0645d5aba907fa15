#include "enemies/orbs.h"

#include "app/game.h"

void dropLoot(Game&, sf::Vector2f, bool, bool) {}
void updateOrbs(Game&, float) {}
