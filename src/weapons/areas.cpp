#include "weapons/areas.h"

#include "app/game.h"

void leavePuddle(Game&, const Attack&) {}
void updateAreaEffects(Game&, float) {}
void updateWeaponVisuals(Game&, float) {}
