#include "enemies/spawner.h"

#include "app/game.h"

float spawnInterval(float) { return 1; }
void spawnTick(Game&) {}
void createPortals(Game&) {}
void updatePortals(Game&, float) {}
