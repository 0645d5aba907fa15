#include "hud/batch.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Shape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>

#include <algorithm>
#include <functional>
#include <cmath>
#include <limits>

namespace {

// Pictures reaching this close to the visible area are kept: pixels are
// covered by their centres, so this is only a guard against rounding.
constexpr float cullMargin = 1;

struct Extent {
    float left = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::lowest();

    void add(sf::Vector2f p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    sf::FloatRect rect() const { return sf::FloatRect({left, top}, {right - left, bottom - top}); }
};

// The run that the next vertices of this texture go to.
Batches::Run& runFor(Batches& b, const sf::Texture* texture, bool opaque = false) {
    if (b.runs.empty() || b.runs.back().direct || b.runs.back().texture != texture || b.runs.back().opaque != opaque)
        b.runs.push_back(Batches::Run{texture, nullptr, b.vertices.size(), 0, opaque});
    return b.runs.back();
}

const TexelCover* coverOf(const Batches& b, const sf::Texture& texture) {
    const std::span<const sf::Texture> known = b.coveredTextures;
    if (known.empty() || std::less<>{}(&texture, known.data()) || !std::less<>{}(&texture, known.data() + known.size()))
        return nullptr;
    return &b.covers[static_cast<std::size_t>(&texture - known.data())];
}

// Where a texel of a sprite's frame lies in the sprite's local coordinates:
// the frame's rectangle starts at `start` and spans `size` texels (negative:
// flipped), local 0 showing its first one; `from` is the first of `count`
// texels of it. Returns the local coordinate of their near edge.
float localRange(int start, int size, int from, int count) {
    return static_cast<float>(size < 0 ? start - (from + count) : from - start);
}

// How close to a pixel centre a texel boundary may come, in pixels: the
// rasteriser snaps corners to 1/256 of a pixel, and its texture coordinates
// are a little off in the last bits.
constexpr double tieMargin = 1.0 / 64;

// Whether the `count` + 1 texel boundaries from `start` (pixels from the
// target's first pixel edge, `step` pixels apart) all lie clearly between
// pixel centres.
bool clearOfPixelCentres(double start, double step, int count) {
    for (int k = 0; k <= count; ++k) {
        const double x = start + step * k - 0.5;
        if (std::abs(x - std::round(x)) < tieMargin) return false;
        if (k == 0 && step == std::round(step)) return true;  // every boundary the same distance from a centre
    }
    return true;
}

// Whether drawing only the texels [x0, x0 + size.x) x [y0, y0 + size.y) of a
// sprite (local coordinates) gives the same pixels as drawing its whole
// frame. A pixel takes the texel under its centre; with a texel boundary
// exactly on a centre, which texel it takes depends on rounding inside the
// rasteriser that differs between a quad and a smaller one. So a sprite is
// trimmed only when it is not turned and no boundary comes near a centre.
bool trimsExactly(const Batches& b, const sf::Transform& t, float x0, float y0, sf::Vector2i size) {
    const float* m = t.getMatrix();
    if (m[1] != 0 || m[4] != 0) return false;
    const double px = b.pixelScale.x, py = b.pixelScale.y;
    const double left = (static_cast<double>(m[0]) * x0 + m[12] - b.visible.position.x) * px;
    const double top = (static_cast<double>(m[5]) * y0 + m[13] - b.visible.position.y) * py;
    return clearOfPixelCentres(left, m[0] * px, size.x) && clearOfPixelCentres(top, m[5] * py, size.y);
}

// The range [from, from + size) of texture pixels, whichever way `size` points.
void texelRange(int start, int size, int& from, int& count) {
    from = size < 0 ? start + size : start;
    count = size < 0 ? -size : size;
}

// Whether a picture with these global bounds may cover a pixel of the visible area.
bool inView(const Batches& b, const sf::FloatRect& bounds) {
    const sf::FloatRect& v = b.visible;
    return bounds.position.x + bounds.size.x > v.position.x - cullMargin &&
           bounds.position.x < v.position.x + v.size.x + cullMargin &&
           bounds.position.y + bounds.size.y > v.position.y - cullMargin &&
           bounds.position.y < v.position.y + v.size.y + cullMargin;
}

}  // namespace

sf::FloatRect visibleArea(const sf::View& view) {
    if (view.getRotation() != sf::Angle::Zero) {
        // Not used by the game; no culling rather than a wrong one.
        const float big = std::numeric_limits<float>::max() / 4;
        return sf::FloatRect({-big, -big}, {2 * big, 2 * big});
    }
    const sf::Vector2f size = view.getSize();
    const sf::Vector2f half{std::abs(size.x) / 2, std::abs(size.y) / 2};
    return sf::FloatRect(view.getCenter() - half, half * 2.f);
}

void drawCounted(CountingTarget& t, const sf::Drawable& drawable, const sf::RenderStates& states) {
    t.target.draw(drawable, states);
    ++t.calls;
}

void drawCounted(CountingTarget& t, const sf::Vertex* vertices, std::size_t count, const sf::RenderStates& states) {
    t.target.draw(vertices, count, sf::PrimitiveType::Triangles, states);
    ++t.calls;
}

void clearBatches(Batches& out, const sf::FloatRect& visible) {
    out.visible = visible;
    out.trimmed = 0;
    out.vertices.clear();
    out.runs.clear();
}

void addSprite(Batches& out, const sf::Sprite& sprite) {
    // The sprite's own four vertices, as SFML lays them out: the texture
    // rectangle's size (its absolute value; a negative size flips the picture)
    // from (0, 0), with texture coordinates in pixels: local x shows texel
    // column u0 + x (u0 - x when flipped), likewise for y.
    const sf::IntRect r = sprite.getTextureRect();
    sf::IntRect shown;
    texelRange(r.position.x, r.size.x, shown.position.x, shown.size.x);
    texelRange(r.position.y, r.size.y, shown.position.y, shown.size.y);
    const sf::Texture& texture = sprite.getTexture();
    const sf::Transform& t = sprite.getTransform();
    const TexelCover* cover = coverOf(out, texture);
    bool trimmed = false;
    if (cover) {
        // Only the texels that are not transparent: the rest leave every pixel
        // as it was. The quad shrinks to them, its texture coordinates with it,
        // where that gives the same pixels (see trimsExactly).
        const sf::IntRect visible = visibleTexels(*cover, shown);
        if (visible.size.x == 0 || visible.size.y == 0) return;
        trimmed = trimsExactly(out, t, localRange(r.position.x, r.size.x, visible.position.x, visible.size.x),
                               localRange(r.position.y, r.size.y, visible.position.y, visible.size.y), visible.size);
        if (trimmed) shown = visible;
    }
    const float x0 = localRange(r.position.x, r.size.x, shown.position.x, shown.size.x);
    const float y0 = localRange(r.position.y, r.size.y, shown.position.y, shown.size.y);
    const float x1 = x0 + static_cast<float>(shown.size.x);
    const float y1 = y0 + static_cast<float>(shown.size.y);
    const float sx = r.size.x < 0 ? -1.f : 1.f;
    const float sy = r.size.y < 0 ? -1.f : 1.f;
    const float u0 = static_cast<float>(r.position.x) + sx * x0;
    const float v0 = static_cast<float>(r.position.y) + sy * y0;
    const float u1 = static_cast<float>(r.position.x) + sx * x1;
    const float v1 = static_cast<float>(r.position.y) + sy * y1;

    // SFML transforms a sprite's vertices on the CPU before drawing it; the
    // same transform here gives the same positions to the last bit.
    const sf::Vector2f p0 = t.transformPoint({x0, y0});
    const sf::Vector2f p1 = t.transformPoint({x0, y1});
    const sf::Vector2f p2 = t.transformPoint({x1, y0});
    const sf::Vector2f p3 = t.transformPoint({x1, y1});
    Extent e;
    e.add(p0);
    e.add(p1);
    e.add(p2);
    e.add(p3);
    if (!inView(out, e.rect())) return;
    if (trimmed) ++out.trimmed;

    const sf::Color c = sprite.getColor();
    const sf::Vertex a{p0, c, {u0, v0}};
    const sf::Vertex b{p1, c, {u0, v1}};
    const sf::Vertex d{p2, c, {u1, v0}};
    const sf::Vertex f{p3, c, {u1, v1}};
    Batches::Run& run = runFor(out, &texture, cover && cover->opaque && c.a == 255);
    // The strip (a, b, d, f) as two triangles. Where a texel boundary falls
    // exactly on a pixel centre, the texel the rasteriser takes depends on the
    // order of a triangle's corners; these orders give the pixels of SFML's
    // own strip, for pictures as they are and mirrored ones (the batch test
    // checks both on and off the pixel grid).
    const bool mirrored = (sprite.getScale().x < 0) != (sprite.getScale().y < 0);
    if (mirrored)
        out.vertices.insert(out.vertices.end(), {a, b, d, b, d, f});
    else
        out.vertices.insert(out.vertices.end(), {a, b, d, d, b, f});
    run.count += 6;
}

void addShape(Batches& out, const sf::Shape& shape) {
    if (shape.getPointCount() < 3) return;  // SFML draws nothing for such a shape either
    // A transparent fill and no outline leave every pixel as it was.
    if (shape.getFillColor().a == 0 && shape.getOutlineThickness() == 0) return;
    if (!inView(out, shape.getGlobalBounds())) return;
    // SFML hands a shape's transform to OpenGL, which applies it to the
    // local vertices; the same triangles transformed here would round
    // differently and move edges and texel choices by a pixel here and
    // there. So the shape draws itself, with one call of its own.
    out.runs.push_back(Batches::Run{nullptr, &shape, out.vertices.size(), 0, false});
}

void drawBatches(const Batches& b, CountingTarget& target) {
    for (const Batches::Run& run : b.runs) {
        if (run.direct) {
            drawCounted(target, *run.direct);
            continue;
        }
        sf::RenderStates states;
        states.texture = run.texture;
        if (run.opaque) states.blendMode = sf::BlendNone;
        drawCounted(target, b.vertices.data() + run.first, run.count, states);
    }
}
