#include "hud/batch.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Shader.hpp>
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
Batches::Run& runFor(Batches& b, const sf::Texture* texture, bool opaque, bool white) {
    if (b.runs.empty() || b.runs.back().direct || b.runs.back().texture != texture || b.runs.back().opaque != opaque ||
        b.runs.back().white != white)
        b.runs.push_back(Batches::Run{texture, nullptr, b.vertices.size(), 0, opaque, white});
    return b.runs.back();
}

const TexelCover* coverOf(const Batches& b, const sf::Texture& texture) {
    for (const Batches::Covered& set : b.covered) {
        const std::span<const sf::Texture> known = set.textures;
        if (known.empty() || std::less<>{}(&texture, known.data()) ||
            !std::less<>{}(&texture, known.data() + known.size()))
            continue;
        return &set.covers[static_cast<std::size_t>(&texture - known.data())];
    }
    return nullptr;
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
// Spacings remembered at most; past it they are found afresh.
constexpr std::size_t spacingsKept = 64;

// Where the boundaries of at least `count` texels `step` pixels apart fall,
// as fractions of a pixel from the first one: found once for each spacing.
const Batches::Spacing& spacingOf(Batches& b, double step, int count) {
    Batches::Spacing* s = nullptr;
    for (Batches::Spacing& known : b.spacings)
        if (known.step == step) s = &known;
    if (s && s->count >= count) return *s;
    if (!s) {
        if (b.spacings.size() >= spacingsKept) b.spacings.clear();
        s = &b.spacings.emplace_back();
        s->step = step;
    }
    s->count = count;
    s->offsets.clear();
    for (int k = 0; k <= count; ++k) {
        const double x = step * k;
        s->offsets.emplace_back(x - std::floor(x), k);
    }
    // Sorted by place and then by k: the first of equal places has the least k.
    std::sort(s->offsets.begin(), s->offsets.end());
    s->offsets.erase(std::unique(s->offsets.begin(), s->offsets.end(),
                                 [](const auto& p, const auto& q) { return p.first == q.first; }),
                     s->offsets.end());
    return *s;
}

// Whether the `count` + 1 texel boundaries from `start` (pixels from the
// target's first pixel edge, `step` pixels apart) all lie clearly between
// pixel centres. A boundary start + d (d one of the offsets, plus a whole
// number) is on a centre when d is 1/2 - start modulo 1.
bool clearOfPixelCentres(Batches& b, double start, double step, int count) {
    const double centre = 0.5 - start;
    const double at = centre - std::floor(centre);  // in [0, 1]
    // Every boundary of a whole-number spacing lies as far from a centre as the first.
    if (step == std::round(step)) return std::min(at, 1 - at) >= tieMargin;
    const Batches::Spacing& s = spacingOf(b, step, count);
    // Any of the first count + 1 boundaries within tieMargin of `at`, going round from 1 to 0.
    const auto near = [&](double from, double to) {
        auto i = std::lower_bound(s.offsets.begin(), s.offsets.end(), std::pair<double, int>(from, -1));
        for (; i != s.offsets.end() && i->first < to; ++i)
            if (i->second <= count) return true;
        return false;
    };
    return !near(at - tieMargin, at + tieMargin) && !near(at - tieMargin + 1, at + tieMargin + 1) &&
           !near(at - tieMargin - 1, at + tieMargin - 1);
}

// Whether drawing only the texels [x0, x0 + size.x) x [y0, y0 + size.y) of a
// sprite (local coordinates) gives the same pixels as drawing its whole
// frame. A pixel takes the texel under its centre; with a texel boundary
// exactly on a centre, which texel it takes depends on rounding inside the
// rasteriser that differs between a quad and a smaller one. So a sprite is
// trimmed only when it is not turned and no boundary comes near a centre.
bool trimsExactly(Batches& b, const sf::Transform& t, float x0, float y0, sf::Vector2i size) {
    const float* m = t.getMatrix();
    if (m[1] != 0 || m[4] != 0) return false;
    const double px = b.pixelScale.x, py = b.pixelScale.y;
    const double left = (static_cast<double>(m[0]) * x0 + m[12] - b.visible.position.x) * px;
    const double top = (static_cast<double>(m[5]) * y0 + m[13] - b.visible.position.y) * py;
    return clearOfPixelCentres(b, left, m[0] * px, size.x) && clearOfPixelCentres(b, top, m[5] * py, size.y);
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

// A sprite as SFML lays it out: its texture rectangle `r` (a negative size
// flips the picture) drawn from local (0, 0) through `t`, in colour `c`.
struct SpriteFrame {
    const sf::Transform& t;
    sf::IntRect r;
    sf::Color c;
    bool mirrored;
};

// Where the texels `shown` (texture pixels, positive size) of the frame lie
// in its local coordinates: local x shows texel column u0 + x (u0 - x when
// flipped), likewise for y.
sf::FloatRect localBox(const sf::IntRect& r, const sf::IntRect& shown) {
    const float x0 = localRange(r.position.x, r.size.x, shown.position.x, shown.size.x);
    const float y0 = localRange(r.position.y, r.size.y, shown.position.y, shown.size.y);
    return sf::FloatRect({x0, y0}, sf::Vector2f(shown.size));
}

// The corners of the texels `shown` of the frame, transformed as SFML
// transforms a sprite's vertices on the CPU before drawing it (the same
// positions to the last bit): (x0, y0), (x0, y1), (x1, y0), (x1, y1).
struct Corners {
    sf::FloatRect local;
    sf::Vector2f p[4];
};

Corners cornersOf(const SpriteFrame& f, const sf::IntRect& shown) {
    Corners k{localBox(f.r, shown), {}};
    const sf::Vector2f from = k.local.position, to = from + k.local.size;
    k.p[0] = f.t.transformPoint(from);
    k.p[1] = f.t.transformPoint({from.x, to.y});
    k.p[2] = f.t.transformPoint({to.x, from.y});
    k.p[3] = f.t.transformPoint(to);
    return k;
}

// Two triangles over the texels of the frame at these corners.
void addQuad(Batches& out, Batches::Run& run, const SpriteFrame& f, const Corners& k) {
    const float x0 = k.local.position.x, y0 = k.local.position.y;
    const float x1 = x0 + k.local.size.x, y1 = y0 + k.local.size.y;
    const float sx = f.r.size.x < 0 ? -1.f : 1.f;
    const float sy = f.r.size.y < 0 ? -1.f : 1.f;
    const float u0 = static_cast<float>(f.r.position.x) + sx * x0;
    const float v0 = static_cast<float>(f.r.position.y) + sy * y0;
    const float u1 = static_cast<float>(f.r.position.x) + sx * x1;
    const float v1 = static_cast<float>(f.r.position.y) + sy * y1;
    const sf::Vertex a{k.p[0], f.c, {u0, v0}};
    const sf::Vertex b{k.p[1], f.c, {u0, v1}};
    const sf::Vertex d{k.p[2], f.c, {u1, v0}};
    const sf::Vertex e{k.p[3], f.c, {u1, v1}};
    // The strip (a, b, d, e) as two triangles. Where a texel boundary falls
    // exactly on a pixel centre, the texel the rasteriser takes depends on the
    // order of a triangle's corners; these orders give the pixels of SFML's
    // own strip, for pictures as they are and mirrored ones (the batch test
    // checks both on and off the pixel grid).
    if (f.mirrored)
        out.vertices.insert(out.vertices.end(), {a, b, d, b, d, e});
    else
        out.vertices.insert(out.vertices.end(), {a, b, d, d, b, e});
    run.count += 6;
}

// The texel under each pixel as it is, through the fixed-function vertex
// stage (which puts the texture coordinates in texels through the texture
// matrix, as SFML sets it up).
constexpr const char* sampleOnlySource =
    "#version 130\n"
    "uniform sampler2D picture;\n"
    "out vec4 colour;\n"
    "void main() { colour = texture(picture, gl_TexCoord[0].xy); }\n";

}  // namespace

const sf::Shader* sampleOnlyShader() {
    static sf::Shader shader;
    static const bool ready = [] {
        if (!sf::Shader::isAvailable() || !shader.loadFromMemory(sampleOnlySource, sf::Shader::Type::Fragment))
            return false;
        shader.setUniform("picture", sf::Shader::CurrentTexture);
        return true;
    }();
    return ready ? &shader : nullptr;
}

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
    const sf::IntRect r = sprite.getTextureRect();
    sf::IntRect shown;
    texelRange(r.position.x, r.size.x, shown.position.x, shown.size.x);
    texelRange(r.position.y, r.size.y, shown.position.y, shown.size.y);
    const sf::Texture& texture = sprite.getTexture();
    const sf::Transform& t = sprite.getTransform();
    const TexelCover* cover = coverOf(out, texture);
    VisibleTexels visible;
    bool trimmed = false;
    if (cover) {
        // Only the texels that are not transparent: the rest leave every pixel
        // as it was. The quads shrink to them, their texture coordinates with
        // them, where that gives the same pixels (see trimsExactly).
        visible = visibleTexels(*cover, shown);
        if (visible.box.size.x == 0 || visible.box.size.y == 0) return;
        const sf::FloatRect box = localBox(r, visible.box);
        trimmed = trimsExactly(out, t, box.position.x, box.position.y, visible.box.size);
        if (trimmed) shown = visible.box;
    }
    const sf::Color c = sprite.getColor();
    const SpriteFrame frame{t, r, c, (sprite.getScale().x < 0) != (sprite.getScale().y < 0)};
    const Corners whole = cornersOf(frame, shown);
    Extent e;
    for (const sf::Vector2f& p : whole.p) e.add(p);
    if (!inView(out, e.rect())) return;
    if (trimmed) ++out.trimmed;

    Batches::Run& run = runFor(out, &texture, cover && cover->opaque && c.a == 255, c == sf::Color::White);
    if (!trimmed || visible.bands.size() <= 1) {
        addQuad(out, run, frame, whole);
        return;
    }
    for (const sf::IntRect& band : visible.bands) addQuad(out, run, frame, cornersOf(frame, band));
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
    out.runs.push_back(Batches::Run{nullptr, &shape, out.vertices.size(), 0, false, false});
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
        if (run.white) states.shader = sampleOnlyShader();
        drawCounted(target, b.vertices.data() + run.first, run.count, states);
    }
}
