#include "player/health.h"

#include "app/game.h"

void damagePlayer(Game&, float) {}
void regenTick(Game&) {}
