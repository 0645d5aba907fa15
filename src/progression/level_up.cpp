#include "progression/level_up.h"

#include "app/game.h"

void buildLevelUpOffer(Game&) {}
void handleLevelUpOffer(Game&, float, float) {}
void applyLevelUpChoice(Game&, const LevelUpCard&) {}
void drawLevelUpOffer(Game&) {}
