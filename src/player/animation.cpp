#include "player/animation.h"

#include "app/game.h"

void updatePlayerAnimation(Game&, float) {}
