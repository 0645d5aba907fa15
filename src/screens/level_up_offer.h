// The level-up offer as an overlay: up to three cards in a row over the
// frozen run, made from the run's cards when they are polled or drawn.
#pragma once

#include <SFML/Graphics.hpp>

#include <optional>
#include <vector>

#include "screens/focus.h"
#include "world/level_up_card.h"

struct ScreenContext;
struct World;

// One card as the overlay shows it.
struct OfferCard {
    sf::RectangleShape frame;  // 300 x 400 at (x, 300), (40, 40, 40), outline 2 in the card's outline colour
    sf::Text title;            // item name, size 28, in its colour, centred at (x + 150, 350)
    sf::Text body;             // tag line, blank line, detail; size 20, white, centred from (x + 150, 400)
    LevelUpCard card;
};

// The run's cards laid out left to right, centred on the screen 50 apart, their texts in the font.
std::vector<OfferCard> offerCards(const sf::Font& font, const World& run);
// One pass of the offer: each card's outline (the hover look, kept in the
// run's card) and the polled left button and the focus; the card chosen in
// this pass, if any, which the frame applies.
std::optional<LevelUpCard> handleLevelUpOffer(const ScreenContext& screen, Focus& focus, World& run);
// The dim, the "LEVEL UP!" heading and the cards.
void drawLevelUpOffer(const ScreenContext& screen, const World& run);
