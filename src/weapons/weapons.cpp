#include "weapons/weapons.h"

#include "app/game.h"

void fireWeapons(Game&, float) {}
void updateAttacks(Game&, float) {}
void killEnemy(Game&, Enemy&, bool) {}
