// Checks of a text as it must look: its string, size, fill and place.
#pragma once

#include <SFML/Graphics.hpp>
#include <gtest/gtest.h>

enum class Anchor { TopLeft, Centre };

// The text shows `string` in characters of `size` and in `fill`; with Anchor::Centre
// its origin is half its local width and height and it stands at `at`, otherwise
// its top-left corner (origin 0) is at `at`.
inline void expectText(const sf::Text& text, const sf::String& string, unsigned size, sf::Color fill,
                       sf::Vector2f at, Anchor anchor) {
    EXPECT_EQ(text.getString(), string) << text.getString().toAnsiString();
    EXPECT_EQ(text.getCharacterSize(), size);
    EXPECT_EQ(text.getFillColor(), fill);
    EXPECT_EQ(text.getPosition(), at);
    const sf::Vector2f origin = anchor == Anchor::Centre ? text.getLocalBounds().size * 0.5f : sf::Vector2f();
    EXPECT_EQ(text.getOrigin(), origin);
}

// How many pixels inside the rectangle have exactly this colour.
inline int pixelsOf(const sf::Image& image, sf::FloatRect r, sf::Color c) {
    int n = 0;
    for (int y = static_cast<int>(r.position.y); y < static_cast<int>(r.position.y + r.size.y); ++y)
        for (int x = static_cast<int>(r.position.x); x < static_cast<int>(r.position.x + r.size.x); ++x)
            if (image.getPixel({static_cast<unsigned>(x), static_cast<unsigned>(y)}) == c) ++n;
    return n;
}
