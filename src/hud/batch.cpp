#include "hud/batch.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Shape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/View.hpp>

#include <algorithm>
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
Batches::Run& runFor(Batches& b, const sf::Texture* texture) {
    if (b.runs.empty() || b.runs.back().direct || b.runs.back().texture != texture)
        b.runs.push_back(Batches::Run{texture, nullptr, b.vertices.size(), 0});
    return b.runs.back();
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
    out.vertices.clear();
    out.runs.clear();
}

void addSprite(Batches& out, const sf::Sprite& sprite) {
    // The sprite's own four vertices, as SFML lays them out: the texture
    // rectangle's size (its absolute value; a negative size flips the picture)
    // from (0, 0), with texture coordinates in pixels.
    const sf::IntRect r = sprite.getTextureRect();
    const float w = static_cast<float>(std::abs(r.size.x));
    const float h = static_cast<float>(std::abs(r.size.y));
    const float u0 = static_cast<float>(r.position.x);
    const float v0 = static_cast<float>(r.position.y);
    const float u1 = u0 + static_cast<float>(r.size.x);
    const float v1 = v0 + static_cast<float>(r.size.y);

    // SFML transforms a sprite's vertices on the CPU before drawing it; the
    // same transform here gives the same positions to the last bit.
    const sf::Transform& t = sprite.getTransform();
    const sf::Vector2f p0 = t.transformPoint({0, 0});
    const sf::Vector2f p1 = t.transformPoint({0, h});
    const sf::Vector2f p2 = t.transformPoint({w, 0});
    const sf::Vector2f p3 = t.transformPoint({w, h});
    Extent e;
    e.add(p0);
    e.add(p1);
    e.add(p2);
    e.add(p3);
    if (!inView(out, e.rect())) return;

    const sf::Color c = sprite.getColor();
    const sf::Vertex a{p0, c, {u0, v0}};
    const sf::Vertex b{p1, c, {u0, v1}};
    const sf::Vertex d{p2, c, {u1, v0}};
    const sf::Vertex f{p3, c, {u1, v1}};
    Batches::Run& run = runFor(out, &sprite.getTexture());
    // The strip (a, b, d, f) split into its two triangles, each with its
    // corners in strip order.
    out.vertices.insert(out.vertices.end(), {a, b, d, b, d, f});
    run.count += 6;
}

void addShape(Batches& out, const sf::Shape& shape) {
    if (shape.getOutlineThickness() != 0) {
        // Outlines are not part of the world; should one appear, SFML draws
        // the shape itself, still in its place.
        out.runs.push_back(Batches::Run{nullptr, &shape, out.vertices.size(), 0});
        return;
    }
    const std::size_t n = shape.getPointCount();
    if (n < 3) return;  // SFML draws nothing for such a shape either
    if (shape.getFillColor().a == 0) return;  // a transparent fill leaves every pixel as it was

    // The fan in local coordinates: the centre, then every point.
    out.fan.resize(n + 1);
    Extent inside;
    for (std::size_t i = 0; i < n; ++i) {
        out.fan[i + 1].position = shape.getPoint(i);
        inside.add(out.fan[i + 1].position);
    }
    const sf::FloatRect insideBounds = inside.rect();
    out.fan[0].position = shape.getGeometricCenter();

    // Texture coordinates: each point's place within the inside bounds,
    // mapped onto the texture rectangle.
    const sf::Texture* texture = shape.getTexture();
    const sf::FloatRect texRect(shape.getTextureRect());
    const sf::Vector2f safeSize(insideBounds.size.x > 0 ? insideBounds.size.x : 1.f,
                                insideBounds.size.y > 0 ? insideBounds.size.y : 1.f);
    const sf::Color color = shape.getFillColor();
    const sf::Transform& t = shape.getTransform();
    Extent global;
    for (sf::Vertex& v : out.fan) {
        const sf::Vector2f ratio = (v.position - insideBounds.position).componentWiseDiv(safeSize);
        v.texCoords = texRect.position + texRect.size.componentWiseMul(ratio);
        v.color = color;
        v.position = t.transformPoint(v.position);
        global.add(v.position);
    }
    if (!inView(out, global.rect())) return;

    Batches::Run& run = runFor(out, texture);
    for (std::size_t i = 1; i <= n; ++i) {
        const std::size_t next = i < n ? i + 1 : 1;  // the fan closes on its first point
        out.vertices.insert(out.vertices.end(), {out.fan[0], out.fan[i], out.fan[next]});
    }
    run.count += 3 * n;
}

void drawBatches(const Batches& b, CountingTarget& target) {
    for (const Batches::Run& run : b.runs) {
        if (run.direct) {
            drawCounted(target, *run.direct);
            continue;
        }
        sf::RenderStates states;
        states.texture = run.texture;
        drawCounted(target, b.vertices.data() + run.first, run.count, states);
    }
}
