// Batched drawing: sprites and shapes turned into triangles in world
// coordinates, so that every run of entries sharing a texture costs one draw
// call. The vertices are exactly those SFML would draw for each entry (its
// transform, texture rectangle, mirroring and colour), and entries keep their
// order, so the picture is the same as drawing them one by one.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <cstddef>
#include <vector>

namespace sf {
class Drawable;
class RenderTarget;
class Shape;
class Sprite;
class Texture;
class View;
}  // namespace sf

// The part of the world a view shows (views of the game are never rotated).
sf::FloatRect visibleArea(const sf::View& view);

// A render target that counts the draw calls sent to it.
class CountingTarget {
public:
    explicit CountingTarget(sf::RenderTarget& target) : target_(target) {}
    void draw(const sf::Drawable& drawable, const sf::RenderStates& states = sf::RenderStates::Default);
    void draw(const sf::Vertex* vertices, std::size_t count, const sf::RenderStates& states);
    sf::RenderTarget& target() { return target_; }
    int calls() const { return calls_; }

private:
    sf::RenderTarget& target_;
    int calls_ = 0;
};

class Batches {
public:
    // Start over, keeping the memory. Entries whose picture lies wholly
    // outside `visible` produce no pixels and are left out.
    void clear(const sf::FloatRect& visible);
    // One sprite: two triangles.
    void addSprite(const sf::Sprite& sprite);
    // A shape's fill: its triangle fan as separate triangles. A shape with an
    // outline is drawn by SFML itself at its place in the order.
    void addShape(const sf::Shape& shape);

    // Draw every run in order: one call per run of one texture.
    void draw(CountingTarget& target) const;

    // The triangles, in world coordinates, in drawing order.
    const std::vector<sf::Vertex>& vertices() const { return vertices_; }
    std::size_t vertexCount() const { return vertices_.size(); }
    std::size_t runCount() const { return runs_.size(); }

private:
    struct Run {
        const sf::Texture* texture = nullptr;  // nullptr: untextured
        const sf::Drawable* direct = nullptr;  // drawn by SFML instead of from the vertices
        std::size_t first = 0;
        std::size_t count = 0;
    };

    // The run that the next vertices of this texture go to.
    Run& runFor(const sf::Texture* texture);
    bool visible(const sf::FloatRect& bounds) const;

    sf::FloatRect visible_;
    std::vector<sf::Vertex> vertices_;
    std::vector<Run> runs_;
    std::vector<sf::Vertex> fan_;  // scratch: one shape's fan in local coordinates
};
