/*
 * Reduces an image to the first and last visible row of each column, then answers which part of a
 * frame is visible from those columns alone, without going back to the pixels. Answers are
 * remembered inside the cover even through a const reference, so threads sharing one cover would
 * need a lock.
 */
#include "hud/texel_cover.h"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>

TexelCover texelCoverOf(const sf::Image& image) {
    const sf::Vector2u size = image.getSize();
    TexelCover c;
    c.height = static_cast<int>(size.y);
    // An empty column keeps top = height and bottom = 0, values that leave the minimum and maximum
    // in scanColumns unchanged.
    c.top.assign(size.x, c.height);
    c.bottom.assign(size.x, 0);
    c.opaque = size.x > 0 && size.y > 0;
    const std::uint8_t* pixels = image.getPixelsPtr();
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x) {
            // Four bytes per texel in RGBA order, so offset 3 is the alpha.
            const std::uint8_t alpha = pixels[4 * (static_cast<std::size_t>(y) * size.x + x) + 3];
            // A half-transparent texel ends `opaque` but still counts as visible below.
            if (alpha != 255) c.opaque = false;
            if (alpha == 0) continue;
            c.top[x] = std::min(c.top[x], static_cast<int>(y));
            // Rows run downwards, so the last write comes from the lowest visible row.
            c.bottom[x] = static_cast<int>(y) + 1;
        }
    return c;
}

namespace {

sf::IntRect scanColumns(const TexelCover& c, const sf::IntRect& rect) {
    int left = -1, right = -1, top = c.height, bottom = 0;
    for (int x = rect.position.x; x < rect.position.x + rect.size.x; ++x) {
        const auto at = static_cast<std::size_t>(x);
        // Empty columns at the sides are trimmed; those between visible ones stay inside the
        // result.
        if (c.bottom[at] == 0) continue;
        if (left < 0) left = x;
        right = x + 1;
        top = std::min(top, c.top[at]);
        bottom = std::max(bottom, c.bottom[at]);
    }
    if (left < 0) return sf::IntRect(rect.position, {0, 0});
    // Visible columns 10 and 12 with rows 5 to 8 and 3 to 11 give left 10, right 13, top 3, bottom
    // 12: a size of 3 x 9.
    return sf::IntRect({left, top}, {right - left, bottom - top});
}

}  // namespace

sf::IntRect visibleTexels(const TexelCover& c, const sf::IntRect& rect) {
    const int width = static_cast<int>(c.top.size());
    // Besides picking full-height frames, this keeps every column index inside the vectors.
    if (rect.position.y != 0 || rect.size.y != c.height || rect.position.x < 0 || rect.size.x <= 0 ||
        rect.position.x + rect.size.x > width)
        return rect;
    // Animation frames of one sheet share a width: remember each one's bounds.
    if (c.memoWidth != rect.size.x) {
        c.memoWidth = rect.size.x;
        // A left edge of -1 marks an entry not yet scanned. Real results start at 0 or more, and
        // empty ones keep the frame's position, so they are remembered too.
        c.memo.assign(static_cast<std::size_t>(width), sf::IntRect({-1, -1}, {0, 0}));
    }
    sf::IntRect& known = c.memo[static_cast<std::size_t>(rect.position.x)];
    if (known.position.x < 0) known = scanColumns(c, rect);
    return known;
}
