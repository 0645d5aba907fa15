// Texts and rectangles that several screens share, created once after the font
// has loaded.
#pragma once

#include <SFML/Graphics.hpp>

struct SharedUi {
    explicit SharedUi(const sf::Font& font);

    sf::RectangleShape hudBar;    // 1920 x 100, (0, 0, 0, 150)
    sf::RectangleShape dim;       // 1920 x 1080, (0, 0, 0, 200): under every overlay
    sf::Text hudHealth;
    sf::Text hudLevel;
    sf::Text hudTimer;
    sf::Text hudWeapons;
    sf::Text hudPassives;
    sf::Text weaponChoiceTitle;
    sf::Text pauseTitle;
    sf::Text pauseHint;
    sf::Text pauseRestart;
    sf::Text pauseMenu;
    sf::Text statistics;
    sf::Text endTitle;
    sf::Text endRestart;
};

// The end title as start-up creates it: "GAME OVER", size 100, red, centred at (960, 440).
void resetEndTitle(SharedUi& ui);
