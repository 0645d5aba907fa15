// Batched drawing: sprites and shapes turned into triangles in world
// coordinates, so that every run of entries sharing a texture costs one draw
// call. A sprite's vertices are exactly those SFML would draw for it (its
// transform, texture rectangle, mirroring and colour), or, where that gives
// the same pixels, smaller quads over its texels that are not transparent; a
// shape is drawn by SFML itself. Entries keep their order, so the picture is
// the same as drawing them one by one.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "assets/texel_cover.h"

namespace sf {
class Drawable;
class RenderTarget;
class Shader;
class Shape;
class Sprite;
class Texture;
class View;
}  // namespace sf

// The part of the world a view shows (views of the game are never rotated).
sf::FloatRect visibleArea(const sf::View& view);

// A render target and the draw calls sent to it through drawCounted.
struct CountingTarget {
    sf::RenderTarget& target;
    int calls = 0;
};

// Draw on the target, counting one call.
void drawCounted(CountingTarget& t, const sf::Drawable& drawable,
                 const sf::RenderStates& states = sf::RenderStates::Default);
// Draw `count` vertices as separate triangles, counting one call.
void drawCounted(CountingTarget& t, const sf::Vertex* vertices, std::size_t count, const sf::RenderStates& states);

// One frame's pictures as triangles, grouped into runs that are drawn with one
// call each. Kept between frames so that its memory is reused.
struct Batches {
    // Consecutive entries drawn with one call.
    struct Run {
        const sf::Texture* texture = nullptr;  // nullptr: untextured
        const sf::Drawable* direct = nullptr;  // drawn by SFML itself instead of from the vertices
        std::size_t first = 0;                 // its first vertex in `vertices`
        std::size_t count = 0;                 // its vertices; 0 for a direct entry
        bool opaque = false;                   // every texel it draws has alpha 255: drawn without blending
        bool white = false;                    // every vertex white: the texels drawn as they are (see drawBatches)
    };

    // Textures whose covers are known, index for index, and the covers.
    struct Covered {
        std::span<const sf::Texture> textures;
        std::span<const TexelCover> covers;
    };
    // A spacing of texel boundaries on the target that is not a whole number
    // of pixels, and where its boundaries fall between pixels: the
    // fractional parts of k x step for k = 0 to `count`, sorted, each once
    // with the first k that gives it.
    struct Spacing {
        double step = 0;
        int count = -1;
        std::vector<std::pair<double, int>> offsets;
    };

    sf::FloatRect visible;             // entries wholly outside it produce no pixels and are left out
    // Sprites of these textures are drawn as the quads of their
    // non-transparent texels only, and those of a wholly opaque one without
    // blending (it gives the same pixels): the catalogue's and the player's.
    std::array<Covered, 2> covered;
    sf::Vector2f pixelScale{1, 1};     // pixels of the target per unit of the visible area
    std::size_t trimmed = 0;           // sprites drawn as the quads of their visible texels only
    std::vector<sf::Vertex> vertices;  // the triangles, in world coordinates, in drawing order
    std::vector<Run> runs;             // in drawing order
    std::vector<Spacing> spacings;     // remembered between frames: sprites share a few scales
};

// Start over for the area `visible`, keeping the memory (and the covers).
void clearBatches(Batches& out, const sf::FloatRect& visible);
// One sprite: two triangles, or where the texture's cover is known two for
// each band of its frame's texels that are not transparent; nothing when
// there are none.
void addSprite(Batches& out, const sf::Sprite& sprite);
// A shape, drawn by SFML itself at its place in the order (one call of its
// own); left out when it is invisible or outside the area.
void addShape(Batches& out, const sf::Shape& shape);
// Draw every run in order: one call per run. A textured run in white goes
// through a shader that only samples the texture where shaders are available:
// the same pixels as the fixed-function stage's texel times white, for less
// work per pixel on a software rasteriser.
void drawBatches(const Batches& b, CountingTarget& target);
// That shader, made once with the first context that asks; nullptr where the
// driver has no shaders or does not take it.
const sf::Shader* sampleOnlyShader();
