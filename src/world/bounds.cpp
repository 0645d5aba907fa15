#include "world/bounds.h"

#include <SFML/Graphics/Shape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Transform.hpp>

#include <cstddef>
#include <vector>

#include "world/trig.h"

namespace {

template <typename Picture>
sf::FloatRect boundsOfPicture(const Picture& p) {
    if (p.getRotation() != sf::Angle::Zero) return p.getGlobalBounds();
    return unturnedBounds(p.getLocalBounds(), p.getPosition(), p.getOrigin(), p.getScale());
}

constexpr std::size_t circlePoints = 30;

// The box of the points SFML puts on a circle of this radius (point i at i/30
// of a turn from the top, on the circle whose own box starts at 0, 0), with
// the same sums in the same order but the world's own sine and cosine.
sf::FloatRect circlePointsBox(float radius) {
    sf::Vector2f low, high;
    for (std::size_t i = 0; i < circlePoints; ++i) {
        const sf::Angle angle =
            static_cast<float>(i) / static_cast<float>(circlePoints) * sf::degrees(360.f) - sf::degrees(90.f);
        const float a = angle.asRadians();
        const sf::Vector2f p = sf::Vector2f(radius, radius) + sf::Vector2f(radius * worldCos(a), radius * worldSin(a));
        if (i == 0) low = high = p;
        low = {p.x < low.x ? p.x : low.x, p.y < low.y ? p.y : low.y};
        high = {p.x > high.x ? p.x : high.x, p.y > high.y ? p.y : high.y};
    }
    return {low, high - low};
}

}  // namespace

sf::FloatRect boundsOf(const sf::Shape& shape) { return boundsOfPicture(shape); }
sf::FloatRect boundsOf(const sf::Sprite& sprite) { return boundsOfPicture(sprite); }

sf::FloatRect circleLocalBounds(float radius) {
    struct Known {
        float radius;
        sf::FloatRect bounds;
    };
    static std::vector<Known> known;
    for (const Known& k : known)
        if (k.radius == radius) return k.bounds;
    const sf::FloatRect bounds = circlePointsBox(radius);
    // Attack and area radii follow the statistics; a handful are in use at a time.
    if (known.size() >= 64) known.clear();
    known.push_back({radius, bounds});
    return bounds;
}

sf::FloatRect placedBounds(const sf::FloatRect& local, sf::Vector2f position, sf::Vector2f origin, sf::Vector2f scale,
                           sf::Angle rotation) {
    if (rotation == sf::Angle::Zero) return unturnedBounds(local, position, origin, scale);
    // SFML's transform of a placed picture, term by term, with the world's
    // own sine and cosine of the turn (wrapped into one turn, as SFML keeps it).
    const float angle = -rotation.wrapUnsigned().asRadians();
    const float cosine = worldCos(angle);
    const float sine = worldSin(angle);
    const float sxc = scale.x * cosine;
    const float syc = scale.y * cosine;
    const float sxs = scale.x * sine;
    const float sys = scale.y * sine;
    const float tx = -origin.x * sxc - origin.y * sys + position.x;
    const float ty = origin.x * sxs - origin.y * syc + position.y;
    return sf::Transform(sxc, sys, tx, -sxs, syc, ty, 0.f, 0.f, 1.f).transformRect(local);
}
