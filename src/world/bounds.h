// Bounding rectangles of hit areas, as SFML computes them, without its cost
// where the picture is not turned, and with the world's own sine and cosine
// (src/world/trig.h) where SFML would take the C library's.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Angle.hpp>
#include <SFML/System/Vector2.hpp>

namespace sf {
class Shape;
class Sprite;
}  // namespace sf

// SFML's transformRect of a local rectangle under an unturned transform: the
// rotation's terms are exact zeros there, so what is left is the same sums and
// products in the same order (the translation -origin * scale + position, then
// scale * corner + translation, then the corners' least and greatest), and the
// result is the same to the last bit.
inline sf::FloatRect unturnedBounds(const sf::FloatRect& local, sf::Vector2f position, sf::Vector2f origin,
                                    sf::Vector2f scale = {1, 1}) {
    const float tx = -origin.x * scale.x + position.x;
    const float ty = -origin.y * scale.y + position.y;
    const float x0 = scale.x * local.position.x + tx;
    const float x1 = scale.x * (local.position.x + local.size.x) + tx;
    const float y0 = scale.y * local.position.y + ty;
    const float y1 = scale.y * (local.position.y + local.size.y) + ty;
    const sf::Vector2f low{x0 < x1 ? x0 : x1, y0 < y1 ? y0 : y1};
    const sf::Vector2f high{x0 < x1 ? x1 : x0, y0 < y1 ? y1 : y0};
    return {low, high - low};
}

// getGlobalBounds() of the shape or sprite, to the last bit. Unturned ones
// (every enemy hitbox and orb) skip SFML's transform, with its sine and
// cosine, and take the same arithmetic inline; turned ones go through SFML.
sf::FloatRect boundsOf(const sf::Shape& shape);
sf::FloatRect boundsOf(const sf::Sprite& sprite);

// Positive-area overlap of two rectangles (inline: the hit tests call it for
// every pair of attack and enemy).
inline bool overlaps(const sf::FloatRect& a, const sf::FloatRect& b) {
    const float left = a.position.x > b.position.x ? a.position.x : b.position.x;
    const float right = a.position.x + a.size.x < b.position.x + b.size.x ? a.position.x + a.size.x
                                                                          : b.position.x + b.size.x;
    const float top = a.position.y > b.position.y ? a.position.y : b.position.y;
    const float bottom = a.position.y + a.size.y < b.position.y + b.size.y ? a.position.y + a.size.y
                                                                           : b.position.y + b.size.y;
    return left < right && top < bottom;
}

// The local bounds of a 30-point circle of this radius, as SFML computes them
// but with the world's own sine and cosine (remembered for the few radii in use).
sf::FloatRect circleLocalBounds(float radius);
// The bounding box of a 30-point circle of this radius centred on `centre`
// (its origin at (radius, radius)), as SFML computes it for such a shape.
inline sf::FloatRect circleBounds(sf::Vector2f centre, float radius) {
    return unturnedBounds(circleLocalBounds(radius), centre, {radius, radius});
}
// Whether that circle's box overlaps `box`: a cheap test on the centre first
// (the box lies within a pixel of radius around it), the exact one after.
inline bool overlapsCircle(const sf::FloatRect& box, sf::Vector2f centre, float radius) {
    const float reach = radius + 1;
    if (centre.x + reach <= box.position.x || centre.x - reach >= box.position.x + box.size.x ||
        centre.y + reach <= box.position.y || centre.y - reach >= box.position.y + box.size.y)
        return false;
    return overlaps(box, circleBounds(centre, radius));
}
// The bounding box of a local rectangle placed, turned and scaled as SFML
// places a picture: inline as above when not turned, through SFML's transform
// made with the world's own sine and cosine when it is.
sf::FloatRect placedBounds(const sf::FloatRect& local, sf::Vector2f position, sf::Vector2f origin, sf::Vector2f scale,
                           sf::Angle rotation);
