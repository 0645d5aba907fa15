// One card of the level-up offer.
#pragma once

#include <SFML/Graphics.hpp>

#include <cstdint>

enum class ItemKind { Weapon = 0, Passive = 1 };

struct LevelUpCard {
    sf::RectangleShape frame;  // 300 x 400 at (x, 300), outline in the item's colour
    sf::Text title;            // item name, size 28, in its colour
    sf::Text body;             // tag line, blank line, detail; size 20, white
    ItemKind kind = ItemKind::Weapon;
    std::uint32_t index = 0;   // catalogue index of the item
};
