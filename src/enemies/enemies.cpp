#include "enemies/enemies.h"

#include "app/game.h"

void updateEnemies(Game&, float) {}
void updateEnemySprites(Game&, float) {}
