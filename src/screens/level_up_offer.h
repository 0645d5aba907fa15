// The level-up offer as an overlay: up to three cards in a row over the
// frozen run, made from the run's cards when they are polled or drawn.
#pragma once

#include <SFML/Graphics.hpp>

#include <vector>

#include "world/level_up_card.h"

struct Game;

// One card as the overlay shows it.
struct OfferCard {
    sf::RectangleShape frame;  // 300 x 400 at (x, 300), (40, 40, 40), outline 2 in the card's outline colour
    sf::Text title;            // item name, size 28, in its colour, centred at (x + 150, 350)
    sf::Text body;             // tag line, blank line, detail; size 20, white, centred from (x + 150, 400)
    LevelUpCard card;
};

// The run's cards laid out left to right, centred on the screen 50 apart.
std::vector<OfferCard> offerCards(const Game& game);
// Hover outline and the polled left button; a choice closes the offer.
void handleLevelUpOffer(Game& game, float mouseX, float mouseY);
// The dim, the "LEVEL UP!" heading and the cards.
void drawLevelUpOffer(Game& game);
