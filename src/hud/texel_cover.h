// Where a picture's texels are not transparent, found once when its texture
// loads, so that a sprite can be drawn as the smallest quad that holds them:
// the transparent texels around it leave every pixel as it was anyway.
#pragma once

#include <SFML/Graphics/Rect.hpp>

#include <vector>

namespace sf {
class Image;
}

struct TexelCover {
    std::vector<int> top;     // per column: the first row with alpha above 0; the height when none
    std::vector<int> bottom;  // per column: one past the last such row; 0 when none
    int height = 0;
    bool opaque = false;      // every texel has alpha 255

    // The bounds last found for frames of `memoWidth` columns, by left column.
    mutable int memoWidth = 0;
    mutable std::vector<sf::IntRect> memo;
};

TexelCover texelCoverOf(const sf::Image& image);

// The smallest rectangle within `rect` (texture pixels, positive size) that
// holds every texel of it with alpha above 0; a size of 0 when there is none.
// Only rectangles of the texture's full height are trimmed: any other comes
// back as it is.
sf::IntRect visibleTexels(const TexelCover& cover, const sf::IntRect& rect);
