// One card of the level-up offer.
#pragma once

#include <SFML/Graphics/Color.hpp>

#include <cstdint>

enum class ItemKind { Weapon = 0, Passive = 1 };

struct LevelUpCard {
    ItemKind kind = ItemKind::Weapon;
    std::uint32_t index = 0;  // catalogue index of the item
    sf::Color outline;        // the item's colour until the offer is first polled, then white or the hover yellow
};
