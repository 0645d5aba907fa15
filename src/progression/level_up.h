// The level-up offer's rules: which items it offers, in which order, and what a choice does.
#pragma once

#include <SFML/Graphics/Color.hpp>

#include <cstdint>

#include "world/level_up_card.h"

struct World;
struct World;

// Build the cards from what may still be added or raised; opens the offer when there is one.
void buildLevelUpOffer(World& world);
// Add or raise the card's item (a passive recomputes the stats, keeping the health fraction).
void applyLevelUpChoice(World& world, const LevelUpCard& card);
// The level the run owns the card's item at; 0 when it is new.
int ownedLevel(const World& run, const LevelUpCard& card);
// The item's colour in its catalogue.
sf::Color itemColour(ItemKind kind, std::uint32_t index);
