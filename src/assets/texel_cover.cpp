#include "assets/texel_cover.h"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>

TexelCover texelCoverOf(const sf::Image& image) {
    const sf::Vector2u size = image.getSize();
    TexelCover c;
    c.height = static_cast<int>(size.y);
    c.top.assign(size.x, c.height);
    c.bottom.assign(size.x, 0);
    c.opaque = size.x > 0 && size.y > 0;
    const std::uint8_t* pixels = image.getPixelsPtr();
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x) {
            const std::uint8_t alpha = pixels[4 * (static_cast<std::size_t>(y) * size.x + x) + 3];
            if (alpha != 255) c.opaque = false;
            if (alpha == 0) continue;
            c.top[x] = std::min(c.top[x], static_cast<int>(y));
            c.bottom[x] = static_cast<int>(y) + 1;
        }
    return c;
}

namespace {

// Rows looked at together when a frame is cut into bands.
constexpr int bandRows = 8;
// Neighbouring bands are joined when that adds at most this many texels: a
// quad of its own costs about as much as drawing them (its vertices are
// built, transformed and set up one after another, on one core, while the
// pixels are shared between all of them).
constexpr int joinTexels = 256;

// The box of the texels with alpha above 0 among the columns of `rect` whose
// visible rows reach into [y0, y1); a size of 0 when there are none.
sf::IntRect scanColumns(const TexelCover& c, const sf::IntRect& rect, int y0, int y1) {
    int left = -1, right = -1, top = y1, bottom = y0;
    for (int x = rect.position.x; x < rect.position.x + rect.size.x; ++x) {
        const auto at = static_cast<std::size_t>(x);
        if (c.bottom[at] <= y0 || c.top[at] >= y1) continue;
        if (left < 0) left = x;
        right = x + 1;
        top = std::min(top, c.top[at]);
        bottom = std::max(bottom, c.bottom[at]);
    }
    if (left < 0) return sf::IntRect(rect.position, {0, 0});
    top = std::max(top, y0);
    bottom = std::min(bottom, y1);
    return sf::IntRect({left, top}, {right - left, bottom - top});
}

int area(const sf::IntRect& r) { return r.size.x * r.size.y; }

// The union of a band and the next one below it.
sf::IntRect joined(const sf::IntRect& a, const sf::IntRect& b) {
    const int left = std::min(a.position.x, b.position.x);
    const int right = std::max(a.position.x + a.size.x, b.position.x + b.size.x);
    return sf::IntRect({left, a.position.y}, {right - left, b.position.y + b.size.y - a.position.y});
}

// The frame's bands, appended to `out`: every `bandRows` rows of the box as
// narrow as their texels allow, joined with the next where that costs little.
void cutIntoBands(const TexelCover& c, const sf::IntRect& box, std::vector<sf::IntRect>& out) {
    const int bottom = box.position.y + box.size.y;
    sf::IntRect current;
    bool started = false;
    for (int y = box.position.y; y < bottom; y += bandRows) {
        const sf::IntRect band = scanColumns(c, box, y, std::min(y + bandRows, bottom));
        if (band.size.x == 0) continue;
        if (!started) {
            current = band;
            started = true;
            continue;
        }
        const sf::IntRect both = joined(current, band);
        if (area(both) - area(current) - area(band) <= joinTexels) {
            current = both;
        } else {
            out.push_back(current);
            current = band;
        }
    }
    if (started) out.push_back(current);
}

}  // namespace

VisibleTexels visibleTexels(const TexelCover& c, const sf::IntRect& rect) {
    const int width = static_cast<int>(c.top.size());
    if (rect.position.y != 0 || rect.size.y != c.height || rect.position.x < 0 || rect.size.x <= 0 ||
        rect.position.x + rect.size.x > width)
        return {rect, {}};
    // Animation frames of one sheet share a width: remember each one's box and bands.
    if (c.memoWidth != rect.size.x) {
        c.memoWidth = rect.size.x;
        c.memo.assign(static_cast<std::size_t>(width), TexelCover::Frame{});
        c.memoBands.clear();
    }
    TexelCover::Frame& known = c.memo[static_cast<std::size_t>(rect.position.x)];
    if (known.box.position.x < 0) {
        known.box = scanColumns(c, rect, 0, c.height);
        if (known.box.size.x == 0) known.box.position = rect.position;
        known.first = c.memoBands.size();
        if (known.box.size.x > 0) cutIntoBands(c, known.box, c.memoBands);
        known.count = c.memoBands.size() - known.first;
    }
    return {known.box, std::span<const sf::IntRect>(c.memoBands).subspan(known.first, known.count)};
}
