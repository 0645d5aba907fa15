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
    out.runs.push_back(Batches::Run{nullptr, &shape, out.vertices.size(), 0});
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
