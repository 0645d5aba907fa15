#include "world/bounds.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Shape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Transformable.hpp>

#include <vector>

namespace {

template <typename Picture>
sf::FloatRect boundsOfPicture(const Picture& p) {
    if (p.getRotation() != sf::Angle::Zero) return p.getGlobalBounds();
    return unturnedBounds(p.getLocalBounds(), p.getPosition(), p.getOrigin(), p.getScale());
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
    const sf::FloatRect bounds = sf::CircleShape(radius, 30).getLocalBounds();
    // Attack and area radii follow the statistics; a handful are in use at a time.
    if (known.size() >= 64) known.clear();
    known.push_back({radius, bounds});
    return bounds;
}

sf::FloatRect placedBounds(const sf::FloatRect& local, sf::Vector2f position, sf::Vector2f origin, sf::Vector2f scale,
                           sf::Angle rotation) {
    if (rotation == sf::Angle::Zero) return unturnedBounds(local, position, origin, scale);
    sf::Transformable t;
    t.setOrigin(origin);
    t.setPosition(position);
    t.setRotation(rotation);
    t.setScale(scale);
    return t.getTransform().transformRect(local);
}
