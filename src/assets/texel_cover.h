// Where a picture's texels are not transparent, found once when its texture
// loads, so that a sprite can be drawn as a few small quads that hold them:
// the transparent texels around them leave every pixel as it was anyway.
#pragma once

#include <SFML/Graphics/Rect.hpp>

#include <span>
#include <vector>

namespace sf {
class Image;
}

struct TexelCover {
    std::vector<int> top;     // per column: the first row with alpha above 0; the height when none
    std::vector<int> bottom;  // per column: one past the last such row; 0 when none
    int height = 0;
    bool opaque = false;      // every texel has alpha 255

    // What was last found for frames of `memoWidth` columns, by left column:
    // the frame's box, and where its bands lie in `memoBands`.
    struct Frame {
        sf::IntRect box{{-1, -1}, {0, 0}};
        std::size_t first = 0, count = 0;
    };
    mutable int memoWidth = 0;
    mutable std::vector<Frame> memo;
    mutable std::vector<sf::IntRect> memoBands;
};

TexelCover texelCoverOf(const sf::Image& image);

// The texels of a frame that are not transparent: the smallest box that holds
// them, and bands of whole rows of it (top to bottom, none overlapping) that
// hold them too, each as narrow as its rows allow; transparent rows between
// them are left out. Only frames of the texture's full height are trimmed:
// any other rectangle comes back as it is, as the box, with no bands.
struct VisibleTexels {
    sf::IntRect box;                     // a size of 0 when there is none
    std::span<const sf::IntRect> bands;  // within the box; empty: draw the box as one
};

// For `rect` (texture pixels, positive size). The bands stay valid until the
// next call with another frame width.
VisibleTexels visibleTexels(const TexelCover& cover, const sf::IntRect& rect);
