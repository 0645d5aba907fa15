#include "progression/experience.h"

#include "app/game.h"

void addExperience(Game&, int) {}
