/*
 * Paints hard-edged shapes into a row-by-row array of colours and writes the result as a PNG. The
 * basic shapes each hand a point test to fillWhere, which clips their bounding box and sends the
 * hits to blendPixel. Shaded shapes stack several such fills, from outline to highlight, so the
 * order of those calls makes the picture. Where an outline must follow drawn pixels, the drawing
 * goes onto a blank layer that is ringed and then blitted over the target. No state is kept
 * outside the canvases passed in.
 */
#include "canvas.h"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Rounds, then clamps, because a bare cast could wrap: 254.6 gives 255, 300 gives 255 and -3 gives
// 0.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

bool inside(const Canvas& c, int x, int y) { return x >= 0 && y >= 0 && x < c.width && y < c.height; }

// Calls cover(px, py) for each pixel centre of the clipped box and blends colour where it returns true.
template <typename Cover>
void fillWhere(Canvas& c, float x0, float y0, float x1, float y1, sf::Color colour, Cover cover) {
    // The box is widened to whole pixels and cover makes the final choice. For x from 2.4 to 5.2
    // the columns 2 to 6 are tried, and fillRect keeps 2, 3 and 4. A box wholly off the canvas
    // leaves an empty range.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    const int ix1 = std::min(c.width - 1, static_cast<int>(std::ceil(x1)));
    const int iy1 = std::min(c.height - 1, static_cast<int>(std::ceil(y1)));
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x)
            if (cover(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) blendPixel(c, x, y, colour);
}

}  // namespace

Canvas makeCanvas(int width, int height, sf::Color fill) {
    // The cast comes before the product, so the multiplication is done in size_t and not in int.
    return Canvas{width, height, std::vector<sf::Color>(static_cast<std::size_t>(width) * height, fill)};
}

sf::Color pixelAt(const Canvas& c, int x, int y) {
    // Being transparent outside lets addOutline look past the edges without checks of its own.
    return inside(c, x, y) ? c.pixels[static_cast<std::size_t>(y) * c.width + x] : sf::Color::Transparent;
}

void setPixel(Canvas& c, int x, int y, sf::Color colour) {
    if (inside(c, x, y)) c.pixels[static_cast<std::size_t>(y) * c.width + x] = colour;
}

void blendPixel(Canvas& c, int x, int y, sf::Color colour) {
    if (!inside(c, x, y) || colour.a == 0) return;
    sf::Color& d = c.pixels[static_cast<std::size_t>(y) * c.width + x];
    // An opaque source or an empty target needs no mixing. With the return above, this also keeps
    // the divisor oa greater than zero.
    if (colour.a == 255 || d.a == 0) {
        d = colour;
        return;
    }
    // sa and da are the shares of the new and old colour, and oa is the resulting alpha. Alpha 128
    // over an opaque pixel turns channel values 200 over 100 into 150; alpha 128 over alpha 128
    // gives 192.
    const float sa = colour.a / 255.0f;
    const float da = d.a / 255.0f * (1 - sa);
    const float oa = sa + da;
    auto channel = [&](std::uint8_t s, std::uint8_t t) { return toByte((s * sa + t * da) / oa); };
    d = sf::Color(channel(colour.r, d.r), channel(colour.g, d.g), channel(colour.b, d.b), toByte(oa * 255));
}

sf::Color mix(sf::Color a, sf::Color b, float t) {
    // The difference is an int, so it may be negative: from 200 to 100 at t = 0.25 gives 175. A t
    // outside 0..1 extrapolates until toByte clamps it.
    auto lerp = [t](std::uint8_t x, std::uint8_t y) { return toByte(x + (y - x) * t); };
    return sf::Color(lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a));
}

sf::Color scaled(sf::Color c, float f) { return sf::Color(toByte(c.r * f), toByte(c.g * f), toByte(c.b * f), c.a); }

sf::Color withAlpha(sf::Color c, float alpha) {
    // alpha runs from 0 to 1, so 0.5 gives 128.
    c.a = toByte(alpha * 255);
    return c;
}

void fillRect(Canvas& c, float x0, float y0, float x1, float y1, sf::Color colour) {
    // Left and top edges are included, right and bottom are not, so rectangles sharing an edge
    // neither overlap nor leave a gap.
    fillWhere(c, x0, y0, x1, y1, colour, [&](float px, float py) { return px >= x0 && px < x1 && py >= y0 && py < y1; });
}

void fillEllipse(Canvas& c, sf::Vector2f centre, sf::Vector2f radii, sf::Color colour) {
    // Avoids dividing by zero below, and drops the inner ellipse when shadedEllipse shrinks a tiny
    // one to nothing.
    if (radii.x <= 0 || radii.y <= 0) return;
    fillWhere(c, centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y, colour,
              [&](float px, float py) {
                  const float dx = (px - centre.x) / radii.x;
                  const float dy = (py - centre.y) / radii.y;
                  return dx * dx + dy * dy <= 1.0f;
              });
}

void fillCapsule(Canvas& c, sf::Vector2f a, sf::Vector2f b, float width, sf::Color colour) {
    const float r = width / 2;
    const sf::Vector2f ab = b - a;
    const float len2 = ab.lengthSquared();
    fillWhere(c, std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
              colour, [&](float px, float py) {
                  const sf::Vector2f ap = sf::Vector2f(px, py) - a;
                  // t is the place on the segment nearest to the point. Clamping it makes the
                  // round ends: with a = (0, 0) and b = (10, 0), the point (13, 0) gives 1.3,
                  // becomes 1 and is 3 away from b. When a equals b the shape is a disc.
                  const float t = len2 > 0 ? std::clamp(ap.dot(ab) / len2, 0.0f, 1.0f) : 0.0f;
                  return (ap - ab * t).lengthSquared() <= r * r;
              });
}

void fillPolygon(Canvas& c, std::span<const sf::Vector2f> points, sf::Color colour) {
    if (points.size() < 3) return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const sf::Vector2f p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    fillWhere(c, x0, y0, x1, y1, colour, [&](float px, float py) {
        bool in = false;
        // j trails i and starts at the last point, which closes the outline.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const sf::Vector2f p = points[i], q = points[j];
            // Counts the edges crossed to the right of the point; an odd count means inside. The
            // strict comparison counts a shared corner once and skips level edges, so the division
            // never meets zero.
            if ((p.y > py) != (q.y > py) && px < (q.x - p.x) * (py - p.y) / (q.y - p.y) + p.x) in = !in;
        }
        return in;
    });
}

void fillGradient(Canvas& c, int y0, int y1, sf::Color top, sf::Color bottom) {
    for (int y = std::max(0, y0); y < std::min(c.height, y1); ++y) {
        // Dividing by the row count less one lets the last row reach the bottom colour: five rows
        // get 0, 0.25, 0.5, 0.75 and 1. A single row takes the top colour. Clipped rows still
        // count from the real y0, so the slope stays the same.
        const sf::Color row = mix(top, bottom, y1 - 1 > y0 ? static_cast<float>(y - y0) / static_cast<float>(y1 - 1 - y0) : 0.0f);
        for (int x = 0; x < c.width; ++x) blendPixel(c, x, y, row);
    }
}

// The light comes from the upper left: the lit core is shifted that way, leaving a dark rim below right.
constexpr sf::Vector2f lightShift{-0.6f, -0.7f};

void shadedCapsule(Canvas& c, sf::Vector2f a, sf::Vector2f b, float width, const Ramp& ramp, sf::Color outline) {
    fillCapsule(c, a, b, width + 2, outline);
    fillCapsule(c, a, b, width, ramp.dark);
    fillCapsule(c, a + lightShift, b + lightShift, width - 1.2f, ramp.base);
    // Thin capsules get no highlight; at width 5 it is 1.5 pixels wide.
    if (width >= 5) fillCapsule(c, a + lightShift * 2.f, b + lightShift * 2.f, width * 0.3f, ramp.light);
}

void shadedEllipse(Canvas& c, sf::Vector2f centre, sf::Vector2f radii, const Ramp& ramp, sf::Color outline) {
    fillEllipse(c, centre, radii + sf::Vector2f(1, 1), outline);
    fillEllipse(c, centre, radii, ramp.dark);
    fillEllipse(c, centre + lightShift, radii - sf::Vector2f(0.6f, 0.6f), ramp.base);
    if (std::min(radii.x, radii.y) >= 3)
        fillEllipse(c, centre + lightShift * 2.5f, radii * 0.3f, ramp.light);
}

void shadedPolygon(Canvas& c, std::span<const sf::Vector2f> points, const Ramp& ramp, sf::Color outline) {
    sf::Vector2f centre;
    for (const sf::Vector2f p : points) centre += p;
    centre /= static_cast<float>(points.size());
    auto shrunk = [&](float by, sf::Vector2f shift) {
        std::vector<sf::Vector2f> inner;
        for (const sf::Vector2f p : points) {
            const sf::Vector2f d = p - centre;
            const float len = d.length();
            // Each corner moves towards the average of the corners by the given distance, so one 3
            // pixels away ends 2.1 away for 0.9. A closer corner lands on the centre and does not
            // overshoot.
            inner.push_back(p - (len > by ? d * (by / len) : d) + shift);
        }
        return inner;
    };
    outlined(c, outline, [&](Canvas& layer) {
        fillPolygon(layer, points, ramp.dark);
        fillPolygon(layer, shrunk(0.9f, lightShift), ramp.base);
    });
}

void outlined(Canvas& c, sf::Color outline, const std::function<void(Canvas&)>& draw) {
    // The layer has the size of c, so draw can use the same coordinates, and pixels already in c
    // get no outline.
    Canvas layer = makeCanvas(c.width, c.height);
    draw(layer);
    addOutline(layer, outline);
    blit(c, layer, 0, 0);
}

void addOutline(Canvas& c, sf::Color outline) {
    // Neighbours are read from this copy; otherwise fresh outline pixels would count as visible
    // and the outline would spread across the canvas.
    const Canvas before = c;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            // Faint pixels, with alpha from 1 to 96, are neither overwritten nor given an outline.
            if (pixelAt(before, x, y).a != 0) continue;
            if (pixelAt(before, x - 1, y).a > 96 || pixelAt(before, x + 1, y).a > 96 ||
                pixelAt(before, x, y - 1).a > 96 || pixelAt(before, x, y + 1).a > 96)
                setPixel(c, x, y, outline);
        }
}

void tint(Canvas& c, sf::Color colour, float amount) {
    for (sf::Color& p : c.pixels)
        if (p.a != 0) {
            // mix would pull alpha towards that of colour as well, so the old value is put back.
            const std::uint8_t a = p.a;
            p = mix(p, colour, amount);
            p.a = a;
        }
}

void blit(Canvas& dst, const Canvas& src, int x, int y) {
    for (int sy = 0; sy < src.height; ++sy)
        for (int sx = 0; sx < src.width; ++sx) blendPixel(dst, x + sx, y + sy, pixelAt(src, sx, sy));
}

Canvas mirrored(const Canvas& c) {
    Canvas m = makeCanvas(c.width, c.height);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) setPixel(m, c.width - 1 - x, y, pixelAt(c, x, y));
    return m;
}

Canvas enlarged(const Canvas& c, int factor) {
    Canvas e = makeCanvas(c.width * factor, c.height * factor);
    for (std::size_t y = 0; y < static_cast<std::size_t>(e.height); ++y) {
        // Integer division repeats rows and columns: with factor 2, target columns 0 and 1 both
        // read source column 0.
        const sf::Color* from = &c.pixels[y / factor * c.width];
        sf::Color* to = &e.pixels[y * e.width];
        for (std::size_t x = 0; x < static_cast<std::size_t>(e.width); ++x) to[x] = from[x / factor];
    }
    return e;
}

int lowestVisibleRow(const Canvas& c) {
    // Scans upwards, so the first hit is the lowest row. A canvas holding only pixels of alpha 96
    // or less also gives -1.
    for (int y = c.height - 1; y >= 0; --y)
        for (int x = 0; x < c.width; ++x)
            if (pixelAt(c, x, y).a > 96) return y;
    return -1;
}

Canvas makeSheet(int frameWidth, int frameHeight, int frames, const std::function<void(Canvas&, int)>& draw) {
    Canvas sheet = makeCanvas(frameWidth * frames, frameHeight);
    for (int n = 0; n < frames; ++n) {
        // A separate canvas clips each frame at its own border, so nothing spills into its
        // neighbour.
        Canvas frame = makeCanvas(frameWidth, frameHeight);
        // draw may replace the canvas, as drawScarf does, but it must keep the frame size, since
        // the copy below relies on it.
        draw(frame, n);
        for (std::size_t y = 0; y < static_cast<std::size_t>(frameHeight); ++y)
            std::copy_n(&frame.pixels[y * frameWidth], frameWidth, &sheet.pixels[y * sheet.width + n * frameWidth]);
    }
    return sheet;
}

void savePng(const Canvas& c, const std::filesystem::path& file) {
    // sf::Color is four bytes in RGBA order, which is the image's pixel layout.
    static_assert(sizeof(sf::Color) == 4);
    const sf::Image image({static_cast<unsigned>(c.width), static_cast<unsigned>(c.height)},
                          reinterpret_cast<const std::uint8_t*>(c.pixels.data()));
    // SFML picks the format from the file extension, so the name has to end in .png.
    if (!image.saveToFile(file)) throw std::runtime_error("cannot write " + file.string());
}
