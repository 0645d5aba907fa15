// Stand-ins until the run's screens are built: the run starts with the scarf.
#include "app/game.h"
#include "screens/screens.h"

void chooseStartingWeapon(Game& game, bool) { beginPlay(game, WeaponKind::Scarf); }
void handlePause(Game&) {}
void drawPause(Game&) {}
void advanceRunTimer(Game& game, float dt) { game.run.runTime += dt; }
void handleEndScreen(Game&) {}
void drawEndScreen(Game&) {}
