// The level-up offer: up to three cards over the frozen run.
#pragma once

#include "progression/level_up_card.h"

struct Game;

// Build the cards from what may still be added or raised; opens the offer when there is one.
void buildLevelUpOffer(Game& game);
// Hover outline and the polled left button; a choice closes the offer.
void handleLevelUpOffer(Game& game, float mouseX, float mouseY);
// Add or raise the card's item (a passive recomputes the stats, keeping the health fraction).
void applyLevelUpChoice(Game& game, const LevelUpCard& card);
void drawLevelUpOffer(Game& game);
